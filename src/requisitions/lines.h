#pragma once
// The lines of a stand-alone requisition (master3) as the line editor changes them: the add at the
// end of the requisition, the delete of the pointed line with the renumbering of the others, and
// the cell edit of the text and the two quantities.
//
// A requisition's lines are its live rows in record order, numbered 1..n, and n is both
// master1.order and master1.orderline. Adds and deletes lock the requisition's case row and then the
// whole master3, compare the case fingerprint with dta(53) under those locks, write in one
// transaction and retake the fingerprint. Because the add takes the first free row of the year
// (any requisition's), the lines after that row each move one row towards it, so that the new line
// is always the requisition's last row and record order stays line order.
//
// A cell edit is stored under the case row's lock and its own row's: the fingerprint must be the
// one the editor holds (so a line of a requisition another machine has cut meanwhile is never
// changed under its slip and its account rows), and then the row's write check must pass.
//
// Everything works on the session's working set as the hub leaves it: master1 on the requisition,
// master3 filtered to its lines, dta(51) its id, dta(53) its fingerprint.
#include "core/services.h"
#include "db/cursor.h"
#include "db/decimal.h"

#include <QString>

#include <optional>
#include <vector>

namespace mrv::requisitions {

// What an add hands over: type code (5), kind code (7), item text (50), unit name (10).
struct LineItem {
    QString type, kind, text, unit;
    friend bool operator==(const LineItem&, const LineItem&) = default;
};

// One line as stored.
struct Line {
    qint64 recno = 0;
    QString code, tb, type, kind;
    qint64 idcode = 0, order = 0;
    QString text;
    Decimal requested, granted;
    QString unit, note;
};
// The live lines of requisition `id` in record order, read on a cursor of their own.
std::vector<Line> linesOf(db::Table& master3, qint64 id);

namespace notices {
// Another machine changed the requisition (found under the locks of an add, a delete or a cell edit).
Message requisitionChanged();
// Another machine changed the line under a cell edit.
Message lineChanged();
// The delete's question for the pointed line.
Message confirmDelete(qint64 order, const QString& text);
} // namespace notices

enum class LineOutcome {
    Done,      // stored; dta(53) retaken
    Cancelled, // the delete's question was answered Cancel: nothing written
    Changed,   // the requisition changed: its message shown, nothing written; the editor closes
    NoLine,    // nothing pointed: nothing written
};

// Adds `item` as the requisition's last line, quantities 1. Answers the record number of the new
// line in `added` when done.
LineOutcome addmas3(const LineItem& item, qint64* added = nullptr);
// Deletes the line master3 stands on, after the ChkBi guard and the question.
LineOutcome delmas3();

enum class EditOutcome {
    Stored,
    Discarded, // unchanged, blank, 0 or below, or not a number: the stored value stays, no message
    Conflict,  // the row changed: lineChanged() shown
    Changed,   // the requisition changed or was cut: requisitionChanged() shown; the editor closes
};
// The cell `field` (chkname, unitout or unit) of the line master3 stands on left with `typed`.
EditOutcome editLine(db::Cursor& master3, const QString& field, const QString& typed);

} // namespace mrv::requisitions
