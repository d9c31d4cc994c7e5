/*
 * Replaces the data folder with a backup, converting earlier versions to 4.04 on the way.
 * restoreFrom checks the chosen folder, asks the user, reads the backup's version and lets routeOf
 * decide between refusing, upgrading and copying. restoreCopy then lists defects in the backup,
 * has buildStaging prepare a full replacement beside the data folder, marks it complete and swaps
 * it in. The year files in use are not written during the build, so a stop or an error on the way
 * costs only the replacement. Messages about the outcome come after DataAlone has been released.
 */
#include "maintenance/restore.h"

#include "core/backupguard.h"
#include "core/dataswap.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/session.h"
#include "data/back_pd.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/login.h"
#include "data/open_pd.h"
#include "data/ran.h"
#include "data/sinka.h"
#include "data/tables.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/backup.h"
#include "db/database.h"
#include "db/error.h"
#include "db/filereader.h"
#include "db/scopedlock.h"
#include "db/table.h"
#include "maintenance/alone.h"
#include "maintenance/copies.h"
#include "maintenance/folders.h"
#include "maintenance/upgrade.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace mrv::maintenance {

namespace {

using db::Folder;

const QString kNoFolder = QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก กรุณาเลือก ไดร์ฟ:โฟลเดอร์ใหม่");
const QString kNoFolderTitle = QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก");
const QString kFailedTitle = QStringLiteral("เรียกใช้ข้อมูลสำรองไม่สำเร็จ");
// Both ends count, hence the + 1.
constexpr int kYears = data::kLastYear - data::kFirstYear + 1;

// The shared tables a backup's Data must hold (back_pd is the data folder's own).
const std::vector<const db::TableDef*>& backupSharedTables() {
    static const std::vector<const db::TableDef*> t{
        &data::open_pd(), &data::kaddress(), &data::kgroup(), &data::login(), &data::ran(),
        &data::sinka(),   &data::typd1(),    &data::typd11(), &data::typd3(), &data::typd31()};
    return t;
}

QString shownYear(int yy) {
    return QStringLiteral("Data") + QDir::separator() + QStringLiteral("Data") + twoDigitYear(yy);
}

void checkFile(const QString& file, const QString& shown, const std::vector<const db::TableDef*>& tables,
               QStringList& out) {
    // A missing or damaged file gives one line and ends its check; a readable one is checked
    // against every table and may add several. An empty name means that no file was found.
    if (file.isEmpty()) {
        out << shown + QStringLiteral(" ไม่มีแฟ้มข้อมูล");
        return;
    }
    try {
        const db::FileReader r(file);
        if (!r.intact()) {
            out << shown + QStringLiteral(" แฟ้มข้อมูลเสียหาย");
            return;
        }
        for (const db::TableDef* t : tables) {
            if (!r.hasTable(t->name()))
                out << shown + QStringLiteral(" ไม่มีแฟ้ม ") + t->name();
            else if (const QStringList missing = r.missingFields(*t); !missing.isEmpty())
                out << shown + QStringLiteral(" แฟ้ม ") + t->name() + QStringLiteral(" ไม่มีเขตข้อมูล ") +
                           missing.join(QStringLiteral(", "));
        }
    } catch (const db::DbError&) {
        // An unreadable file becomes one more defect instead of an exception, so the files after
        // it are still checked.
        out << shown + QStringLiteral(" อ่านแฟ้มข้อมูลไม่ได้");
    }
}

// The backup's open_pd over the data folder's back_pd, row for row.
void writeBackVersion(const Decimal& version) {
    auto backPd = engine().table(data::back_pd());
    // The row count is tested under the lock, so two machines cannot both find the table empty and
    // both append a row.
    const db::TableLock lock(*backPd, db::Wait::Forever);
    if (backPd->reccount() < 1)
        backPd->append({{QStringLiteral("version"), version}});
    else
        backPd->write(1, {{QStringLiteral("version"), version}});
}

// Each year folder tried for exclusive use and let go again (the engine holds few folders at once):
// a machine that still has one open refuses the restore before anything is built.
void proveYearsAlone(db::Database& db) {
    const QString data = session().pathdata;
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        // A refusal throws from here; restoreCopy passes it on to the handler instead of reporting
        // a failed restore.
        db.attach(Folder::Year, yearFolderPath(data, twoDigitYear(yy)), db::Use::Exclusive, yy);
        db.detach(Folder::Year, yy);
    }
}

// The program's own version rows, deleted ones included with their mark, so that buildStaging can
// put them back unchanged in place of the backup's.
std::vector<db::FileReader::Row> ownVersionRows() {
    db::Database& db = engine();
    auto openPd = db.table(data::open_pd());
    std::vector<db::FileReader::Row> rows;
    for (qint64 r = 1; r <= openPd->reccount(); ++r)
        rows.push_back({r, openPd->isDeleted(r), openPd->readRow(r)});
    return rows;
}

