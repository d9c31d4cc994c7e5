#pragma once
// The requisition slips, as declarations:
//   f2out1  slip type 1: lines with the granted quantity, requester, approver, giver and receiver
//           layouts re2out11 (first sheet), re2out12 (a continuation sheet), settings address.p_out
//   f2out2  slip type 2: lines with the requested and the granted quantity, requisitioner, receiver,
//           approver and checking officer, the assignment to receive on the requisitioner's behalf
//           layouts re2out21, re2out22, settings address.p_out_b, headings address.p_out1..p_out3
// Both serve a cut requisition (its lichkout lines of code "1", opened from the requisition hub) and
// a posted receipt (lines of code "2", opened from the case hub's board); only the caption tells
// them apart. Their first page shows the slip lines, whose notes (and a receipt's requested
// quantities on slip 2) are stored one cell at a time under the line's own check.
//
// A slip prints up to 16 lines on its first sheet; a longer one prints on its first sheet only a
// line naming its continuation sheets and its line count, and every line on the continuation
// sheets, 30 to a sheet.
#include "documents/declaration.h"
#include "documents/parts.h"

#include "db/cursor.h"
#include "db/decimal.h"

#include <QStringList>

#include <vector>

namespace mrv::documents::slips {

const DocumentDef& f2out1();
const DocumentDef& f2out2();
const std::vector<const DocumentDef*>& declarations();

// --- the printed lines
inline constexpr int kFirstSheetLines = 16;
inline constexpr int kSheetLines = 30;

// One slip line as stored.
struct SlipLine {
    qint64 recno = 0;
    qint64 order = 0;
    QString text;
    Decimal granted, requested; // unit, unitout
    QString unit, note;         // nameunit, note
};
// The live slip lines of case `id` in stored order, read on a cursor of their own.
std::vector<SlipLine> slipLines(qint64 id);

// Continuation sheets of a slip of `lines` lines: none up to 16, else int((lines - 1) / 30) + 1.
int continuationSheets(qint64 lines);
// formnum right-aligned in 20 characters, ".00" dropped (10 prints as 10, 2.5 as 2.50).
QString quantityText(const Decimal& q);
// The print line: order 6, item 50, granted 20, unit 10, note 12 (98 characters); slip 2 adds the
// requested quantity in 20 more (118).
QString printLine(const SlipLine& l, bool requested);
// The first sheet's only line when the slip has continuation sheets: "ตามรายการที่แนบ N หน้า " in
// the item column, the line count in the quantity column, "รายการ" in the unit column.
QString summaryLine(int sheets, qint64 lines, bool requested);
// What sheet `sheet` holds (0 the first sheet, 1..N a continuation sheet) of a slip whose case
// counts `orderberg` lines: ln1, ln2, ... in order.
QStringList sheetLines(const std::vector<SlipLine>& lines, qint64 orderberg, int sheet, bool requested);
// The sheet into the print buffer prtemp1 (every line blanked first), from the lines of case `id`
// read under the lock of the whole slip-line table, which the caller's lock of the case row precedes.
void fillSheet(qint64 id, qint64 orderberg, int sheet, bool requested);

// --- the slip lines on the first page

// The page of the head and the lines of slip type 1 or 2: the lines' grid above the boxes.
const PageKind& linesPage(int type);
// The slip type of a lines page; 0 for another page kind.
int linesPageType(const PageKind& k);

struct SlipColumn {
    QString header, field;
    bool editable = false;
    bool linked = false; // read-only on a light-cyan ground (slip 2's requested quantity of a requisition)
};
// The grid's columns of a slip type, for a requisition or a receipt. Only the note, and on slip 2
// a receipt's requested quantity, take typing: the unit name is read-only, so no edit reaches the
// stored line without its check.
std::vector<SlipColumn> slipColumns(int type, bool requisition);
// The legend under the grid.
inline const QString kTransferLegend = QStringLiteral("หมายเหตุ  รหัสโอนจาก  1= สิ้นเปลือง 3=ครุภัณฑ์");

// The slip lines of the case the form shows: the session's lichkout filtered to its id (as the
// openers leave it), on its first line.
db::Cursor& slipCursor(qint64 id);

enum class CellOutcome {
    Stored,
    Discarded, // not a column that takes typing, unchanged, or not a quantity: the line as stored
    Conflict,  // another machine changed the line: the refusal shown, the line as now stored
};
// A cell of the line the session's lichkout stands on left with `typed`: stored under the line's lock
// when the line is as this machine read it.
CellOutcome storeCell(int type, bool requisition, const QString& field, const QString& typed);

} // namespace mrv::documents::slips
