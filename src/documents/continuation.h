#pragma once
// The sheet-or-continuation print of the case's lines, one builder for every family: a document
// sheet that carries up to `limit` lines itself (or one pointer line to its continuation sheets),
// and continuation sheets of 28 lines for the shared layout re2buy2, with the brought-forward line,
// the carried totals and, on the last sheet, the case's stored totals. Each line is the 145-character
// line print row. Both fill the print buffer prtemp1 and the total slots; the caller holds the case
// row's lock (master1 on the case, master2 filtered to its lines).
#include "db/cursor.h"

#include <QDate>
#include <QString>

namespace mrv::documents::continuation {

inline constexpr int kSheetLines = 28;

// number 5, item 50, quantity 20, unit 10, reference unit price, unit price, amount (20 each); the
// prices of the VAT mode (1 prices include VAT).
QString linePrintRow(const db::Cursor& line, int vatMode);
// Continuation sheets of a case of `lines` lines: int((lines - 1) / 28) + 1.
int sheetCount(int lines);

// The document sheet: with more than `limit` lines ln1 holds the pointer line, else every line from
// ln1 on; dta(14), (15), (23), (24), (25), (27) the case's totals by the VAT lines and mode.
void fillDocumentSheet(int limit, bool vatLines);
// Continuation sheet `page` (from 1): ln0..ln27 on sheet 1, the brought-forward line and 28 lines
// from ln0 on later sheets; the totals carried or, on the last sheet, the case's; dta(19) the
// label, dta(28) the heading kind, dta(46) its number, dta(47) its date.
void fillContinuationSheet(int page, bool vatLines, int headingKind, const QString& number,
                           const QDate& date);
// The slots the two fill.
inline const std::vector<int> kSlots = {14, 15, 16, 19, 23, 24, 25, 26, 27, 28, 46, 47};

} // namespace mrv::documents::continuation
