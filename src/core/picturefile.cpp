#include "core/picturefile.h"

#include <QFileInfo>
#include <QImageReader>

namespace mrv {

namespace {

// The reader's format comes from the name, not from the content: a file is taken only as what it
// says it is.
QByteArray formatOf(const QString& file, bool shipped) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("jpg")) return QByteArrayLiteral("jpeg");
    if (suffix == QLatin1String("bmp")) return QByteArrayLiteral("bmp");
    if (shipped && suffix == QLatin1String("jpeg")) return QByteArrayLiteral("jpeg");
    if (shipped && suffix == QLatin1String("png")) return QByteArrayLiteral("png");
    return {};
}

bool sizeWithinLimits(const QSize& s) {
    return s.isValid() && s.width() <= kPictureMaxSide && s.height() <= kPictureMaxSide &&
           qint64(s.width()) * s.height() <= kPictureMaxPixels;
}

// Checks everything short of decoding; sets up `reader` on the file when the checks pass.
PictureFault precheck(const QString& file, int width, QImageReader& reader, bool shipped = false) {
    if (file.isEmpty()) return PictureFault::Blank;
    if (file.size() > width) return PictureFault::TooLong;
    const QByteArray format = formatOf(file, shipped);
    if (format.isEmpty()) return PictureFault::WrongType;
    const QFileInfo info(file);
    if (!info.exists()) return PictureFault::Missing;
    if (!info.isFile() || !info.isReadable()) return PictureFault::Unreadable;
    if (info.size() > kPictureMaxBytes) return PictureFault::TooLarge;
    reader.setFileName(file);
    reader.setFormat(format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kPictureAllocationMb);
    if (!reader.canRead()) return PictureFault::Unreadable;
    // The header's size, before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid() && !sizeWithinLimits(size)) return PictureFault::TooLarge;
    if (!size.isValid()) return PictureFault::Unreadable;
    return PictureFault::None;
}

} // namespace

PictureFault checkPicture(const QString& path, int width) {
    const QString file = path.trimmed();
    QImageReader reader;
    const PictureFault f = precheck(file, width, reader);
    if (f != PictureFault::None) return f;
    const QImage image = reader.read();
    if (image.isNull()) return PictureFault::Unreadable;
    return PictureFault::None;
}

namespace {

QImage read(const QString& path, QSize fit, bool shipped) {
    QImageReader reader;
    if (precheck(path.trimmed(), 32767, reader, shipped) != PictureFault::None) return {};
    if (fit.isValid() && !fit.isEmpty()) reader.setScaledSize(fit);
    reader.setAutoTransform(true); // a photo's own orientation
    return reader.read();
}

} // namespace

QImage readPicture(const QString& path, QSize fit) {
    return read(path, fit, false);
}

QImage readShippedPicture(const QString& path, QSize fit) {
    return read(path, fit, true);
}

} // namespace mrv
