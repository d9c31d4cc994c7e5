// The account card of a kind with a brought-forward quantity, receipts and issues over two pages:
// the view's numbering, the card's lines character for character, the page print's boxes and the
// printed card read back.
#include "catalogue/accountcard.h"
#include "catalogue/accountrule.h"
#include "catalogue/accountview.h"
#include "catalogue/browser.h"
#include "catalogue/pageprint.h"
#include "catalogue/snapshot.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::AccountBuild;
using catalogue::SnapshotCaller;
using report::testing::pad;
using report::testing::padLeft;

// Each test begins with the paper's account already built as a snapshot: 10 brought forward and 17
// movements, 15 on the first page and two on the second.
class AccountCard : public AccountsTest {
protected:
    const KindKey paper = kindOf(2, 15);

    void SetUp() override {
        AccountsTest::SetUp();
        {
            // The block lets go of the first machine's handle before start() opens the session on
            // the same data.
            auto d = machine(1);
            addType(*d, Register::Consumables, "00002", "วัสดุสำนักงาน");
            // The limits and the brought-forward quantity are kept per year under names ending in
            // the year. The figures for 66 are far from those for 65, so reading the wrong year
            // shows at once.
            addKind(*d, Register::Consumables, "00002", "0000015", "กระดาษ A4 80 แกรม",
                    {{"size", "A4"},
                     {"unit", "รีม"},
                     {"place", "ห้องพัสดุ"},
                     {"code", "P-15"},
                     {"n_high65", Decimal(50)},
                     {"n_low65", Decimal(5)},
                     {"konglear65", Decimal(10)},
                     {"n_high66", Decimal(900)},
                     {"konglear66", Decimal(700)}});
            // Stored out of date order: the receipt of 5 October comes last.
            for (int i = 0; i < 14; ++i)
                post(*d, 65, issued(paper, QDate(2021, 11, 1).addDays(i), Decimal(1), 2, 7, 200 + i));
            // Issues 30 when 16 are left. The balance is meant to go below zero, to -14.00, and to
            // be carried on from there.
            post(*d, 65, issued(paper, QDate(2022, 2, 1), Decimal(30)));
            post(*d, 65, received(paper, QDate(2022, 3, 1), Decimal("12.5"), Decimal(0), 9, 4));
            post(*d, 65, received(paper, QDate(2021, 10, 5), Decimal(20), Decimal("115.5"), 3, 1));
        }
        start();
        // The account is built for the type and kind the browser stands on, so both are entered
        // first. If an ASSERT fails here, the test body is not run.
        catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(2));
        ASSERT_FALSE(b.kindNumberLeft(15));
        ASSERT_TRUE(catalogue::buildCatalogueAccount(b).built);
    }

    // The columns are 18, 50, 19, four of 14 and two of 12 characters. The four are price,
    // received, issued and balance, so the balance starts at index 129, where the tests cut it
    // out. An issue leaves the price blank and puts a dash under received.
    static QString issueLine(const QString& date, const QString& qty, const QString& balance,
                             int requisition) {
        return pad(date, 18) + pad("จ่ายให้นายสมชาย ใจดี", 50) + pad("จ.7/2565", 19) + QString(14, u' ') +
               "   -          " + padLeft(qty, 14) + padLeft(balance, 14) + QString(12, u' ') +
               pad(QStringLiteral("%1/1").arg(requisition), 12);
    }
};

