#pragma once
// Every document declaration in the registry of forms under its name (f2nob1, f2noj1, ...), so that
// the case hub's board opens it by the name it puts in dta(4).
namespace mrv {
class FormRegistry;
}

namespace mrv::documents {

void registerForms(FormRegistry& r);

// The widgets of the families' own kinds: each family's forms/widgets.h, its registerWidgets()
// called in turn. Made by src/CMakeLists.txt from the families' forms/ folders it finds; it lists
// no form.
void registerFamilyWidgets(FormRegistry& r);

} // namespace mrv::documents
