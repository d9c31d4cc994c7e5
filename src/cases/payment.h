#pragma once
// The payment figures of a case and their arithmetic: the goods or service value and its VAT, the
// total requested, the tax deducted, the penalty for late delivery from its days and rate, the
// deductions and the net payable. Every amount is rounded to 2 decimals, halves away from zero.
//
// Each change is one entry left in a box; an entry that would make tax + penalty exceed the total
// requested is undone, silently for the amounts, with kPenaltyTooHigh for the days and the rate.
#include "cases/notice.h"
#include "db/decimal.h"

namespace mrv::cases {

struct PaymentFigures {
    Decimal value, vat, total; // total = value + VAT
    Decimal tax, penalty, deductions, net;
    int days = 0;
    Decimal rate; // percent per day
    friend bool operator==(const PaymentFigures&, const PaymentFigures&) = default;
};

// What the boxes hold at most.
inline const Decimal kMaxAmount("99999999999.99");
constexpr int kMaxDays = 99999;
inline const Decimal kMaxRate("9.99");

inline const Notice kPenaltyTooHigh{QStringLiteral("ค่าปรับบวกภาษีเงินได้ มากกว่าจำนวนเงินซื้อในครั้งนี้"), QString()};

// total = value + VAT; deductions = tax + penalty; net = total - (tax + penalty).
void recompute(PaymentFigures& f);

enum class AmountBox { Value, Vat, Tax, Penalty };
enum class Entry {
    Unchanged, // the box holds what it had
    Accepted,  // the figures follow the entry
    Undone,    // the box gets its previous content back, without a message
    Refused,   // the same, with kPenaltyTooHigh
};

// Leaving an amount box. The 1 % tax and the penalty keep their amounts: they follow only the tick
// box, the days and the rate.
Entry enterAmount(PaymentFigures& f, AmountBox box, const Decimal& typed);
// Leaving the days or the rate box: the penalty is worked out again from the total shown now.
Entry enterDays(PaymentFigures& f, int days);
Entry enterRate(PaymentFigures& f, const Decimal& rate);
// round(rate / 100 x total x days, 2), multiplied in that order.
Decimal penaltyOf(const Decimal& rate, const Decimal& total, int days);

// The "1 %" tick: one percent of the value without VAT, or 0; a tax that would exceed what is left
// after the penalty becomes 0.
void tickOnePercent(PaymentFigures& f, bool ticked);

// Figures taken whole from one source (the receipt, the request memo): days, rate, tax and penalty 0.
PaymentFigures takenFrom(const Decimal& value, const Decimal& vat, const Decimal& total);

} // namespace mrv::cases
