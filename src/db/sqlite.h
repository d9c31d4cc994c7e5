#pragma once
// Thin RAII over SQLite's C API, and the mapping of its failures onto the engine's conditions.

#include "db/error.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdint>

namespace mrv::db::sql {

// Throws DbError with the condition that best names an SQLite result code.
[[noreturn]] void fail(sqlite3* db, int rc, const QString& what);
int conditionOf(int rc);

// Quotes an identifier that comes from a table definition (never from input).
QString ident(const QString& name);

// A prepared statement borrowed from the connection's cache: reset and unbound when it goes out of scope.
class Stmt {
public:
    Stmt(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt(Stmt&& o) noexcept : db_(o.db_), st_(o.st_) { o.st_ = nullptr; }
    ~Stmt() {
        if (st_) {
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
        }
    }

    void bindNull(int i) { check(sqlite3_bind_null(st_, i)); }
    void bind(int i, std::int64_t v) { check(sqlite3_bind_int64(st_, i, v)); }
    void bind(int i, const QByteArray& utf8) {
        check(sqlite3_bind_text(st_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    }
    // The text is not copied: it must stay as it is until the statement has run.
    void bindKept(int i, const QByteArray& utf8) {
        check(sqlite3_bind_text(st_, i, utf8.constData(), int(utf8.size()), SQLITE_STATIC));
    }
    void bind(int i, const QString& s) { bind(i, s.toUtf8()); }

    // true while a row is available; throws on failure.
    bool step();
    // Runs to completion (for writes).
    void exec() {
        while (step()) {
        }
    }

    std::int64_t int64(int col) const { return sqlite3_column_int64(st_, col); }
    int type(int col) const { return sqlite3_column_type(st_, col); }
    QString text(int col) const {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, col)) : QString();
    }
    sqlite3_stmt* raw() const { return st_; }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) fail(db_, rc, QStringLiteral("bind"));
    }
    sqlite3* db_;
    sqlite3_stmt* st_;
};

} // namespace mrv::db::sql
