#include "core/paths.h"

#include <QDir>

namespace mrv {

QString yearFolderPath(const QString& pathdata, const QString& yy) {
    return QDir(pathdata).filePath(QStringLiteral("DATA") + yy);
}

QString twoDigitYear(int yy) { return QStringLiteral("%1").arg(yy, 2, 10, QLatin1Char('0')); }

} // namespace mrv
