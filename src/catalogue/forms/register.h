#pragma once
// The catalogue's forms in the registry of forms, one line each.
#include "catalogue/forms/registeraccounts.h"

namespace mrv {
class FormRegistry;
}

namespace mrv::catalogue {

void registerForms(FormRegistry& r);

} // namespace mrv::catalogue
