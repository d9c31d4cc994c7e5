#pragma once
// A status window that waits: a message at the top left of a window that stays until the user
// presses a key or clicks (the connection message of the start-up).
#include <QString>

class QWidget;

namespace mrv {

// Shows `text` at the top left of `over` (of the screen when null) and returns at the user's next key
// or click, which does nothing else.
void waitWindow(const QString& text, QWidget* over);
// The wait window showing now; null when none.
QWidget* currentWaitWindow();

} // namespace mrv
