#pragma once
// The passing notice: a short message near the top left of the main window that stops nothing and
// vanishes at the user's next key or mouse action ("การบันทึกจัดเก็บข้อมูล ถูกต้อง" after a save).
#include <QString>

class QWidget;

namespace mrv {

// The window the notices appear on (the main window); none: notices are only remembered.
void setNoticeWindow(QWidget* window);
void passingNotice(const QString& text);
// The notice now showing; empty once it has vanished.
QString currentNotice();
void clearNotice();

} // namespace mrv
