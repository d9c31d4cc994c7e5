#pragma once
// The signer picker fnamebu2 and the committee picker fnamebu3 over the year's personnel: the same
// form but for the pair of position columns, the captions and the instruction lines. Callers call
// fnamebu2() / fnamebu3() from settings/picker.h.
#include "settings/forms/picker.h"

namespace mrv::settings {

// The definition of either picker: committee = fnamebu3 (official positions wpoint / yowpoint), otherwise
// fnamebu2 (signing positions point / yopoint).
PickerDef namebuPickerDef(bool committee);

} // namespace mrv::settings
