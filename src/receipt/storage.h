#pragma once
// The storage operations of a case's lines: each one transaction under the case row's lock and the
// lines' lock, with the twelve totals recomputed from the lines and the counters order (numbered
// lines) and orderline (all lines) kept in the case row.
#include "receipt/lines.h"
#include "receipt/receipt.h"

namespace mrv::receipt {

// Makes the row a live, empty line of case `idno` (unitout stays). For use inside a write.
void blankline(db::Table& master2, qint64 recno, qint64 idno);

// Adds the line as the case's last line. The row it takes is the first free row of the year in
// record order, of whatever case it was, else a new row at the end; the case's lines stored after
// that row each move one row earlier, carrying their numbers, so the case's line order stays.
// Afterwards master2 stands on the new line.
Result insertline(Receipt& r, const NewLine& line);

// Frees the pointed line and closes the gap in the numbering. Without a pointed line of the case
// (the pointer past the last line) nothing changes. Afterwards master2 stands on the line that took
// the freed line's place, else on the case's last line.
Result deleteline(Receipt& r);

// The issue quantities handed to the posting: a coded numbered line issues its whole quantity,
// every other line nothing. Run when the receipt editor closes; a case another machine changed or
// posted meanwhile is left as it is. Afterwards master2 stands on the case's first line.
Result setunitout(Receipt& r);

// What a change of the pointed line's transfer code writes: the line keeps its number and place,
// its quantity, prices, amounts and note start again.
struct CodeChange {
    QString codeown, raykan, nameunit, y_sub;
};
// By barcode the pointed line's row is locked, from the catalogue form the whole table. Afterwards
// master2 stands on the case's last line.
Result changeCode(Receipt& r, const CodeChange& change, bool wholeTable);

} // namespace mrv::receipt
