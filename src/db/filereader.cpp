/*
 * Opens a database file read-only on a connection of its own and answers questions about it
 * straight from SQLite. The constructor either leaves a connection that has already read the
 * schema or throws, so the query methods use the handle without checking it. Each query prepares a
 * statement local to the method, finalized on return and on an exception alike, so none is left
 * open when the destructor closes the connection.
 */
#include "db/filereader.h"

#include "db/codec.h"
#include "db/error.h"
#include "db/sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <set>

namespace mrv::db {

namespace {

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

} // namespace

FileReader::FileReader(const QString& path) : path_(path) {
    if (!QFileInfo(path).isFile())
        throw DbError(condition::kCannotOpen, QStringLiteral("missing file: ") + path);
    // Read-only: SQLite makes no journal and writes nothing, so the file and its folder stay as they are.
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?mode=ro";
    // SQLITE_OPEN_URI makes SQLite parse the name as a URI; without it the "?mode=ro" would count
    // as part of a file name. The percent-encoding keeps a "?" or "#" in the path itself from
    // ending it early.
    const int rc = sqlite3_open_v2(uri.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed here:
        // the destructor does not run when the constructor throws.
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(sql::conditionOf(rc), path + QStringLiteral(": ") + msg);
    }
    // Ten seconds of waiting on another connection's lock, set before the schema read so that it
    // waits too.
    sqlite3_busy_timeout(db_, 10000);
    // The header and the schema read now: a file that is no database fails here.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(condition::kNotADatabase, path + QStringLiteral(": ") + msg);
    }
}

FileReader::~FileReader() {
    sqlite3_close(db_);
}

bool FileReader::intact() const {
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &s.st, nullptr) != SQLITE_OK) return false;
    // The check answers a single row "ok" or rows of findings, so the first row decides; a check
    // that cannot run counts as not intact.
    if (sqlite3_step(s.st) != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0));
    return text && QByteArray(text) == "ok";
}

bool FileReader::hasTable(const QString& table) const {
    Statement s;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE",
                           -1, &s.st, nullptr) != SQLITE_OK)
        return false;
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(s.st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.st) == SQLITE_ROW;
}

// table_info gives no row for an unknown table, so `have` stays empty and all the fields are
// reported. With columns recno and NAME in the file and fields name and city in the definition,
// only city is returned.
QStringList FileReader::missingFields(const TableDef& def) const {
    std::set<QString> have;
    {
        Statement s;
        const QByteArray sql = ("PRAGMA table_info(" + sql::ident(def.name()) + ")").toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s.st, nullptr) == SQLITE_OK)
            while (sqlite3_step(s.st) == SQLITE_ROW)
                have.insert(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1))).toLower());
    }
    QStringList missing;
    for (const FieldDef& f : def.fields())
        if (!have.count(f.name.toLower())) missing << f.name;
    return missing;
}

void FileReader::forEachRow(const TableDef& def, const std::function<void(const Row&)>& each) const {
    QStringList cols{QStringLiteral("recno"), QStringLiteral("_del")};
    for (const FieldDef& f : def.fields())
        cols << sql::ident(f.name);
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY recno")
                               .arg(cols.join(QStringLiteral(", ")), sql::ident(def.name()))
                               .toUtf8();
    Statement s;
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s.st, nullptr) != SQLITE_OK)
        throw DbError(condition::kNotADatabase,
                      path_ + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)));
    // One Row is refilled for every call, so a callback must copy what it keeps beyond its return,
    // as rows() does.
    Row row;
    for (;;) {
        const int rc = sqlite3_step(s.st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) sql::fail(db_, rc, path_);
        row.recno = sqlite3_column_int64(s.st, 0);
        row.deleted = sqlite3_column_int64(s.st, 1) != 0;
        row.values.clear();
        // Columns 0 and 1 are recno and _del, hence field i stands in column i + 2.
        for (int i = 0; i < def.fieldCount(); ++i)
            row.values.push_back(decode(def.field(i), s.st, i + 2));
        each(row);
    }
}

std::vector<FileReader::Row> FileReader::rows(const TableDef& def) const {
    std::vector<Row> out;
    forEachRow(def, [&](const Row& r) { out.push_back(r); });
    return out;
}

} // namespace mrv::db
