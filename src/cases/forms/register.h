#pragma once
// The cases' forms in the registry of forms, one line each.
#include "cases/forms/toolforms.h"

namespace mrv {
class FormRegistry;
}

namespace mrv::cases {

void registerForms(FormRegistry& r);

} // namespace mrv::cases
