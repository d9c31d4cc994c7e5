#pragma once
// The document forms' host on the desktop: a picker kind's window as the forms library registered it
// for the kind's opener, between the kind's own rules (what the picker is handed, what the choice
// gives back); another form by its name in the registry of forms, run while the document form hides
// or on top of it. A cancelled picker answers nothing, so the model leaves every box as it was.
#include "documents/host.h"

namespace mrv {
class Form;
}

namespace mrv::documents {

class FormHost : public DocumentHost {
public:
    // The form that hides while another form runs (none: nothing hides).
    void setForm(Form* form) { form_ = form; }

    std::optional<Picked> pick(const PickerKind& kind, const Picked& loaded) override;
    void openForm(const QString& name, bool hide) override;

private:
    Form* form_ = nullptr;
};

// Prints while the form is hidden, and shows it again afterwards.
class HiddenPrints : public ReportOutput {
public:
    explicit HiddenPrints(ReportOutput& inner) : inner_(inner) {}
    void setForm(Form* form) { form_ = form; }
    bool print(const PrintJob& job) override;

private:
    ReportOutput& inner_;
    Form* form_ = nullptr;
};

} // namespace mrv::documents
