#include "core/picturefile.h"

#include "core/session.h"

#include <QDir>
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

// A path as the system resolves it, every link on the way followed; as its text where nothing is there.
QString resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

// Compared as resolved paths: a link inside the folder to a file outside it is outside.
bool isUnder(const QString& file, const QString& folder) {
    if (folder.trimmed().isEmpty()) return false;
    const QString rel = QDir(resolved(folder)).relativeFilePath(file);
    return !rel.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(rel);
}

} // namespace

QString pictureUnder(const QString& stored, const QString& homeFolder, const QStringList& roots) {
    const QString path = stored.trimmed();
    if (path.isEmpty()) return {};
    // A network path is never followed, not even to look whether it exists.
    if (path.startsWith(QStringLiteral("\\\\")) || path.startsWith(QStringLiteral("//"))) return {};
    if (!QDir::isAbsolutePath(path) && homeFolder.trimmed().isEmpty()) return {};
    const QString file =
        resolved(QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir(homeFolder).filePath(path)));
    for (const QString& root : roots)
        if (isUnder(file, root)) return file;
    return {};
}

QString installedPicture(const QString& stored, PictureHome home) {
    if (!hasSession()) return {};
    const Session& s = session();
    return pictureUnder(stored, home == PictureHome::Data ? s.pathdata : s.programFolder,
                        {s.programFolder, s.pathdata});
}

PictureFault checkChosenPicture(const QString& file) {
    QImageReader reader;
    const PictureFault f = precheck(file.trimmed(), 32767, reader);
    if (f != PictureFault::None) return f;
    return reader.read().isNull() ? PictureFault::Unreadable : PictureFault::None;
}

PictureFault checkPicture(const QString& path, PictureHome home, int width) {
    const QString stored = path.trimmed();
    if (stored.isEmpty()) return PictureFault::Blank;
    if (stored.size() > width) return PictureFault::TooLong;
    const QString file = installedPicture(stored, home);
    if (file.isEmpty()) return PictureFault::Missing;
    QImageReader reader;
    const PictureFault f = precheck(file, 32767, reader);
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

QImage readPicture(const QString& path, PictureHome home, QSize fit) {
    const QString file = installedPicture(path, home);
    return file.isEmpty() ? QImage() : read(file, fit, false);
}

QImage readShippedPicture(const QString& path, QSize fit) {
    return read(path, fit, true);
}

} // namespace mrv
