#pragma once
// One table of an attached folder: record numbers, deleted marks, bulk changes, pack and zap, index
// tags, and the record and table locks of this engine instance.

#include "db/codec.h"
#include "db/filter.h"
#include "db/schema.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace mrv::db {

class Database;
enum class Wait;

using Assignments = std::vector<std::pair<QString, Value>>;

// A field of rows listed from another table (Table::listFrom): `make` of the source's fields `from`,
// decoded as stored (texts without their padding), stored as a write of its answer would store it;
// without `make`, the stored value of from[0] as it is (a field of the same kind and scale, no
// narrower). `make` answers alike for alike values: its answers are kept for values that come again.
struct ListedField {
    QString field;
    QStringList from;
    std::function<Value(const std::vector<Value>&)> make;
};

class Table {
public:
    Table(Database& db, const TableDef& def, QString schema, Folder kind, int year);

    const TableDef& def() const { return def_; }
    Database& database() const { return *db_; }
    Folder folderKind() const { return kind_; }
    int year() const { return year_; }
    // "schema"."name", quoted, for SQL built by the engine.
    const QString& sqlName() const { return sqlName_; }
    bool isOpen() const { return open_; }

    // Physical rows, deleted ones included; record numbers run 1..reccount().
    qint64 reccount();
    // Appends one row (blank where not assigned); returns its record number.
    qint64 append(const Assignments& values = {});
    // The stored row, read afresh; empty when there is no such record.
    std::vector<Value> readRow(qint64 recno);
    Value readField(qint64 recno, int field);
    bool isDeleted(qint64 recno);
    // Writes the assigned fields of a row, and its deleted mark when one is given, in one statement.
    void write(qint64 recno, const Assignments& values, std::optional<bool> deleted = std::nullopt);
    // The same for a row that may hold those values and that mark already: it is then left as it is,
    // so that rebuilding a work row with what it holds writes nothing. Answers whether it changed.
    bool rewrite(qint64 recno, const Assignments& values, std::optional<bool> deleted = std::nullopt);
    void setDeleted(qint64 recno, bool deleted);

    // The rows marked deleted among records first..last.
    qint64 deletedIn(qint64 first, qint64 last);
    // The record numbers of the live rows matching `where` (the deleted ones too when asked), in
    // record order.
    std::vector<qint64> recnos(const Filter& where, bool includeDeleted = false);
    // The sums of number fields over the live rows matching `where`.
    std::vector<Decimal> sums(const QStringList& fields, const Filter& where);
    // Row `to` takes the stored values of `fields` from row `from`, read and written by SQLite alone.
    void copyFields(qint64 from, qint64 to, const QStringList& fields);

    // Rows 1..n become the live rows of `source` matching `where`, in its record order, made of `fields`
    // (any other field as it stands, blank in a row appended) and live; the rows past them are marked
    // deleted; a row that holds its values already is left as it is. One statement of SQLite's, whose
    // rows are never decoded but for the arguments of `make`. Answers n.
    qint64 listFrom(Table& source, const Filter& where, const std::vector<ListedField>& fields);

    // Bulk changes over the rows matching `where` (deleted rows only when asked); a row that holds the
    // values already is left as it is.
    void updateWhere(const Assignments& values, const Filter& where, bool includeDeleted);
    void deleteWhere(const Filter& where);

    // Removes the rows marked deleted and renumbers the rest in their order. Needs exclusive use.
    void pack();
    // Removes every row. Needs exclusive use.
    void zap();
    // Rebuilds one tag, or all of them.
    void reindex(const QString& tag = {});

    // Record locks (recno) and the whole-table lock of this instance. Taking again what it holds succeeds.
    bool lockRecord(qint64 recno, Wait wait);
    void unlockRecord(qint64 recno);
    bool lockTable(Wait wait);
    void unlockTable();
    // Record locks and the table lock of this instance on this table.
    void unlockAll();
    bool holdsRecord(qint64 recno) const { return tableLocked_ || records_.count(recno) > 0; }
    bool holdsTable() const { return tableLocked_; }
    bool holdsAny() const { return tableLocked_ || !records_.empty(); }

    // Counts this instance's changes to the rows (cursors drop their read-ahead rows when it moves);
    // a statement that changes no row leaves it.
    quint64 generation() const { return gen_; }
    void touch() { ++gen_; }
    // Counts this instance's writes to the rows, which a read leaves as it is (unlike the
    // generation): what was read from the table still stands while it and the folder's file version
    // stay (a write undone by a rollback counts all the same).
    quint64 changes() const { return changes_; }
    // Unique to this object in the process: a table opened again (after its folder was let go) is
    // another one, whose generations count afresh.
    quint64 serial() const { return serial_; }

    // Internal to the engine.
    void close();
    void requireOpen() const;
    // requireOpen, and the transaction's file lock before a statement runs (Database::enter).
    void use() const;
    // The same before a statement that changes the table.
    void useToWrite() const;
    const QString& schemaName() const { return schema_; }
    const QString& selectList() const { return selectList_; }
    std::vector<Value> decodeRow(struct sqlite3_stmt* st, int firstCol) const;

private:
    void wrote() {
        ++gen_;
        ++changes_;
    }
    void requireExclusive(const char* what) const;
    std::uint64_t base() const;
    bool takeRange(std::uint64_t start, std::uint64_t len, bool exclusive, Wait wait);
    void checkOrder(Wait wait) const;

    Database* db_;
    TableDef def_;
    QString schema_;
    Folder kind_;
    int year_;
    QString sqlName_;
    bool open_ = true;
    std::set<qint64> records_;
    bool tableLocked_ = false;
    quint64 gen_ = 0;
    quint64 changes_ = 0;
    quint64 serial_;
    QString selectList_;
    // The statements of the row writes, one per kind and list of fields: loops write the same fields
    // row after row, and find theirs without building or hashing its text.
    enum class Writing { Append, Update, UpdateMarked, Rewrite, RewriteMarked };
    struct Prepared {
        Writing kind;
        std::vector<int> fields;
        QString sql;
        struct sqlite3_stmt* st = nullptr;
        quint64 epoch = 0;
    };
    struct sqlite3_stmt* prepared(Writing kind, const std::vector<int>& fields);
    std::vector<Prepared> prepared_;
    // The values of a write by field, encoded for its statement.
    struct Encoded;
    Encoded encodeAll(const Assignments& values, TextOverflow overflow);
    // The names of the last write by place, with their fields.
    std::vector<std::pair<QString, int>> namesSeen_;
    // The same for copyFields.
    QStringList copyCols_;
    QString copySql_;
};

// Defines on a connection the SQL functions the engine's own statements call (listFrom's).
void defineEngineFunctions(struct sqlite3* db);

// DDL of a table and of its tags, in a schema of the connection.
QString createTableSql(const TableDef& def, const QString& schema);
QStringList createIndexSql(const TableDef& def, const QString& schema);
// SQL of a tag's key parts ("idno", upper("name")); throws std::logic_error for an unknown field.
QStringList tagKeySql(const TableDef& def, const TagDef& tag);
QString indexName(const TableDef& def, const TagDef& tag);

} // namespace mrv::db