TEST_F(AccountCard, LinesOfBothPagesAsWorkedOutByHand) {
    catalogue::composeAccountPage(1, catalogue::allAccountsChoices());
    // The 61 blanks span the reference, price, received and issued columns (19 + 3 x 14), which
    // puts the 10.00 in the balance column.
    const QString forward1 = QString(18, u' ') + "          ยอดยกมา                                 " +
                             QString(61, u' ') + "         10.00" + QString(24, u' ');
    EXPECT_EQ(line(0), pad(forward1, 250));
    // The first movement by date, though stored last: 10.00 + 20.00 = 30.00. On a receipt the dash
    // stands in the issued column.
    EXPECT_EQ(line(1), pad(pad("5 ตุลาคม 2564", 18) + pad("รับจากร้านสมใจ", 50) + pad("ร.12/2564", 19) +
                               "        115.50" + "         20.00" + "  -           " + "         30.00" +
                               QString(12, u' ') + pad("3/1", 12),
                           250));
    EXPECT_EQ(line(2), pad(issueLine("1 พฤศจิกายน 2564", "1.00", "29.00", 200), 250));
    EXPECT_EQ(line(15), pad(issueLine("14 พฤศจิกายน 2564", "1.00", "16.00", 213), 250));
    EXPECT_EQ(s->dta(19), db::Value(QStringLiteral("2/15/1 (1/2565)")));

    catalogue::composeAccountPage(2, catalogue::allAccountsChoices());
    EXPECT_EQ(line(0).mid(129, 14), "         16.00"); // the balance of line 15 of page 1
    // 16.00 - 30.00 = -14.00: the balance runs on from page 1 and does not start again from the 10
    // brought forward.
    EXPECT_EQ(line(1), pad(issueLine("1 กุมภาพันธ์ 2565", "30.00", "-14.00", 101), 250));
    // This receipt was stored with a price of 0, which prints as blanks and not as 0.00. The
    // balance is -14.00 + 12.50 = -1.50.
    EXPECT_EQ(line(2), pad(pad("1 มีนาคม 2565", 18) + pad("รับจากร้านสมใจ", 50) + pad("ร.12/2564", 19) +
                               QString(14, u' ') + "         12.50" + "  -           " + "         -1.50" +
                               QString(12, u' ') + pad("9/4", 12),
                           250));
    EXPECT_TRUE(line(3).trimmed().isEmpty());
    EXPECT_EQ(s->dta(19), db::Value(QStringLiteral("2/15/2 (2/2565)")));
    EXPECT_EQ(s->dta(7), db::Value(Decimal(50)));
    EXPECT_EQ(s->dta(8), db::Value(Decimal(5)));
    EXPECT_EQ(s->dta(16), db::Value(QStringLiteral("วัสดุสำนักงาน")));

    // A page beyond the account: the brought-forward quantity alone.
    catalogue::composeAccountPage(3, catalogue::allAccountsChoices());
    EXPECT_EQ(line(0).mid(129, 14), "         10.00");
    EXPECT_TRUE(line(1).trimmed().isEmpty());
}

TEST_F(AccountCard, ViewShowsTheYearsHeaderAndKeepsBalancesWhenAQuantityIsOvertyped) {
    catalogue::AccountView v;
    EXPECT_EQ(v.header().typeNumber, 2);
    EXPECT_EQ(v.header().kindNumber, 15);
    EXPECT_EQ(v.header().highest, Decimal(50));
    EXPECT_EQ(v.header().broughtForward, Decimal(10));
    EXPECT_EQ(v.title(), "[ ปีงบประมาณ 65 ] พิมพ์ บัญชีวัสดุสิ้นเปลือง [ข้อมูลสำเนาเพื่อแสดงและพิมพ์ แก้ไขจะไม่บันทึกจัดเก็บ]");

    db::Cursor& rows = v.rows();
    QStringList places;
    for (bool ok = rows.top(); ok; ok = rows.next())
        places << QStringLiteral("%1/%2")
                      .arg(rows.number("n_page").toInt64())
                      .arg(rows.number("n_line").toInt64());
    // The rows are the movements alone; the brought-forward line is added when a page is composed.
    // Line numbers start again after 15, which the slice around the page break shows.
    EXPECT_EQ(places.size(), 17);
    EXPECT_EQ(places.mid(13, 4), (QStringList{"1/14", "1/15", "2/1", "2/2"}));
    v.activated(); // past the end: back on the first row
    EXPECT_EQ(rows.date("day1"), QDate(2021, 10, 5));
    EXPECT_EQ(v.dateTip(), "อ 5 ตุลาคม 2564");

    // The received quantity goes from 20 to 25, but the balance beside it stays 30.00: balances in
    // the snapshot are not worked out again after typing.
    ASSERT_TRUE(v.cellLeft("rub", Decimal(25)));
    EXPECT_FALSE(v.cellLeft("n_page", Decimal(9))); // not typed in
    rows.next();
    // A balance can be overtyped too and is printed as typed: -7.00 in place of 29.00.
    ASSERT_TRUE(v.cellLeft("ssum", Decimal(-7)));
    catalogue::composeAccountPage(1, catalogue::allAccountsChoices());
    EXPECT_EQ(line(1).mid(87, 56),
              QStringLiteral("        115.50") + "         25.00" + "  -           " + "         30.00");
    EXPECT_EQ(line(2).mid(129, 14), "         -7.00");
    // The stored account is not touched.
    db::Cursor stored(engine().table(data::typd12(), 65));
    // Of the stored movements only the receipt of 20 is above 19. Had the typed 25 reached the
    // table, it would pass this filter too, and the check on the quantity would catch it.
    stored.setFilter(catalogue::kindFilter(paper) && db::Filter::gt("rub", Decimal(19)));
    ASSERT_TRUE(stored.top());
    EXPECT_EQ(stored.number("rub"), Decimal(20));
}

