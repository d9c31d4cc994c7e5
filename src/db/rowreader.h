#pragma once
// A walk forward over the live rows of one table that pass a filter, in record order, reading the
// named fields straight from SQLite's row: no current row, no read-ahead buffers, no keys kept. For
// the readers that only walk forward over many rows for a few columns; whatever moves back, edits,
// seeks or locks takes a Cursor.
//
//   db::RowReader r(table, {"link", "day1"}, db::Filter::eq("code", 1));
//   while (r.next()) use(r.storedText(0), r.date(1));
#include "db/filter.h"
#include "db/table.h"

#include <QByteArrayView>

#include <vector>

namespace mrv::db {

class RowReader {
public:
    // std::logic_error for an unknown field name.
    RowReader(Table& table, const QStringList& fields, const Filter& where = {});
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next row; false once past the last.
    bool next();

    // Of the current row; k counts the fields as they were named.
    qint64 recno() const;
    // As a cursor reads it: texts padded to their widths.
    Value value(int k) const;
    // A text as stored, without the blanks that pad it.
    QString storedText(int k) const;
    // The stored UTF-8 bytes of a text, valid until the next move.
    QByteArrayView bytes(int k) const;
    // A text that holds nothing but blanks.
    bool blank(int k) const;
    // A number as stored: the value times 10^decimals; a logical 0 or 1.
    std::int64_t scaled(int k) const;
    Decimal number(int k) const;
    QDate date(int k) const;

private:
    Table* table_;
    std::vector<const FieldDef*> fields_;
    struct sqlite3_stmt* st_ = nullptr;
    bool started_ = false, done_ = false;
};

} // namespace mrv::db
