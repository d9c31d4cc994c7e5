#pragma once
// A database file of ours read without being taken into use, as a backup's files are read: opened
// read-only by its path, with no lock file made and nothing written beside it. It tells which tables
// and fields the file holds, whether it is intact, and gives a table's rows in record order under a
// table definition (the file's own layout, which may be an earlier one than the program's).
#include "db/schema.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct sqlite3;

namespace mrv::db {

class FileReader {
public:
    // Throws DbError: 52 when the file is missing or cannot be opened, 1881 when it is no database.
    explicit FileReader(const QString& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    const QString& path() const { return path_; }
    // SQLite's own check of the whole file finds nothing wrong.
    bool intact() const;
    bool hasTable(const QString& table) const;
    // The fields of `def` the file's table lacks, by name without regard to case; every field when the
    // table itself is missing.
    QStringList missingFields(const TableDef& def) const;

    struct Row {
        qint64 recno = 0;
        bool deleted = false;
        std::vector<Value> values; // in the order of the definition's fields
    };
    // Every row of the table, deleted ones included, in record order. Throws DbError 1881 when the
    // table or one of the fields is missing.
    void forEachRow(const TableDef& def, const std::function<void(const Row&)>& each) const;
    std::vector<Row> rows(const TableDef& def) const;

private:
    QString path_;
    sqlite3* db_ = nullptr;
};

} // namespace mrv::db
