#include "core/dataswap.h"

#include "db/backup.h"
#include "db/database.h"
#include "db/error.h"
#include "db/sharevfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mrv {

namespace {

const QString kCompleteMark = QStringLiteral(".marovin-complete");

QString cleanData(const QString& pathdata) {
    return QDir::cleanPath(QFileInfo(pathdata).absoluteFilePath());
}

QString besideData(const QString& pathdata, const QString& suffix) {
    const QFileInfo info(cleanData(pathdata));
    return QDir(info.absolutePath()).filePath(QLatin1Char('.') + info.fileName() + suffix);
}

QString asideFolder(const QString& pathdata) {
    return besideData(pathdata, QStringLiteral(".old"));
}

bool exists(const QString& p) {
    return QFileInfo::exists(p);
}

void rename(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(db::fsPath(from), db::fsPath(to), ec);
    if (ec)
        throw db::DbError(db::condition::kIoError, QStringLiteral("cannot move ") + from +
                                                       QStringLiteral(" to ") + to + QStringLiteral(": ") +
                                                       QString::fromLocal8Bit(ec.message()));
}

bool syncPath(const QString& path, bool folder) {
#ifdef _WIN32
    (void)path;
    (void)folder;
    return true;
#else
    const int fd =
        ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

void syncFolder(const QString& path) {
    syncPath(path, true);
}

// The program's own entries of a data folder (its database, lock and journal files, the year folders)
// and of a year folder; anything else is the school's.
bool ownFile(const QString& name, db::Folder kind) {
    const QString file = db::databaseFileName(kind);
    return name == file || name == db::lockFileName(kind) || name.startsWith(file + QLatin1Char('-')) ||
           name == kCompleteMark ||
           (kind == db::Folder::Data && name.startsWith(db::ShareVfs::superJournalPrefix()));
}

bool yearFolderName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^DATA[6-9][0-9]$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A free name for an entry moved into `to`: its own, or with a number after it.
QString freeName(const QString& to, const QString& name) {
    QString target = QDir(to).filePath(name);
    for (int n = 1; exists(target); ++n)
        target = QDir(to).filePath(name + QStringLiteral(".%1").arg(n));
    return target;
}

// Moves the school's entries of a data folder (and of its year folders) into another one.
void moveForeign(const QString& from, const QString& to) {
    for (const QString& e : entries(from)) {
        const QString path = QDir(from).filePath(e);
        if (QFileInfo(path).isDir() && yearFolderName(e)) {
            for (const QString& inner : entries(path)) {
                if (ownFile(inner, db::Folder::Year)) continue;
                const QString yearTo = QDir(to).filePath(e.toUpper());
                QDir().mkpath(yearTo);
                rename(QDir(path).filePath(inner), freeName(yearTo, inner));
            }
            continue;
        }
        if (ownFile(e, db::Folder::Data)) continue;
        rename(path, freeName(to, e));
    }
}

// Removes a folder left by a replacement once the school's entries are out of it.
void discard(const QString& folder, const QString& pathdata) {
    if (!exists(folder)) return;
    if (exists(cleanData(pathdata))) moveForeign(folder, cleanData(pathdata));
    db::removeTree(folder);
}

bool complete(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(kCompleteMark)).isFile();
}

void syncTree(const QString& folder) {
    for (const QString& e : entries(folder)) {
        const QString path = QDir(folder).filePath(e);
        if (QFileInfo(path).isDir())
            syncTree(path);
        else if (!syncPath(path, false))
            throw db::DbError(db::condition::kIoError, QStringLiteral("cannot write to disk: ") + path);
    }
    syncFolder(folder);
}

} // namespace

QString dataStagingFolder(const QString& pathdata) {
    return besideData(pathdata, QStringLiteral(".new"));
}

void prepareDataStaging(const QString& pathdata) {
    finishDataSwap(pathdata);
    const QString staging = dataStagingFolder(pathdata);
    if (!QDir().mkpath(staging))
        throw db::DbError(db::condition::kBadPath, QStringLiteral("cannot create the folder ") + staging);
}

void markDataStagingComplete(const QString& pathdata, const std::optional<QStringList>& written) {
    const QString staging = dataStagingFolder(pathdata);
    if (!written) syncTree(staging);
    for (const QString& f : written.value_or(QStringList())) {
        const QString path = QDir(staging).filePath(f);
        if (!syncPath(path, false))
            throw db::DbError(db::condition::kIoError, QStringLiteral("cannot write to disk: ") + path);
    }
    QFile mark(QDir(staging).filePath(kCompleteMark));
    if (!mark.open(QIODevice::WriteOnly) || !mark.flush())
        throw db::DbError(db::condition::kIoError, QStringLiteral("cannot write ") + mark.fileName());
    mark.close();
    if (!syncPath(mark.fileName(), false))
        throw db::DbError(db::condition::kIoError,
                          QStringLiteral("cannot write to disk: ") + mark.fileName());
    syncFolder(staging);
}

void swapInDataStaging(const QString& pathdata) {
    const QString data = cleanData(pathdata);
    const QString staging = dataStagingFolder(pathdata);
    const QString parent = QFileInfo(data).absolutePath();
    if (!complete(staging))
        throw db::DbError(db::condition::kIoError,
                          QStringLiteral("the replacement is not complete: ") + staging);
    // The school's entries go along with the new data; a cut-off run finds them again (finishDataSwap).
    moveForeign(data, staging);
    if (db::exchangeFolders(staging, data)) {
        syncFolder(parent);
    } else {
        const QString aside = asideFolder(pathdata);
        rename(data, aside);
        try {
            rename(staging, data);
        } catch (...) {
            rename(aside, data);
            moveForeign(staging, data);
            throw;
        }
        syncFolder(parent);
    }
    finishDataSwap(pathdata);
}

void finishDataSwap(const QString& pathdata) {
    const QString data = cleanData(pathdata);
    const QString staging = dataStagingFolder(pathdata);
    const QString aside = asideFolder(pathdata);
    if (!exists(data)) {
        // Cut off between the two moves of a system that cannot swap folders in one step.
        if (complete(staging))
            rename(staging, data);
        else if (exists(aside))
            rename(aside, data);
        else
            return;
        syncFolder(QFileInfo(data).absolutePath());
    }
    // The new data in place: what stands beside it is the replaced folder. Otherwise it is a
    // replacement that never took the data folder's place. Either goes, the school's entries kept.
    discard(staging, pathdata);
    discard(aside, pathdata);
    if (complete(data)) {
        QFile::remove(QDir(data).filePath(kCompleteMark));
        syncFolder(data);
    }
}

} // namespace mrv
