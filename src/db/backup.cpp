#include "db/backup.h"

#include "db/error.h"
#include "db/sqlite.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <memory>
#include <system_error>

namespace mrv::db {

namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection openFile(const QString& path, int flags) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    Connection c(db, sqlite3_close);
    if (rc != SQLITE_OK) sql::fail(db, rc, path);
    return c;
}

std::filesystem::path fsPath(const QString& p) {
#ifdef _WIN32
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

} // namespace

void backupFile(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        throw DbError(condition::kCannotOpen, QStringLiteral("missing database file: ") + source);
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        throw DbError(condition::kBadPath,
                      QStringLiteral("no such folder: ") + QFileInfo(target).absolutePath());

    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    try {
        Connection src = openFile(source, SQLITE_OPEN_READONLY);
        sqlite3_busy_timeout(src.get(), 10000);
        {
            Connection dst = openFile(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            sqlite3_backup* b = sqlite3_backup_init(dst.get(), "main", src.get(), "main");
            if (!b) sql::fail(dst.get(), sqlite3_errcode(dst.get()), part);
            // All pages in one step: the source stays read-locked for the whole copy, so the copy is
            // one snapshot even if another connection writes meanwhile.
            int rc = SQLITE_OK;
            for (int attempt = 0; attempt < 100; ++attempt) {
                rc = sqlite3_backup_step(b, -1);
                if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
                sqlite3_sleep(50);
            }
            int finish = sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE)
                sql::fail(nullptr, rc == SQLITE_OK ? finish : rc, source + QStringLiteral(" -> ") + part);
            if (finish != SQLITE_OK) sql::fail(dst.get(), finish, part);
        }
        // Replaces an earlier copy in one step.
        std::error_code ec;
        std::filesystem::rename(fsPath(part), fsPath(target), ec);
        if (ec)
            throw DbError(condition::kIoError, QStringLiteral("cannot put the copy in place: ") + target +
                                                   QStringLiteral(": ") +
                                                   QString::fromLocal8Bit(ec.message()));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
}

} // namespace mrv::db
