// The continuation sheets' builder against figures worked out by hand: which lines stand on which
// sheet and where, the brought-forward row, the carried-forward total and its VAT split in both VAT
// modes and with the VAT lines off, the last sheet on the stored totals, the 145-character row.
#include "core/thaitext.h"
#include "documents/continuation.h"

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

using namespace documents::continuation;

// Line i: "รายการที่ i", quantity 2 "ชิ้น", amount 10.00 x i, unit price half of it.
std::vector<Line> linesOf(int n) {
    std::vector<Line> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({i, QStringLiteral("รายการที่ %1").arg(i), Decimal(2), QStringLiteral("ชิ้น"),
                       Decimal(6 * i), Decimal(5 * i), Decimal(10 * i)});
    return out;
}

// Totals typed by hand into the case, unlike the sum of the lines: the last sheet must show these.
Figures figures(bool inside) {
    Figures f{inside, Decimal(7), {}};
    f.totals.total = Decimal("16000.00");
    f.totals.totalvat = Decimal("1120.00");
    f.totals.totalsum = Decimal("17120.00");
    f.totals.total7 = Decimal("15000.00");
    f.totals.total7vat = Decimal("1050.00");
    f.totals.total7sum = Decimal("16050.00");
    return f;
}

QString amountColumn(const QString& row) {
    return row.mid(125, 20).trimmed();
}

TEST(ContinuationSheets, CountAndPlacementOfTheRows) {
    struct Case {
        int lines, sheets;
    };
    for (const Case c : {Case{0, 1}, {1, 1}, {28, 1}, {29, 2}, {56, 2}, {57, 3}})
        EXPECT_EQ(sheetCount(c.lines), c.sheets) << c.lines << " lines";

    // 28 lines: one sheet, ln0..ln27, ln28 blank, no brought-forward row; the last.
    const Sheet one = buildSheet(linesOf(28), figures(false), {.page = 1, .pages = 1});
    ASSERT_EQ(one.rows.size(), kBufferRows);
    EXPECT_TRUE(one.rows[0].startsWith(QStringLiteral("    1รายการที่ 1 ")));
    EXPECT_TRUE(one.rows[27].startsWith(QStringLiteral("   28")));
    EXPECT_EQ(one.rows[28], QString(kRowWidth, u' '));
    EXPECT_TRUE(one.last);

    // 56 lines: sheet 2 is the last although its 28 rows fill it; 29 lines: line 29 in ln1.
    const Sheet full = buildSheet(linesOf(56), figures(false), {.page = 2, .pages = 2});
    EXPECT_TRUE(full.last);
    EXPECT_TRUE(full.rows[28].startsWith(QStringLiteral("   56")));
    const Sheet short2 = buildSheet(linesOf(29), figures(false), {.page = 2, .pages = 2});
    EXPECT_TRUE(short2.rows[1].startsWith(QStringLiteral("   29")));
    EXPECT_EQ(short2.rows[2], QString(kRowWidth, u' '));
    EXPECT_EQ(amountColumn(short2.rows[0]), QStringLiteral("4,060.00")); // 10 x (1 + ... + 28)
    EXPECT_TRUE(short2.last);
    EXPECT_EQ(short2.pageLabel, QStringLiteral("2/2"));

    // No lines at all: one blank sheet on the stored totals.
    const Sheet none = buildSheet({}, figures(false), {.page = 1, .pages = 1});
    EXPECT_TRUE(none.last);
    for (const QString& r : none.rows)
        EXPECT_EQ(r, QString(kRowWidth, u' '));
    EXPECT_EQ(none.total, Decimal("17120.00"));
}

