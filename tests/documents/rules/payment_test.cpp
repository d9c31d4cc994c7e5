// The payment breakdown of the payment memos against figures worked out by hand: the receipt's
// totals of the VAT mode while the value dialog was never saved (whatever tax and penalty the row
// holds), the dialog's stored figures once it was, even when they are 0.00 or its VAT is blank.
#include "cases/slices.h"
#include "documents/citeddate.h"
#include "documents/payment.h"

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

using documents::paymentBreakdown;

// One stored case, given as text. A null `goods` and "0.00" are different inputs: the first leaves
// the slice blank, which means the dialog was never saved, while the second is a saved zero.
// `goods` alone decides this, as the row with a null `goods` and a `vat` of "70.00" still expects
// the receipt's totals.
struct Row {
    const char* goods; // cr30 [163,14] as the dialog stores it; nullptr: blank
    const char* vat;   // cr30 [194,14]; nullptr: blank
    const char *tax, *penalty;
};
// The expected breakdown. `requested` is goods plus VAT, `deductions` is tax plus penalty, and
// `net` is the first less the second: 1070.00 - 31.40 = 1038.60.
struct Shown {
    const char *goods, *vat, *requested, *tax, *penalty, *deductions, *net;
};

// Both branches give 14 characters, so a blank amount still fills its slice. "70.00" becomes nine
// spaces and five characters. `rightJustified` pads but does not cut, so a longer amount would
// outgrow the slice.
QString amount14(const char* a) {
    return a ? QString::fromLatin1(a).rightJustified(14) : QString(14, u' ');
}

// Each row carries both sets of receipt totals next to the dialog's figures, so choosing the wrong
// source changes the result: a never-saved row requests 1070.00 in mode 2 but 1000.00 in mode 1.
cases::CaseRow caseRow(const Row& r) {
    const cases::Slice& goods = cases::slice(QStringLiteral("goods_value"));
    const cases::Slice& vat = cases::slice(QStringLiteral("goods_vat"));
    const QString cr30 = cases::rebuildField(QStringLiteral("cr30"), QString(),
                                             {{&goods, amount14(r.goods)}, {&vat, amount14(r.vat)}});
    // A case bought for 1,000.00 + 70.00 VAT on top, and for 1,000.00 with VAT inside.
    return cases::CaseRow::of({{QStringLiteral("cr30"), cr30},
                               {QStringLiteral("paseedy"), Decimal(r.tax)},
                               {QStringLiteral("rub4"), Decimal(r.penalty)},
                               {QStringLiteral("total"), Decimal("1000.00")},
                               {QStringLiteral("totalvat"), Decimal("70.00")},
                               {QStringLiteral("totalsum"), Decimal("1070.00")},
                               {QStringLiteral("total7"), Decimal("934.58")},
                               {QStringLiteral("total7vat"), Decimal("65.42")},
                               {QStringLiteral("total7sum"), Decimal("1000.00")}});
}

