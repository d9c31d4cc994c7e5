/*
 * Checks the decimal type through its public operations: rounding, parsing, printing, overflow,
 * arithmetic and comparison. Values are built from text or whole numbers, so no binary floating
 * point enters a check. Where the number of printed places matters the tests compare text, because
 * equality between Decimals ignores it: 1.50 equals 1.5. The tests share no state and can run in
 * any order.
 */
#include "db/decimal.h"

#include <gtest/gtest.h>

#include "support/printers.h"

using mrv::Decimal;

namespace {

struct RoundCase {
    const char* expr; // for the failure message
    Decimal value;
    // Negative places round to the left of the point: at -2, 1250 is 12.5 hundreds, a half, and
    // goes up to 1300.
    int places;
    const char* expected;
};

TEST(Decimal, RoundsHalvesAwayFromZero) {
    // 2.50*7/100 is exactly 0.175, a half at two places, hence 0.18. As doubles, 1.005 and -2.675
    // lie slightly nearer zero than written and would round the wrong way.
    const RoundCase cases[] = {
        {"2.50*7/100", Decimal("2.50") * 7 / 100, 2, "0.18"},
        {"1.005", Decimal("1.005"), 2, "1.01"},
        {"-2.675", Decimal("-2.675"), 2, "-2.68"},
        {"2.674", Decimal("2.674"), 2, "2.67"},
        {"-0.005", Decimal("-0.005"), 2, "-0.01"},
        {"-0.004", Decimal("-0.004"), 2, "0.00"},
        {"0.5", Decimal("0.5"), 0, "1"},
        {"-0.5", Decimal("-0.5"), 0, "-1"},
        {"1250", Decimal(1250), -2, "1300"},
        {"107*100/107", Decimal(107) * 100 / 107, 2, "100.00"},
        {"100*100/107", Decimal(100) * 100 / 107, 2, "93.46"},
        {"1/3", Decimal(1) / 3, 2, "0.33"},
        {"2/3", Decimal(2) / 3, 2, "0.67"},
        {"0.125", Decimal("0.125"), 2, "0.13"},
        {"999999999999.995", Decimal("999999999999.995"), 2, "1000000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.round(c.places).toString(c.places < 0 ? 0 : c.places).toStdString(), c.expected)
            << c.expr;
}

TEST(Decimal, ParsesAndPrints) {
    // Without an argument toString drops trailing zeros of the fraction; with one it pads or
    // rounds to that many places.
    EXPECT_EQ(Decimal("1234.50").toString(), "1234.5");
    EXPECT_EQ(Decimal("1,234.50").toString(2), "1234.50");
    EXPECT_EQ(Decimal(" -0.070 ").toString(), "-0.07");
    EXPECT_EQ(Decimal("+3").toString(2), "3.00");
    EXPECT_EQ(Decimal("0.000").toString(), "0");
    EXPECT_EQ(Decimal("-0.001").toString(2), "0.00"); // no negative zero in print
    EXPECT_EQ(Decimal(".5").toString(), "0.5");
    // The constructor and tryParse must refuse the same texts, one by throwing and the other by
    // returning false.
    for (const char* bad : {"", " ", "-", "1.2.3", "12a", "1e5", "."}) {
        EXPECT_THROW(Decimal{std::string_view(bad)}, mrv::DecimalError) << bad;
        Decimal d;
        EXPECT_FALSE(Decimal::tryParse(QString::fromLatin1(bad), d)) << bad;
    }
}

// Texts past the 38-digit mantissa were wrapped round into other numbers (a 39-digit text came back
// hugely negative); they are refused, and those just inside keep every digit.
TEST(Decimal, TextsBeyondTheMantissaAreRefusedNeverWrapped) {
    const char* largest = "170141183460469231731687303715884105727"; // 2^127 - 1
    EXPECT_EQ(Decimal(largest).toString().toStdString(), largest);
    EXPECT_EQ(Decimal("-170141183460469231731687303715884105727").sign(), -1);
    // The fourth text has the digits of the first with a point put in: the limit is on the digits
    // held, not on the size of the number.
    for (const char* big :
         {"170141183460469231731687303715884105728", "999999999999999999999999999999999999999",
          "-999999999999999999999999999999999999999", "1701411834604692317316873037158841057.28",
          "99999999999999999999999999999999999999999999"}) {
        EXPECT_THROW(Decimal{std::string_view(big)}, mrv::DecimalError) << big;
        // Starts at 7 to show that a failed tryParse leaves its target as it was.
        Decimal d(7);
        EXPECT_FALSE(Decimal::tryParse(QString::fromLatin1(big), d)) << big;
        EXPECT_EQ(d, Decimal(7)) << big;
    }
    // Arithmetic that reaches past the mantissa fails the same way.
    EXPECT_THROW(Decimal(largest) + Decimal(1), mrv::DecimalError);
    // This result, -2^127, would fit a signed 128-bit integer, yet it is refused: the range is the
    // same on both sides of zero.
    EXPECT_THROW(-Decimal(largest) - Decimal(1), mrv::DecimalError);
}

TEST(Decimal, ArithmeticIsExact) {
    // 0.1 + 0.2 is exactly 0.3, unlike binary floating point.
    EXPECT_EQ(Decimal("0.1") + Decimal("0.2"), Decimal("0.3"));
    EXPECT_EQ(Decimal("1.10") * Decimal("3"), Decimal("3.3"));
    EXPECT_EQ(Decimal("10") - Decimal("0.01"), Decimal("9.99"));
    EXPECT_EQ(Decimal("-7") / 2, Decimal("-3.5"));
    EXPECT_EQ((Decimal(1) / 3).toString(), "0.333333333333333333");
    // Summing a hundred thousand satang gives exactly a thousand baht.
    Decimal sum;
    for (int i = 0; i < 100000; ++i)
        sum += Decimal("0.01");
    EXPECT_EQ(sum, Decimal(1000));
    EXPECT_THROW(Decimal(1) / 0, mrv::DecimalError);
}

TEST(Decimal, ComparesAcrossScales) {
    EXPECT_EQ(Decimal("1.50"), Decimal("1.5"));
    // The scales must be brought together first; the bare digits, -15 and -149, would give the
    // opposite order.
    EXPECT_LT(Decimal("-1.5"), Decimal("-1.49"));
    EXPECT_GT(Decimal("100"), Decimal("99.999999"));
    EXPECT_EQ(Decimal("999999999999.99").toScaled(2), 99999999999999LL);
    // toScaled rounds instead of cutting: 12.345 is 1234.5 hundredths, which becomes 1235.
    EXPECT_EQ(Decimal("12.345").toScaled(2), 1235);
    EXPECT_EQ(Decimal::fromScaled(-1235, 2).toString(), "-12.35");
    EXPECT_EQ(Decimal("12.99").trunc(), Decimal(12));
    // Cutting goes towards zero; a floor would give -13.
    EXPECT_EQ(Decimal("-12.99").trunc(), Decimal(-12));
}

TEST(Decimal, LargeValuesKeepTheirDigits) {
    Decimal big("999999999999.99");
    // The exact quotient is 69999999999.9993, so rounding carries through every digit.
    EXPECT_EQ((big * 7 / 100).round(2).toString(2), "70000000000.00");
    EXPECT_EQ((big * 100 / 107).round(2).toString(2), "934579439252.33");
    EXPECT_EQ((big + big).toString(2), "1999999999999.98");
    // About the 64-bit edge of the mantissa: trailing zeros dropped, every digit printed.
    EXPECT_EQ(Decimal("9223372036854775807.00").toString(), "9223372036854775807");
    EXPECT_EQ(Decimal("-9223372036854775808.50").toString(), "-9223372036854775808.5");
    EXPECT_EQ(Decimal("92233720368547758080.0").toString(), "92233720368547758080");
    // Widened to Int128 before the multiplication, since 10^21 does not fit in 64 bits.
    EXPECT_EQ(Decimal::fromScaled(mrv::Int128(10000000000000000000ULL) * 100, 2).toString(),
              "10000000000000000000");
}

} // namespace
