/*
 * Brings chosen pictures into the installation and keeps their paths relative to it. A file from
 * the chooser goes through copyIntoPictures, which checks it, finds a name for it in the target
 * folder, copies it when needed and gives back the path to store. Failures on the way are shown
 * through the session's refusal before the empty result is returned.
 */
#include "settings/pictures.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "db/scopedlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mrv::settings {

QString pictureFaultText(PictureFault fault) {
    switch (fault) {
    case PictureFault::None:
    case PictureFault::Blank:
        return {};
    case PictureFault::TooLong:
        return QStringLiteral("ตำแหน่งเก็บไฟล์ภาพยาวเกินกว่าที่จัดเก็บได้ กรุณาย้ายไฟล์ภาพไปไว้ในโฟลเดอร์ที่ชื่อสั้นกว่านี้");
    case PictureFault::WrongType:
        return QStringLiteral("ไฟล์ภาพต้องมีนามสกุล  .JPG  หรือ .BMP  เท่านั้น");
    case PictureFault::Missing:
        return QStringLiteral("ไม่พบไฟล์ภาพ ตามตำแหน่งที่เก็บไฟล์ภาพนี้");
    case PictureFault::TooLarge:
        // The arguments fill the markers in order with 10, 8000 and 32.
        return QStringLiteral("ไฟล์ภาพมีขนาดใหญ่เกินไป ใช้ได้ไม่เกิน %1 MB ด้านละไม่เกิน %2 จุด และรวมไม่เกิน %3 ล้านจุด "
                              "(เช่น 4000 x 3000 จุด)")
            .arg(kPictureMaxBytes / (1024 * 1024))
            .arg(kPictureMaxSide)
            .arg(kPictureMaxPixels / 1'000'000);
    case PictureFault::Unreadable:
        return QStringLiteral("ไฟล์นี้ไม่ใช่ไฟล์ภาพ .JPG หรือ .BMP ที่เปิดอ่านได้");
    }
    return {};
}

bool acceptPicturePath(const QString& path, PictureHome home, int width) {
    const PictureFault f = checkPicture(path, home, width);
    // Blank passes so that a form can clear its picture.
    if (f == PictureFault::None || f == PictureFault::Blank) return true;
    session().refuse(pictureFaultText(f), kPictureRefusalTitle);
    return false;
}

std::optional<QString> copyIntoPictures(const QString& chosen, PictureHome home, int width,
                                        const QString& subfolder) {
    const QString source = QFileInfo(chosen.trimmed()).absoluteFilePath();
    // The check comes before the folder is made, so a refused picture leaves nothing behind on the
    // disk.
    const PictureFault f = checkChosenPicture(source);
    if (f != PictureFault::None) {
        session().refuse(pictureFaultText(f), kPictureRefusalTitle);
        return std::nullopt;
    }
    const Session& s = session();
    const QDir folder(QDir(home == PictureHome::Data ? s.pathdata : s.programFolder).filePath(subfolder));
    // mkpath also succeeds when the folder is already there, so only a real failure is refused.
    if (!QDir().mkpath(folder.absolutePath())) {
        session().refuse(QStringLiteral("ไม่สามารถคัดลอกไฟล์ภาพไปไว้ในโฟลเดอร์ ") +
                             QDir::toNativeSeparators(folder.absolutePath()),
                         kPictureRefusalTitle);
        return std::nullopt;
    }
    const QFileInfo fi(source);
    QString name = fi.fileName();
    // A picture of the same name already there is kept unless it is this very file.
    for (int n = 1; QFileInfo::exists(folder.filePath(name)); ++n) {
        const QString there = folder.filePath(name);
        // Canonical paths resolve links, so the same file reached by two routes is recognised.
        if (QFileInfo(there).canonicalFilePath() == fi.canonicalFilePath()) break;
        QFile a(there), b(source);
        // Sizes are compared first, so files of different length are never read.
        if (a.size() == b.size() && a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
            a.readAll() == b.readAll())
            break;
        // The number is added to the source's own base name, not to the last one tried, and
        // completeBaseName keeps inner dots: "a.b.jpg" becomes "a.b_1.jpg".
        name = fi.completeBaseName() + QStringLiteral("_%1.").arg(n) + fi.suffix();
    }
    const QString target = folder.filePath(name);
    // The target exists here only when the loop stopped at the same file or an equal one, and then
    // it is used without copying.
    if (!QFileInfo::exists(target) && !QFile::copy(source, target)) {
        session().refuse(QStringLiteral("ไม่สามารถคัดลอกไฟล์ภาพไปไว้ในโฟลเดอร์ ") +
                             QDir::toNativeSeparators(folder.absolutePath()),
                         kPictureRefusalTitle);
        return std::nullopt;
    }
    const QString stored = subfolder + QLatin1Char('/') + name;
    // The width limits the relative path, not the chosen one: "a/emblem.jpg" counts 12 characters
    // however deep the source lay.
    if (stored.size() > width) {
        session().refuse(pictureFaultText(PictureFault::TooLong), kPictureRefusalTitle);
        return std::nullopt;
    }
    return stored;
}

QString choosePictureFile(const QString& title, const QString& current, PictureHome home) {
    FileChooser* files = session().services.files;
    if (!files) return {};
    const QString file = installedPicture(current, home);
    // Without a current picture the start folder is left empty.
    const QString start = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    return files->openFile(title, start, QStringLiteral("ไฟล์ภาพ (*.jpg *.JPG *.bmp *.BMP)")).trimmed();
}

void storeEmblem(const QString& path) {
    db::Cursor& k = kaddressRow();
    // The lock is taken before the write and, as a local, lasts until the function ends.
    const db::RowLock lock(k, db::Wait::Forever);
    k.replace(QStringLiteral("imagepp1"), path.trimmed());
}

} // namespace mrv::settings