TEST_F(AccountCard, PagePrintBoxesFollowThePage) {
    catalogue::AccountPagePrint p;
    EXPECT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.title(), "พิมพ์บัญชีวัสดุสิ้นเปลือง ปีงบประมาณ 65");
    // One character for each line box: a dash if it is disabled, otherwise 1 or 0 for the tick. A
    // disabled box shows the dash whatever its tick.
    auto ticked = [&] {
        QString s;
        for (const auto& b : p.lines())
            s += !b.enabled ? u'-' : b.ticked ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(ticked(), "111111111111111");
    p.setHeading(false);
    p.setBarcode(false);
    // Page 2 has two movements, so two boxes are enabled and thirteen are not.
    p.setPage(2);
    EXPECT_EQ(ticked(), "11-------------");
    EXPECT_TRUE(p.heading()); // ticked again by the change of page
    EXPECT_FALSE(p.barcode());
    p.setLine(5, true); // a line the page does not have stays clear
    p.setLine(2, false);
    // Boxes are numbered from 1: clearing box 2 leaves the first alone, and the attempt on box 5
    // has left no trace.
    EXPECT_EQ(p.choices().lines, "100000000000000");
    // 0 and -1 lie below the first page and 3 above the last; all of them lead to page 1. Going to
    // page 2 first makes sure that the 1 is a result of the typed number.
    for (int typed : {0, 3, -1}) {
        p.setPage(2);
        p.setPage(typed);
        EXPECT_EQ(p.page(), 1) << typed;
    }
    // The loop ended on page 1, so page 2 has to be chosen again before its boxes are checked.
    p.setPage(2);
    p.setAll(false);
    EXPECT_EQ(ticked(), "00-------------");
    EXPECT_EQ(p.choices().lines, QString(15, u'0'));
    EXPECT_EQ(p.choices().columns, "000000");
    EXPECT_FALSE(p.choices().heading);
    EXPECT_FALSE(p.choices().barcode);
    p.setAll(true);
    // Ticking all reaches no further than the lines the page has; the thirteen others stay 0,
    // while all six columns are ticked.
    EXPECT_EQ(p.choices().lines, "110000000000000");
    EXPECT_EQ(p.choices().columns, "111111");
}

TEST_F(AccountCard, PrintedCardReadsBack) {
    catalogue::AccountPagePrint p;
    p.headings().typeAffiliation("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาทดสอบ");
    p.setPage(2);
    ASSERT_TRUE(p.print(PrintTarget::Pdf, pdf("card2")));
    // The expected pieces are written without blanks, as in "2/15/2(2/2565)", so that spacing in
    // the PDF does not matter to the search.
    const QString text = flatText(pdf("card2"));
    for (const char* part :
         {"บัญชีวัสดุ", "2/15/2(2/2565)", "สำนักงานเขตพื้นที่การศึกษาประถมศึกษาทดสอบ", "กระดาษA480แกรม", "ยอดยกมา",
          "16.00", "1กุมภาพันธ์2565", "จ่ายให้นายสมชายใจดี", "-14.00", "12.50", "-1.50", "1000020000015"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // The account has two pages, but only the chosen one is printed.
    EXPECT_EQ(report::testing::pdfPages(pdf("card2")), 1);
    report::testing::keepForViewing(pdf("card2"), "acc/repd103");

    // Data only, without the heading and the barcode, and without the date column.
    p.setMode(catalogue::PrintMode::DataOnly);
    p.setHeading(false);
    p.setBarcode(false);
    // Columns are numbered from 1, and the first is the date.
    p.setColumn(1, false);
    ASSERT_TRUE(p.print(PrintTarget::Pdf, pdf("bare")));
    const QString bare = flatText(pdf("bare"));
    EXPECT_FALSE(bare.contains("บัญชีวัสดุ"));
    EXPECT_FALSE(bare.contains("1กุมภาพันธ์2565"));
    EXPECT_FALSE(bare.contains("1000020000015"));
    // Shows that the movements are still printed; on an empty page the three checks above would
    // pass as well.
    EXPECT_TRUE(bare.contains("-14.00"));
}

} // namespace
} // namespace mrv::test
