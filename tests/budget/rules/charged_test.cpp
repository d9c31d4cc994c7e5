// The receipts charged to a department or a project: which receipts are listed and how, read from
// the cases and never written, the figures split into used at start and used from receipts, the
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
    const ChargedTotals t = chargedTotals({2, std::nullopt, 0});
    ASSERT_EQ(t.receipts, 1);

    const std::vector<ChargedRow> rows = listedRows({2, std::nullopt, 0});
    ASSERT_EQ(rows.size(), 1u);
    const ChargedRow& c = rows.front();
    EXPECT_EQ(c.idno, id);
    EXPECT_EQ(c.typebj, QStringLiteral("จัดจ้าง"));
    EXPECT_EQ(c.typenewold, QStringLiteral("ซ่อม/จ้างเหมา"));
    EXPECT_EQ(c.bab, QStringLiteral("วิธีประกาศเชิ")); // the first 13 characters
    EXPECT_EQ(c.ngob, QStringLiteral("บริจาค/ช่วยเหลือ"));
    EXPECT_EQ(c.dayown, QStringLiteral("30 พฤศจิกายน 2564"));
    EXPECT_EQ(c.money, Decimal("1234.50")); // total7sum: prices include VAT
    EXPECT_EQ(c.daybj, QStringLiteral("2 พฤศจิกายน 2564"));
    EXPECT_EQ(c.book_lag, QStringLiteral("7/0153"));
    EXPECT_EQ(c.ranaddtel, QStringLiteral("ร้านสมใจพาณิชย์ / 12 ถนนมิตรภาพ /"));

    // The print line: columns of 6, 7, 16, 13, 16, 19, 20, 19, 30 and 120 characters, cut at 250.
    const QString line = receiptLine(c);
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
    const std::vector<ChargedRow> rows = listedRows({2, std::nullopt, 0});
    ASSERT_EQ(rows.size(), 1u);
    // The grid's column holds what the list's field of 120 characters holds.
    EXPECT_EQ(rows.front().ranaddtel, shopAddressPhone(r.ran, r.add1, r.tel1).left(120));
    const QString line = receiptLine(rows.front());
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

    ChargedTotals t = chargedTotals({2, std::nullopt, 0});
    EXPECT_EQ(listed({2, std::nullopt, 0}),
              (std::vector<std::pair<qint64, Decimal>>{
                  {1, Decimal("100.00")}, {5, Decimal("50.25")}, {6, Decimal("7.00")}}));
    EXPECT_EQ(t.receipts, 3);
    EXPECT_EQ(t.fromReceipts, Decimal("157.25"));
    // Department 2's live projects (the deleted one left out): allocated 17,340.00, used 4,610.50.
    EXPECT_EQ(t.allocated, Decimal("17340.00"));
    EXPECT_EQ(t.used, Decimal("4610.50"));
    EXPECT_EQ(t.remaining, Decimal("12729.50"));
    EXPECT_EQ(t.atStart, Decimal("4453.25"));

    t = chargedTotals(project(2, 2, 3));
    EXPECT_EQ(listed(project(2, 2, 3)), (std::vector<std::pair<qint64, Decimal>>{{5, Decimal("50.25")}}));
    EXPECT_EQ(t.allocated, Decimal("10040.00"));
    EXPECT_EQ(t.used, Decimal("2510.50"));
    EXPECT_EQ(t.atStart, Decimal("2460.25"));
}

TEST_F(Charged, AReceiptOfADeletedProjectStillCountsOnItsDepartment) {
    ReceiptDef r;
    r.project = 3; // ดนตรี, deleted after the posting
    r.amount = "5000.00";
    addReceipt(r);
    const ChargedTotals t = chargedTotals({2, std::nullopt, 0});
    EXPECT_EQ(t.receipts, 1);
    EXPECT_EQ(t.fromReceipts, Decimal("5000.00"));
    EXPECT_EQ(t.used, Decimal("4610.50")); // the deleted project's used amount no longer counts
    EXPECT_EQ(t.atStart, Decimal("-389.50"));
}

TEST_F(Charged, PagesFollowTheScopesReceiptsPastOthersCasesAndWriteNoList) {
    // Forty cases, every other one charged to department 3: page 2 of department 2 holds its 19th
    // and 20th receipts, cases 37 and 39, whatever lies between them.
    std::vector<ReceiptDef> cases(40);
    for (size_t i = 1; i < cases.size(); i += 2)
        cases[i].department = 3;
    cases[36].amount = "1.25";
    addReceipts(cases);
    const qint64 held = table(data::srupngob()).reccount();
    const ChargedScope department{2, std::nullopt, 0};
    EXPECT_EQ(chargedTotals(department).receipts, 20);
    ChargedPage page = chargedPage(department, 2);
    ASSERT_EQ(page.lines.size(), 3); // brought forward, then two receipts
    EXPECT_EQ(page.lines[0].mid(77, 20).trimmed(), QStringLiteral("1,800.00"));
    EXPECT_EQ(page.lines[1].left(6), QStringLiteral("    37"));
    EXPECT_EQ(page.lines[2].left(6), QStringLiteral("    39"));
    EXPECT_EQ(page.running, Decimal("1901.25"));
    EXPECT_TRUE(page.last);
    // A page past the list: the total brought forward is all of it, and no receipt follows.
    page = chargedPage(department, 3);
    EXPECT_EQ(page.lines.size(), 1);
    EXPECT_EQ(page.running, Decimal("1901.25"));
    EXPECT_TRUE(page.last);
    EXPECT_EQ(listed({3, std::nullopt, 0}).front().first, 2);
    EXPECT_EQ(table(data::srupngob()).reccount(), held);
}

