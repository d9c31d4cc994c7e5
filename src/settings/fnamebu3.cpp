// The committee picker: fnamebu2's form with the official positions.
#include "settings/fnamebu2.h"

namespace mrv::settings {

const PickerSpec& fnamebu3Spec() {
    static const PickerSpec spec = namebuPickerSpec(true);
    return spec;
}

bool fnamebu3() {
    return runPicker(fnamebu3Spec());
}

} // namespace mrv::settings
