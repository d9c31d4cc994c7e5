#pragma once
// Where a message, a notice or a form's dialog shows: centred on the window it belongs to, above it,
// and on the screen; and the main window's saved place fitted to the screen it opens on.
#include "core/screensize.h"

class QWidget;

namespace mrv {

// The window a message belongs to now: the running modal form, else the active window, else the
// topmost visible dialog, else the main window; nullptr when nothing is shown.
QWidget* ownerWindow();

// Moves `window` so that its frame is centred on `owner`'s frame, kept inside the owner's screen.
// Without an owner, centred on the screen.
void centreOn(QWidget* window, const QWidget* owner);

// A saved place and size of the main window (or of the form that sets them) on the screen the
// program runs on (fittedGeometry).
WindowGeometry fittedToScreen(const WindowGeometry& saved);

} // namespace mrv
