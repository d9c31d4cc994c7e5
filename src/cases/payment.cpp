/*
 * Applies one box entry at a time to a PaymentFigures. The enter functions try the change on a
 * copy and assign it back only when accepted, so the caller's figures stay whole otherwise;
 * recompute rebuilds the dependent amounts.
 */
#include "cases/payment.h"

namespace mrv::cases {

namespace {

const Decimal kHundred(100);

Decimal& boxOf(PaymentFigures& f, AmountBox box) {
    switch (box) {
    case AmountBox::Value:
        return f.value;
    case AmountBox::Vat:
        return f.vat;
    case AmountBox::Tax:
        return f.tax;
    case AmountBox::Penalty:
        break;
    }
    return f.penalty;
}

// The penalty from the days and rate now in `f`; Refused leaves the penalty as it was.
Entry newPenalty(PaymentFigures& f) {
    const Decimal candidate = penaltyOf(f.rate, f.total, f.days);
    // A penalty that brings tax + penalty exactly to the total is still accepted.
    if (candidate + f.tax > f.total) return Entry::Refused;
    f.penalty = candidate;
    recompute(f);
    return Entry::Accepted;
}

} // namespace

void recompute(PaymentFigures& f) {
    f.total = (f.value + f.vat).round(2);
    f.deductions = (f.tax + f.penalty).round(2);
    f.net = (f.total - (f.tax + f.penalty)).round(2);
}

Entry enterAmount(PaymentFigures& f, AmountBox box, const Decimal& typed) {
    Decimal& target = boxOf(f, box);
    const Decimal entry = typed.round(2);
    // Compared after rounding, so typing 10.001 over 10.00 counts as no change.
    if (entry == target) return Entry::Unchanged;
    if (entry.sign() < 0 || entry > kMaxAmount) return Entry::Undone;
    PaymentFigures next = f;
    boxOf(next, box) = entry;
    if (next.value + next.vat < next.tax + next.penalty) return Entry::Undone;
    recompute(next);
    f = next;
    return Entry::Accepted;
}

Entry enterDays(PaymentFigures& f, int days) {
    if (days == f.days) return Entry::Unchanged;
    if (days < 0 || days > kMaxDays) return Entry::Undone;
    PaymentFigures next = f;
    next.days = days;
    const Entry e = newPenalty(next);
    if (e == Entry::Accepted) f = next;
    return e;
}

Entry enterRate(PaymentFigures& f, const Decimal& rate) {
    const Decimal entry = rate.round(2);
    if (entry == f.rate) return Entry::Unchanged;
    if (entry.sign() < 0 || entry > kMaxRate) return Entry::Undone;
    PaymentFigures next = f;
    next.rate = entry;
    const Entry e = newPenalty(next);
    if (e == Entry::Accepted) f = next;
    return e;
}

// For example rate 0.20, total 10000 and 5 days: 0.002 x 10000 x 5 = 100.00. Only the final
// product is rounded here.
Decimal penaltyOf(const Decimal& rate, const Decimal& total, int days) {
    return (rate / kHundred * total * Decimal(days)).round(2);
}

void tickOnePercent(PaymentFigures& f, bool ticked) {
    f.tax = ticked ? (f.value / kHundred).round(2) : Decimal();
    // With value 1000, VAT 70 and penalty 1065, the tax of 10.00 would make 1075 against a total
    // of 1070, so it drops to 0.
    if (f.tax + f.penalty > f.total) f.tax = Decimal();
    recompute(f);
}

PaymentFigures takenFrom(const Decimal& value, const Decimal& vat, const Decimal& total) {
    PaymentFigures f;
    f.value = value;
    f.vat = vat;
    recompute(f);
    // The source's own total stands, as the receipt stores it.
    f.total = total;
    // Set after recompute, which would otherwise leave value + VAT here; the next recompute
    // replaces both figures again.
    f.net = total;
    return f;
}

} // namespace mrv::cases