// 57 lines of 10.00 x i: the earlier sheets bring 4,060.00 (lines 1-28) and 15,960.00 (lines 1-56)
// forward; sheet 2 carries 15,960.00 on; sheet 3 holds line 57 and closes on the typed totals.
TEST(ContinuationSheets, TotalsOfFiftySevenLinesByVatModeAndVatLines) {
    struct Case {
        const char* what;
        int page;
        bool inside, vatLines;
        const char *broughtForward, *total, *net, *vat;
        QString totalLabel, netLabel, basis;
        bool last;
    };
    const QString carriedB = QStringLiteral("(ยอดยกไป)");
    const QString in = QStringLiteral("(ราคารวมภาษี)"), out = QStringLiteral("(ราคาไม่รวมภาษี)");
    const Case cases[] = {
        // 15960 x 100 / 107 = 14915.887...
        {"sheet 2, VAT inside",
         2,
         true,
         true,
         "4,060.00",
         "15960.00",
         "14915.89",
         "1044.11",
         carriedB,
         {},
         in,
         false},
        {"sheet 2, VAT on top",
         2,
         false,
         true,
         "4,060.00",
         "17077.20",
         "15960.00",
         "1117.20",
         {},
         carriedB,
         out,
         false},
        {"sheet 2, VAT lines off",
         2,
         true,
         false,
         "4,060.00",
         "15960.00",
         "0",
         "0",
         QStringLiteral("ยอดยกไป"),
         {},
         {},
         false},
        {"sheet 3, VAT inside",
         3,
         true,
         true,
         "15,960.00",
         "16050.00",
         "15000.00",
         "1050.00",
         {},
         {},
         in,
         true},
        {"sheet 3, VAT on top",
         3,
         false,
         true,
         "15,960.00",
         "17120.00",
         "16000.00",
         "1120.00",
         {},
         {},
         out,
         true},
        {"sheet 3, VAT lines off", 3, false, false, "15,960.00", "17120.00", "0", "0", {}, {}, {}, true},
    };
    const std::vector<Line> lines = linesOf(57);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sheet s =
            buildSheet(lines, figures(c.inside), {.page = c.page, .pages = 3, .vatLines = c.vatLines});
        EXPECT_EQ(s.rows[0].left(55),
                  QString(5, u' ') + QStringLiteral("          ยอดยกมา") + QString(33, u' '));
        EXPECT_EQ(s.rows[0].mid(55, 70), QString(70, u' '));
        EXPECT_EQ(amountColumn(s.rows[0]), QString::fromLatin1(c.broughtForward));
        EXPECT_EQ(s.last, c.last);
        EXPECT_EQ(s.total, Decimal(c.total));
        EXPECT_EQ(s.net, Decimal(c.net));
        EXPECT_EQ(s.vat, Decimal(c.vat));
        EXPECT_EQ(s.totalLabel, c.totalLabel);
        EXPECT_EQ(s.netLabel, c.netLabel);
        EXPECT_EQ(s.basis, c.basis);
        EXPECT_EQ(s.words, c.last ? u'(' + tmon(Decimal(c.total)).trimmed() + u')' : QString());
        EXPECT_EQ(s.pageLabel, QStringLiteral("%1/3").arg(c.page));
    }
    const Sheet third = buildSheet(lines, figures(false), {.page = 3, .pages = 3});
    EXPECT_TRUE(third.rows[1].startsWith(QStringLiteral("   57")));
    EXPECT_EQ(third.rows[2], QString(kRowWidth, u' '));
}

TEST(ContinuationSheets, CarriedTotalOfTheFirstSheet) {
    // Sheet 1 of 3 whose rows sum to 100.00 (VAT inside) or 93.46 (VAT on top), rate 7.
    auto rowsSumming = [](const char* sum) {
        std::vector<Line> l = linesOf(60);
        for (Line& x : l)
            x.amount = Decimal(0);
        l[0].amount = Decimal(sum);
        return l;
    };
    const Sheet inside = buildSheet(rowsSumming("100.00"), figures(true), {.page = 1, .pages = 3});
    EXPECT_EQ(inside.total, Decimal("100.00"));
    EXPECT_EQ(inside.net, Decimal("93.46"));
    EXPECT_EQ(inside.vat, Decimal("6.54"));
    EXPECT_EQ(inside.totalLabel, QStringLiteral("(ยอดยกไป)"));
    EXPECT_TRUE(inside.words.isEmpty());
    EXPECT_FALSE(inside.rows[0].contains(QStringLiteral("ยอดยกมา")));

    const Sheet onTop = buildSheet(rowsSumming("93.46"), figures(false), {.page = 1, .pages = 3});
    EXPECT_EQ(onTop.net, Decimal("93.46"));
    EXPECT_EQ(onTop.vat, Decimal("6.54"));
    EXPECT_EQ(onTop.total, Decimal("100.00"));
    EXPECT_EQ(onTop.netLabel, QStringLiteral("(ยอดยกไป)"));
    EXPECT_TRUE(onTop.totalLabel.isEmpty());

    // The earlier rows are summed unrounded and the sum rounded once: 0.005 + 0.005 is 0.01, where
    // rounding each row would bring 0.02 forward.
    std::vector<Line> thirds = linesOf(30);
    for (Line& x : thirds)
        x.amount = Decimal(0);
    thirds[0].amount = thirds[1].amount = Decimal("0.005");
    const Sheet second = buildSheet(thirds, figures(false), {.page = 2, .pages = 2, .vatLines = false});
    EXPECT_EQ(amountColumn(second.rows[0]), QStringLiteral("0.01"));
    EXPECT_EQ(second.total, Decimal("17120.00")); // the last sheet: the stored total
    const Sheet first = buildSheet(thirds, figures(false), {.page = 1, .pages = 2, .vatLines = false});
    EXPECT_EQ(first.total, Decimal("0.01"));
}

