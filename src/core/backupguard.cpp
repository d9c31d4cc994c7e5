#include "core/backupguard.h"

#include "core/paths.h"
#include "core/session.h"
#include "db/backup.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace mrv {

namespace {

bool windowsLike(const QString& p) {
    return nativePathStyle() == PathStyle::Windows || (p.size() >= 2 && p[1] == QLatin1Char(':')) ||
           p.startsWith(QStringLiteral("\\\\"));
}

} // namespace

bool holdsDataFolder(const QString& folder, const QString& pathdata) {
    const QString f = QDir::cleanPath(QFileInfo(folder.trimmed()).absoluteFilePath());
    const QString d = QDir::cleanPath(QFileInfo(pathdata).absoluteFilePath());
    // As texts first, which also covers a folder not made yet.
    const auto within = [](QString outer, QString inner, Qt::CaseSensitivity cs) {
        if (!outer.endsWith(QLatin1Char('/'))) outer += QLatin1Char('/');
        if (!inner.endsWith(QLatin1Char('/'))) inner += QLatin1Char('/');
        return inner.startsWith(outer, cs);
    };
    const Qt::CaseSensitivity cs = windowsLike(folder) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (within(f, d, cs)) return true;
    const QString cf = QFileInfo(f).canonicalFilePath(), cd = QFileInfo(d).canonicalFilePath();
    if (!cf.isEmpty() && !cd.isEmpty() && within(cf, cd, cs)) return true;
    // Then by identity: the folder is the data folder or one of the folders that hold it.
    std::error_code ec;
    const std::filesystem::path target = db::fsPath(f);
    if (!std::filesystem::is_directory(target, ec)) return false;
    for (std::filesystem::path p = db::fsPath(cd.isEmpty() ? d : cd);; p = p.parent_path()) {
        if (std::filesystem::equivalent(p, target, ec)) return true;
        if (p == p.parent_path() || p.empty()) break;
    }
    return false;
}

bool reachesDataFolder(const QString& folder, const QString& pathdata) {
    const QString f = folder.trimmed();
    if (holdsDataFolder(f, pathdata)) return true;
    // The backup's own Data is replaced and the old one removed: a link there to the data folder (a
    // junction on Windows) is resolved by the same test, as is any spelling of it a restore would read.
    const QDir dir(f);
    QStringList entries{QStringLiteral("Data")};
    for (const QString& e :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (e.compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0) entries << e;
    for (const QString& e : entries) {
        const QFileInfo entry(dir.filePath(e));
        if ((entry.exists() || entry.isSymLink()) && holdsDataFolder(entry.filePath(), pathdata)) return true;
    }
    return false;
}

bool backupRefusedOntoData(const QString& folder) {
    Session& s = session();
    if (!reachesDataFolder(folder, s.pathdata)) return false;
    s.refuse(QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ เก็บข้อมูลกับเก็บโปรแกรมเป็นตัวเดียวกัน สำรองข้อมูลไม่ได้"),
             QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"));
    return true;
}

} // namespace mrv
