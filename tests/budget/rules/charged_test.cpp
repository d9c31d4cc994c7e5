// The receipts charged to a department or a project: which receipts are listed and how, the
// machine's list rebuilt in place, the figures split into used at start and used from receipts, the
// pages of rejad105 with their brought-forward lines, and a department's figures handed to fjad103.
#include "budget/charged.h"

#include "budget/paging.h"
#include "core/numtext.h"
#include "core/slots.h"
#include "core/thaitext.h"

#include "budget_fixture.h"

namespace mrv::test {
namespace {

using namespace budget;

class Charged : public BudgetTest {
protected:
    void SetUp() override {
        BudgetTest::SetUp();
        seed();
        start();
    }
    // boko record of a project.
    static ChargedScope project(qint64 department, qint64 order, qint64 recno) {
        return {department, order, recno};
    }
};

TEST_F(Charged, AReceiptRowHasEveryColumnAsWorkedByHand) {
    ReceiptDef r;
    r.typebj = QStringLiteral("จัดจ้าง");
    r.typenewold = QStringLiteral("ซ่อมครุภัณฑ์เก่า");
    r.bab = QStringLiteral("วิธีประกาศเชิญชวนทั่วไป");
    r.ngob = 3;
    r.kidpasee = 1;
    r.amount = "1234.50";
    r.bookno = QStringLiteral(" 7 ");
    r.lagti = QStringLiteral("0153");
    r.tel1 = QString();
    r.dayown = QDate(2021, 11, 30);
    r.daybj = QDate(2021, 11, 2);
    const qint64 id = addReceipt(r);
    const ChargedTotals t = rebuildCharged({2, std::nullopt, 0});
    ASSERT_EQ(t.receipts, 1);

    db::Cursor c(s->database()->table(data::srupngob()));
    ASSERT_TRUE(c.top());
    const auto text = [&](const char* f) { return c.text(QString::fromLatin1(f)).trimmed(); };
    EXPECT_EQ(c.number(QStringLiteral("idno")), Decimal(id));
    EXPECT_EQ(text("typebj"), QStringLiteral("จัดจ้าง"));
    EXPECT_EQ(text("typenewold"), QStringLiteral("ซ่อม/จ้างเหมา"));
    EXPECT_EQ(text("bab"), QStringLiteral("วิธีประกาศเชิ")); // the first 13 characters
    EXPECT_EQ(text("ngob"), QStringLiteral("บริจาค/ช่วยเหลือ"));
    EXPECT_EQ(text("dayown"), QStringLiteral("30 พฤศจิกายน 2564"));
    EXPECT_EQ(c.number(QStringLiteral("money")), Decimal("1234.50")); // total7sum: prices include VAT
    EXPECT_EQ(text("daybj"), QStringLiteral("2 พฤศจิกายน 2564"));
    EXPECT_EQ(text("book_lag"), QStringLiteral("7/0153"));
    EXPECT_EQ(text("ranaddtel"), QStringLiteral("ร้านสมใจพาณิชย์ / 12 ถนนมิตรภาพ /"));

    // The print line: columns of 6, 7, 16, 13, 16, 19, 20, 19, 30 and 120 characters, cut at 250.
    const QString line = receiptLine(listedRow(c));
    ASSERT_EQ(line.size(), 250);
    EXPECT_EQ(line.left(6), QStringLiteral("     1"));
    EXPECT_EQ(line.mid(6, 7).trimmed(), QStringLiteral("จัดจ้าง"));
    EXPECT_EQ(line.mid(13, 16).trimmed(), QStringLiteral("ซ่อม/จ้างเหมา"));
    EXPECT_EQ(line.mid(29, 13), QStringLiteral("วิธีประกาศเชิ"));
    EXPECT_EQ(line.mid(42, 16).trimmed(), QStringLiteral("บริจาค/ช่วยเหลือ"));
    EXPECT_EQ(line.mid(58, 19).trimmed(), QStringLiteral("30 พฤศจิกายน 2564"));
    EXPECT_EQ(line.mid(77, 20), QStringLiteral("1,234.50").rightJustified(20));
    EXPECT_EQ(line.mid(97, 19).trimmed(), QStringLiteral("2 พฤศจิกายน 2564"));
    EXPECT_EQ(line.mid(116, 30).trimmed(), QStringLiteral("7/0153"));
    EXPECT_EQ(line.mid(146).trimmed(), QStringLiteral("ร้านสมใจพาณิชย์ / 12 ถนนมิตรภาพ /"));
}

TEST_F(Charged, BookAndNumberAndShopTexts) {
    const struct {
        const char *book, *number, *expected;
    } books[] = {{"", "", ""}, {"", " 15 ", "15"}, {" 3 ", "", "3"}, {" 3", "15 ", "3/15"}};
    for (const auto& b : books)
        EXPECT_EQ(bookAndNumber(QString::fromUtf8(b.book), QString::fromUtf8(b.number)),
                  QString::fromUtf8(b.expected));
    EXPECT_EQ(shopAddressPhone(QStringLiteral(" ร้าน "), QString(), QString()), QStringLiteral("ร้าน /  / "));
    // A long shop text is cut at the end of the print line: 104 of its characters print.
    ReceiptDef r;
    r.add1 = QString(100, u'ก');
    addReceipt(r);
    ASSERT_EQ(rebuildCharged({2, std::nullopt, 0}).receipts, 1);
    db::Cursor c(s->database()->table(data::srupngob()));
    ASSERT_TRUE(c.top());
    const QString line = receiptLine(listedRow(c));
    EXPECT_EQ(line.size(), 250);
    EXPECT_EQ(line.mid(146), shopAddressPhone(r.ran, r.add1, r.tel1).left(104));
}

TEST_F(Charged, OnlyPostedReceiptsChargedToTheScopeAreListedInIdOrder) {
    ReceiptDef charged;
    ReceiptDef other = charged;
    other.chayngob = 2; // posted on other money
    ReceiptDef open = charged;
    open.posted = false; // not yet posted, or its posting withdrawn: it keeps its project
    ReceiptDef elsewhere = charged;
    elsewhere.department = 3;
    ReceiptDef secondProject = charged;
    secondProject.project = 2;
    secondProject.amount = "50.25";
    ReceiptDef vatInside = charged;
    vatInside.kidpasee = 1;
    vatInside.amount = "7.00";
    addReceipts({charged, other, open, elsewhere, secondProject, vatInside});

    ChargedTotals t = rebuildCharged({2, std::nullopt, 0});
    EXPECT_EQ(listed(), (std::vector<std::pair<qint64, Decimal>>{
                            {1, Decimal("100.00")}, {5, Decimal("50.25")}, {6, Decimal("7.00")}}));
    EXPECT_EQ(t.receipts, 3);
    EXPECT_EQ(t.fromReceipts, Decimal("157.25"));
    // Department 2's live projects (the deleted one left out): allocated 17,340.00, used 4,610.50.
    EXPECT_EQ(t.allocated, Decimal("17340.00"));
    EXPECT_EQ(t.used, Decimal("4610.50"));
    EXPECT_EQ(t.remaining, Decimal("12729.50"));
    EXPECT_EQ(t.atStart, Decimal("4453.25"));

    t = rebuildCharged(project(2, 2, 3));
    EXPECT_EQ(listed(), (std::vector<std::pair<qint64, Decimal>>{{5, Decimal("50.25")}}));
    EXPECT_EQ(t.allocated, Decimal("10040.00"));
    EXPECT_EQ(t.used, Decimal("2510.50"));
    EXPECT_EQ(t.atStart, Decimal("2460.25"));
}

TEST_F(Charged, AReceiptOfADeletedProjectStillCountsOnItsDepartment) {
    ReceiptDef r;
    r.project = 3; // ดนตรี, deleted after the posting
    r.amount = "5000.00";
    addReceipt(r);
    const ChargedTotals t = rebuildCharged({2, std::nullopt, 0});
    EXPECT_EQ(t.receipts, 1);
    EXPECT_EQ(t.fromReceipts, Decimal("5000.00"));
    EXPECT_EQ(t.used, Decimal("4610.50")); // the deleted project's used amount no longer counts
    EXPECT_EQ(t.atStart, Decimal("-389.50"));
}

TEST_F(Charged, TheListIsRebuiltInPlaceAndKeepsItsRows) {
    std::vector<ReceiptDef> many(40);
    ReceiptDef few;
    few.department = 3;
    addReceipts(many);
    addReceipts({few, few, few});
    EXPECT_EQ(rebuildCharged({2, std::nullopt, 0}).receipts, 40);
    db::Table& list = table(data::srupngob());
    EXPECT_EQ(list.reccount(), 40); // the installed table had no row: the first list appends
    EXPECT_EQ(rebuildCharged({3, std::nullopt, 0}).receipts, 3);
    EXPECT_EQ(list.reccount(), 40);
    EXPECT_EQ(listed(), (std::vector<std::pair<qint64, Decimal>>{
                            {41, Decimal("100.00")}, {42, Decimal("100.00")}, {43, Decimal("100.00")}}));
    for (qint64 r = 1; r <= 40; ++r)
        EXPECT_EQ(list.isDeleted(r), r > 3) << r;
    EXPECT_EQ(rebuildCharged({1, std::nullopt, 0}).receipts, 0);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(list.reccount(), 40);
}

TEST_F(Charged, PagesOfEighteenBringTheTotalForward) {
    std::vector<ReceiptDef> receipts(19);
    for (int i = 0; i < 19; ++i)
        receipts[size_t(i)].amount = i == 18 ? "1000.00" : "10.50";
    addReceipts(receipts);
    ChargedPrint p;
    p.departmentName = QStringLiteral("กลุ่มบริหารวิชาการ");
    p.totals = rebuildCharged({2, std::nullopt, 0});
    p.date = QDate(2022, 5, 1);
    const int pages = pageCount(p.totals.receipts, kReceiptsPerPage, 0);
    ASSERT_EQ(pages, 2);
    EXPECT_EQ(pageCount(18, kReceiptsPerPage, 0), 1);
    EXPECT_EQ(pageCount(0, kReceiptsPerPage, 0), 0);

    fillChargedPrint(p, 1, pages);
    for (int l = 0; l < 18; ++l)
        EXPECT_EQ(line(l).left(6), QString::number(l + 1).rightJustified(6)) << l;
    EXPECT_TRUE(line(18).isEmpty());
    EXPECT_EQ(s->dta.text(19), QStringLiteral("1/2"));
    EXPECT_EQ(s->dta.text(16), QStringLiteral("ยอดยกไป"));
    EXPECT_EQ(s->dta.text(15), QStringLiteral("189.00"));
    EXPECT_EQ(s->dta.text(21),
              QStringLiteral("สรุปใบเสร็จที่ใช้เงินจัดสรรของหน่วยงาน  กลุ่มบริหารวิชาการ    งาน/โครงการ  "
                             "รวมทุกงาน/โครงการ"));
    EXPECT_EQ(s->dta.text(22), QStringLiteral("งบจัดสรร  17,340.00  บาท  ใช้แล้วเริ่มต้น  3,421.50  บาท  "
                                              "ใช้แล้วจากใบเสร็จ  1,189.00  บาท  รวมใช้แล้ว  4,610.50  บาท  "
                                              "คงเหลือ  12,729.50  บาท"));
    EXPECT_EQ(s->dta.text(23), QStringLiteral("สรุป ณ วันที่ 1 เดือนพฤษภาคม พ.ศ. 2565"));

    fillChargedPrint(p, 2, pages);
    EXPECT_EQ(line(0), QString(58, u' ') + QStringLiteral("     ยอดยกมา       ") +
                           QStringLiteral("189.00").rightJustified(20));
    EXPECT_EQ(line(1).left(6), QStringLiteral("    19"));
    EXPECT_EQ(line(1).mid(77, 20).trimmed(), QStringLiteral("1,000.00"));
    EXPECT_TRUE(line(2).isEmpty());
    EXPECT_EQ(s->dta.text(16), QStringLiteral("รวม"));
    EXPECT_EQ(s->dta.text(15), QStringLiteral("1,189.00"));

    p.department = false;
    p.projectName = QStringLiteral(" ห้องสมุด ");
    EXPECT_TRUE(chargedHeading(p).endsWith(QStringLiteral("งาน/โครงการ  ห้องสมุด")));
}

TEST_F(Charged, ThreeThousandReceiptsPageTotalsAddUpToTheGrandTotal) {
    std::vector<std::string> amounts(3000);
    std::vector<ReceiptDef> receipts(amounts.size());
    Decimal expected;
    for (size_t i = 0; i < amounts.size(); ++i) {
        amounts[i] = std::to_string(100 + i % 97) + "." + std::to_string(10 + i % 89);
        receipts[i].amount = amounts[i].c_str();
        expected += Decimal(QString::fromStdString(amounts[i]));
    }
    addReceipts(receipts);
    ChargedPrint p;
    p.totals = rebuildCharged({2, std::nullopt, 0});
    EXPECT_EQ(p.totals.fromReceipts, expected);
    const int pages = pageCount(p.totals.receipts, kReceiptsPerPage, 0);
    ASSERT_EQ(pages, 167);
    Decimal sum;
    for (int page = 1; page <= pages; ++page) {
        const ChargedPage c = chargedPage(page);
        if (page > 1) {
            EXPECT_EQ(Decimal(c.lines[0].mid(77, 20).trimmed().remove(u',')), sum) << page;
        }
        for (int l = page > 1 ? 1 : 0; l < c.lines.size(); ++l)
            sum += Decimal(c.lines[l].mid(77, 20).trimmed().remove(u','));
        // The running total of each page is the one brought forward plus its own receipts.
        EXPECT_EQ(c.running, sum) << page;
        EXPECT_EQ(c.last, page == pages) << page;
    }
    EXPECT_EQ(sum, expected);
}

TEST_F(Charged, ADepartmentsFiguresGoToTheAllocationPrintAsItsSlotsSay) {
    // The stored department sums are stale: what goes is the sum of the live projects.
    handDepartmentFigures(2, QStringLiteral("กลุ่มบริหารวิชาการ"), departmentAmounts(2));
    EXPECT_EQ(s->dta.number(slot::kSummaryMode), Decimal(3));
    EXPECT_EQ(s->dta.text(21), QStringLiteral("   2"));
    EXPECT_EQ(s->dta.text(22), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(s->dta.number(23), Decimal("17340.00"));
    EXPECT_EQ(s->dta.number(24), Decimal("4610.50"));
    EXPECT_EQ(s->dta.number(25), Decimal("12729.50"));
    EXPECT_EQ(s->dta.text(26), str(Decimal("15000.00"), 20, 2) + str(Decimal("4000.50"), 20, 2) +
                                   str(Decimal("10999.50"), 20, 2));
    EXPECT_EQ(s->dta.text(29), str(Decimal(40), 20, 2) + str(Decimal(10), 20, 2) + str(Decimal(30), 20, 2));
    for (int slot : {35, 36})
        EXPECT_EQ(s->dta.text(slot), str(Decimal(0), 20, 2).repeated(3)) << slot; // sources 9 and 10
}

// A list computed again while nothing it is made of changed is the list as it stands; anything that
// changed since (a receipt another machine posts, one this machine changes, the list itself, the
// scope) makes it anew.
class ChargedAgain : public BudgetTest {
protected:
    void SetUp() override {
        BudgetTest::SetUp();
        seed();
        addMachine(in, 2);
        other = std::make_unique<OtherMachine>(in, 2);
        start();
    }
    void TearDown() override {
        other.reset();
        BudgetTest::TearDown();
    }
    std::unique_ptr<OtherMachine> other;
};

TEST_F(ChargedAgain, ASecondLookShowsWhatChangedSinceTheFirst) {
    ReceiptDef r;
    addReceipts({r, r});
    const ChargedScope department{2, std::nullopt, 0};
    ASSERT_EQ(rebuildCharged(department).receipts, 2);
    EXPECT_EQ(rebuildCharged(department).fromReceipts, Decimal("200.00"));

    other->append(QStringLiteral("master1"), kBudgetYear,
                  {{QStringLiteral("idno"), 3},
                   {QStringLiteral("trantabian"), true},
                   {QStringLiteral("chayngob"), 1},
                   {QStringLiteral("nongob"), 2},
                   {QStringLiteral("kidpasee"), 2},
                   {QStringLiteral("totalsum"), Decimal("30.00")}});
    ChargedTotals t = rebuildCharged(department);
    EXPECT_EQ(t.receipts, 3);
    EXPECT_EQ(t.fromReceipts, Decimal("230.00"));
    EXPECT_EQ(listed().back(), (std::pair<qint64, Decimal>{3, Decimal("30.00")}));

    table(data::master1()).write(1, {{QStringLiteral("totalsum"), Decimal("150.00")}});
    t = rebuildCharged(department);
    EXPECT_EQ(t.fromReceipts, Decimal("280.00"));
    EXPECT_EQ(listed().front(), (std::pair<qint64, Decimal>{1, Decimal("150.00")}));

    table(data::srupngob()).write(2, {{QStringLiteral("money"), Decimal("1.00")}}, true);
    t = rebuildCharged(department);
    EXPECT_EQ(t.receipts, 3);
    EXPECT_EQ(listed(), (std::vector<std::pair<qint64, Decimal>>{
                            {1, Decimal("150.00")}, {2, Decimal("100.00")}, {3, Decimal("30.00")}}));

    EXPECT_EQ(rebuildCharged({3, std::nullopt, 0}).receipts, 0);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(rebuildCharged(department).receipts, 3);
    EXPECT_EQ(listed().size(), 3u);

    // A list made in a transaction that rolls back is gone with it: the department's stands again.
    {
        auto tx = session().database()->transaction();
        EXPECT_EQ(rebuildCharged({3, std::nullopt, 0}).receipts, 0);
        tx.rollback();
    }
    ASSERT_EQ(listed().size(), 3u);
    EXPECT_EQ(rebuildCharged({3, std::nullopt, 0}).receipts, 0);
    EXPECT_TRUE(listed().empty());
}

} // namespace
} // namespace mrv::test
