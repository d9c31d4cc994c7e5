/*
 * Runs pickers, other forms and prints for a document form, which can hide around the last two.
 */
#include "documents/forms/formhost.h"

#include "core/formregistry.h"
#include "documents/forms/kindwidgets.h"
#include "ui/form.h"

#include <stdexcept>

namespace mrv::documents {

std::optional<Picked> FormHost::pick(const PickerKind& kind, const Picked& loaded) {
    const PickerWindow* window = pickerWindow(kind.opener);
    if (!window) throw std::logic_error("no picker registered for " + kind.opener.toStdString());
    // Loading comes after the opener is known, so an unregistered opener throws with nothing
    // handed over.
    if (kind.load) kind.load(loaded);
    if (!(*window)()) return std::nullopt;
    // A kind without a chosen rule still answers an empty Picked, which keeps a choice apart from
    // a cancel.
    return kind.chosen ? kind.chosen() : std::optional<Picked>(Picked{});
}

void FormHost::openForm(const QString& name, bool hide) {
    if (form_ && hide)
        form_->runHidden([&name] { formRegistry().open(name); });
    else
        formRegistry().open(name);
}

bool HiddenPrints::print(const PrintJob& job) {
    bool printed = false;
    if (form_)
        form_->runHidden([&] { printed = inner_.print(job); });
    else
        printed = inner_.print(job);
    return printed;
}

} // namespace mrv::documents
