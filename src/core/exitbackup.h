#pragma once
// The backup made on exit: the whole data tree copied into a dated folder, laid out as the menu's
// backup lays it out so that the restore reads both: Data/ holding the data folder's file and
// Data/Data60 .. Data/Data99 holding the year folders' files.
#include <QDate>
#include <QString>

#include <functional>

#include <stdexcept>

namespace mrv {

// ddmmyyyy of a date, the year in the Buddhist era.
QString backupDateText(const QDate& d);
// The dated folder, written the Windows way: C:\BAK_MRV404_<ddmmyyyy>\.
QString exitBackupFolder(const QDate& d);

QString backupDataFolder(const QString& target);
QString backupYearFolder(const QString& target, int yy);

class BackupFailed : public std::runtime_error {
public:
    explicit BackupFailed(const QString& what) : std::runtime_error(what.toStdString()), what_(what) {}
    const QString& detail() const { return what_; }

private:
    QString what_;
};

// Copies the data folder's database and every year folder's into `target` (a folder of this
// machine), replacing the Data/ folder of a backup already there (other files in `target` stay). Each
// file is one consistent snapshot, and Data/ is put in place only once every copy is on disk: until
// then it holds what it held, also when the run is cut off. `copied` runs after each file is copied
// (on the thread that copied it). Throws BackupFailed naming what could not be made or copied; the
// backup is then as it was.
void copyDataTree(const QString& pathdata, const QString& target, const std::function<void()>& copied = {});

// The exit dialog's backup into `target`: the data taken for exclusive use (while another machine has
// it open this fails with condition 1705, for the error handler), copied, and given back for shared
// use. False when the copy failed or the folder reaches the data folder; the failure has then been
// reported.
bool exitBackup(const QString& target);

} // namespace mrv
