#pragma once
// The purchase and hire orders of a case, as declarations: one order per case, which the four forms
// load and store alike (the last save wins).
//   f2buy1  purchase order, type 1 (the head of supplies orders)   layout re2buy1
//   f2jan1  hire order, type 1                                     layout re2jan1
//   f2buy2  purchase order, type 2 (the school executive orders)   layout re2buy3
//   f2jan2  hire order, type 2                                     layout re2jan3
// An order of more lines than it holds prints a summary line; its lines go on the continuation
// sheets (re2buy2, documents/continuation.h).
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents::orders {

const DocumentDef& f2buy1();
const DocumentDef& f2jan1();
const DocumentDef& f2buy2();
const DocumentDef& f2jan2();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

// Up to this many lines an order prints them all and offers no continuation sheets (purchase and
// hire alike); the print page's note says the same number.
inline constexpr int kInlineLines = 5;

// The box kinds of the penalty clause: the percent per day (0.00 to 9.99, kept as the 4 characters
// of c_prub, "0.20") and the baht per day (0.00 to 999,999,999.99, prubsb).
const BoxKind& percentKind();
const BoxKind& penaltyBahtKind();

// --- the print's texts, from the order as stored
// Clause 6: the institution word the school's name begins with ("โรงเรียน" when none), and the
// order word.
QString clauseSix(const QString& school, bool hire);
// Clause 5 of a purchase order: the fixed rate 0.20 on option 1, else the stored percent and baht.
QString purchaseClauseFive(int option, const QString& percent, const Decimal& baht);
// The penalty per day: round(percent x amount / 100, 2).
Decimal penaltyPerDay(const Decimal& percent, const Decimal& amount);
// The order's item area in prtemp1: every line from ln1, or the summary line in ln1 when the lines
// go on continuation sheets.
void fillItemArea(const Context& c);

} // namespace mrv::documents::orders
