/*
 * Copies the data folder's database and those of the year folders into a backup folder. exitBackup
 * drives it: it gives up what the session holds, attaches the data for exclusive use, has
 * copyDataTree make the copies through a db::BackupTree, and opens the data again before it
 * reports a failed copy. Database errors during the copy travel as BackupFailed, while a failed
 * exclusive attach reaches the caller as the error it was.
 */
#include "core/exitbackup.h"

#include "core/backupguard.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/tables.h"
#include "db/backup.h"
#include "db/database.h"
#include "db/error.h"

#include <QDir>

namespace mrv {

// Day and month are padded to two digits and 543 is added to the year: 5 March 2024 gives
// "05032567".
QString backupDateText(const QDate& d) {
    return QStringLiteral("%1%2%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year() + 543, 4, 10, QLatin1Char('0'));
}

QString exitBackupFolder(const QDate& d) {
    return QStringLiteral("C:\\BAK_MRV404_") + backupDateText(d) + QLatin1Char('\\');
}

QString backupDataFolder(const QString& target) {
    return QDir(target).filePath(QStringLiteral("Data"));
}

QString backupYearFolder(const QString& target, int yy) {
    return QDir(backupDataFolder(target)).filePath(QStringLiteral("Data") + twoDigitYear(yy));
}

void copyDataTree(const QString& pathdata, const QString& target, const std::function<void()>& copied) {
    // The backup's own part of the folder, Data/, is what is replaced; anything else there stays.
    const QString data = backupDataFolder(target);
    try {
        db::BackupTree tree(data, copied);
        const QDir top(data);
        // The tree is given places relative to Data/, so year 60 is passed as "Data60", not as a
        // full path.
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
            tree.makeFolder(top.relativeFilePath(backupYearFolder(target, yy)));
        const QString dataFile = db::databaseFileName(db::Folder::Data);
        tree.copyDatabase(QDir(pathdata).filePath(dataFile), dataFile);
        const QString yearFile = db::databaseFileName(db::Folder::Year);
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
            tree.copyDatabase(QDir(yearFolderPath(pathdata, twoDigitYear(yy))).filePath(yearFile),
                              top.relativeFilePath(QDir(backupYearFolder(target, yy)).filePath(yearFile)));
        tree.commit();
    } catch (const db::DbError& e) {
        throw BackupFailed(e.message());
    }
}

bool exitBackup(const QString& target) {
    Session& s = session();
    db::Database* db = s.database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    // Tested first, while no table, lock or attachment has been given up yet.
    if (backupRefusedOntoData(target)) return false;
    s.work().closeAll();
    db->releaseAllLocks();
    db->detachAll();
    try {
        db->attach(db::Folder::Data, s.pathdata, db::Use::Exclusive);
    } catch (const db::DbError&) {
        // An error from opendata is swallowed here so that the throw below passes on the attach
        // error, which tells why the backup could not start.
        try {
            opendata(); // this machine keeps its shared use while the handler reports
        } catch (...) {
        }
        throw;
    }
    QString failure;
    try {
        copyDataTree(s.pathdata, target);
    } catch (const BackupFailed& e) {
        failure = e.detail();
    }
    // Reached after a BackupFailed too, because the catch only notes its detail; the message then
    // comes up with the data open again.
    opendata();
    if (!failure.isEmpty()) {
        s.refuse(QStringLiteral("        การสำรองข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกข้อมูลไปที่ ") + target +
                     QStringLiteral(" ได้ กรุณาตรวจสอบไดร์ฟและพื้นที่ว่างของไดร์ฟ แล้วสำรองข้อมูลใหม่อีกครั้ง"),
                 QStringLiteral("การสำรองข้อมูลไม่สำเร็จ"));
        return false;
    }
    return true;
}

} // namespace mrv
