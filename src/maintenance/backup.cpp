/*
 * Lets the user make a sub-folder for backups and copies the program's data into a chosen folder.
 * Folder checks and user questions come first, and nothing is copied until they have passed.
 * backupTo then takes the data folder for this machine alone, runs the copy behind a wait window,
 * and gives the data back before it reports the outcome. Only a finished copy makes the folder the
 * one the dialogs open with next time.
 */
#include "maintenance/backup.h"

#include "core/backupguard.h"
#include "core/dataswap.h"
#include "core/exitbackup.h"
#include "core/session.h"
#include "data/tables.h"
#include "db/error.h"
#include "maintenance/alone.h"
#include "maintenance/copies.h"
#include "maintenance/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace mrv::maintenance {

namespace {

const QString kNoFolder = QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก กรุณาเลือก ไดร์ฟ:โฟลเดอร์ใหม่");
const QString kNoFolderTitle = QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก");
const QString kBadName = QStringLiteral("ชื่อไม่ถูกต้อง");

bool exists(const QString& folder) {
    return QFileInfo(folder.trimmed()).isDir();
}

// A name that stays one folder inside the chosen one: no separator, no "." or "..", none of the
// characters Windows refuses in a name.
bool plainName(const QString& name) {
    // Compiled once and kept between calls. A name such as "2567/1" is refused for its slash,
    // while "bak-67" passes. Control characters up to 0x1f are refused as well.
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    return name != QStringLiteral(".") && name != QStringLiteral("..") && !bad.match(name).hasMatch();
}

} // namespace

QString subFolderQuestion(const QString& path) {
    const QString head = QStringLiteral("        ต้องการสร้างโฟล์เดอร์สำรองข้อมูลที่ ");
    // A path with a drive names its drive apart; any other is shown whole.
    if (path.size() > 2 && path[1] == QLatin1Char(':'))
        return head + QStringLiteral("ไดรฟ์ ") + path.left(2) + QStringLiteral(" โฟล์เดอร์ ") + path.mid(3);
    return head + QStringLiteral("โฟล์เดอร์ ") + path;
}

bool subFolderAllowed(const QString& folder) {
    // The default folder may be missing here, because makeSubFolder creates it when the name
    // arrives.
    if (exists(folder) || isDefaultFolder(folder)) return true;
    session().refuse(kNoFolder, kNoFolderTitle);
    return false;
}

// Each refusal and a Cancel return `folder` unchanged, so the caller can put the result straight
// into its box. A DbError from makeFolderTree is not caught here.
QString makeSubFolder(const QString& folder, const QString& name) {
    Session& s = session();
    const QString n = name.trimmed();
    if (n.isEmpty()) return folder;
    if (!exists(folder)) {
        if (!isDefaultFolder(folder)) {
            s.refuse(kNoFolder, kNoFolderTitle);
            return folder;
        }
        makeFolderTree(folder);
    }
    if (!plainName(n)) {
        s.refuse(QStringLiteral("ชื่อโฟลเดอร์ย่อย ใช้อักขระ \\ / : * ? \" < > | หรือ . .. ไม่ได้ กรุณากำหนดใหม่"),
                 kBadName);
        return folder;
    }
    // folderText guarantees the closing separator, so the name can be appended directly: "D:\bak"
    // and "67" give "D:\bak\67".
    const QString path = folderText(folder).trimmed() + n;
    // The limit leaves room for the separator that folderText adds on return: 99 characters plus
    // one make 100, the most the dialog's folder box is set to hold.
    if (path.size() > 99) {
        s.refuse(QStringLiteral("ชื่อไดร์ฟและโฟลเดอร์ยาวเกินไปไม่สามารถสร้างได้"), kBadName);
        return folder;
    }
    if (s.message({subFolderQuestion(path), QStringLiteral("สร้างโฟล์เดอร์สำรองข้อมูล"), Icon::Question,
                   Buttons::OkCancel, 1}) != Answer::Ok)
        return folder;
    // A folder of that name is there already: its own message, and the dialog stays open.
    if (QFileInfo::exists(path)) {
        // The test is true for a plain file of that name too, not just for a folder.
        s.refuse(QStringLiteral("1961 สารบบที่กำหนด  ไม่สามารถสร้างได้  เพราะมีอยู่แล้ว"),
                 QStringLiteral("โปรแกรมผิดพลาด"));
        return folder;
    }
    makeFolderTree(path);
    return folderText(path);
}

