/*
 * Loads the drive and share folders from the settings file into two lists and looks them up by
 * name. A lookup walks its list in order and returns the first match, so an empty folder means
 * none was set.
 */
#include "core/machinesettings.h"

#include <QDir>
#include <QSettings>

namespace mrv {

namespace {
const QString kDrives = QStringLiteral("drives");
const QString kShares = QStringLiteral("shares");
} // namespace

QString MachineSettings::driveFolder(const QString& letter) const {
    for (const Drive& d : drives)
        if (d.letter.compare(letter, Qt::CaseInsensitive) == 0) return d.folder;
    return {};
}

QString MachineSettings::shareFolder(const QString& server, const QString& share) const {
    for (const Share& s : shares)
        if (s.server.compare(server, Qt::CaseInsensitive) == 0 &&
            s.share.compare(share, Qt::CaseInsensitive) == 0)
            return s.folder;
    return {};
}

MachineSettings MachineSettings::read(const QString& programFolder) {
    MachineSettings m;
    const QString file = QDir(programFolder).filePath(kMachineSettingsFile);
    if (!QFileInfo::exists(file)) return m;
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(kDrives);
    for (const QString& key : ini.childKeys())
        m.drives.push_back({key, ini.value(key).toString()});
    ini.endGroup();
    // "SERVER\SHARE" in the file is the key "SERVER/SHARE".
    ini.beginGroup(kShares);
    // QSettings takes the slash as a subgroup, so childKeys() would leave these keys out;
    // allKeys() gives them whole.
    for (const QString& key : ini.allKeys()) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        // SERVER1/D splits into SERVER1 and D; a key lacking either part is passed over.
        if (slash <= 0 || slash == key.size() - 1) continue;
        m.shares.push_back({key.left(slash), key.mid(slash + 1), ini.value(key).toString()});
    }
    ini.endGroup();
    return m;
}

} // namespace mrv
