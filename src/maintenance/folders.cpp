/*
 * Works out where backups lie on disk and which folder the dialogs offer. Paths are brought to one
 * form for display and comparison, and a backup's files are looked up without regard to letter
 * case, so a tree copied from another system is still found. The last used folder is kept in the
 * first record of the kaddress table, which needs the session's data open.
 */
#include "maintenance/folders.h"

#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/session.h"
#include "data/kaddress.h"
#include "data/open_pd.h"
#include "data/tables.h"
#include "db/backup.h"
#include "db/database.h"
#include "db/error.h"
#include "db/filereader.h"
#include "db/scopedlock.h"
#include "db/table.h"

#include <QDir>
#include <QFileInfo>

namespace mrv::maintenance {

namespace {

const QString kDefaultWindowsFolder = QStringLiteral("C:\\BAK_MRV404\\");

// The entry of `folder` named `name` without regard to case; empty when none.
QString entryOf(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // The exact name is tried first; the scan is for file systems where "DATA" and "Data" are
    // different names.
    if (dir.exists(name)) return dir.filePath(name);
    for (const QString& e : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return {};
}

QString fileIn(const QString& folder, const QString& file) {
    // An empty path would make QDir search the process's current folder, so a missing parent has
    // to end the lookup here.
    if (folder.isEmpty()) return {};
    const QString f = entryOf(folder, file);
    return QFileInfo(f).isFile() ? f : QString();
}

} // namespace

QString folderText(const QString& path) {
    QString p = QDir::toNativeSeparators(path.trimmed());
    // An empty path stays empty; with a separator added it would name a root.
    if (!p.isEmpty() && !p.endsWith(QDir::separator())) p += QDir::separator();
    return p;
}

QString defaultBackupFolder() {
    return folderText(localPath(kDefaultWindowsFolder, MachineSettings::read(session().programFolder)));
}

bool isDefaultFolder(const QString& folder) {
    // cleanPath drops a closing separator, so the folder matches with or without one. Letter case
    // still counts.
    return QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed())) ==
           QDir::cleanPath(QDir::fromNativeSeparators(defaultBackupFolder()));
}

QString startFolder(const QString& bakrestore) {
    const QString b = bakrestore.trimmed();
    if (!b.isEmpty() && QFileInfo(b).isDir()) return folderText(b);
    return defaultBackupFolder();
}

bool isDriveRoot(const QString& folder) {
    const QString f = folder.trimmed();
    // "D:\" is recognised by its form: three characters, the second a colon. The second test
    // leaves out the empty text, which QDir would take for the current folder.
    if (f.size() == 3 && f[1] == QLatin1Char(':')) return true;
    return !f.isEmpty() && QDir(f).isRoot();
}

void makeFolderTree(const QString& folder) {
    // folders[1] is the Data folder, under which the year folders go: 1 + 1 + 40 = 42 paths in
    // all. mkpath also succeeds on a folder that exists, so the call can be repeated over an
    // earlier backup.
    QStringList folders{folder, QDir(folder).filePath(QStringLiteral("Data"))};
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
        folders << QDir(folders[1]).filePath(QStringLiteral("Data") + twoDigitYear(yy));
    for (const QString& f : folders)
        if (!QDir().mkpath(f))
            throw db::DbError(db::condition::kBadPath, QStringLiteral("cannot create the folder ") + f);
}

QString backupDataFile(const QString& folder) {
    return fileIn(entryOf(folder.trimmed(), QStringLiteral("Data")), db::databaseFileName(db::Folder::Data));
}

QString backupYearFile(const QString& folder, int yy) {
    const QString data = entryOf(folder.trimmed(), QStringLiteral("Data"));
    // Without this the year folder would be looked for in the current folder, as an empty path
    // means that to QDir.
    if (data.isEmpty()) return {};
    return fileIn(entryOf(data, QStringLiteral("Data") + twoDigitYear(yy)),
                  db::databaseFileName(db::Folder::Year));
}

bool holdsBackup(const QString& folder) {
    const QString file = backupDataFile(folder);
    if (file.isEmpty()) return false;
    try {
        return db::FileReader(file).hasTable(data::open_pd().name());
    } catch (const db::DbError&) {
        // A file that cannot be read as a database counts as no backup, so callers get an answer
        // and not an exception.
        return false;
    }
}

namespace {
std::shared_ptr<db::Table> kaddressTable() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    // The Data folder may be detached at this point, so it is attached again for shared use before
    // the table is opened.
    if (!db->isAttached(db::Folder::Data)) db->attach(db::Folder::Data, session().pathdata, db::Use::Shared);
    return db->table(data::kaddress());
}
} // namespace

QString lastFolder() {
    auto t = kaddressTable();
    // With no record the result is empty, which startFolder turns into the default folder.
    if (t->reccount() < 1) return {};
    return t->readField(1, data::kaddress().fieldIndex(QStringLiteral("bakrestore"))).toText().trimmed();
}

void rememberFolder(const QString& folderText) {
    auto t = kaddressTable();
    if (t->reccount() < 1) return;
    // Waits as long as another user holds the record. It is declared after the table, so the lock
    // is released before the table handle goes.
    const db::RowLock lock(*t, 1, db::Wait::Forever);
    t->write(1, {{QStringLiteral("bakrestore"), folderText.trimmed()}});
}

} // namespace mrv::maintenance