bool backupTo(const QString& folder, const std::function<void()>& ending) {
    Session& s = session();
    const QString f = folder.trimmed();
    // Tested on the path's form, before the disk is asked, so a root is turned down whether or not
    // its drive is present.
    if (isDriveRoot(f)) {
        s.inform(QStringLiteral("กรุณาสร้างโฟล์เดอร์ย่อย เพื่อจัดเก็บข้อมูลสำรองให้เป็นระบบ"),
                 QStringLiteral("กรุณาสร้างโฟลเดอร์ย่อย"));
        return false;
    }
    if (!exists(f)) {
        if (!isDefaultFolder(f)) {
            s.refuse(kNoFolder, kNoFolderTitle);
            return false;
        }
        makeFolderTree(f);
    }
    if (backupRefusedOntoData(f)) return false;
    // The question appears only when a readable backup is found; an empty or unrelated folder goes
    // straight on.
    if (holdsBackup(f) &&
        s.message({QStringLiteral("        ชื่อไดร์ฟ:โฟลเดอร์ ที่กำหนด มีข้อมูลพัสดุและทรัพย์สินแล้ว เลือก Ok "
                                  "สำรองข้อมูลใหม่ทับข้อมูลเดิม เลือก Cancel ยกเลิกการสำรองข้อมูล"),
                   QStringLiteral("ไดร์ฟ:โฟลเดอร์ ที่กำหนด มีข้อมูลพัสดุและทรัพย์สินแล้ว"), Icon::Question,
                   Buttons::OkCancel, 1}) != Answer::Ok)
        return false;
    // Asked after the user has agreed and before DataAlone, since the work needs the data with no
    // other account in it.
    if (!nobodyElseWorks(QStringLiteral("สำรองข้อมูล"))) return false;

    finishDataSwap(s.pathdata);
    QString failure;
    bool stopped = false;
    {
        // Lives only to the end of this block. The messages below can wait long for the user, and
        // rememberFolder needs the data in shared use again, so neither may run while it is held.
        DataAlone alone;
        s.status(kWaitNote);
        try {
            // The total is one step for Data plus one for each year folder: with Data60 to Data99
            // that is 1 + 99 - 60 + 1 = 41. It must match the number of times copyDataTree reports
            // a file, or the window's count is off.
            copyWithProgress(
                QStringLiteral("กำลังสำรองข้อมูลไปที่ ") + f, 1 + data::kLastYear - data::kFirstYear + 1,
                [&](const std::function<void()>& copied) { copyDataTree(s.pathdata, f, copied); });
        } catch (const BackupFailed& e) {
            // The outcome is only noted here and told after the block, once the data is back in
            // shared use. Exceptions of other types pass through, and DataAlone still gives the
            // data back.
            failure = e.detail();
        } catch (const Stopped&) {
            stopped = true;
        }
        s.status(QString());
    }
    if (stopped) {
        s.inform(QStringLiteral("        ยกเลิกการสำรองข้อมูลแล้ว ข้อมูลสำรองเดิมที่ ") + f +
                     QStringLiteral(" ยังคงเดิม"),
                 QStringLiteral("ยกเลิกการสำรองข้อมูล"));
        return false;
    }
    if (!failure.isEmpty()) {
        s.refuse(QStringLiteral("        การสำรองข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกข้อมูลไปที่ ") + f +
                     QStringLiteral(" ได้ ข้อมูลสำรองเดิมที่โฟลเดอร์นี้ยังคงเดิม กรุณาตรวจสอบไดร์ฟและพื้นที่ว่างของไดร์ฟ "
                                    "แล้วสำรองข้อมูลใหม่อีกครั้ง (") +
                     failure + QLatin1Char(')'),
                 QStringLiteral("การสำรองข้อมูลไม่สำเร็จ"));
        return false;
    }
    // Reached only after a complete copy, so a stopped or failed backup leaves the remembered
    // folder as it was.
    rememberFolder(folder);
    // The default argument is an empty function, and calling that would throw, hence the test.
    if (ending) ending();
    s.inform(QStringLiteral("การสำรองข้อมูลถูกต้อง"), QStringLiteral("การสำรองข้อมูลถูกต้อง"));
    return true;
}

} // namespace mrv::maintenance