TEST_F(Charged, PagesOfEighteenBringTheTotalForward) {
    std::vector<ReceiptDef> receipts(19);
    for (int i = 0; i < 19; ++i)
        receipts[size_t(i)].amount = i == 18 ? "1000.00" : "10.50";
    // A limited partnership with its full address: longer than the 104 characters the line keeps.
    receipts[1].ran = QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์");
    receipts[1].add1 =
        QStringLiteral("เลขที่ 123/45 หมู่ที่ 6 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น 40000");
    addReceipts(receipts);
    ChargedPrint p;
    p.scope = {2, std::nullopt, 0};
    p.departmentName = QStringLiteral("กลุ่มบริหารวิชาการ");
    p.date = QDate(2022, 5, 1);
    const int pages = pageCount(chargedTotals(p.scope).receipts, kReceiptsPerPage, 0);
    ASSERT_EQ(pages, 2);
    EXPECT_EQ(pageCount(18, kReceiptsPerPage, 0), 1);
    EXPECT_EQ(pageCount(0, kReceiptsPerPage, 0), 0);

    EXPECT_EQ(fillChargedPrint(p, 1).fromReceipts, Decimal("1189.00"));
    for (int l = 0; l < 18; ++l)
        EXPECT_EQ(line(l).left(6), QString::number(l + 1).rightJustified(6)) << l;
    EXPECT_TRUE(line(18).isEmpty());
    // Each line's shop, address and telephone whole beside the line, which keeps 104 characters.
    const QString shop =
        receipts[1].ran + QStringLiteral(" / ") + receipts[1].add1 + QStringLiteral(" / 043-123456");
    EXPECT_EQ(line(1).mid(146), shop.left(104));
    EXPECT_EQ(line(kWholeShopLines + 1), shop);
    EXPECT_EQ(line(kWholeShopLines), QStringLiteral("ร้านสมใจพาณิชย์ / 12 ถนนมิตรภาพ / 043-123456"));
    EXPECT_TRUE(line(kWholeShopLines + 18).isEmpty());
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

    fillChargedPrint(p, 2);
    EXPECT_EQ(line(0), QString(58, u' ') + QStringLiteral("     ยอดยกมา       ") +
                           QStringLiteral("189.00").rightJustified(20));
    EXPECT_TRUE(line(kWholeShopLines).isEmpty());
    EXPECT_FALSE(line(kWholeShopLines + 1).isEmpty());
    EXPECT_EQ(line(1).left(6), QStringLiteral("    19"));
    EXPECT_EQ(line(1).mid(77, 20).trimmed(), QStringLiteral("1,000.00"));
    EXPECT_TRUE(line(2).isEmpty());
    EXPECT_EQ(s->dta.text(16), QStringLiteral("รวม"));
    EXPECT_EQ(s->dta.text(15), QStringLiteral("1,189.00"));

    p.scope.project = 1;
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
    const ChargedScope department{2, std::nullopt, 0};
    const ChargedTotals t = chargedTotals(department);
    EXPECT_EQ(t.fromReceipts, expected);
    const int pages = pageCount(t.receipts, kReceiptsPerPage, 0);
    ASSERT_EQ(pages, 167);
    Decimal sum;
    for (int page = 1; page <= pages; ++page) {
        const ChargedPage c = chargedPage(department, page);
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

// A second look at a scope reads the cases as they stand: what another machine posted, what this
// machine changed since the first.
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
    ASSERT_EQ(chargedTotals(department).receipts, 2);
    const ChargedMark first = chargedMark();
    EXPECT_EQ(chargedMark(), first);

    other->append(QStringLiteral("master1"), kBudgetYear,
                  {{QStringLiteral("idno"), 3},
                   {QStringLiteral("trantabian"), true},
                   {QStringLiteral("chayngob"), 1},
                   {QStringLiteral("nongob"), 2},
                   {QStringLiteral("kidpasee"), 2},
                   {QStringLiteral("totalsum"), Decimal("30.00")}});
    EXPECT_NE(chargedMark(), first); // another machine's commit
    ChargedTotals t = chargedTotals(department);
    EXPECT_EQ(t.receipts, 3);
    EXPECT_EQ(t.fromReceipts, Decimal("230.00"));
    EXPECT_EQ(listed(department).back(), (std::pair<qint64, Decimal>{3, Decimal("30.00")}));

    const ChargedMark second = chargedMark();
    table(data::master1()).write(1, {{QStringLiteral("totalsum"), Decimal("150.00")}});
    EXPECT_NE(chargedMark(), second); // this machine's change
    t = chargedTotals(department);
    EXPECT_EQ(t.fromReceipts, Decimal("280.00"));
    EXPECT_EQ(listed(department).front(), (std::pair<qint64, Decimal>{1, Decimal("150.00")}));
    EXPECT_EQ(chargedTotals({3, std::nullopt, 0}).receipts, 0);
}

} // namespace
} // namespace mrv::test
