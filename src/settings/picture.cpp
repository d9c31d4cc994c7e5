/*
 * Checks picture files by path and decodes them for display. Checking and reading both pass
 * through precheck, which goes from tests on the path to the file and then to the picture's
 * header, and stops at the first fault. A caller that stores a path turns the fault into a refusal
 * text, while the preview just shows an empty frame.
 */
#include "settings/picture.h"

#include "core/session.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace mrv::settings {

namespace {

// The reader's format comes from the name, not from the content: a file is taken only as what it
// says it is.
QByteArray formatOf(const QString& file) {
    // Only the part after the last dot counts, in either case: "a.b.JPG" gives jpeg, while
    // "a.jpeg" gives an empty format and so WrongType.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("jpg")) return QByteArrayLiteral("jpeg");
    if (suffix == QLatin1String("bmp")) return QByteArrayLiteral("bmp");
    return {};
}

// Both the sides and the area must fit: 8000 x 4000 is exactly 32,000,000 and passes, 6000 x 6000
// has good sides but fails on its area.
bool sizeWithinLimits(const QSize& s) {
    return s.isValid() && s.width() <= kPictureMaxSide && s.height() <= kPictureMaxSide &&
           qint64(s.width()) * s.height() <= kPictureMaxPixels;
}

// Checks everything short of decoding; sets up `reader` on the file when the checks pass.
PictureFault precheck(const QString& file, int width, QImageReader& reader) {
    // Blank is told apart before the type test, since a path without a suffix would otherwise be
    // WrongType and clearing a picture would be refused.
    if (file.isEmpty()) return PictureFault::Blank;
    if (file.size() > width) return PictureFault::TooLong;
    const QByteArray format = formatOf(file);
    if (format.isEmpty()) return PictureFault::WrongType;
    const QFileInfo info(file);
    if (!info.exists()) return PictureFault::Missing;
    if (!info.isFile() || !info.isReadable()) return PictureFault::Unreadable;
    if (info.size() > kPictureMaxBytes) return PictureFault::TooLarge;
    reader.setFileName(file);
    reader.setFormat(format);
    reader.setDecideFormatFromContent(false);
    // In Qt this setting is static, so it holds for every reader in the process. The largest
    // picture allowed, at 4 bytes a pixel, takes 128,000,000 bytes and fits below it.
    reader.setAllocationLimit(kPictureAllocationMb);
    if (!reader.canRead()) return PictureFault::Unreadable;
    // The header's size, before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid() && !sizeWithinLimits(size)) return PictureFault::TooLarge;
    // Without a size in the header the limits cannot be applied, so the picture is not decoded.
    if (!size.isValid()) return PictureFault::Unreadable;
    return PictureFault::None;
}

} // namespace

PictureFault checkPicture(const QString& path, int width) {
    const QString file = path.trimmed();
    QImageReader reader;
    const PictureFault f = precheck(file, width, reader);
    if (f != PictureFault::None) return f;
    // The whole picture is decoded and thrown away, because a good header says nothing about the
    // pixels behind it.
    const QImage image = reader.read();
    if (image.isNull()) return PictureFault::Unreadable;
    return PictureFault::None;
}

QImage readPicture(const QString& path, QSize fit) {
    QImageReader reader;
    // The width limit concerns storing a path, so reading passes a large one in its place.
    if (precheck(path.trimmed(), 32767, reader) != PictureFault::None) return {};
    // The picture takes exactly this size, without keeping its proportions. The default QSize is
    // invalid and leaves the picture at its own size.
    if (fit.isValid() && !fit.isEmpty()) reader.setScaledSize(fit);
    return reader.read();
}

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
    // With no chooser service the answer is empty, the same as a cancel.
    if (!files) return {};
    const QString start =
        current.trimmed().isEmpty() ? QString() : QFileInfo(current.trimmed()).absolutePath();
    return files->openFile(title, start, QStringLiteral("ไฟล์ภาพ (*.jpg *.JPG *.bmp *.BMP)")).trimmed();
}

void showPreview(QLabel* frame, const QString& path) {
    frame->setScaledContents(true);
    const QImage image = readPicture(path, frame->size());
    // Clearing removes the picture of an earlier path, which would otherwise stay in the frame.
    if (image.isNull())
        frame->clear();
    else
        frame->setPixmap(QPixmap::fromImage(image));
}

} // namespace mrv::settings
