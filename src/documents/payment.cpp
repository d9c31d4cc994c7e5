/*
 * Gathers a payment's inputs from the case row's slices, fields and totals, then turns them into
 * figures through the shared payment arithmetic. Reading and computing are kept apart: the
 * overload that takes a row runs both steps, the other works on inputs alone. The rules wrap the
 * row overload in lambdas that keep no figures, so an amount is worked out anew at every
 * evaluation and follows the row and VAT mode of the context handed in.
 */
#include "documents/payment.h"

#include "cases/codes.h"
#include "cases/slices.h"
#include "core/thaitext.h"
#include "documents/model.h"

namespace mrv::documents {

namespace {

QString sliceText(const cases::CaseRow& row, const char* name) {
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    return cases::sliceText(s, row.text(s.field.toLatin1().constData()));
}

// The amount a slice holds; none when it is blank or holds no number.
std::optional<Decimal> amountIn(const cases::CaseRow& row, const char* name) {
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    const db::Value v = cases::sliceValue(s, row.text(s.field.toLatin1().constData()));
    if (v.isNumber()) return v.toNumber();
    return std::nullopt;
}

} // namespace

cases::PaymentFigures paymentBreakdown(const PaymentInputs& in) {
    // Presence decides, not size: a goods value of 0 still takes the dialog's path. On the receipt
    // path the tax and penalty of the inputs are ignored, even when paseedy or rub4 hold amounts.
    if (!in.goods) return cases::takenFrom(in.receiptValue, in.receiptVat, in.receiptTotal);
    cases::PaymentFigures f;
    f.value = *in.goods;
    f.vat = in.vat;
    f.tax = in.tax;
    f.penalty = in.penalty;
    // Must follow the four assignments, since the remaining figures are worked out from them.
    cases::recompute(f);
    return f;
}

PaymentInputs paymentInputs(const cases::CaseRow& row, int vatMode) {
    PaymentInputs in;
    // A goods value slice that is not blank counts as saved, even when it holds no number.
    if (!sliceText(row, "goods_value").trimmed().isEmpty())
        in.goods = amountIn(row, "goods_value").value_or(Decimal());
    in.vat = amountIn(row, "goods_vat").value_or(Decimal());
    in.tax = row.number("paseedy");
    in.penalty = row.number("rub4");
    const cases::CaseTotals t = row.totals();
    // Any mode other than kVatInside falls to total, totalvat and totalsum.
    const bool inside = vatMode == cases::kVatInside;
    in.receiptValue = inside ? t.total7 : t.total;
    in.receiptVat = inside ? t.total7vat : t.totalvat;
    in.receiptTotal = inside ? t.total7sum : t.totalsum;
    return in;
}

cases::PaymentFigures paymentBreakdown(const cases::CaseRow& row, int vatMode) {
    return paymentBreakdown(paymentInputs(row, vatMode));
}

QString storedTaxLabel(const cases::CaseRow& row) {
    return sliceText(row, "tax_label").trimmed();
}

QString taxLineLabel(const QString& storedLabel) {
    const QString t = storedLabel.trimmed();
    return (t.isEmpty() ? QStringLiteral("ภาษีเงินได้") : t) + QString(20, u'.');
}

namespace rules {

Source breakdown(Decimal cases::PaymentFigures::*figure) {
    return [figure](const Context& c) { return db::Value(paymentBreakdown(c.row, c.vatMode()).*figure); };
}

Source breakdownText(Decimal cases::PaymentFigures::*figure) {
    return [figure](const Context& c) {
        return db::Value(formnum(paymentBreakdown(c.row, c.vatMode()).*figure));
    };
}

Source breakdownWords(Decimal cases::PaymentFigures::*figure) {
    return [figure](const Context& c) {
        return db::Value(tmon(paymentBreakdown(c.row, c.vatMode()).*figure).trimmed());
    };
}

SaveRule netPayable() {
    return [](const Context& c) {
        RuleWrites w;
        w.fields = {{QStringLiteral("rub5"), paymentBreakdown(c.row, c.vatMode()).net}};
        return w;
    };
}

} // namespace rules

} // namespace mrv::documents
