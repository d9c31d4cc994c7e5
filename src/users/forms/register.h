#pragma once
// The users' forms in the registry of forms, one line each.
namespace mrv {
class FormRegistry;
}

namespace mrv::users {

void registerForms(FormRegistry& r);

} // namespace mrv::users
