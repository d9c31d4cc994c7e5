// The payment figures box by box: the total, the deductions and the net, the penalty from its days
// and rate with halves rounded away from zero, the 1 % tax, and the entries that are undone.
#include "cases/payment.h"

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

using namespace cases;

// Amounts are built from text so that 0.10 or 12.345 is exact; going through a double could tip a
// half the wrong way.
Decimal d(const char* s) {
    return Decimal(s);
}

// value, VAT, tax, penalty, days, rate, with the rest worked out.
PaymentFigures figures(const char* value, const char* vat, const char* tax = "0", const char* penalty = "0",
                       int days = 0, const char* rate = "0") {
    PaymentFigures f;
    f.value = d(value);
    f.vat = d(vat);
    f.tax = d(tax);
    f.penalty = d(penalty);
    f.days = days;
    f.rate = d(rate);
    // Fills in the total, the deductions and the net, but takes the tax and the penalty as given.
    // A start may therefore hold a penalty that its days and rate would not produce, such as 77.00
    // for five days at 0.10 on 10,000.00.
    recompute(f);
    return f;
}

// Leaves out the days and the rate; a test that cares about them checks them itself.
void expectFigures(const PaymentFigures& f, const char* total, const char* tax, const char* penalty,
                   const char* deductions, const char* net) {
    EXPECT_EQ(f.total, d(total));
    EXPECT_EQ(f.tax, d(tax));
    EXPECT_EQ(f.penalty, d(penalty));
    EXPECT_EQ(f.deductions, d(deductions));
    EXPECT_EQ(f.net, d(net));
}

