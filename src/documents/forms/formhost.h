#pragma once
// The document forms' host on the desktop: the person pickers, the department and project pickers
// and the department-officer chooser of the settings, and the value dialog and the case viewer by
// their names in the registry of forms. Another form opened by name runs while the document form
// is hidden. A cancelled picker answers nothing, so the model leaves every box as it was.
#include "documents/host.h"

namespace mrv {
class Form;
}

namespace mrv::documents {

class FormHost : public DocumentHost {
public:
    // The form that hides while another form runs (none: nothing hides).
    void setForm(Form* form) { form_ = form; }

    std::optional<Person> staff(const Person& loaded) override;
    std::optional<Person> committee(const Person& loaded) override;
    std::optional<Person> officer(const Person& loaded) override;
    std::optional<Person> departmentPerson(bool head) override;
    std::optional<Department> department() override;
    std::optional<Project> project() override;
    void valueDialog() override;
    void caseViewer() override;
    void openForm(const QString& name) override;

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
