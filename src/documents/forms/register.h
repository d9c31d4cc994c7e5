#pragma once
// Every document declaration in the registry of forms under its name (f2nob1, f2noj1, ...), so that
// the case hub's board opens it by the name it puts in dta(4).
namespace mrv {
class FormRegistry;
}

namespace mrv::documents {

void registerForms(FormRegistry& r);

} // namespace mrv::documents
