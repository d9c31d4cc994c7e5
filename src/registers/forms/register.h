#pragma once
// The registers' forms in the registry: the monthly summary and the two exports of the case list,
// and the purchase-order register of menu code 403.
namespace mrv {
class FormRegistry;
}

namespace mrv::registers {

void registerForms(FormRegistry& r);

} // namespace mrv::registers
