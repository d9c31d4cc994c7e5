#pragma once
// The money of a receipt line. The case's VAT mode decides which view the user types: with VAT
// included (mode 1) the values with VAT are typed and those without are derived; with VAT on top
// (mode 2) the reverse. Both views are always stored. Every result written ROUND is rounded to two
// decimals, halves away from zero; every other step keeps full precision.
//   VAT inside x:  ROUND(x * (r / (100 + r)), 2), the ratio formed first
//   VAT on top x:  ROUND(x * r / 100, 2), the product formed first
// An amount typed by hand stays as typed until the line's quantity or unit price changes; the unit
// prices are never derived from the amounts.
#include "receipt/lines.h"

#include "db/decimal.h"

#include <QString>

namespace mrv::receipt {

Decimal vatInside(const Decimal& withVat, const Decimal& rate);
Decimal vatOnTop(const Decimal& withoutVat, const Decimal& rate);

// The number cells of the line grids.
enum class MoneyCell { Quantity, RefPrice, RefAmount, Price, Amount };

// The field a cell shows and edits in a VAT mode (1: the fields with VAT).
QString cellField(MoneyCell cell, int vatMode);
Decimal cellValue(const LineMoney& m, MoneyCell cell, int vatMode);

// Which totals a stored edit makes stale.
struct Stale {
    bool reference = false;
    bool actual = false;
    friend bool operator==(const Stale&, const Stale&) = default;
};

// Stores `value` in the cell's field and derives the line's other fields from it, in the order the
// receipt writes them; the useful life goes back to " 0" when the actual money changes.
Stale applyCell(LineMoney& m, MoneyCell cell, const Decimal& value, int vatMode, const Decimal& rate);

// What the grid keeps of a typed value: the value rounded to the line's two decimals, before any
// amount is worked out from it; the value before the edit for a negative quantity or unit price, and
// for a quantity with a fraction on a durable line (which also gets a message).
struct CellEntry {
    bool unchanged = false; // the value typed is the value the cell held: nothing happens
    Decimal value;          // what is stored
    bool fractionRefused = false;
};
CellEntry enterCell(MoneyCell cell, const Decimal& before, const Decimal& typed, bool durable);

// One of the kind panel's twelve reference prices copied into the line: boxes 1-6 include VAT,
// 7-12 exclude it, whatever the case's VAT mode.
void applyReferencePrice(LineMoney& m, int box, const Decimal& value, const Decimal& rate);

// "กำหนดเท่ากัน": the line's reference prices and amounts made those it was bought at, or the reverse.
void referenceFromActual(LineMoney& m);
void actualFromReference(LineMoney& m);

} // namespace mrv::receipt
