/*
 * Turns SQLite's result codes into the engine's DbError conditions, quotes identifiers for SQL
 * text and steps statements, so that callers see rows, an end or an exception.
 */
#include "db/sqlite.h"

namespace mrv::db::sql {

int conditionOf(int rc) {
    // The low byte is the primary code: an extended one such as 266 (a failed read) becomes 10,
    // SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return condition::kFileBusy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return condition::kShareReadOnly;
    case SQLITE_CANTOPEN:
        return condition::kCannotOpen;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return condition::kNotADatabase;
    case SQLITE_ERROR: // "no such table": the file is not a complete data file
    case SQLITE_SCHEMA:
        return condition::kCannotOpen;
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
        return condition::kIoError;
    default:
        return condition::kIoError;
    }
}

void fail(sqlite3* db, int rc, const QString& what) {
    QString msg = what;
    if (db)
        msg += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    else
        msg += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errstr(rc));
    throw DbError(conditionOf(rc), msg);
}

QString ident(const QString& name) {
    QString q = name;
    // Quotes inside the name are doubled before the outer pair goes on: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool Stmt::step() {
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, rc, QString::fromUtf8(sqlite3_sql(st_)));
}

} // namespace mrv::db::sql
