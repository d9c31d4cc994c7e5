/*
 * Converts between the written forms of a folder path and the place this machine opens it.
 * machinePath gives the spelling that is kept, and serverDataPath and workstationProbes build on
 * it. findDataFolder ties the rest together: it takes the probes in order, has resolveShare map
 * each one through the settings, and tests for the database file. Apart from that test and the
 * link lookup in sameFolder, the functions work on text alone, so a returned path need not exist.
 */
#include "core/paths.h"

#include "core/machinesettings.h"
#include "db/database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace mrv {

namespace {

QChar separatorOf(PathStyle style) {
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

QString withSeparators(QString path, PathStyle style) {
    if (style == PathStyle::Windows)
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    else
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// "X:\" or "X:/" at the start.
bool hasDrive(const QString& p) {
    return p.size() >= 3 && p[0].isLetter() && p[0].unicode() < 128 && p[1] == QLatin1Char(':') &&
           (p[2] == QLatin1Char('\\') || p[2] == QLatin1Char('/'));
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// A path written the Windows way: a drive letter ("D:\") or a network path ("\\SERVER\").
bool isWindowsPath(const QString& p) {
    return hasDrive(p) || p.startsWith(QStringLiteral("\\\\"));
}

} // namespace

QString yearFolderPath(const QString& pathdata, const QString& yy) {
    return QDir(pathdata).filePath(QStringLiteral("DATA") + yy);
}

// Pads to two digits, so 5 gives "05"; a longer number is not cut.
QString twoDigitYear(int yy) {
    return QStringLiteral("%1").arg(yy, 2, 10, QLatin1Char('0'));
}

QString machinePath(const QString& path, PathStyle style) {
    const QString p = path.trimmed();
    // Only the Posix style keeps a path as typed, and only when it has neither a drive nor a
    // leading double backslash; letter case matters there.
    if (style == PathStyle::Posix && !isWindowsPath(p)) return p;
    return withSeparators(p, PathStyle::Windows).toUpper();
}

QString serverDataPath(const QString& programFolder, PathStyle style) {
    QString p = machinePath(QDir::cleanPath(programFolder), style);
    const QChar sep = separatorOf(style);
    // cleanPath drops a last separator except on a root such as "/", so one is added only where it
    // is missing.
    if (!p.endsWith(sep)) p += sep;
    return p + QStringLiteral("DATA") + sep;
}

bool sameFolder(const QString& a, const QString& b, PathStyle style) {
    // One Windows path is enough to make the comparison ignore case, even under the Posix style.
    const bool windows =
        style == PathStyle::Windows || isWindowsPath(a.trimmed()) || isWindowsPath(b.trimmed());
    // Brings "D:\MRV404\DATA\" and "D:/MRV404/./DATA" to the same text, "D:/MRV404/DATA".
    auto written = [&](const QString& p) {
        QString w = QDir::cleanPath(withSeparators(p.trimmed(), PathStyle::Posix));
        while (w.size() > 1 && w.endsWith(QLatin1Char('/')))
            w.chop(1);
        return w;
    };
    const QString x = written(a), y = written(b);
    // An empty path names no folder, so two empty ones are not the same.
    if (x.isEmpty() || y.isEmpty()) return false;
    if (x.compare(y, windows ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) return true;
    const QString rx = QFileInfo(x).canonicalFilePath(), ry = QFileInfo(y).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; without this test two missing
    // folders would count as one.
    return !rx.isEmpty() && rx == ry;
}

QString localPath(const QString& windowsPath, const MachineSettings& settings, PathStyle style) {
    if (style == PathStyle::Windows) return windowsPath;
    if (!hasDrive(windowsPath)) return withSeparators(windowsPath, style);
    QString root = settings.driveFolder(windowsPath.left(1));
    if (root.isEmpty()) root = QDir::homePath();
    // Skips the three characters of "C:\", which hasDrive has vouched for.
    QString rest = withSeparators(windowsPath.mid(3), style);
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return root + rest;
}

QString resolveShare(const QString& unc, const MachineSettings& settings, PathStyle style) {
    if (style == PathStyle::Windows) return unc;
    if (unc.size() < 3 || !isSeparator(unc[0]) || !isSeparator(unc[1])) return {};
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    // Splits at both separators, as a probe built from a Posix server path mixes them.
    // "\\SERVER\D\MRV404\DATA\" gives SERVER, D, MRV404, DATA; the first two pick the mount
    // folder.
    const QStringList parts = unc.mid(2).split(separators, Qt::SkipEmptyParts);
    if (parts.size() < 2) return {};
    QString folder = settings.shareFolder(parts[0].trimmed(), parts[1].trimmed());
    if (folder.isEmpty()) return {};
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    QString rest = parts.mid(2).join(QLatin1Char('/'));
    // The split lost a last separator, so it is put back.
    if (!rest.isEmpty() && isSeparator(unc.back())) rest += QLatin1Char('/');
    return folder + rest;
}

QStringList workstationProbes(const QString& server, const QString& dataPath, PathStyle style) {
    // Computer names never tell cases apart; a Windows path is in capitals on every system.
    const QString s = server.trimmed().toUpper();
    const QString p = machinePath(dataPath, style);
    const QString head = QStringLiteral("\\\\") + s + QLatin1Char('\\');
    // "/srv/MRV404/DATA/" becomes "\\SERVER\srv/MRV404/DATA/": its first folder takes the place of
    // the share.
    if (!p.isEmpty() && isSeparator(p[0]) && !hasDrive(p)) return {head + p.mid(1).trimmed()};
    const QString rest = p.mid(3).trimmed();
    return {head + p.left(1) + QLatin1Char('\\') + rest, head + rest};
}

QString findDataFolder(const QString& server, const QString& dataPath, const MachineSettings& settings,
                       PathStyle style) {
    const QString file = db::databaseFileName(db::Folder::Data);
    for (const QString& probe : workstationProbes(server, dataPath, style)) {
        QString folder = resolveShare(probe, settings, style);
        // No setting names this share, but the other form may still resolve.
        if (folder.isEmpty()) continue;
        if (!isSeparator(folder.back())) folder += separatorOf(style);
        if (QFileInfo(QDir(folder).filePath(file)).isFile()) return folder;
    }
    return {};
}

} // namespace mrv
