// The receipt print: the print line of a receipt line, the pages of thirteen lines with the amounts
// carried and brought forward, and a 30-line receipt printed to PDF in both VAT modes.
#include "receipt/print.h"

#include "receipt/arithmetic.h"

#include "cases/casewriter.h"
#include "core/thaitext.h"
#include "db/cursor.h"

#include <QFile>

#include "receiptfixture.h"
#include "report/report_support.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using namespace receipt;
using report::testing::pdfLayoutText;
using report::testing::pdfPages;
using report::testing::pdfText;

// Builds a line in memory, with no table behind it. The quantity goes to money.unit, while the
// unit's name is the fixed nameunit. An order of 0 makes a line without a number, and the default
// life of two blanks stands for none given.
ReceiptLine printed(int order, const char* code, const char* unit, const char* amount,
                    const char* life = "  ") {
    ReceiptLine l;
    l.order = order;
    // The code is padded to its full 13 characters, so a line without a code carries 13 blanks
    // rather than an empty string.
    l.codeown = QString::fromLatin1(code).leftJustified(13);
    l.raykan = QStringLiteral("รายการ");
    l.nameunit = QStringLiteral("ชิ้น");
    l.money.unit = Decimal(unit);
    l.money.tsum = Decimal(amount);
    // The amount with VAT is derived at 7 % and is not rounded here: 100 gives 107, the figure
    // expected further down when the mode is VAT inside.
    l.money.tsum7 = Decimal(amount) * Decimal("1.07");
    l.money.y_sub = QString::fromLatin1(life);
    return l;
}

TEST(ReceiptPrintTest, ThePrintLineOfEachKindOfLine) {
    // quantity (56-75) and unit name (76-85), amount (126-145), code, life (159-160), asset key (161-171)
    struct Case {
        ReceiptLine line;
        const char *quantity, *unitName, *amount, *life, *asset;
        bool numbered;
    };
    // The quantity drops its decimals when whole (5) and shows two otherwise (2.5 as 2.50). A life
    // of " 0" or "0 " prints blank, while "10" prints, so a zero counts as no life wherever it
    // stands in the field.
    const Case cases[] = {
        {printed(1, "1000010000001", "5", "50"), "5", "ชิ้น", "50.00", "", "", true},
        {printed(2, "1000010000001", "2.5", "25"), "2.50", "ชิ้น", "25.00", "", "", true},
        {printed(3, "3000100000002", "1234", "1234000", " 0"), "1,234", "ชิ้น", "1,234,000.00", "",
         "00001200003", true},
        {printed(4, "3000100000002", "1", "10", "0 "), "1", "ชิ้น", "10.00", "", "00001200004", true},
        {printed(5, "3000100000002", "1", "10", "10"), "1", "ชิ้น", "10.00", "10", "00001200005", true},
        {printed(0, "", "0", "-50"), "", "", "-50.00", "", "", false}, // a discount: no number, no quantity
        {printed(6, "", "0", "0"), "", "", "", "", "", true},          // zeros print blank
    };
    for (const Case& c : cases) {
        const QString s = printLine(c.line, 12, cases::kVatOnTop);
        // The whole width is 191: the last column checked starts at offset 171 and takes 20. It is
        // asserted first because every slice below relies on the fixed offsets, which count from 0
        // where the column numbers above count from 1.
        ASSERT_EQ(s.size(), 191);
        EXPECT_EQ(s.mid(0, 5).trimmed(), c.numbered ? QString::number(c.line.order) : QString());
        EXPECT_EQ(s.mid(55, 20).trimmed(), QString::fromLatin1(c.quantity));
        // The trimmed comparison before this would accept the quantity anywhere in its column.
        // This one requires it to end at the right edge, unless the column is blank.
        EXPECT_TRUE(s.mid(55, 20).endsWith(QString::fromLatin1(c.quantity)) ||
                    s.mid(55, 20).trimmed().isEmpty());
        EXPECT_EQ(s.mid(75, 10).trimmed(), QString::fromUtf8(c.unitName));
        EXPECT_EQ(s.mid(125, 20).trimmed(), QString::fromLatin1(c.amount));
        EXPECT_EQ(s.mid(158, 2).trimmed(), QString::fromLatin1(c.life));
        EXPECT_EQ(s.mid(160, 11).trimmed(), QString::fromLatin1(c.asset));
    }
    // Inside VAT the columns with VAT print.
    EXPECT_EQ(printLine(printed(1, "", "1", "100"), 1, cases::kVatInside).mid(125, 20).trimmed(),
              QStringLiteral("107.00"));
    // The sum carried is rounded to two decimals half up, 1234.565 to 1,234.57. The second
    // argument is the reference sum, which fills the last 20 columns.
    const QString bf = broughtForwardLine(Decimal("1234.565"), Decimal(0));
    EXPECT_EQ(bf.size(), 191);
    EXPECT_EQ(bf.mid(5, 50).trimmed(), QStringLiteral("ยอดยกมา"));
    EXPECT_EQ(bf.mid(125, 20), QStringLiteral("1,234.57").rightJustified(20));
    EXPECT_EQ(bf.mid(171, 20), QStringLiteral("0.00").rightJustified(20)); // printed even when 0
    // Pages hold 13 lines: no lines need no page, 13 still fit on one, and the 14th starts a
    // second.
    EXPECT_EQ(pageCount(0), 0);
    EXPECT_EQ(pageCount(13), 1);
    EXPECT_EQ(pageCount(14), 2);
    EXPECT_EQ(chosenPage(3, 2), 1);
}

