#pragma once
// The bare SQLite side of the engine's benchmarks: a table of the same columns as one of ours (record
// number, deleted mark, then its fields, numbers as integers), in a file journalled and synced as the
// engine's are.
#include "db/schema.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace mrv::bench {

// The column list of a CREATE TABLE for `table`'s fields.
inline QString bareColumns(const db::TableDef& table) {
    QStringList cols{QStringLiteral("recno INTEGER PRIMARY KEY"),
                     QStringLiteral("_del INTEGER NOT NULL DEFAULT 0")};
    for (const auto& f : table.fields()) {
        const bool number = f.type == db::FieldType::Number;
        cols << QStringLiteral("\"%1\" %2 NOT NULL DEFAULT %3")
                    .arg(f.name, number ? QStringLiteral("INTEGER") : QStringLiteral("TEXT"),
                         number ? QStringLiteral("0") : QStringLiteral("''"));
    }
    return cols.join(QLatin1Char(','));
}

// A new database file with the engine's journal, sync and cache settings.
inline sqlite3* openBare(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr);
    return db;
}

} // namespace mrv::bench