// The replacement of the data folder, built beside it: the backup's data file (its versions set
// right), and each year's file from the backup or, for an earlier version, the data folder's own
// file converted from the backup.
void buildStaging(const QString& folder, DataVersion v, const Decimal& backupVersion) {
    const QString pathdata = session().pathdata;
    const QString staging = dataStagingFolder(pathdata);
    const std::vector<db::FileReader::Row> ownVersion = ownVersionRows();
    const QString yearFile = db::databaseFileName(Folder::Year);

    // One step for the shared data file and one for each year; the tree calls `copied` to move the
    // progress on.
    copyWithProgress(QStringLiteral("กำลังเรียกใช้ข้อมูลสำรองจาก ") + folder, 1 + kYears,
                     [&](const std::function<void()>& copied) {
                         db::BackupTree tree(staging, copied);
                         tree.copyDatabase(backupDataFile(folder), db::databaseFileName(Folder::Data));
                         for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
                             const QString year = QStringLiteral("DATA") + twoDigitYear(yy);
                             tree.makeFolder(year);
                             // A 4.04 backup supplies its year files as they are. For an earlier
                             // version the data folder's own file is copied, because it already
                             // has the 4.04 layout, and the loop at the end converts the backup's
                             // data into it.
                             const QString source =
                                 v == DataVersion::V404
                                     ? backupYearFile(folder, yy)
                                     : QDir(yearFolderPath(pathdata, twoDigitYear(yy))).filePath(yearFile);
                             tree.copyDatabase(source, year + QLatin1Char('/') + yearFile);
                         }
                         // The tree has to be finished before the staging folder is opened as a
                         // database below.
                         tree.commit();
                     });

    // The staging folder is opened through a Database of its own, with its own local folder, so
    // engine() stays on the data in use. `local` is declared before `built` and is therefore
    // destroyed after it, once the files in it are closed.
    QTemporaryDir local;
    if (!local.isValid())
        throw db::DbError(db::condition::kBadPath, QStringLiteral("cannot create a temporary folder"));
    db::Database built(local.path());
    built.attach(Folder::Data, staging, db::Use::Exclusive);
    // back_pd is not demanded of a backup, so the data folder's tables are created here before
    // back_pd is written below.
    built.createTables(Folder::Data, 0, data::dataFolderTables());
    {
        auto tx = built.transaction();
        auto openPd = built.table(data::open_pd());
        // The copied open_pd still names the backup's version. It is emptied and refilled with the
        // program's own rows, as the restored data will be in the program's version.
        openPd->zap();
        for (const db::FileReader::Row& r : ownVersion) {
            db::Assignments a;
            // Values are matched to fields by position, which holds because ownVersionRows read
            // them through the same open_pd definition.
            for (int i = 0; i < data::open_pd().fieldCount(); ++i)
                a.emplace_back(data::open_pd().field(i).name, r.values[size_t(i)]);
            const qint64 recno = openPd->append(a);
            if (r.deleted) openPd->setDeleted(recno, true);
        }
        auto backPd = built.table(data::back_pd());
        backPd->zap();
        // back_pd, in contrast, records the version that the backup came with.
        backPd->append({{QStringLiteral("version"), backupVersion}});
        tx.commit();
    }
    // The year files of a 4.04 backup are already in their final form.
    if (v == DataVersion::V404) return;
    Progress progress(QStringLiteral("กำลังปรับข้อมูลสำรองเวอร์ชั่น ") + versionText(v) +
                          QStringLiteral(" เป็นเวอร์ชั่น 4.04"),
                      kYears);
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        const db::FileReader backupYear(backupYearFile(folder, yy));
        built.attach(Folder::Year, yearFolderPath(staging, twoDigitYear(yy)), db::Use::Exclusive, yy);
        auto tx = built.transaction();
        upgradeYear(built, yy, backupYear, v);
        // Each year is committed and detached before the next is attached, so one conversion is
        // open at a time.
        tx.commit();
        built.detach(Folder::Year, yy);
        // A stop throws, even after the last year, and restoreCopy then drops the whole
        // replacement: a half converted one is never swapped in.
        if (!progress.step()) throw Stopped();
    }
}

} // namespace