// A receipt of `n` lines of 10.00 without VAT (10.70 with it) and 9.00 reference (9.63 with VAT),
// line 20 an explanation line of no amount; its case row as stored with the stored totals.
class ReceiptPrintCase : public ReceiptTest {
protected:
    // The amounts are worked out with VAT on top whatever `mode` is; the mode only goes into the
    // case row. Both modes therefore share the same stored figures per line, 10.00 and 10.70, and
    // differ in which of them the print shows.
    void receiptOf(int n, int mode, bool realShop = false) {
        openCase();
        int order = 0;
        for (int i = 1; i <= n; ++i) {
            LineMoney m;
            const bool note = i == 20;
            if (!note) {
                applyCell(m, MoneyCell::Quantity, Decimal(1), cases::kVatOnTop, Decimal(7));
                applyCell(m, MoneyCell::Price, realShop ? Decimal("12345.50") : Decimal(10), cases::kVatOnTop,
                          Decimal(7));
                applyCell(m, MoneyCell::RefPrice, realShop ? Decimal("12000.00") : Decimal(9),
                          cases::kVatOnTop, Decimal(7));
            }
            db::Assignments a = m.assignments();
            if (!note)
                a.emplace_back(QStringLiteral("nameunit"),
                               i == 7 ? QStringLiteral("เครื่อง") : QStringLiteral("กล่อง"));
            if (i == 7) a.emplace_back(QStringLiteral("y_sub"), QStringLiteral(" 0"));
            // The explanation line takes order 0 and does not advance the counter, so after it the
            // text runs one ahead of the number: the line with text 21 has order 20. With 30 lines
            // the counters become order 29 and orderline 30.
            line(1, note ? 0 : ++order,
                 note ? QStringLiteral("หมายเหตุ ส่งของภายใน 7 วัน") : QStringLiteral("สินค้าที่ %1").arg(i),
                 note     ? ""
                 : i == 7 ? "3000100000002"
                          : "1000010000001",
                 a);
        }
        setCounters(order, n);
        table(data::master1())
            ->write(1, {{QStringLiteral("kidpasee"), mode},
                        {QStringLiteral("ran"),
                         realShop ? ordinary::kShop : QStringLiteral("ห้างหุ้นส่วนจำกัด รุ่งเรืองพาณิชย์")},
                        {QStringLiteral("add1"),
                         realShop ? ordinary::kShopAddress : QStringLiteral("99 หมู่ 4 ตำบลหนองบัว")},
                        {QStringLiteral("tel1"),
                         realShop ? QStringLiteral("043-123456") : QStringLiteral("044-123456")},
                        {QStringLiteral("bookno"), QStringLiteral("7")},
                        {QStringLiteral("daybj"), QDate(2024, 2, 4)},
                        {QStringLiteral("lagti"), QStringLiteral("0321")}});
        // The lines and the VAT mode have to be stored before the totals are taken from them, and
        // the hub is reopened last so that it shows the finished case. For 14 lines the totals are
        // 140.00 and, with VAT, 149.80.
        ASSERT_TRUE(cases::storeTotals(master1(), table(data::master2())).saved());
        reopen();
    }
    // Reads the case row and the lines anew at each call, so a test can change the case between
    // two calls. `vat` asks for the amount to be split into its net part and the VAT.
    std::map<int, db::Value> page(int p, bool vat) {
        const cases::CaseRow c = cases::CaseRow::of(master1());
        return buildPage(caseLines(table(data::master2()), 1), c, p, vat).values;
    }
};

