#pragma once
// The asset subsystem's other forms, each opened modally by the registry of forms:
// fsub102 the hand-made asset entry, fsub104 the cross-year report, fsub105 the net asset value
// report, fsub106 the depreciation calculator, fsub107 and fsub108 the per-unit registers by person
// and by department.
#include "assets/perunit.h"
#include "core/formregistry.h"

namespace mrv::assets {
void fsub101();
}

namespace mrv::assets {

void fsub102();
void fsub104();
void fsub105();
void fsub106();
void fsub107(PerUnitBy by);

} // namespace mrv::assets
