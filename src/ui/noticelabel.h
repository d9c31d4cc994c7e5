#pragma once
// The passing notice on screen (core/notice.h keeps its text): a label centred on the form it belongs
// to, or near the top left of the notice window, gone at the user's next key, click or wheel turn.
class QWidget;

namespace mrv {

// Shows every notice from now on and ends it at the user's next key or mouse action.
void installNoticeDisplay();
// The window the notices appear on (the main window); none: notices are only remembered.
void setNoticeWindow(QWidget* window);

} // namespace mrv
