/*
 * Each edit here follows one path: tests that need no lock, a ReceiptWrite whose begin() may
 * refuse, the row check for a line edit, the line write, then finish() with what changes on the
 * case row. The case part is a CaseWrite, holding either plain fields or a derive function that
 * works them out from the stored row. Values already stored decide the arithmetic, never those on
 * the screen. The refusals return a Result and write nothing, so the order of the steps matters.
 */
#include "receipt/edits.h"

#include "receipt/write.h"

#include "cases/codes.h"
#include "db/codec.h"
#include "db/cursor.h"

#include <array>

namespace mrv::receipt {

namespace {

const Decimal kHighestRate("99.99");

// After a line write: the grid shows the line as stored.
Result shown(Receipt& r, Result res) {
    // A refused or failed write leaves master2 as it was, with its position and its values as
    // read.
    if (res.done()) {
        r.master2.revert();
        r.master2.refresh();
    }
    return res;
}

// The sums are not taken here but when derive is called with the stored case row. The lambda holds
// the shared pointer, so the table stays alive until then.
cases::CaseWrite totalsWrite(const std::shared_ptr<db::Table>& m2, Totals which) {
    cases::CaseWrite cw;
    cw.derive = [m2, which](const cases::CaseRow& stored) { return totalsOf(m2, stored, which); };
    return cw;
}

cases::CaseWrite fieldWrite(const char* field, const db::Value& v) {
    cases::CaseWrite cw;
    cw.fields = {{QString::fromLatin1(field), v}};
    return cw;
}

// Serves the fields that change alone: no line is locked or recomputed, but the case's fingerprint
// is still compared.
Result guardedField(Receipt& r, const char* field, const db::Value& v) {
    ReceiptWrite w(r, LineLock::None);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    return w.finish(fieldWrite(field, v));
}

} // namespace

Result storeCell(Receipt& r, MoneyCell cell, const Decimal& value) {
    if (r.master2.eof()) return {Outcome::NoLine, {}};
    ReceiptWrite w(r, LineLock::Table);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    // The row check has to follow begin(): before the lock is held another machine could still
    // change the line between the check and the write.
    if (!pointedLineUnchanged(r)) return {Outcome::LineChanged, notices::kLineChanged};
    std::optional<ReceiptLine> line = pointedLine(r);
    if (!line) return {Outcome::NoLine, {}};
    LineMoney m = line->money;
    // VAT mode and rate come from the stored case row, so the line is computed with what the case
    // holds now.
    const Stale stale = applyCell(m, cell, value, w.stored().kidpasee(), w.stored().pasee());
    w.lines().write(line->recno, m.assignments());
    // With both sides stale all totals are renewed, with the reference side alone only those; the
    // actual totals are also renewed when neither is marked stale.
    const Totals which = stale.reference && stale.actual ? Totals::All
                         : stale.reference               ? Totals::Reference
                                                         : Totals::Actual;
    return shown(r, w.finish(totalsWrite(w.linesPtr(), which)));
}

Result storeText(Receipt& r, TextCell cell, const QString& typed) {
    if (r.master2.eof()) return {Outcome::NoLine, {}};
    const char* field = cell == TextCell::Item ? "raykan" : cell == TextCell::UnitName ? "nameunit" : "note";
    const QString name = QString::fromLatin1(field);
    const int width = r.master2.def().field(name).width;
    // Cutting and padding come first so that the comparison below sees a text of full field width.
    // With a width of 5, "ab" and "ab " both become "ab" and three blanks, which counts as no
    // change.
    const QString text = db::padToChars(db::cutToChars(typed, width), width);
    if (cell == TextCell::Item && (text == r.master2.oldValue(name).toText() || text.trimmed().isEmpty()))
        return {Outcome::Unchanged, {}};
    ReceiptWrite w(r, LineLock::Row, 0, false);
    if (std::optional<Result> refused = w.begin(false)) return *refused;
    if (!pointedLineUnchanged(r)) return {Outcome::LineChanged, notices::kLineChanged};
    w.lines().write(r.master2.recno(), {{name, text}});
    return shown(r, w.finish());
}

Result clickReference(Receipt& r, int box, const Decimal& value) {
    // A line without a code is answered like a missing line, before any lock is taken.
    if (r.master2.eof() || box < 1 || box > 12 || !lineOf(r.master2).coded()) return {Outcome::NoLine, {}};
    ReceiptWrite w(r, LineLock::Row);
    if (std::optional<Result> refused = w.begin(false)) return *refused;
    if (!pointedLineUnchanged(r)) return {Outcome::LineChanged, notices::kLineChanged};
    std::optional<ReceiptLine> line = pointedLine(r);
    if (!line) return {Outcome::NoLine, {}};
    LineMoney m = line->money;
    applyReferencePrice(m, box, value, w.stored().pasee());
    w.lines().write(line->recno, m.assignments());
    return shown(r, w.finish(totalsWrite(w.linesPtr(), Totals::Reference)));
}

Result setEqual(Receipt& r, bool referenceFromActual) {
    ReceiptWrite w(r, LineLock::Table);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    // The lines come from the locked table by the stored case id, not from master2, so the pointed
    // row plays no part.
    for (const ReceiptLine& l : caseLines(w.linesPtr(), w.stored().idno())) {
        LineMoney m = l.money;
        // The parameter hides the function of the same name, which is why the call below is
        // qualified with the namespace.
        if (referenceFromActual)
            receipt::referenceFromActual(m);
        else
            actualFromReference(m);
        // Lines whose two sides agree already are not written again.
        if (!(m == l.money)) w.lines().write(l.recno, m.assignments());
    }
    cases::CaseWrite cw;
    cw.derive = [referenceFromActual](const cases::CaseRow& stored) {
        static const std::array<const char*, 6> actual = {"total",  "totalvat",  "totalsum",
                                                          "total7", "total7vat", "total7sum"};
        db::Assignments a;
        for (const char* f : actual) {
            // A reference total has the name of its actual total with a k in front: total7vat
            // pairs with ktotal7vat.
            const QString plain = QString::fromLatin1(f), ref = u'k' + plain;
            if (referenceFromActual)
                a.emplace_back(ref, stored.value(plain));
            else
                a.emplace_back(plain, stored.value(ref));
        }
        return a;
    };
    return shown(r, w.finish(cw));
}

Result setRate(Receipt& r, const Decimal& before, const Decimal& typed) {
    // 100 is refused here, 99.99 passes, and 0 is a valid rate.
    if (typed == before || typed.sign() < 0 || typed > kHighestRate) return {Outcome::Unchanged, {}};
    ReceiptWrite w(r, LineLock::None);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    // The lines of a case are all computed with one rate.
    if (w.stored().orderline() > 0) return {Outcome::Unchanged, {}};
    return w.finish(fieldWrite("pasee", typed));
}

Result setVatMode(Receipt& r, int mode) {
    if (mode != cases::kVatInside && mode != cases::kVatOnTop) return {Outcome::Unchanged, {}};
    return guardedField(r, "kidpasee", mode);
}

Result setSource(Receipt& r, int source) {
    if (source < 1 || source > cases::kPriceSources) return {Outcome::Unchanged, {}};
    return guardedField(r, "price2y", source);
}

// The table is indexed by the enum's value, so its rows must stand in the order of TotalBox: T7
// has value 4 and finds the fifth row, total7.
const TotalBoxInfo& info(TotalBox box) {
    static const std::array<TotalBoxInfo, 12> boxes = {{
        {TotalBox::T3, "total7sum", cases::kVatInside, false},
        {TotalBox::T4, "totalsum", cases::kVatOnTop, false},
        {TotalBox::T5, "totalvat", cases::kVatOnTop, false},
        {TotalBox::T6, "total7vat", cases::kVatInside, false},
        {TotalBox::T7, "total7", cases::kVatInside, false},
        {TotalBox::T8, "total", cases::kVatOnTop, false},
        {TotalBox::K3, "ktotal7sum", cases::kVatInside, true},
        {TotalBox::K4, "ktotalsum", cases::kVatOnTop, true},
        {TotalBox::K5, "ktotalvat", cases::kVatOnTop, true},
        {TotalBox::K6, "ktotal7vat", cases::kVatInside, true},
        {TotalBox::K7, "ktotal7", cases::kVatInside, true},
        {TotalBox::K8, "ktotal", cases::kVatOnTop, true},
    }};
    return boxes[size_t(box)];
}

Result typeTotal(Receipt& r, TotalBox box, const Decimal& before, const Decimal& typed) {
    if (typed == before || typed.sign() < 0) return {Outcome::Unchanged, {}};
    const TotalBoxInfo& b = info(box);
    ReceiptWrite w(r, LineLock::None);
    // The fingerprint is compared for an actual total only; a reference total is stored without
    // that test.
    if (std::optional<Result> refused = w.begin(!b.reference)) return *refused;
    return w.finish(fieldWrite(b.field, typed));
}

} // namespace mrv::receipt