TEST(PaymentBreakdownTest, FiguresAsWorkedOutByHand) {
    struct Case {
        const char* what;
        Row row;
        // Matters only while the goods slice is blank. Two cases share the same saved row and
        // differ only in this mode, and both expect 1038.60.
        int vatMode;
        Shown shown;
    };
    // In the saved example the tax is 1 % of 1000.00 = 10.00, and the penalty is 1070.00 x 0.10 %
    // x 20 days = 21.40, so the penalty is counted on the amount with VAT.
    const Case cases[] = {
        {"never saved, VAT on top: the plain totals, nothing deducted",
         {nullptr, nullptr, "0", "0"},
         2,
         {"1000.00", "70.00", "1070.00", "0", "0", "0", "1070.00"}},
        {"never saved, prices with VAT: the totals ending in 7",
         {nullptr, nullptr, "0", "0"},
         1,
         {"934.58", "65.42", "1000.00", "0", "0", "0", "1000.00"}},
        {"never saved: a tax and penalty left on the row are not deducted",
         {nullptr, "70.00", "10.00", "21.40"},
         2,
         {"1000.00", "70.00", "1070.00", "0", "0", "0", "1070.00"}},
        {"saved: 1 % tax and 0.10 % a day for 20 days",
         {"1000.00", "70.00", "10.00", "21.40"},
         2,
         {"1000.00", "70.00", "1070.00", "10.00", "21.40", "31.40", "1038.60"}},
        {"saved: the stored figures whatever the VAT mode",
         {"1000.00", "70.00", "10.00", "21.40"},
         1,
         {"1000.00", "70.00", "1070.00", "10.00", "21.40", "31.40", "1038.60"}},
        {"saved without VAT: VAT 0, the value is the amount requested",
         {"500.00", nullptr, "5.00", "0"},
         2,
         {"500.00", "0", "500.00", "5.00", "0", "5.00", "495.00"}},
        {"saved as 0.00: the receipt no longer counts",
         {"0.00", "0.00", "0", "0"},
         2,
         {"0", "0", "0", "0", "0", "0", "0"}},
        {"deductions taking the whole amount",
         {"100.00", "7.00", "1.00", "106.00"},
         2,
         {"100.00", "7.00", "107.00", "1.00", "106.00", "107.00", "0"}},
        {"satang kept exactly",
         {"0.10", "0.20", "0.01", "0.02"},
         2,
         {"0.10", "0.20", "0.30", "0.01", "0.02", "0.03", "0.27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cases::PaymentFigures f = paymentBreakdown(caseRow(c.row), c.vatMode);
        EXPECT_EQ(f.value, Decimal(c.shown.goods));
        EXPECT_EQ(f.vat, Decimal(c.shown.vat));
        EXPECT_EQ(f.total, Decimal(c.shown.requested));
        // For a never-saved row this must be 0 even when the row holds 10.00, so it does not
        // simply repeat the stored column.
        EXPECT_EQ(f.tax, Decimal(c.shown.tax));
        EXPECT_EQ(f.penalty, Decimal(c.shown.penalty));
        EXPECT_EQ(f.deductions, Decimal(c.shown.deductions));
        EXPECT_EQ(f.net, Decimal(c.shown.net));
    }
}

TEST(PaymentBreakdownTest, TheTaxLineIsTheStoredWordingOrIncomeTax) {
    // The blank wording is 50 spaces, not an empty string, so the fallback has to recognise a
    // field of spaces only. In the second check the dot follows the wording directly, which shows
    // that its trailing spaces are dropped first.
    EXPECT_TRUE(documents::taxLineLabel(QString(50, u' ')).startsWith(QStringLiteral("ภาษีเงินได้.")));
    EXPECT_TRUE(
        documents::taxLineLabel(QStringLiteral("ภาษี ณ ที่จ่าย   ")).startsWith(QStringLiteral("ภาษี ณ ที่จ่าย.")));
}

// The year is the Gregorian one plus 543, so 2024 gives 2567, and the day has no leading zero. A
// null date gives 21 spaces rather than an empty string.
TEST(CitedDateTest, TheDayMonthAndBuddhistYearPaddedTo21) {
    struct Case {
        QDate date;
        QString text;
    };
    const Case cases[] = {
        {QDate(2024, 10, 31), QStringLiteral("31 ตุลาคม 2567")},
        {QDate(2024, 2, 4), QStringLiteral("4 กุมภาพันธ์ 2567")},
        {QDate(2017, 9, 30), QStringLiteral("30 กันยายน 2560")},
        {QDate(), QString()},
    };
    for (const Case& c : cases) {
        const QString t = documents::citedDateText(c.date);
        EXPECT_EQ(t.size(), 21);
        EXPECT_EQ(t, c.text.leftJustified(21)) << t.toStdString();
    }
}

} // namespace
} // namespace mrv::test
