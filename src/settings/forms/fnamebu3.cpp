// The committee picker: fnamebu2's form with the official positions.
#include "settings/forms/fnamebu2.h"

namespace mrv::settings {

const PickerDef& fnamebu3Def() {
    static const PickerDef def = namebuPickerDef(true);
    return def;
}

bool fnamebu3() {
    return runPicker(fnamebu3Def());
}

} // namespace mrv::settings
