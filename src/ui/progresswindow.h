#pragma once
// The wait window of a long piece of work (core/progress.h): the work's text, a bar of how far it
// has come and "ยกเลิก Esc". It shows only once the work has run a moment, so a short one does not
// flash it; while it shows, the rest of the program takes no keys or clicks.
#include "core/progress.h"

class QWidget;

namespace mrv {

// Installs the window as the program's progress display.
void installProgressWindow();

// The wait window showing now; null when none.
QWidget* currentProgressWindow();

} // namespace mrv
