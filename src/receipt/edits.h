#pragma once
// Single edits of the receipt: a grid cell of the pointed line, a reference price taken from the
// kind panel, "กำหนดเท่ากัน", and the case's rate, VAT mode, reference-price source and typed totals.
//
// A line edit compares the pointed line as read with the line as stored (the row check) under its
// lock and drops itself when another machine changed the line. The writes that change money of the
// case (number cells, set equal, rate, VAT mode, source, typed actual totals) also compare the case's
// fingerprint under the case row's lock and write nothing on a case another machine changed or
// posted meanwhile; the editor then closes.
#include "receipt/arithmetic.h"
#include "receipt/receipt.h"

namespace mrv::receipt {

// A number cell left with a value `enterCell` kept: the value stored, the line's other fields and
// the stale totals recomputed, under the case row's and the lines' locks.
Result storeCell(Receipt& r, MoneyCell cell, const Decimal& value);

enum class TextCell { Item, UnitName, Note };
// Under the pointed line's lock. The item text is stored only when changed and not blank; the unit
// name and the note are stored (or refused by the row check) on every leaving of the cell.
Result storeText(Receipt& r, TextCell cell, const QString& typed);

// Reference box 1..12 of the kind panel clicked on a coded line: the line's reference price and
// amount, then the reference totals. Locks the case row, then the line's row.
Result clickReference(Receipt& r, int box, const Decimal& value);

// "กำหนดเท่ากัน": Yes copies the actual prices, amounts and totals into the reference ones; No the
// reverse. Stored values are copied as they stand, typed totals included; nothing is recomputed.
Result setEqual(Receipt& r, bool referenceFromActual);

// The rate box (while the case has no lines), the VAT mode options (also the one in force) and the
// reference-price source options. A rate that is negative or beyond the box's 99.99 writes nothing.
Result setRate(Receipt& r, const Decimal& before, const Decimal& typed);
Result setVatMode(Receipt& r, int mode);
Result setSource(Receipt& r, int source);

// The twelve total boxes: six shown in each VAT mode, an actual and a reference box on each row.
enum class TotalBox { T3, T4, T5, T6, T7, T8, K3, K4, K5, K6, K7, K8 };
struct TotalBoxInfo {
    TotalBox box;
    const char* field;
    int vatMode;    // the mode that shows it
    bool reference; // K boxes: not in the fingerprint
};
const TotalBoxInfo& info(TotalBox box);
// A total typed over: only that field changes (negative or unchanged: nothing written).
Result typeTotal(Receipt& r, TotalBox box, const Decimal& before, const Decimal& typed);

} // namespace mrv::receipt