TEST_F(ReceiptPrintCase, PagesCarryTheirRunningSumsAndTheLastPageTheStoredTotals) {
    receiptOf(14, cases::kVatOnTop);
    const cases::CaseRow c = cases::CaseRow::of(master1());
    // Both pages are built from the full list of lines, not from a slice, because page 2 needs the
    // lines before it for the sum brought forward.
    const std::vector<ReceiptLine> all = caseLines(table(data::master2()), 1);
    ReceiptPage one = buildPage(all, c, 1, true);
    EXPECT_EQ(one.lines.size(), 13u);
    EXPECT_FALSE(one.last);
    // The copy is not const because operator[] on a map inserts a default value for a slot that
    // was never filled.
    std::map<int, db::Value> v = one.values;
    EXPECT_EQ(v[25], db::Value(Decimal("130.00"))); // the 13 amounts
    EXPECT_EQ(v[24], db::Value(Decimal("9.10")));
    EXPECT_EQ(v[14], db::Value(Decimal("139.10")));
    EXPECT_EQ(v[26], db::Value(QStringLiteral("(ยอดยกไป)")));
    EXPECT_EQ(v[16], db::Value(QString()));
    EXPECT_EQ(v[15], db::Value(QString()));
    // Slots 45, 44 and 34 repeat 25, 24 and 14 for the reference amounts: 13 x 9.00 = 117.00, VAT
    // 8.19, together 125.19.
    EXPECT_EQ(v[45], db::Value(Decimal("117.00")));
    EXPECT_EQ(v[44], db::Value(Decimal("8.19")));
    EXPECT_EQ(v[34], db::Value(Decimal("125.19")));

    ReceiptPage two = buildPage(all, c, 2, true);
    ASSERT_EQ(two.lines.size(), 2u); // brought forward and the 14th line
    EXPECT_TRUE(two.last);
    EXPECT_EQ(two.lines[0].mid(125, 20).trimmed(), QStringLiteral("130.00"));
    EXPECT_EQ(two.values[14], db::Value(Decimal("149.80"))); // totalsum of the case
    // The amount in words stands in slot 15 on the last page; page 1 left that slot empty because
    // its sum is merely carried.
    EXPECT_EQ(two.values[15], db::Value(u'(' + tmon(Decimal("149.80")) + u')'));
    EXPECT_EQ(two.values[27], db::Value(QStringLiteral("(ราคาไม่รวมภาษี)")));
    EXPECT_EQ(two.values[23], db::Value(Decimal(1)));

    // Without the VAT split the carried amount is the plain running sum.
    v = page(1, false);
    // The label moves with the split: without it the text stands in slot 16 and has no brackets,
    // with it and VAT on top it stood in slot 26 in brackets.
    EXPECT_EQ(v[14], db::Value(Decimal("130.00")));
    EXPECT_EQ(v[16], db::Value(QStringLiteral("ยอดยกไป")));
    EXPECT_EQ(v[23], db::Value(Decimal(0)));
    EXPECT_EQ(v[24], db::Value(Decimal(0)));
    EXPECT_EQ(page(2, false)[14], db::Value(Decimal("149.80"))); // the case amount, VAT included

    // Inside VAT the carried total is split the other way and labelled in dta(16).
    table(data::master1())->write(1, {{QStringLiteral("kidpasee"), cases::kVatInside}});
    // The mode was written through the table, so the master1 cursor has to reread its row before
    // page() builds from it.
    master1().refresh();
    v = page(1, true);
    // Here the running sum is taken from the amounts with VAT, 13 x 10.70 = 139.10, and the net
    // part and the VAT are worked back from it.
    EXPECT_EQ(v[14], db::Value(Decimal("139.10")));
    EXPECT_EQ(v[25], db::Value(Decimal("130.00"))); // 139.10 x 100 / 107
    EXPECT_EQ(v[24], db::Value(Decimal("9.10")));
    EXPECT_EQ(v[16], db::Value(QStringLiteral("(ยอดยกไป)")));
    EXPECT_EQ(v[26], db::Value(QString()));
    EXPECT_EQ(v[27], db::Value(QStringLiteral("(ราคารวมภาษี)")));
    EXPECT_EQ(page(2, true)[14], db::Value(Decimal("149.80"))); // total7sum
}

