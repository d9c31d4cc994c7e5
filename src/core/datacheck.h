#pragma once
// The checks of the data folder before it is used: its required files, and its data version.
#include <QString>
#include <QStringList>

namespace mrv {

// The database files the data folder must hold.
QStringList requiredDataFiles();
// True when every required file is in the data folder.
bool chkfiles(const QString& pathdata);
// Working mode back to 0 in this machine's mysystem: the next start asks for it again.
void chkfiles1();

// The data version of open_pd written as the message shows it (width 5, 2 decimals: " 4.04").
QString dataVersionText();
// False (after the version message) when the data folder holds another data version.
bool dataVersionAccepted();

} // namespace mrv
