#pragma once
// What the login form and the who-is-working form keep of and show about this machine: the place and
// size of the program window and the login picture (this machine's mysystem row), the working mode
// reset, and the program and data folders as the machine block writes them.
#include <QRect>
#include <QString>

namespace mrv::users {

// The window's left, top, width and height (0..3) as stored, and the values each box takes:
// left and top -10..100, width 638..2048, height 460..1536.
int storedGeometry(int which);
bool geometryAccepted(int which, const QString& typed);
void storeGeometry(int which, int value);
QRect storedWindow();
void storeWindow(const QRect& r);

// Working mode back to 0: the next start asks for it again.
void resetWorkingMode();

// The login picture: this machine's chosen one when it exists, else the program folder's View1.jpg.
QString loginPictureFile();

// The values of the machine block, for a machine of mode 1 (server or stand-alone) or 2 (workstation).
// A server's data folder is the one this run opened (`opened`, pathdata), which need not be in its
// program folder; before start-up opened one, the program folder's own.
QString programFolderText(int mode, const QString& programFolder, const QString& computerName);
QString dataFolderText(int mode, const QString& programFolder, const QString& opened);

} // namespace mrv::users