class ReceiptPdfTest : public ReceiptPrintCase {
protected:
    // The base set-up comes first because it provides the program folder. The reports folder is
    // made before the copying, since QFile::copy creates no folders.
    void SetUp() override {
        ReceiptPrintCase::SetUp();
        report::testing::registerSystemThaiFonts();
        QDir(in.program).mkpath(QStringLiteral("reports"));
        for (const char* name : {"rebill1", "rebill2"})
            QFile::copy(report::testing::reportsFolder() +
                            QStringLiteral("/%1.json").arg(QLatin1String(name)),
                        in.program + QStringLiteral("/reports/%1.json").arg(QLatin1String(name)));
    }
    // Prints pages 1..3 with the given layout; their texts in drawing order and as laid out.
    std::vector<std::pair<QString, QString>> printAll(int layout, const QString& stem) {
        std::vector<std::pair<QString, QString>> out;
        PrintBoxes b = printBoxes(cases::CaseRow::of(master1()));
        b.layout = layout;
        // 30 lines fill pages of 13, 13 and 4. The explanation line takes up a place like the
        // others.
        EXPECT_EQ(b.pages, 3);
        // No ink of a text meets a rule or another text; the right margin is kept.
        InkPrints ink({.right = 20, .bottom = 10});
        for (int p = 1; p <= b.pages; ++p) {
            b.page = p;
            const QString pdf = tmp.filePath(QStringLiteral("%1-%2.pdf").arg(stem).arg(p));
            // Each page is a print job of its own with its own file, so every PDF is expected to
            // have exactly one page.
            EXPECT_EQ(printPage(b, PrintTarget::Pdf, pdf), PrintOutcome::Printed) << p;
            EXPECT_EQ(pdfPages(pdf), 1);
            report::testing::keepForViewing(pdf, QStringLiteral("%1-%2").arg(stem).arg(p));
            // The first text of the pair follows the drawing order and the second the layout on
            // the page. The tests look up phrases mostly in the first and figures in the second.
            out.emplace_back(pdfText(pdf), pdfLayoutText(pdf));
        }
        ink.expectClean(QStringLiteral("rebill%1").arg(layout));
        return out;
    }
};

TEST_F(ReceiptPdfTest, AThirtyLineReceiptOnThreePagesWithVatOnTop) {
    receiptOf(30, cases::kVatOnTop);
    const auto pages = printAll(1, QStringLiteral("receipt-ontop"));
    ASSERT_EQ(pages.size(), 3u);
    const auto& [raw1, layout1] = pages[0];
    EXPECT_TRUE(raw1.contains(QStringLiteral("ใบเสร็จรับเงิน")));
    EXPECT_TRUE(raw1.contains(QStringLiteral("ห้างหุ้นส่วนจำกัด รุ่งเรืองพาณิชย์")));
    EXPECT_TRUE(raw1.contains(QStringLiteral("99 หมู่ 4 ตำบลหนองบัว")));
    EXPECT_TRUE(raw1.contains(QStringLiteral("โทร 044-123456")));
    // The receipt's date of 4 February 2024 prints in the Buddhist era, 2024 + 543 = 2567.
    EXPECT_TRUE(raw1.contains(QStringLiteral("4 กุมภาพันธ์ 2567")));
    EXPECT_TRUE(raw1.contains(QStringLiteral("สินค้าที่ 13")));
    EXPECT_FALSE(raw1.contains(QStringLiteral("สินค้าที่ 14")));
    EXPECT_FALSE(raw1.contains(QStringLiteral("ยอดยกมา")));
    EXPECT_TRUE(raw1.contains(QStringLiteral("(ยอดยกไป)")));
    EXPECT_TRUE(layout1.contains(QStringLiteral("1/3")));
    EXPECT_TRUE(layout1.contains(QStringLiteral("130.00")));
    EXPECT_TRUE(layout1.contains(QStringLiteral("139.10")));
    EXPECT_TRUE(layout1.contains(QStringLiteral("00000100007"))); // the durable line's asset key
    EXPECT_FALSE(layout1.contains(QStringLiteral("117.00")));     // rebill1: no reference totals

    // Page 2: 130.00 brought forward; line 20 an explanation line; 250.00 carried.
    const auto& [raw2, layout2] = pages[1];
    EXPECT_TRUE(raw2.contains(QStringLiteral("ยอดยกมา")));
    EXPECT_TRUE(raw2.contains(QStringLiteral("หมายเหตุ ส่งของภายใน 7 วัน")));
    EXPECT_TRUE(raw2.contains(QStringLiteral("สินค้าที่ 26")));
    EXPECT_FALSE(raw2.contains(QStringLiteral("สินค้าที่ 27")));
    EXPECT_TRUE(layout2.contains(QStringLiteral("2/3")));
    EXPECT_TRUE(layout2.contains(QStringLiteral("250.00")));
    EXPECT_TRUE(layout2.contains(QStringLiteral("267.50")));

    // The last page: the stored totals and the amount in words.
    const auto& [raw3, layout3] = pages[2];
    EXPECT_TRUE(raw3.contains(QStringLiteral("สินค้าที่ 30")));
    EXPECT_TRUE(raw3.contains(u'(' + tmon(Decimal("310.30")) + u')'));
    EXPECT_TRUE(raw3.contains(QStringLiteral("(ราคาไม่รวมภาษี)")));
    // The text is searched without its brackets, so this rules out both forms of the
    // carried-forward label on the last page.
    EXPECT_FALSE(raw3.contains(QStringLiteral("ยอดยกไป")));
    // 29 lines of 10.00 make 290.00, the VAT at 7 % is 20.30, and the sum is 310.30.
    EXPECT_TRUE(layout3.contains(QStringLiteral("290.00")));
    EXPECT_TRUE(layout3.contains(QStringLiteral("20.30")));
    EXPECT_TRUE(layout3.contains(QStringLiteral("310.30")));
    EXPECT_TRUE(layout3.contains(QStringLiteral("3/3")));
}

