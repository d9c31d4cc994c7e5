#pragma once
// The case tools in the registry of forms, one line each: the value dialog and the case viewer of
// the document forms, the copy of a receipt with its source chooser, the case chooser, the change
// of kind and the price history.
namespace mrv {
class FormRegistry;
}

namespace mrv::cases {

void registerCaseToolForms(FormRegistry& r);

} // namespace mrv::cases
