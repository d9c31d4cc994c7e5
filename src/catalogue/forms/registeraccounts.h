#pragma once
// The consumables accounts' forms in the registry of forms: the account view that the catalogue
// form and the case hub open by name, and the annual check's and the stock levels' menu entries.
namespace mrv {
class FormRegistry;
}

namespace mrv::catalogue {

void registerAccountForms(FormRegistry& r);

} // namespace mrv::catalogue
