#pragma once
// The requisitions' forms in the registry of forms, one line each.
namespace mrv {
class FormRegistry;
}

namespace mrv::requisitions {

void registerForms(FormRegistry& r);

} // namespace mrv::requisitions
