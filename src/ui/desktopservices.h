#pragma once
// The desktop's own message boxes, file and folder choosers, printer chooser, shell, clock and
// machine facts; each dialog opens over the form in front.
#include "core/services.h"

namespace mrv {

Services desktopServices();

} // namespace mrv
