#pragma once
// The passing notice: a short message that stops nothing and vanishes at the user's next key or
// mouse action ("การบันทึกจัดเก็บข้อมูล ถูกต้อง" after a save). Here it is only kept; the widget layer
// shows it near the top left of the main window and ends it (ui/noticelabel.h).
#include <QString>

#include <functional>

namespace mrv {

void passingNotice(const QString& text);
// The notice now showing; empty once it has vanished.
QString currentNotice();
void clearNotice();

// Told of each notice as it is shown, and of its end (an empty text).
void setNoticeDisplay(std::function<void(const QString& text)> display);
std::function<void(const QString& text)> noticeDisplay();

} // namespace mrv
