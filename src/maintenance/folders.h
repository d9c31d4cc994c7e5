#pragma once
// The backup folder as the backup and the restore handle it: the default folder, the folder the
// dialogs open with, the folder tree a backup is written in, where a backup's files lie (folder names
// compared without regard to letter case); the guard against a backup onto the data itself is
// core/backupguard.h.
#include <QString>

namespace mrv::maintenance {

// C:\BAK_MRV404\ as this machine reaches it, ending in a separator.
QString defaultBackupFolder();
// A folder's path as the folder box shows it: this machine's separators, one at the end.
QString folderText(const QString& path);
// The folder the dialogs open with: `bakrestore` when it names a folder that exists, else the default.
QString startFolder(const QString& bakrestore);
// The root of a drive or of the file system ("D:\", "/").
bool isDriveRoot(const QString& folder);
bool isDefaultFolder(const QString& folder);

// The folder, its "Data" and the forty "Data<yy>" under it. Throws DbError 202 naming the folder that
// could not be made.
void makeFolderTree(const QString& folder);

// A backup's files, found without regard to letter case; empty when missing.
QString backupDataFile(const QString& folder);
QString backupYearFile(const QString& folder, int yy);
// The folder's Data holds the data version (open_pd): a backup is there.
bool holdsBackup(const QString& folder);

} // namespace mrv::maintenance

namespace mrv::maintenance {
// The folder of the last backup or restore, as the dialogs open with it next time (kaddress.bakrestore).
QString lastFolder();
void rememberFolder(const QString& folderText);
} // namespace mrv::maintenance
