#pragma once
// The project picker over boko. On return boko stands, without filter and unbuffered, on the
// chosen project after a choice and on the row current at the opening after a cancel; dta(4)
// holds that record number. Callers read part, krongkan and the amounts of the current row.
namespace mrv::settings {

struct PickerDef;

void fjad104();
const PickerDef& fjad104Def();

} // namespace mrv::settings
