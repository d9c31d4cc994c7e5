#pragma once
// The budget forms in the registry of forms: the allocation use of a receipt fbi110 (the case hub's
// F6), the budget summary fjad106 (menu code 404) and the request to carry out a project fanuyad101
// (menu code 401).
namespace mrv {
class FormRegistry;
}

namespace mrv::budget {

void registerForms(FormRegistry& r);

} // namespace mrv::budget
