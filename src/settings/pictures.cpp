#include "settings/pictures.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "db/scopedlock.h"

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
        return QStringLiteral("ไฟล์ภาพมีขนาดใหญ่เกินไป ใช้ได้ไม่เกิน %1 MB และไม่เกิน %2 x %2 จุด")
            .arg(kPictureMaxBytes / (1024 * 1024))
            .arg(kPictureMaxSide);
    case PictureFault::Unreadable:
        return QStringLiteral("ไฟล์นี้ไม่ใช่ไฟล์ภาพ .JPG หรือ .BMP ที่เปิดอ่านได้");
    }
    return {};
}

bool acceptPicturePath(const QString& path, int width) {
    const PictureFault f = checkPicture(path, width);
    if (f == PictureFault::None || f == PictureFault::Blank) return true;
    session().refuse(pictureFaultText(f), kPictureRefusalTitle);
    return false;
}

QString choosePictureFile(const QString& title, const QString& current) {
    FileChooser* files = session().services.files;
    if (!files) return {};
    const QString start =
        current.trimmed().isEmpty() ? QString() : QFileInfo(current.trimmed()).absolutePath();
    return files->openFile(title, start, QStringLiteral("ไฟล์ภาพ (*.jpg *.JPG *.bmp *.BMP)")).trimmed();
}

void storeEmblem(const QString& path) {
    db::Cursor& k = kaddressRow();
    const db::RowLock lock(k, db::Wait::Forever);
    k.replace(QStringLiteral("imagepp1"), path.trimmed());
}

} // namespace mrv::settings
