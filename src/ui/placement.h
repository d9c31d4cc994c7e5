#pragma once
// Where a message, a notice or a form's dialog shows: centred on the window it belongs to, above it,
// and on the screen.
class QWidget;

namespace mrv {

// The window a message belongs to now: the running modal form, else the active window, else the
// topmost visible dialog, else the main window; nullptr when nothing is shown.
QWidget* ownerWindow();

// Moves `window` so that its frame is centred on `owner`'s frame, kept inside the owner's screen.
// Without an owner, centred on the screen.
void centreOn(QWidget* window, const QWidget* owner);

} // namespace mrv
