#pragma once
// The asset subsystem's forms in the registry of forms (fsub101 .. fsub108).
#include "core/formregistry.h"

namespace mrv::assets {

void registerForms(FormRegistry& r);

} // namespace mrv::assets
