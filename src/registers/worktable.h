#pragma once
// The export work tables of this machine (excel_1, excel_2, excel_skr1): their rows are reused in
// physical order and never removed, a deleted row being a row not in use, so that a copy keeps the
// record numbers of the last one. The marks "#" of get1 choose the rows an export writes; `no`
// numbers the marked rows 1..n in the order chosen, and the export writes them in that order.
#include "core/spreadsheet.h"
#include "db/cursor.h"
#include "db/database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mrv::registers {

inline const QString kMark = QStringLiteral("#");
inline const QString kNoMark = QStringLiteral(" ");

// A fresh copy into a work table: every row made free first (deleted, with `freed` written), then
// take() fills the next physical row (undeleted) or appends one when the rows are used up. The
// caller holds the transaction.
// The work table of this machine, made with its tags when an installation of before it lacks it
// (its rows are only ever work rows, so an empty table is what a fresh one would be).
db::Table& workTable(db::Database& db, const db::TableDef& def);

class RowReuse {
public:
    RowReuse(db::Table& table, const db::Assignments& freed);
    qint64 take(const db::Assignments& values);
    qint64 taken() const { return next_ - 1; }

private:
    db::Table& table_;
    qint64 rows_;
    qint64 next_ = 1;
};

// --- marks of a work table on its working-set cursor (the rows in use that it shows)
// A click on the mark cell: "#" becomes " ", anything else "#".
void toggleMark(db::Cursor& c);
void setMark(db::Cursor& c, bool marked);
// Every row in use marked, or none.
void markAll(db::Cursor& c, bool marked);
// "#" on every row in use that `which` takes; the other marks stay as they are. Answers how many
// rows it took.
qint64 markWhere(db::Cursor& c, const db::Filter& which);
db::Filter markedRows();

// Page 3 entered: the marked rows in use, in the order of `tag` (empty: copy order), numbered 1..n
// into `no`. The cursor is left listing them in that order, on the first.
qint64 numberMarked(db::Cursor& c, const QString& tag);

// One exported field: its name in the work table and how the spreadsheet takes it.
struct ExportField {
    QString field;
    ColumnKind kind = ColumnKind::Text;
};
std::vector<SheetColumn> exportColumns(const std::vector<ExportField>& fields);
// The cells of the cursor's current row.
std::vector<SheetCell> exportCells(const db::Cursor& c, const std::vector<ExportField>& fields);

} // namespace mrv::registers