TEST(PaymentTest, PenaltyFromDaysAndRate) {
    struct Case {
        const char* what;
        PaymentFigures start;
        // Used only when rate is null. The entries that type a rate put -2 here, which is not
        // entered anywhere.
        int days;
        const char* rate;
        // Undone is for a figure the box cannot take, Refused for a penalty that with the tax goes
        // over the total, Unchanged for the same figure typed again.
        Entry entry;
        const char *penalty, *net;
    };
    // The penalty is the total with VAT x rate % x days, rounded once at the end: 10,700.00 x 0.25
    // % x 4 = 107.00, where the value alone would give 100.00. Three days of 12.345 make 37.035
    // and so 37.04, not three times 12.35. The limit is inclusive: 9,900.00 and a tax of 100.00
    // just reach 10,000.00.
    const Case cases[] = {
        {"ten thousand at 0.10 for five days", figures("10000.00", "0", "100.00", "0", 0, "0.10"), 5, nullptr,
         Entry::Accepted, "50.00", "9850.00"},
        {"a half rounded up: 0.10 % of 12,345.00 for one day is 12.345",
         figures("11537.38", "807.62", "0", "0", 0, "0.10"), 1, nullptr, Entry::Accepted, "12.35",
         "12332.65"},
        {"three days of it, 37.035", figures("11537.38", "807.62", "0", "0", 0, "0.10"), 3, nullptr,
         Entry::Accepted, "37.04", "12307.96"},
        {"penalty plus tax exactly the total is accepted", figures("10000.00", "0", "100.00", "0", 0, "0.10"),
         990, nullptr, Entry::Accepted, "9900.00", "0.00"},
        {"one day more is refused: days back, penalty kept",
         figures("10000.00", "0", "100.00", "50.00", 5, "0.10"), 991, nullptr, Entry::Refused, "50.00",
         "9850.00"},
        {"a negative day count is undone", figures("10000.00", "0", "0", "50.00", 5, "0.10"), -1, nullptr,
         Entry::Undone, "50.00", "9950.00"},
        {"the same days again change nothing", figures("10000.00", "0", "0", "77.00", 5, "0.10"), 5, nullptr,
         Entry::Unchanged, "77.00", "9923.00"},
        {"a new rate with the days standing", figures("10000.00", "700.00", "0", "0", 4, "0.10"), -2, "0.25",
         Entry::Accepted, "107.00", "10593.00"},
        {"a rate above what the box holds is undone", figures("10000.00", "0", "0", "0", 4, "0.10"), -2,
         "10.00", Entry::Undone, "0", "10000.00"},
        {"a rate that makes the penalty too high is refused", figures("100.00", "0", "0", "0", 50, "0.10"),
         -2, "2.50", Entry::Refused, "0", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaymentFigures f = c.start;
        const PaymentFigures before = f;
        // A rate in the entry sends it to the rate box, otherwise the days are typed; the figure
        // not typed stays as it was and enters the calculation.
        const Entry e = c.rate ? enterRate(f, d(c.rate)) : enterDays(f, c.days);
        EXPECT_EQ(e, c.entry);
        EXPECT_EQ(f.penalty, d(c.penalty));
        EXPECT_EQ(f.net, d(c.net));
        // Holds after every outcome, the undone and refused ones included.
        EXPECT_EQ(f.deductions, (f.tax + f.penalty).round(2));
        if (e != Entry::Accepted) {
            EXPECT_EQ(f, before); // the box gets its previous content back
        } else if (c.rate) {
            EXPECT_EQ(f.rate, d(c.rate));
        } else {
            EXPECT_EQ(f.days, c.days);
        }
    }
    EXPECT_EQ(kPenaltyTooHigh.text, QStringLiteral("ค่าปรับบวกภาษีเงินได้ มากกว่าจำนวนเงินซื้อในครั้งนี้"));
    EXPECT_TRUE(kPenaltyTooHigh.title.isEmpty());
    EXPECT_EQ(kPenaltyTooHigh.icon, Icon::Stop);
}

TEST(PaymentTest, AmountBoxes) {
    struct Case {
        const char* what;
        PaymentFigures start;
        AmountBox box;
        const char* typed;
        Entry entry;
        const char *total, *tax, *penalty, *deductions, *net;
    };
    // The 50.00 is deliberately not what five days at 0.10 % of 10,700.00 give, 53.50, so a
    // penalty worked out again would show at once.
    const PaymentFigures withPenalty = figures("10000.00", "700.00", "100.00", "50.00", 5, "0.10");
    // The total may not fall below the tax and the penalty together: 92.99 + 7.00 = 99.99 is under
    // 100.00 and is undone, 93.00 makes it equal and stands with a net of 0. From the other side,
    // a tax of 10,650.01 with the penalty of 50.00 passes 10,700.00 by 0.01.
    const Case cases[] = {
        {"a lower value keeps the penalty and the tax", withPenalty, AmountBox::Value, "9000.00",
         Entry::Accepted, "9700.00", "100.00", "50.00", "150.00", "9550.00"},
        {"a negative value is undone", withPenalty, AmountBox::Value, "-0.01", Entry::Undone, "10700.00",
         "100.00", "50.00", "150.00", "10550.00"},
        {"value + VAT under the deductions is undone silently", figures("100.00", "7.00", "60.00", "40.00"),
         AmountBox::Value, "92.99", Entry::Undone, "107.00", "60.00", "40.00", "100.00", "7.00"},
        {"value + VAT equal to the deductions stands", figures("100.00", "7.00", "60.00", "40.00"),
         AmountBox::Value, "93.00", Entry::Accepted, "100.00", "60.00", "40.00", "100.00", "0.00"},
        {"a penalty typed directly", withPenalty, AmountBox::Penalty, "123.45", Entry::Accepted, "10700.00",
         "100.00", "123.45", "223.45", "10476.55"},
        {"a VAT of 0", withPenalty, AmountBox::Vat, "0", Entry::Accepted, "10000.00", "100.00", "50.00",
         "150.00", "9850.00"},
        {"a tax beyond the total is undone", withPenalty, AmountBox::Tax, "10650.01", Entry::Undone,
         "10700.00", "100.00", "50.00", "150.00", "10550.00"},
        {"more than the box holds is undone", withPenalty, AmountBox::Value, "100000000000.00", Entry::Undone,
         "10700.00", "100.00", "50.00", "150.00", "10550.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaymentFigures f = c.start;
        EXPECT_EQ(enterAmount(f, c.box, d(c.typed)), c.entry);
        expectFigures(f, c.total, c.tax, c.penalty, c.deductions, c.net);
        // The penalty is not worked out again from the days and rate.
        EXPECT_EQ(f.days, c.start.days);
        EXPECT_EQ(f.rate, c.start.rate);
    }
}

TEST(PaymentTest, OnePercentOfTheValueWithoutVat) {
    PaymentFigures f = figures("5000.00", "350.00");
    // Taken from the value of 5,000.00, so 50.00; on the total with VAT it would be 53.50.
    tickOnePercent(f, true);
    expectFigures(f, "5350.00", "50.00", "0", "50.00", "5300.00");
    // Clearing the tick sets the tax to 0, and the net returns to the whole total.
    tickOnePercent(f, false);
    expectFigures(f, "5350.00", "0", "0", "0", "5350.00");

    PaymentFigures half = figures("1234.50", "0");
    tickOnePercent(half, true);
    // Rounding halves to the even digit would give 12.34 here.
    EXPECT_EQ(half.tax, d("12.35")); // 12.345

    // A tax that would exceed what the penalty leaves becomes 0 without a word.
    PaymentFigures full = figures("1000.00", "0", "0", "995.00");
    // One percent is 10.00 but the penalty leaves only 5.00: the tax becomes 0 and is not cut down
    // to the 5.00.
    tickOnePercent(full, true);
    expectFigures(full, "1000.00", "0", "995.00", "995.00", "5.00");
}

TEST(PaymentTest, FiguresTakenFromASourceStartWithoutDeductions) {
    // Value, VAT and total come in together and already add up: 1,234.50 + 86.42 = 1,320.92. With
    // no tax or penalty the net equals the total.
    const PaymentFigures f = takenFrom(d("1234.50"), d("86.42"), d("1320.92"));
    expectFigures(f, "1320.92", "0", "0", "0", "1320.92");
    EXPECT_EQ(f.days, 0);
    EXPECT_EQ(f.rate, Decimal());
}

} // namespace
} // namespace mrv::test
