/*
 * Reads and writes this machine's settings in row 1 of the mysystem table and builds the folder
 * texts of the machine block. Each read or write fetches the table from the session's database
 * anew, so nothing is cached here and a database must be open first. The folder texts depend on
 * the working mode: 2 gives the network view, another value the local one.
 */
#include "users/machinesettings.h"

#include "core/paths.h"
#include "core/picturefile.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "db/database.h"
#include "db/table.h"

#include <QDir>
#include <QFileInfo>

namespace mrv::users {

namespace {

// The index is the `which` of the geometry functions, 0 to 3, and must keep the same order as
// kGeometryRanges.
const char* const kGeometryFields[] = {"xleft", "ytop", "xwidth", "yheight"};
struct Range {
    int low, high;
};
const Range kGeometryRanges[] = {{-10, 100}, {-10, 100}, {638, 2048}, {460, 1536}};

std::shared_ptr<db::Table> mysystemTable() {
    return session().database()->table(data::mysystem());
}

db::Value mysystemValue(const char* field) {
    auto t = mysystemTable();
    std::vector<db::Value> v = t->readRow(1);
    // Without a row the value is empty, which storedGeometry turns into 0 and loginPictureFile
    // into the default picture.
    if (v.empty()) return {};
    return v[size_t(t->def().fieldIndex(QString::fromLatin1(field)))];
}

} // namespace

int storedGeometry(int which) {
    db::Value v = mysystemValue(kGeometryFields[which]);
    return v.isNumber() ? int(v.toNumber().toInt64()) : 0;
}

bool geometryAccepted(int which, const QString& typed) {
    bool ok = false;
    // Blank or non-numeric text leaves ok false. For the width (2), " 638 " passes and "637" does
    // not.
    const int n = typed.trimmed().toInt(&ok);
    return ok && n >= kGeometryRanges[which].low && n <= kGeometryRanges[which].high;
}

void storeGeometry(int which, int value) {
    mysystemTable()->write(1, {{QString::fromLatin1(kGeometryFields[which]), value}});
}

QRect storedWindow() {
    return QRect(storedGeometry(0), storedGeometry(1), storedGeometry(2), storedGeometry(3));
}

void storeWindow(const QRect& g) {
    // The four fields go in one write, so the row is not written once per side.
    mysystemTable()->write(1, {{QStringLiteral("xleft"), g.left()},
                               {QStringLiteral("ytop"), g.top()},
                               {QStringLiteral("xwidth"), g.width()},
                               {QStringLiteral("yheight"), g.height()}});
}

void resetWorkingMode() {
    mysystemTable()->write(1, {{QStringLiteral("type_com"), 0}});
}

QString loginPictureFile() {
    const db::Value chosen = mysystemValue("picture1");
    QString file = chosen.isText() ? installedPicture(chosen.toText(), PictureHome::Program) : QString();
    // isFile is also false for a folder, so a stored name that leads to one falls back to
    // View1.jpg too.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        file = QDir(session().programFolder).filePath(QStringLiteral("View1.jpg"));
    return file;
}

namespace {
// The folder as the desktop writes it, ending in its separator.
QString folderText(const QString& folder) {
    QString p = QDir::toNativeSeparators(QDir(folder).absolutePath());
    // A drive's root already ends in its separator, so it is not doubled.
    if (!p.endsWith(QDir::separator())) p += QDir::separator();
    return p;
}

// "\\" + machine + "\" + drive letter + "\" + the path after "X:\", as another machine reaches it.
QString networkForm(const QString& machine, const QString& path) {
    const bool drive = path.size() >= 3 && path.at(1) == QLatin1Char(':');
    // With machine PC1, "C:\APP\" gives "\\PC1\C\APP\". A path without a drive loses only its
    // leading separator: "/opt/app/" gives "\\PC1\opt\app\".
    QString rest = drive ? path.mid(3) : path.mid(1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("\\\\") + machine + QLatin1Char('\\') +
           (drive ? path.left(1) + QLatin1Char('\\') : QString()) + rest;
}
} // namespace

QString programFolderText(int mode, const QString& programFolder, const QString& computerName) {
    const QString p = folderText(programFolder);
    return mode == 2 ? networkForm(computerName, p) : machinePath(p);
}

QString dataFolderText(int mode, const QString& programFolder, const QString& opened) {
    if (mode == 2) return session().f_mysystem.workstationDataPath();
    // The opened folder is shown as it came apart from the trim; only the fallback below adds a
    // separator.
    if (!opened.trimmed().isEmpty()) return opened.trimmed();
    return folderText(programFolder) + QStringLiteral("DATA") + QDir::separator();
}

} // namespace mrv::users
