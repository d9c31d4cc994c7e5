#pragma once
// The data maintenance forms in the registry of forms, one line each.
namespace mrv {
class FormRegistry;
}

namespace mrv::maintenance {

void registerForms(FormRegistry& r);

} // namespace mrv::maintenance
