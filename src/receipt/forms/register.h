#pragma once
// The receipt's forms in the registry of forms, one line each.
namespace mrv {
class FormRegistry;
}

namespace mrv::receipt {

void registerForms(FormRegistry& r);

} // namespace mrv::receipt
