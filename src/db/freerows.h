#pragma once
// Free-row reuse: tables whose rows are taken and freed again (the registers, the movements) begin
// every record with `del` C1, " " on a live row and "*" on a free one, and a free row is also marked
// deleted so that every ordinary read skips it. Freeing writes the table's neutral values and marks
// the row; taking looks at the deleted rows for the first free one in record order and makes it live
// again, or appends when there is none. Rows are never removed one by one, so a placeholder row that
// stands in an empty table is simply the first free row the next writer takes.
//
//   LockSet locks(db, {wholeTable(*sub), wholeTable(*lisub)});   // the writer's locks first
//   auto tx = db.transaction();
//   FreeRows subRows(*sub), lisubRows(*lisub);
//   subRows.take({{"link", link}, ...});
//   tx.commit();
#include "db/filter.h"
#include "db/table.h"

#include <QDate>

#include <vector>

namespace mrv::db {

// The free rows of one table, taken one after the other in record order by one writer that holds
// the whole table's lock: they are read once, at the first take, so the writer frees nothing into
// the same table while it takes.
class FreeRows {
public:
    explicit FreeRows(Table& table) : table_(&table) {}

    // The first free row left (unmarked), or a new row at the end, with " " in `del` and `entry`
    // written; fields the entry does not name keep what the free row held (its neutral values).
    // Answers the record number. std::logic_error without the whole table's lock.
    qint64 take(const Assignments& entry);

    Table& table() const { return *table_; }

private:
    Table* table_;
    std::vector<qint64> free_;
    size_t next_ = 0;
    bool loaded_ = false;
};

// The neutral values of a freed row: "*" in `del`, blank texts and memos, 0 in numbers, false in
// logicals and `today` in dates; `exceptions` replace single fields (sub keeps 1 in its codes).
Assignments neutralValues(const TableDef& def, const QDate& today, const Assignments& exceptions = {});

// Frees the live rows that `which` selects: marked deleted, then given `neutral` (from
// neutralValues). Answers how many. std::logic_error without the whole table's lock.
qint64 freeRows(Table& table, const Filter& which, const Assignments& neutral);

} // namespace mrv::db