TEST_F(ReceiptPdfTest, AThirtyLineReceiptWithVatInsideAndTheReferenceAmounts) {
    // Layout 2 is the one with the reference amounts, so the carried reference sums can be looked
    // for here, whereas layout 1 must not show them.
    receiptOf(30, cases::kVatInside);
    const auto pages = printAll(2, QStringLiteral("receipt-inside"));
    ASSERT_EQ(pages.size(), 3u);
    const auto& [raw1, layout1] = pages[0];
    EXPECT_TRUE(raw1.contains(QStringLiteral("(ราคารวมภาษี)")));
    EXPECT_TRUE(layout1.contains(QStringLiteral("10.70"))); // the unit prices with VAT
    EXPECT_TRUE(layout1.contains(QStringLiteral("139.10")));
    EXPECT_TRUE(layout1.contains(QStringLiteral("125.19"))); // 13 x 9.63 carried as reference
    const auto& [raw2, layout2] = pages[1];
    EXPECT_TRUE(raw2.contains(QStringLiteral("ยอดยกมา")));
    EXPECT_TRUE(layout2.contains(QStringLiteral("267.50"))); // 25 x 10.70
    EXPECT_TRUE(layout2.contains(QStringLiteral("240.75"))); // 25 x 9.63
    const auto& [raw3, layout3] = pages[2];
    EXPECT_TRUE(raw3.contains(u'(' + tmon(Decimal("310.30")) + u')'));
    EXPECT_TRUE(layout3.contains(QStringLiteral("310.30"))); // total7sum
    EXPECT_TRUE(layout3.contains(QStringLiteral("279.27"))); // ktotal7sum: 29 x 9.63
}

// A real school's shop with its full address, and amounts of thousands: the address's second line
// and the total's double rule keep clear of the table and of the total's figures.
TEST_F(ReceiptPdfTest, AReceiptOfARealShopPrintsClean) {
    receiptOf(30, cases::kVatOnTop, true);
    for (int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        // The layout number is part of the file stem, so the second pass does not write over the
        // PDFs of the first.
        const auto pages = printAll(layout, QStringLiteral("receipt-real-%1").arg(layout));
        ASSERT_EQ(pages.size(), 3u);
        // The phone follows the postal code at the end of the address on the same line, two blanks
        // apart.
        EXPECT_TRUE(pages[0].first.contains(QStringLiteral("40000  โทร 043-123456")));
        EXPECT_TRUE(pages[2].second.contains(QStringLiteral("358,019.50"))); // 29 x 12,345.50
    }
}

TEST_F(ReceiptPdfTest, ACaseChangedElsewherePrintsNothing) {
    OtherMachine other(in, 2);
    receiptOf(3, cases::kVatOnTop);
    // The boxes are filled before the other machine writes, so they describe the case as it was
    // when the print was prepared. printPage has to notice the difference by itself.
    const PrintBoxes b = printBoxes(cases::CaseRow::of(master1()));
    EXPECT_EQ(b.pages, 1);
    EXPECT_EQ(b.phone, QStringLiteral("โทร 044-123456").leftJustified(25));
    // Only the stored line counter changes, from 3 to 4, with no line added; that alone is enough
    // for the print to be refused.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("orderline"), 4}});
    const QString pdf = tmp.filePath(QStringLiteral("changed.pdf"));
    EXPECT_EQ(printPage(b, PrintTarget::Pdf, pdf), PrintOutcome::Changed);
    EXPECT_EQ(s.desktop.messages.last().text, notices::kCaseChanged.text);
    // The refusal must come before any output and leave nothing behind: no PDF is created, and
    // neither table still holds a lock.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());
}

} // namespace
} // namespace mrv::test
