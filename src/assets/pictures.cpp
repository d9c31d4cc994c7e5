/*
 * Stores the two picture paths of the current sub row, decides which stored path may be opened,
 * and creates the year folders. choosePicture copies the chosen file into the folder of the
 * session's year and stores the path of the copy, while storePicturePath stores a typed path
 * without a copy. A typed path is not checked when it is stored; pictureFile checks it when the
 * picture is wanted.
 */
#include "assets/pictures.h"

#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/picturefile.h"
#include "core/session.h"
#include "db/cursor.h"
#include "db/scopedlock.h"
#include "settings/pictures.h"

#include <QDir>
#include <QFileInfo>

namespace mrv::assets {

namespace {

const QString kRoot = QStringLiteral("PIC_SUB");
constexpr int kPathWidth = 100;

// Any n but 2 means the first picture.
QString field(int n) {
    return n == 2 ? QStringLiteral("picture2") : QStringLiteral("picture1");
}

// With no current row nothing is written. Otherwise the call waits as long as needed for the row's
// lock, which is released on return.
void store(int n, const QString& path) {
    db::Cursor& sub = session().work()[QStringLiteral("sub")];
    if (sub.eof()) return;
    const db::RowLock lock(sub, db::Wait::Forever);
    sub.replace(field(n), path.left(kPathWidth));
}

// A folder typed the Windows way ("C:\", "D:\PIC") as this machine reaches it.
QString onThisMachine(const QString& folder) {
    // Off Windows, only a text with a colon as its second character is mapped: "D:\PIC" goes
    // through localPath, "/home/x" comes back unchanged. The size test must stand before
    // folder[1], which a shorter text does not have.
    if (nativePathStyle() == PathStyle::Windows || folder.size() < 2 || folder[1] != u':') return folder;
    return localPath(folder, MachineSettings::read(session().programFolder));
}

} // namespace

QString yearPictureFolder(int yy) {
    return kRoot + QStringLiteral("/Y") + twoDigitYear(yy);
}

QString pictureFile(const QString& stored) {
    if (checkPicture(stored, PictureHome::Data, kPathWidth) != PictureFault::None) return {};
    return installedPicture(stored.trimmed(), PictureHome::Data);
}

QString storePicturePath(int n, const QString& typed) {
    const QString path = typed.trimmed().left(kPathWidth);
    store(n, path);
    return path;
}

std::optional<QString> choosePicture(int n) {
    Session& s = session();
    db::Cursor& sub = s.work()[QStringLiteral("sub")];
    // Tested before the chooser opens, so that no file is copied without a row to hold its path.
    // The copy in turn comes before store(), so a failed copy leaves the old path in the row.
    if (sub.eof()) return std::nullopt;
    const QString chosen = settings::choosePictureFile(QStringLiteral("ตำแหน่ง/ชื่อไฟล์รูปภาพที่ %1").arg(n),
                                                       sub.text(field(n)).trimmed(), PictureHome::Data);
    if (chosen.isEmpty()) return std::nullopt;
    const std::optional<QString> stored = settings::copyIntoPictures(chosen, PictureHome::Data, kPathWidth,
                                                                     yearPictureFolder(s.y_sele.toInt()));
    if (!stored) return std::nullopt;
    store(n, *stored);
    return stored;
}

Folders makePictureFolders(const QString& chosen) {
    Session& s = session();
    if (chosen.trimmed().isEmpty()) {
        const QString t = QStringLiteral("ยังไม่ได้เลือกไดร์ฟ และ/หรือ โฟลเดอร์");
        s.refuse(t, t);
        return Folders::NotChosen;
    }
    const QDir base(onThisMachine(chosen.trimmed()));
    if (QFileInfo::exists(base.filePath(kRoot))) {
        s.refuse(QStringLiteral("ไดร์ฟ:โฟลเดอร์ ที่เลือก มีแล้ว ไม่สามารถสร้างซ้ำได้"),
                 QStringLiteral("ไดร์ฟ:โฟลเดอร์ ที่เลือก มีแล้ว"));
        return Folders::Exists;
    }
    for (int yy = 60; yy <= 99; ++yy) {
        // mkpath also creates PIC_SUB itself along with the first year. After a failure the
        // folders already made stay, so once PIC_SUB exists a second run on the same folder
        // answers Exists.
        if (!QDir().mkpath(base.filePath(yearPictureFolder(yy)))) {
            s.refuse(QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ ") +
                         QDir::toNativeSeparators(base.filePath(yearPictureFolder(yy))),
                     QStringLiteral("สร้างโฟลเดอร์ไม่ได้"));
            return Folders::Failed;
        }
    }
    s.inform(QStringLiteral("การสร้างโฟลเดอร์เก็บไฟล์รูปภาพทรัพย์สิน ถูกต้อง"), QStringLiteral("การสร้างโฟลเดอร์ ถูกต้อง"));
    return Folders::Made;
}

QString choosePictureRoot(const QString& shown) {
    FileChooser* files = session().services.files;
    const QString here = onThisMachine(shown.trimmed());
    const QString start = !here.isEmpty() && QFileInfo(here).isDir() ? here : QDir::rootPath();
    const QString chosen = files ? files->chooseFolder(QStringLiteral("เลือกไดร์ฟ:โฟลเดอร์"), start) : QString();
    // A cancelled chooser and a missing file service both give an empty text, and so the same
    // answer.
    return chosen.isEmpty() ? QStringLiteral("C:\\") : QDir::toNativeSeparators(chosen);
}

} // namespace mrv::assets
