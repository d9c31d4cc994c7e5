#pragma once
// The settings' forms and pickers in the registry of forms, one line each.
namespace mrv {
class FormRegistry;
}

namespace mrv::settings {

void registerForms(FormRegistry& r);

} // namespace mrv::settings