// The bounds are inclusive and the versions from 4.00 on must match exactly. 3.50 is the older
// edition, 4.02 an upgrade, 4.05 newer; 3.75, or the 0 that stands for no version, falls through
// to None.
Route routeOf(const Decimal& version) {
    if (version >= Decimal("3.00") && version <= Decimal("3.50")) return Route::OlderEdition;
    for (const char* v : {"4.00", "4.01", "4.02", "4.03"})
        if (version == Decimal(v)) return Route::Upgrade;
    if (version == Decimal("4.04")) return Route::Current;
    if (version > Decimal("4.04")) return Route::Newer;
    return Route::None;
}

std::optional<Decimal> backupVersion(const QString& folder) {
    const QString file = backupDataFile(folder);
    if (file.isEmpty()) return std::nullopt;
    try {
        // The version is taken as the first field of the first row, by position. No file, no row,
        // a value that is not a number and a read error all give nullopt, so callers cannot tell
        // them apart.
        const std::vector<db::FileReader::Row> rows = db::FileReader(file).rows(data::open_pd());
        if (rows.empty() || !rows.front().values.front().isNumber()) return std::nullopt;
        return rows.front().values.front().toNumber();
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

QStringList backupDefects(const QString& folder, DataVersion v) {
    QStringList out;
    checkFile(backupDataFile(folder), QStringLiteral("Data"), backupSharedTables(), out);
    // An earlier version is measured against its own layouts; against the 4.04 ones, fields added
    // since would be reported as missing.
    const std::vector<const db::TableDef*> yearTables =
        v == DataVersion::V404 ? data::yearFolderTables() : backupYearLayouts(v);
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
        checkFile(backupYearFile(folder, yy), shownYear(yy), yearTables, out);
    return out;
}

bool restoreCopy(const QString& folder, DataVersion v) {
    Session& s = session();
    const QStringList defects = backupDefects(folder, v);
    if (!defects.isEmpty()) {
        s.refuse(QStringLiteral("        ข้อมูลสำรองที่ ") + folder.trimmed() +
                     QStringLiteral(" ไม่ครบถ้วน ไม่สามารถเรียกใช้ได้ ข้อมูลในโปรแกรมยังคงเดิม : ") +
                     defects.mid(0, 5).join(QStringLiteral(", ")) +
                     (defects.size() > 5 ? QStringLiteral(" และอื่นๆ อีก %1 รายการ").arg(defects.size() - 5)
                                         : QString()),
                 QStringLiteral("ข้อมูลสำรองไม่ครบถ้วน"));
        return false;
    }
    const std::optional<Decimal> version = backupVersion(folder);
    // A swap left over from before is settled first, as the new replacement is built in the same
    // staging place.
    finishDataSwap(s.pathdata);
    QString failure;
    bool stopped = false, done = false;
    {
        DataAlone alone;
        s.status(kWaitNote);
        try {
            db::Database& db = engine();
            // Comes before the build so that a year open elsewhere is found out before the long
            // copying starts.
            proveYearsAlone(db);
            buildStaging(folder.trimmed(), v, version.value_or(Decimal("4.04")));
            // The copies are on disk already; what the upgrade and the versions wrote follows them.
            QStringList written{db::databaseFileName(Folder::Data)};
            // For a 4.04 backup only the shared data file was written after copying; an upgrade
            // wrote to every year file too, so those join the list.
            if (v != DataVersion::V404)
                for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
                    written << QStringLiteral("DATA") + twoDigitYear(yy) + QLatin1Char('/') +
                                   db::databaseFileName(Folder::Year);
            // Has to follow the last write to the staging folder and come before the swap.
            markDataStagingComplete(s.pathdata, written);
#ifdef _WIN32
            db.detachAll(); // Windows moves no folder whose files are open
#endif
            swapInDataStaging(s.pathdata);
            done = true;
        } catch (const Stopped&) {
            // A stop by the user is kept apart from the errors below, so that it ends in a plain
            // notice and not in a refusal.
            stopped = true;
        } catch (const db::DbError& e) {
            if (e.condition() == db::condition::kExclusiveRefused) {
                // Cleared here because the throw skips the call after the catch blocks.
                s.status(QString());
                throw; // another machine has a year open: the handler's own message
            }
            failure = e.message();
        } catch (const std::exception& e) {
            // Other exceptions carry their text as bytes in the local encoding, so it is converted
            // before it goes into the message.
            failure = QString::fromLocal8Bit(e.what());
        }
        if (!done) {
            // An error while clearing up is swallowed so that the user still gets the reason for
            // the failed restore.
            try {
                finishDataSwap(s.pathdata); // the replacement goes, the data folder stays
            } catch (const db::DbError&) {
            }
        }
        s.status(QString());
    }
    if (stopped)
        s.inform(QStringLiteral("        ยกเลิกการเรียกใช้ข้อมูลสำรองแล้ว ข้อมูลในโปรแกรมยังคงเดิม"),
                 QStringLiteral("ยกเลิกการเรียกใช้ข้อมูลสำรอง"));
    else if (!done)
        s.refuse(QStringLiteral("        การเรียกใช้ข้อมูลสำรองไม่สำเร็จ ข้อมูลในโปรแกรมยังคงเดิม (") + failure +
                     QLatin1Char(')'),
                 kFailedTitle);
    return done;
}

RestoreEnd restoreFrom(const QString& folder, const std::function<void()>& ending) {
    Session& s = session();
    const QString f = folder.trimmed();
    if (!QFileInfo(f).isDir()) {
        s.refuse(kNoFolder, kNoFolderTitle);
        return {};
    }
    // Tested before the contents are looked at: the data folder must not serve as its own backup.
    if (reachesDataFolder(f, s.pathdata)) {
        s.refuse(QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ เก็บข้อมูลกับเก็บโปรแกรมเป็นตัวเดียวกัน"),
                 QStringLiteral("ตำแหน่งไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"));
        return {};
    }
    if (!holdsBackup(f)) {
        s.refuse(QStringLiteral("ไดร์ฟ:โฟล์เดอร์ ที่เลือกไม่มีข้อมูลสำรองของโปรแกรมMarovin พรบ.60"),
                 QStringLiteral("ไม่มีข้อมูลสำรอง"));
        return {};
    }
    if (s.message({QStringLiteral("เลือก Ok ใช้ข้อมูลสำรอง เลือก Cancel ใช้ข้อมูลเดิม "), QStringLiteral("ใช้ข้อมูลอะไร"),
                   Icon::Question, Buttons::OkCancel, 1}) != Answer::Ok)
        return {};
    if (!nobodyElseWorks(QStringLiteral("เรียกใช้ข้อมูลสำรอง"))) return {};

    // The returns above hand back a default RestoreEnd, so nothing has been done yet. From here on
    // this one is returned, and `restored` takes its value from restoreCopy.
    RestoreEnd end{true, false};
    const std::optional<Decimal> version = backupVersion(f);
    // Written before the route is chosen, so back_pd shows the backup's version even when the
    // backup is then refused or the upgrade declined.
    if (version) writeBackVersion(*version);
    // A version that could not be read becomes 0, which routeOf sends to Route::None: no copy is
    // made.
    const Decimal v = version.value_or(Decimal(0));
    switch (routeOf(v)) {
    case Route::OlderEdition:
        s.refuse(
            QStringLiteral("        ข้อมูลที่เรียกใช้ เป็นข้อมูลของโปรแกรมBoravel พรบ.35 ไม่สามารถนำมาใช้กับโปรแกรมนี้ได้"),
            QStringLiteral("โปรแกรมผิดพลาด"));
        break;
    case Route::Upgrade: {
        // Two decimals turn 4 into "4.00", the form dataVersionOf knows. The result is used
        // without a test, so every version that routeOf sends to Upgrade must also be in
        // dataVersionOf's map.
        const DataVersion dv = *dataVersionOf(v.toString(2));
        if (s.message({QStringLiteral("        ข้อมูลที่เรียกใช้ เป็นข้อมูลจากเวอร์ชั่น ") + versionText(dv) +
                           QStringLiteral(" ต้องการปรับเป็นเวอร์ชั่น 4.04 หรือไม่"),
                       QStringLiteral("ปรับเวอร์ชั่น"), Icon::Question, Buttons::OkCancel, 2}) == Answer::Ok)
            end.restored = restoreCopy(f, dv);
        break;
    }
    case Route::Current:
        end.restored = restoreCopy(f, DataVersion::V404);
        break;
    case Route::Newer:
        s.refuse(QStringLiteral("เวอร์ชั่นข้อมูล สูงกว่า เวอร์ชั่นโปรแกรม ไม่สามารถเรียกข้อมูลสำรองได้"),
                 QStringLiteral("โปรแกรมผิดพลาด"));
        break;
    case Route::None:
        break;
    }
    // The folder is remembered on every route, also after a refusal or a failed copy.
    rememberFolder(folder);
    // The caller's `ending` may be empty, hence the test. It runs before the closing message,
    // which tells the user to leave the program and start it again.
    if (end.restored && ending) ending();
    if (end.restored)
        s.inform(QStringLiteral("        เรียกใช้ข้อมูลสำรองถูกต้อง  ต่อไป  จบการทำงาน  แล้วเข้าโปรแกรมใหม่  "
                                "เพื่อให้โปรแกรมรับชื่อ-รหัสผ่าน-สิทธิการใช้ ผู้เข้าใช้ได้ถูกต้อง]"),
                 QStringLiteral("เรียกใช้ข้อมูลสำรองถูกต้อง"));
    return end;
}

} // namespace mrv::maintenance