TEST(ContinuationSheets, DiscountLineLowersTheCarriedTotal) {
    std::vector<Line> l = linesOf(40);
    l[9] = {0,          QStringLiteral("ส่วนลด"), Decimal(0), QStringLiteral("ชิ้น"), Decimal(0),
            Decimal(0), Decimal("-50.00")};
    const Sheet s = buildSheet(l, figures(false), {.page = 1, .pages = 2, .vatLines = false});
    // 10 x (1 + ... + 28) - 10 x 10 - 50
    EXPECT_EQ(s.total, Decimal("3910.00"));
    EXPECT_EQ(s.rows[9].left(5), QString(5, u' '));
    EXPECT_EQ(s.rows[9].mid(55, 30), QString(30, u' ')); // no quantity, no unit
    EXPECT_EQ(amountColumn(s.rows[9]), QStringLiteral("-50.00"));
    const Sheet next = buildSheet(l, figures(false), {.page = 2, .pages = 2, .vatLines = false});
    EXPECT_EQ(amountColumn(next.rows[0]), QStringLiteral("3,910.00"));
}

TEST(ContinuationSheets, RowColumns) {
    struct Case {
        const char* quantity;
        QString shown;
    };
    for (const Case& c : {Case{"3", QStringLiteral("3")},
                          {"2.5", QStringLiteral("2.50")},
                          {"1500", QStringLiteral("1,500")},
                          {"0", QString()}}) {
        const QString row = sheetRow({12, QStringLiteral("กระดาษ"), Decimal(c.quantity), QStringLiteral("รีม"),
                                      Decimal(0), Decimal("1234.5"), Decimal("1234.50")});
        ASSERT_EQ(row.size(), kRowWidth);
        EXPECT_EQ(row.mid(55, 20), c.shown.rightJustified(20)) << c.quantity;
        EXPECT_EQ(row.mid(75, 10).trimmed(), Decimal(c.quantity).isZero() ? QString() : QStringLiteral("รีม"));
        EXPECT_EQ(row.left(5), QStringLiteral("   12"));
        EXPECT_EQ(row.mid(85, 20), QString(20, u' ')); // a zero reference price is blank
        EXPECT_EQ(row.mid(105, 20), QStringLiteral("1,234.50").rightJustified(20));
    }
    // Thai marks count one character each; a long text is cut to its 50.
    const QString thai = QStringLiteral("ชุดปฏิบัติการวิทยาศาสตร์พื้นฐานสำหรับครูผู้สอนศักดิ์สิทธิ์กาญจนาภิเษก");
    ASSERT_GT(thai.size(), 50);
    const QString row = sheetRow({1, thai, Decimal(1), QStringLiteral("ชุด"), {}, {}, {}});
    EXPECT_EQ(row.size(), kRowWidth);
    EXPECT_EQ(row.mid(5, 50), thai.left(50));

    const QString summary = summaryRow(2, 28, Decimal("10700"));
    EXPECT_EQ(summary.size(), kRowWidth);
    EXPECT_EQ(summary.mid(5, 50).trimmed(), QStringLiteral("ตามรายการที่แนบ 2 หน้า"));
    EXPECT_EQ(summary.mid(55, 20), QStringLiteral("28").rightJustified(20));
    EXPECT_EQ(summary.mid(75, 10), QStringLiteral("รายการ    "));
    EXPECT_EQ(summary.mid(85, 40), QString(40, u' '));
    EXPECT_EQ(amountColumn(summary), QStringLiteral("10,700.00"));
}

} // namespace
} // namespace mrv::test
