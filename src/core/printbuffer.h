#pragma once
// The print buffer prtemp1 (one record of 101 lines of 250 characters) and the item-page builder.
#include "db/table.h"

#include <QHash>

#include <optional>

namespace mrv {

// Blanks ln0..ln100 of the buffer's record; prtemp1 stays current.
void clearln();
// The buffer's lines in one write: the lines assigned (ln0, ln50, ...), every other line blank.
void writeln(const db::Assignments& lines);

// While one lives, the buffer's writes (clearln, writeln, addln) are kept here and never reach
// prtemp1, whose record stays as it was: a form lays out sheets it does not print (to count their
// pages) without a write, let alone a synced commit, of this machine's file. What a layout reads of
// the buffer meanwhile is field() (report/sheetpages.h reads it so).
class BufferInMemory {
public:
    BufferInMemory();
    ~BufferInMemory();
    BufferInMemory(const BufferInMemory&) = delete;
    BufferInMemory& operator=(const BufferInMemory&) = delete;

    // The innermost one alive, if any.
    static BufferInMemory* active();
    // A field of the buffer as a read of prtemp1 would give it after the writes kept: empty for one
    // no write has set (the record's own value stands).
    std::optional<db::Value> field(const QString& name) const;

    void clear();
    void write(const db::Assignments& lines);

private:
    QHash<QString, db::Value> fields_;
    BufferInMemory* outer_;
};
// One page of the current case's item lines into the buffer, with the page's totals in dta slots.
// Inputs: dta(34) the page, dta(35) 1 = the VAT split; master1 on the case, master2 filtered to its lines.
void addln();

} // namespace mrv
