/*
 * Keeps the money of a receipt line consistent when one cell is edited. A line has a reference
 * side and an actual side, each with net, VAT and gross; the VAT mode says which of net and gross
 * is typed, and the other is derived. enterCell first turns the typed text's number into an
 * acceptable value, then applyCell stores it and recalculates the sides it touches.
 */
#include "receipt/arithmetic.h"

#include "cases/codes.h"

namespace mrv::receipt {

namespace {

const Decimal kHundred(100);

// Points into a LineMoney, letting the same arithmetic serve both sides; it must not outlive that
// line.
struct View {
    Decimal *net, *vat, *gross;
};

// Amount with VAT typed: its VAT inside, the amount without VAT what is left.
void fromGross(const View& v, const Decimal& rate) {
    *v.vat = vatInside(*v.gross, rate);
    *v.net = *v.gross - *v.vat;
}

// Amount without VAT typed: the VAT on top of it.
void fromNet(const View& v, const Decimal& rate) {
    *v.vat = vatOnTop(*v.net, rate);
    *v.gross = *v.net + *v.vat;
}

// The amount of a view from its unit price and the quantity, then the other view.
void amountFromPrice(const View& v, const Decimal& price, const Decimal& unit, bool inside,
                     const Decimal& rate) {
    // VAT is worked out on the rounded total, not per unit. At 7 percent, a price of 10.70 with
    // VAT times 3 gives gross 32.10, VAT 2.10 and net 30.00. The net is found by subtraction, so
    // net and VAT always add up to the gross.
    if (inside) {
        *v.gross = (price * unit).round(2);
        fromGross(v, rate);
    } else {
        *v.net = (price * unit).round(2);
        fromNet(v, rate);
    }
}

View reference(LineMoney& m) {
    return {&m.ktsum, &m.ktsumvat, &m.ktsum7};
}
View actual(LineMoney& m) {
    return {&m.tsum, &m.tsumvat, &m.tsum7};
}

} // namespace

// The share of VAT in the full amount is rate / (100 + rate): at 7, 107.00 holds 7.00.
Decimal vatInside(const Decimal& withVat, const Decimal& rate) {
    return (withVat * (rate / (kHundred + rate))).round(2);
}

Decimal vatOnTop(const Decimal& withoutVat, const Decimal& rate) {
    return (withoutVat * rate / kHundred).round(2);
}

// Must name the same column that cellValue reads for a cell. The quantity has no VAT view, so its
// field is the same in both modes.
QString cellField(MoneyCell cell, int vatMode) {
    const bool inside = vatMode == cases::kVatInside;
    switch (cell) {
    case MoneyCell::Quantity:
        return QStringLiteral("unit");
    case MoneyCell::RefPrice:
        return inside ? QStringLiteral("pric2y7") : QStringLiteral("pric2y");
    case MoneyCell::RefAmount:
        return inside ? QStringLiteral("ktsum7") : QStringLiteral("ktsum");
    case MoneyCell::Price:
        return inside ? QStringLiteral("perunit7") : QStringLiteral("perunit");
    case MoneyCell::Amount:
        break;
    }
    return inside ? QStringLiteral("tsum7") : QStringLiteral("tsum");
}

Decimal cellValue(const LineMoney& m, MoneyCell cell, int vatMode) {
    const bool inside = vatMode == cases::kVatInside;
    switch (cell) {
    case MoneyCell::Quantity:
        return m.unit;
    case MoneyCell::RefPrice:
        return inside ? m.pric2y7 : m.pric2y;
    case MoneyCell::RefAmount:
        return inside ? m.ktsum7 : m.ktsum;
    case MoneyCell::Price:
        return inside ? m.perunit7 : m.perunit;
    case MoneyCell::Amount:
        break;
    }
    return inside ? m.tsum7 : m.tsum;
}

// Expects a value already settled by enterCell, as nothing is rounded or refused here. The first
// flag returned stands for the reference side, the second for the actual side; only a quantity
// sets both.
Stale applyCell(LineMoney& m, MoneyCell cell, const Decimal& value, int vatMode, const Decimal& rate) {
    const bool inside = vatMode == cases::kVatInside;
    auto refAmount = [&] {
        amountFromPrice(reference(m), inside ? m.pric2y7 : m.pric2y, m.unit, inside, rate);
    };
    auto actualAmount = [&] {
        amountFromPrice(actual(m), inside ? m.perunit7 : m.perunit, m.unit, inside, rate);
        // A change on the actual side also passes the useful life through lifeAfterChange; a
        // reference price or amount leaves it alone.
        m.y_sub = lifeAfterChange(m.y_sub);
    };
    // The other view of a typed unit price.
    auto otherPrice = [&](Decimal& net, Decimal& gross) {
        // This price is for the other view only and is not multiplied. At 7 percent, 10.00 with
        // VAT is 9.35 without; three of them make gross 30.00 and net 28.04, not 3 x 9.35 = 28.05.
        if (inside)
            net = gross - vatInside(gross, rate);
        else
            gross = net + vatOnTop(net, rate);
    };
    switch (cell) {
    case MoneyCell::Quantity:
        m.unit = value;
        refAmount();
        actualAmount();
        return {true, true};
    case MoneyCell::RefPrice:
        (inside ? m.pric2y7 : m.pric2y) = value;
        otherPrice(m.pric2y, m.pric2y7);
        refAmount();
        return {true, false};
    // A typed amount does not change the unit price, so the two may disagree until a price or
    // quantity is entered again.
    case MoneyCell::RefAmount:
        if (inside) {
            m.ktsum7 = value;
            fromGross(reference(m), rate);
        } else {
            m.ktsum = value;
            fromNet(reference(m), rate);
        }
        return {true, false};
    case MoneyCell::Price:
        (inside ? m.perunit7 : m.perunit) = value;
        otherPrice(m.perunit, m.perunit7);
        actualAmount();
        return {false, true};
    case MoneyCell::Amount:
        break;
    }
    if (inside) {
        m.tsum7 = value;
        fromGross(actual(m), rate);
    } else {
        m.tsum = value;
        fromNet(actual(m), rate);
    }
    m.y_sub = lifeAfterChange(m.y_sub);
    return {false, true};
}

CellEntry enterCell(MoneyCell cell, const Decimal& before, const Decimal& typed, bool durable) {
    CellEntry e;
    // The line keeps two decimals: what is worked out from the value is worked out from what is kept,
    // so the printed price times the quantity is the printed amount.
    e.value = typed.round(2);
    // Compared after rounding: 2.344 typed over 2.34 is no change.
    if (e.value == before) {
        e.unchanged = true;
        return e;
    }
    const bool priceOrQuantity =
        cell == MoneyCell::Quantity || cell == MoneyCell::RefPrice || cell == MoneyCell::Price;
    // A negative price or quantity falls back to the old value without setting a flag, while
    // amounts may be negative. The fraction test below then sees the old value, so -1.5 over 2 on
    // a durable line does not report a fraction.
    if (priceOrQuantity && e.value.sign() < 0) e.value = before;
    if (cell == MoneyCell::Quantity && durable && !e.value.isInteger()) {
        e.value = before;
        e.fractionRefused = true;
    }
    return e;
}

void applyReferencePrice(LineMoney& m, int box, const Decimal& value, const Decimal& rate) {
    // Here the box, not the receipt's VAT mode, decides the view: values from boxes up to 6
    // include VAT, later ones do not. The quantity must already be in the line, and the actual
    // side is untouched.
    if (box <= 6) {
        m.pric2y7 = value;
        m.pric2y = m.pric2y7 - vatInside(m.pric2y7, rate);
        amountFromPrice(reference(m), m.pric2y7, m.unit, true, rate);
    } else {
        m.pric2y = value;
        m.pric2y7 = m.pric2y + vatOnTop(m.pric2y, rate);
        amountFromPrice(reference(m), m.pric2y, m.unit, false, rate);
    }
}

// All five figures are copied as they stand rather than recalculated, so a typed amount that
// differs from price times quantity survives the copy.
void referenceFromActual(LineMoney& m) {
    m.pric2y = m.perunit;
    m.pric2y7 = m.perunit7;
    m.ktsum = m.tsum;
    m.ktsumvat = m.tsumvat;
    m.ktsum7 = m.tsum7;
}

void actualFromReference(LineMoney& m) {
    m.perunit = m.pric2y;
    m.perunit7 = m.pric2y7;
    m.tsum = m.ktsum;
    m.tsumvat = m.ktsumvat;
    m.tsum7 = m.ktsum7;
}

} // namespace mrv::receipt
