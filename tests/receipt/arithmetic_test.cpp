// The money of a receipt line in both VAT views, the values the grid keeps, the kind panel's
// reference prices, and the twelve totals of receipts worked out by hand.
#include "receipt/arithmetic.h"

#include "cases/codes.h"
#include "cases/totals.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {
namespace {

using namespace receipt;
using cases::kVatInside;
using cases::kVatOnTop;

// Amounts are given as text so that a figure like 0.175 arrives exactly. As a binary
// floating-point number it could fall on the wrong side of a rounding step.
Decimal d(const char* s) {
    return Decimal(s);
}

// A line's money written as "unit pric2y pric2y7 ktsum ktsumvat ktsum7 perunit perunit7 tsum tsumvat tsum7".
LineMoney money(const char* figures, const char* life = "  ") {
    // Exactly eleven figures are expected. A short text is reported here and then read safely,
    // since value() gives an empty string beyond the end of the list.
    const QStringList f = QString::fromLatin1(figures).split(u' ', Qt::SkipEmptyParts);
    EXPECT_EQ(f.size(), 11);
    LineMoney m;
    // The pointers stand in the order in which the figures are written, so the two must be changed
    // together. First comes the quantity, then five reference figures and five actual ones.
    Decimal* fields[] = {&m.unit,    &m.pric2y,   &m.pric2y7, &m.ktsum,   &m.ktsumvat, &m.ktsum7,
                         &m.perunit, &m.perunit7, &m.tsum,    &m.tsumvat, &m.tsum7};
    for (int i = 0; i < 11; ++i)
        *fields[i] = Decimal(f.value(i));
    // The life is kept apart from the figures because its blanks carry meaning: two blanks are no
    // life at all, while " 0" is a life of zero.
    m.y_sub = QString::fromLatin1(life);
    return m;
}

// Compared field by field, so a failure names the figure that went wrong and not just the line as
// a whole.
void expectMoney(const LineMoney& got, const LineMoney& want) {
    EXPECT_EQ(got.unit, want.unit);
    EXPECT_EQ(got.pric2y, want.pric2y);
    EXPECT_EQ(got.pric2y7, want.pric2y7);
    EXPECT_EQ(got.ktsum, want.ktsum);
    EXPECT_EQ(got.ktsumvat, want.ktsumvat);
    EXPECT_EQ(got.ktsum7, want.ktsum7);
    EXPECT_EQ(got.perunit, want.perunit);
    EXPECT_EQ(got.perunit7, want.perunit7);
    EXPECT_EQ(got.tsum, want.tsum);
    EXPECT_EQ(got.tsumvat, want.tsumvat);
    EXPECT_EQ(got.tsum7, want.tsum7);
    EXPECT_EQ(got.y_sub, want.y_sub);
}

// Each case sets up a complete line, enters one cell and compares all eleven figures and the life,
// so a figure that should have stayed untouched is checked as strictly as one that was worked out.
TEST(LineArithmeticTest, EachCellDerivesTheOtherViewInTheOrderTheReceiptWritesIt) {
    struct Case {
        const char* what;
        int mode;
        const char* rate;
        const char* before;
        const char* life;
        MoneyCell cell;
        const char* value;
        const char* after;
        const char* lifeAfter;
        // The first flag covers the reference side, the second the actual side. A quantity sets
        // both, an actual price or amount only the second, and a reference cell only the first.
        Stale stale;
    };
    // Inside VAT, the tax is taken out of the gross: 99.99 x 7 / 107 = 6.541 gives 6.54 and leaves
    // 93.45. On top, it is worked out on the line's amount and not on the rounded unit price: 3 x
    // 10.05 = 30.15 has 2.11 VAT and makes 32.26, while 3 x 10.75 would make 32.25. A typed amount
    // leaves the unit prices alone, so they need not multiply up to it: the reference amount
    // 200.00 stands beside 2 x 107.
    const Case cases[] = {
        {"inside: 107.00 a unit, then the quantity 3",
         kVatInside,
         "7",
         "3 0 0 0 0 0 0 0 0 0 0",
         "  ",
         MoneyCell::Price,
         "107.00",
         "3 0 0 0 0 0 100.00 107.00 300.00 21.00 321.00",
         "  ",
         {false, true}},
        {"inside: 99.99 a unit leaves 93.45 without VAT",
         kVatInside,
         "7",
         "1 0 0 0 0 0 0 0 0 0 0",
         "  ",
         MoneyCell::Price,
         "99.99",
         "1 0 0 0 0 0 93.45 99.99 93.45 6.54 99.99",
         "  ",
         {false, true}},
        {"on top: 10.05 a unit, three of them",
         kVatOnTop,
         "7",
         "3 0 0 0 0 0 0 0 0 0 0",
         "  ",
         MoneyCell::Price,
         "10.05",
         "3 0 0 0 0 0 10.05 10.75 30.15 2.11 32.26",
         "  ",
         {false, true}},
        {"on top: 2.50 x 7 / 100 = 0.175 gives 0.18",
         kVatOnTop,
         "7",
         "1 0 0 0 0 0 0 0 0 0 0",
         "  ",
         MoneyCell::Amount,
         "2.50",
         "1 0 0 0 0 0 0 0 2.50 0.18 2.68",
         "  ",
         {false, true}},
        {"a discount typed on an explanation line",
         kVatInside,
         "7",
         "0 0 0 0 0 0 0 0 0 0 0",
         "  ",
         MoneyCell::Amount,
         "-50.00",
         "0 0 0 0 0 0 0 0 -46.73 -3.27 -50.00",
         "  ",
         {false, true}},
        {"a typed amount is replaced once the quantity changes",
         kVatOnTop,
         "7",
         "2 10 10.70 20 1.40 21.40 5 5.35 999 69.93 1068.93",
         " 10",
         MoneyCell::Quantity,
         "4",
         "4 10 10.70 40.00 2.80 42.80 5 5.35 20.00 1.40 21.40",
         " 0",
         {true, true}},
        {"rate 0: both views equal",
         kVatInside,
         "0",
         "2 0 0 0 0 0 0 0 0 0 0",
         "  ",
         MoneyCell::Price,
         "12.34",
         "2 0 0 0 0 0 12.34 12.34 24.68 0 24.68",
         "  ",
         {false, true}},
        {"a reference unit price touches neither the actual money nor the life",
         kVatOnTop,
         "7",
         "2 0 0 0 0 0 5 5.35 10 0.70 10.70",
         " 10",
         MoneyCell::RefPrice,
         "100",
         "2 100 107.00 200.00 14.00 214.00 5 5.35 10 0.70 10.70",
         " 10",
         {true, false}},
        {"a reference amount stays as typed",
         kVatInside,
         "7",
         "2 100 107 214 14 214 0 0 0 0 0",
         "  ",
         MoneyCell::RefAmount,
         "200.00",
         "2 100 107 186.92 13.08 200.00 0 0 0 0 0",
         "  ",
         {true, false}},
        {"a durable line's life goes back to 0 on its price",
         kVatInside,
         "7",
         "1 0 0 0 0 0 0 0 0 0 0",
         " 5",
         MoneyCell::Price,
         "10700",
         "1 0 0 0 0 0 10000.00 10700 10000.00 700.00 10700.00",
         " 0",
         {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineMoney m = money(c.before, c.life);
        // A changed quantity or actual price puts an existing life back to " 0", but a blank life
        // stays blank. Reference cells never touch it.
        const Stale stale = applyCell(m, c.cell, d(c.value), c.mode, d(c.rate));
        expectMoney(m, money(c.after, c.lifeAfter));
        EXPECT_EQ(stale, c.stale);
        // The cell must show the number just typed, so cellValue has to read the column that
        // belongs to the mode: 107.00 typed inside VAT is in perunit7, 10.05 typed on top is in
        // perunit.
        EXPECT_EQ(cellValue(m, c.cell, c.mode), d(c.value));
    }
}

// Each case gives the value the cell held, the one typed, and what the grid is left with.
TEST(LineArithmeticTest, TheGridKeepsTheOldValueOfANegativeQuantityOrPriceAndOfADurableFraction) {
    struct Case {
        MoneyCell cell;
        const char *before, *typed;
        bool durable;
        // True only when the typed number equals the held one. A negative quantity also ends on
        // the old value, yet reports false, because something different was typed.
        bool unchanged;
        const char* kept;
        // Set only for a fraction on a durable line. A negative quantity or price goes back to the
        // old value without setting it.
        bool refused;
    };
    const Case cases[] = {
        {MoneyCell::Quantity, "2", "2.00", false, true, "2", false}, // the same number: nothing
        {MoneyCell::Quantity, "2", "-1", false, false, "2", false},  // silently the old value
        {MoneyCell::Price, "5", "-3.00", false, false, "5", false},
        {MoneyCell::RefPrice, "5", "-3.00", false, false, "5", false},
        {MoneyCell::Amount, "5", "-50.00", false, false, "-50.00", false}, // amounts may be negative
        {MoneyCell::Quantity, "2", "2.5", true, false, "2", true},         // whole units on a durable line
        {MoneyCell::Quantity, "2", "2.5", false, false, "2.5", false},     // any quantity on a consumable one
        // Two decimals as typed, before anything is worked out from the value.
        {MoneyCell::Price, "5", "12.34567", false, false, "12.35", false},
        {MoneyCell::RefPrice, "5", "0.005", false, false, "0.01", false},
        {MoneyCell::Amount, "5", "61.735", false, false, "61.74", false},
        {MoneyCell::Quantity, "2", "1.234", false, false, "1.23", false},
        {MoneyCell::Price, "12.35", "12.354", false, true, "12.35", false}, // rounds to what it held
        {MoneyCell::Price, "5", "-0.001", false, false, "0", false},        // rounds to no price at all
        {MoneyCell::Quantity, "2", "3.004", true, false, "3", false},       // a whole number once rounded
    };
    // Rounding to two decimals comes before every other check. So 12.354 counts as the 12.35
    // already held, -0.001 becomes 0 and is no longer negative, and 3.004 passes as the whole
    // number 3 on a durable line. Halves round up: 0.005 gives 0.01.
    for (const Case& c : cases) {
        const CellEntry e = enterCell(c.cell, d(c.before), d(c.typed), c.durable);
        EXPECT_EQ(e.unchanged, c.unchanged) << c.typed;
        EXPECT_EQ(e.value, d(c.kept)) << c.typed;
        EXPECT_EQ(e.fractionRefused, c.refused) << c.typed;
    }
}

// The second argument decides how the price is read, and no VAT mode is passed at all.
TEST(LineArithmeticTest, AReferencePriceFollowsTheBoxClickedWhateverTheVatMode) {
    LineMoney without = money("2 0 0 0 0 0 5 5.35 10 0.70 10.70");
    // With 9 the price is taken as without VAT, so 100.00 becomes 107.00 with it, and the quantity
    // of 2 gives 200.00 and 214.00.
    applyReferencePrice(without, 9, d("100.00"), d("7"));
    expectMoney(without, money("2 100.00 107.00 200.00 14.00 214.00 5 5.35 10 0.70 10.70"));

    LineMoney with = money("2 0 0 0 0 0 0 0 0 0 0");
    // With 3 the price already includes VAT: 107.00 holds 7.00, which leads to the same reference
    // figures as the call above.
    applyReferencePrice(with, 3, d("107.00"), d("7"));
    expectMoney(with, money("2 100.00 107.00 200.00 14.00 214.00 0 0 0 0 0"));

    LineMoney m = money("3 1 1.07 3 0.21 3.21 9 9.63 27 1.89 28.89", " 10");
    // Copies the five actual figures over the five reference ones. The quantity serves both sides,
    // and the life is left alone.
    referenceFromActual(m);
    expectMoney(m, money("3 9 9.63 27 1.89 28.89 9 9.63 27 1.89 28.89", " 10"));
    // The line is built afresh because both sides are now equal, and copying back from them would
    // show nothing.
    m = money("3 1 1.07 3 0.21 3.21 9 9.63 27 1.89 28.89", " 10");
    actualFromReference(m);
    expectMoney(m, money("3 1 1.07 3 0.21 3.21 1 1.07 3 0.21 3.21", " 10")); // the life stays
}

// Lines typed in the grid of a VAT mode, then the case's twelve totals from them.
struct Typed {
    const char* quantity;
    MoneyCell cell;
    const char* value;
};

// Builds each line the way a user would, through applyCell, so the totals are tested on amounts
// that were rounded line by line and not on ideal ones.
cases::CaseTotals totalsOfTyped(const std::vector<Typed>& typed, int mode, const char* rate) {
    std::vector<cases::LineAmounts> lines;
    for (const Typed& t : typed) {
        LineMoney m;
        // The quantity goes first. Entered after the amount, it would work the amount out again
        // from the unit price and lose the typed one.
        applyCell(m, MoneyCell::Quantity, d(t.quantity), mode, d(rate));
        applyCell(m, t.cell, d(t.value), mode, d(rate));
        // The actual amount without and with VAT, then the same pair for the reference side.
        // Swapping the two of a pair would still compile and quietly mix up the two views.
        lines.push_back({m.tsum, m.tsum7, m.ktsum, m.ktsum7});
    }
    // The VAT mode is not passed on: the totals are worked out from both columns whichever one was
    // typed.
    return cases::computeTotals(lines, d(rate));
}

TEST(LineArithmeticTest, TheTwelveTotalsOfReceiptsInBothVatModesAgainstHandWorkedFigures) {
    struct Case {
        const char* what;
        int mode;
        const char* rate;
        std::vector<Typed> lines;
        // total, totalvat, totalsum, total7, total7vat, total7sum
        std::array<const char*, 6> actual;
    };
    // The first three figures start from the sum of the amounts without VAT, the last three from
    // the sum of those with it. Two lines of 0.05 have 0.0035 VAT each, which rounds to 0, so both
    // columns add to 0.10. On top of that comes 0.007, or 0.01, giving 0.11; taken out of it is
    // 0.0065, also 0.01, leaving 0.09.
    const Case cases[] = {
        // Each 10.00 holds 0.654... VAT, 0.65 rounded: the lines without VAT add to 28.05, while the
        // VAT taken out of the 30.00 is 1.96, so the two views of the receipt differ by a satang.
        {"three lines of 10.00 inside VAT",
         kVatInside,
         "7",
         {{"1", MoneyCell::Amount, "10.00"},
          {"1", MoneyCell::Amount, "10.00"},
          {"1", MoneyCell::Amount, "10.00"}},
         {"28.05", "1.96", "30.01", "28.04", "1.96", "30.00"}},
        {"2.50 on top: the VAT 0.175 is 0.18",
         kVatOnTop,
         "7",
         {{"1", MoneyCell::Price, "2.50"}},
         {"2.50", "0.18", "2.68", "2.50", "0.18", "2.68"}},
        {"two lines of 0.05 on top: no VAT on either line, 0.01 on the receipt",
         kVatOnTop,
         "7",
         {{"1", MoneyCell::Amount, "0.05"}, {"1", MoneyCell::Amount, "0.05"}},
         {"0.10", "0.01", "0.11", "0.09", "0.01", "0.10"}},
        {"107.00 inside, three of them",
         kVatInside,
         "7",
         {{"3", MoneyCell::Price, "107.00"}},
         {"300.00", "21.00", "321.00", "300.00", "21.00", "321.00"}},
        {"a discount line inside VAT",
         kVatInside,
         "7",
         {{"2", MoneyCell::Price, "53.50"}, {"0", MoneyCell::Amount, "-7.00"}},
         {"93.46", "6.54", "100.00", "93.46", "6.54", "100.00"}},
        {"no VAT",
         kVatOnTop,
         "0",
         {{"4", MoneyCell::Price, "0.25"}},
         {"1.00", "0", "1.00", "1.00", "0", "1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cases::CaseTotals t = totalsOfTyped(c.lines, c.mode, c.rate);
        // The same order as the figures in actual, since the loop below pairs them by position
        // alone.
        const Decimal got[] = {t.total, t.totalvat, t.totalsum, t.total7, t.total7vat, t.total7sum};
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], d(c.actual[i])) << "total " << i;
        EXPECT_EQ(t.ktotalsum, Decimal(0)); // nothing typed as a reference
    }
    // The reference totals follow the same rules from the reference amounts.
    const cases::CaseTotals ref = totalsOfTyped({{"1", MoneyCell::RefAmount, "2.50"}}, kVatOnTop, "7");
    // 2.50 x 7 / 100 = 0.175 rounds up to 0.18, as it does on the actual side.
    EXPECT_EQ(ref.ktotalvat, d("0.18"));
    EXPECT_EQ(ref.ktotalsum, d("2.68"));
    // A reference amount alone must not leak into what the receipt actually costs.
    EXPECT_EQ(ref.totalsum, Decimal(0));
}

} // namespace
} // namespace mrv::test
