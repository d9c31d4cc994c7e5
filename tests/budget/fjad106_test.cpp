// The budget summary as the user sees it: which pages may be reached from which, the pointed
// project's and department's figures, the receipts of a department listed and printed, a
// department's figures handed to the allocation print, and the summary of every project printed.
#include "budget/forms/fjad106.h"

#include "settings/forms/amountpanel.h"
#include "settings/forms/fjad103.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "budgetforms_fixture.h"

namespace mrv::test {
namespace {

using budget::ui::fjad106;

class SummaryForm : public BudgetFormsTest {
protected:
    void SetUp() override {
        BudgetFormsTest::SetUp();
        seed();
        start();
    }
    static void point(fjad106* f, fjad106::Page p, int row) {
        MasterGrid* g = f->grid(p);
        g->setFocus(Qt::OtherFocusReason);
        g->setCurrentCell(row, 1);
        QApplication::processEvents();
    }
};

TEST_F(SummaryForm, PagesLeadThroughTheFirstAndShowThePointedFigures) {
    auto f = showForm<fjad106>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 65 ] สรุปเงินงบประมาณ งาน/โครงการ"));
    EXPECT_EQ(f->previewButton()->text(), QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F8"));
    PageFrame* pages = f->pages();
    EXPECT_EQ(pages->currentPage(), fjad106::All);
    EXPECT_EQ(f->grid(fjad106::All)->rowCount(), 4); // the deleted project is left out
    EXPECT_EQ(f->pageCountBox(fjad106::All)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->dateBox(fjad106::All)->date(), QDate(2022, 5, 1));
    point(f.get(), fjad106::All, 2);
    EXPECT_EQ(f->shown(fjad106::All, 2)->text(), QStringLiteral("คอมพิวเตอร์"));
    EXPECT_EQ(f->figures(fjad106::All)->total(settings::alloc::AmountPanel::Remaining)->text(),
              QStringLiteral("7,529.50"));

    QTest::keyClick(f.get(), Qt::Key_F3);
    EXPECT_EQ(pages->currentPage(), fjad106::Department);
    EXPECT_FALSE(pages->isPageEnabled(fjad106::Project));
    EXPECT_FALSE(pages->isPageEnabled(fjad106::ProjectReceipts));
    QTest::keyClick(f.get(), Qt::Key_F5); // disabled: nothing happens
    EXPECT_EQ(pages->currentPage(), fjad106::Department);
    point(f.get(), fjad106::Department, 1);
    // Department 2 summed over its live projects.
    EXPECT_EQ(f->figures(fjad106::Department)->total(settings::alloc::AmountPanel::Allocated)->text(),
              QStringLiteral("17,340.00"));
    EXPECT_EQ(f->printButton()->text(), QStringLiteral("ฟอร์มพิมพ์ F9"));
    EXPECT_FALSE(f->previewButton()->isVisible());

    // F9: the allocation print gets the department's figures as shown.
    bool opened = false;
    whenModal<settings::fjad103>([&](settings::fjad103* p) {
        opened = true;
        EXPECT_EQ(p->mode(), 3);
        EXPECT_EQ(p->departmentShown()->text(), QStringLiteral("กลุ่มบริหารวิชาการ"));
        EXPECT_EQ(p->projectShown()->text(), QStringLiteral("รวมทุกงาน/โครงการ"));
        p->reject();
    });
    QTest::keyClick(f.get(), Qt::Key_F9);
    EXPECT_TRUE(opened);
    EXPECT_EQ(s->dta.number(24), Decimal("4610.50"));
    EXPECT_TRUE(f->isVisible());

    QTest::keyClick(f.get(), Qt::Key_F2);
    QTest::keyClick(f.get(), Qt::Key_F5);
    EXPECT_EQ(pages->currentPage(), fjad106::Project);
    EXPECT_FALSE(pages->isPageEnabled(fjad106::Department));
    EXPECT_TRUE(pages->isPageEnabled(fjad106::ProjectReceipts));
    QTest::keyClick(f.get(), Qt::Key_F6);
    EXPECT_EQ(pages->currentPage(), fjad106::ProjectReceipts);
    EXPECT_EQ(f->previewButton()->text(), QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"));
    QTest::keyClick(f.get(), Qt::Key_F2);
    EXPECT_EQ(f->previewButton()->text(), QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F8"));
}

TEST_F(SummaryForm, TheReceiptsOfADepartmentAreListedAndPrinted) {
    std::vector<ReceiptDef> receipts(19);
    receipts[3].chayngob = 2; // other money: not listed
    receipts[7].department = 3;
    receipts[7].amount = "820.00";
    receipts[7].ran = QStringLiteral("หจก.ขอนแก่นวัสดุ");
    addReceipts(receipts);
    auto f = showForm<fjad106>();
    QTest::keyClick(f.get(), Qt::Key_F4);
    ASSERT_EQ(f->pages()->currentPage(), fjad106::DepartmentReceipts);
    point(f.get(), fjad106::DepartmentReceipts, 1); // department 2
    EXPECT_EQ(f->receipts(fjad106::DepartmentReceipts)->rowCount(), 17);
    EXPECT_EQ(f->total(fjad106::DepartmentReceipts, fjad106::FromReceipts)->text(),
              QStringLiteral("1,700.00"));
    EXPECT_EQ(f->total(fjad106::DepartmentReceipts, fjad106::AtStart)->text(), QStringLiteral("2,910.50"));
    EXPECT_EQ(f->pageCountBox(fjad106::DepartmentReceipts)->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->previewButton()->isEnabled());
    EXPECT_EQ(f->previewButton()->text(), QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"));
    // Seventeen receipts with their carry line take one sheet: on rows that hold a shop's whole
    // address on two lines, two pages, the second under the heads again, labelled by the pages that print.
    const QString full = pdfPath(QStringLiteral("rejad105_full"));
    ASSERT_TRUE(f->printPage(PrintTarget::Pdf, full));
    EXPECT_EQ(report::testing::pdfPages(full), 2);
    EXPECT_TRUE(printed(full).contains(QStringLiteral("รวม 1,700.00")));
    EXPECT_TRUE(printed(full).contains(QStringLiteral("หน้า 2/2")));
    EXPECT_EQ(printed(full).count(QStringLiteral("เล่มที่/เลขที่")), 2);

    point(f.get(), fjad106::DepartmentReceipts, 0); // department 1: none
    EXPECT_EQ(f->receipts(fjad106::DepartmentReceipts)->rowCount(), 0);
    EXPECT_EQ(f->pageCountBox(fjad106::DepartmentReceipts)->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->pageSpinner(fjad106::DepartmentReceipts)->isEnabled());
    EXPECT_FALSE(f->printButton()->isEnabled());
    EXPECT_FALSE(f->printPage(PrintTarget::Pdf, pdfPath(QStringLiteral("none"))));

    point(f.get(), fjad106::DepartmentReceipts, 2); // department 3
    ASSERT_EQ(f->receipts(fjad106::DepartmentReceipts)->rowCount(), 1);
    f->dateBox(fjad106::DepartmentReceipts)->setDate(QDate(2022, 6, 30));
    const QString pdf = pdfPath(QStringLiteral("rejad105"));
    ASSERT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
    const QString text = printed(pdf);
    for (const char* piece :
         {"สรุปใบเสร็จที่ใช้เงินจัดสรรของหน่วยงาน กลุ่มบริหารทั่วไป งาน/โครงการ รวมทุกงาน/โครงการ", "820.00",
          "หจก.ขอนแก่นวัสดุ / 12 ถนนมิตรภาพ / 043-123456", "16 มกราคม 2565", "สรุป ณ วันที่ 30 เดือนมิถุนายน พ.ศ. 2565",
          "รวม", "หน้า 1/1", "ใช้แล้วเริ่มต้น -820.00 บาท"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
}

// Every sheet of 18 receipts runs onto a second page: a sheet printed alone is labelled by the pages
// of the sheets before it, and counts every sheet's pages.
TEST_F(SummaryForm, ASheetOfReceiptsIsLabelledByThePagesThatPrint) {
    addReceipts(std::vector<ReceiptDef>(37)); // sheets of 18, 18 and 1
    auto f = showForm<fjad106>();
    QTest::keyClick(f.get(), Qt::Key_F4);
    point(f.get(), fjad106::DepartmentReceipts, 1); // department 2
    ASSERT_EQ(f->pageCountBox(fjad106::DepartmentReceipts)->text(), QStringLiteral("3"));
    const struct {
        int sheet;
        int pages;
        const char* first;
        const char* last;
    } sheets[] = {{1, 2, "หน้า 1/5", "หน้า 2/5"}, {2, 2, "หน้า 3/5", "หน้า 4/5"}, {3, 1, "หน้า 5/5", "หน้า 5/5"}};
    for (const auto& c : sheets) {
        SCOPED_TRACE(c.sheet);
        f->pageSpinner(fjad106::DepartmentReceipts)->setValue(c.sheet);
        const QString pdf = pdfPath(QStringLiteral("rejad105_%1").arg(c.sheet));
        ASSERT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
        EXPECT_EQ(report::testing::pdfPages(pdf), c.pages);
        const QString text = printed(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.first))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.last)));
        EXPECT_FALSE(text.contains(QStringLiteral("/3"))) << "a label counting sheets";
    }
}

// A sheet printed after its list was counted reads on from where the count found it begins, while
// that list stays as it was: back on a department counted before another, its own sheets; a receipt
// of the first sheet withdrawn moves where the second begins and what it brings forward.
TEST_F(SummaryForm, ASheetAfterTheCountBeginsWhereItsListNowPutsIt) {
    std::vector<ReceiptDef> receipts(43); // department 2: sheets of 18 and 5; department 3: 18 and 2
    receipts[0].amount = "500.00";
    for (size_t i = 23; i < receipts.size(); ++i)
        receipts[i].department = 3;
    const qint64 first = addReceipts(receipts) - 42;
    auto f = showForm<fjad106>();
    QTest::keyClick(f.get(), Qt::Key_F4);
    int prints = 0;
    const auto secondSheet = [&](int row) {
        point(f.get(), fjad106::DepartmentReceipts, row);
        f->pageSpinner(fjad106::DepartmentReceipts)->setValue(2);
        const QString pdf = pdfPath(QStringLiteral("rejad105_%1").arg(++prints));
        EXPECT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
        return printed(pdf);
    };
    const struct {
        int row; // department 2, 3, 2 again
        const char* broughtForward;
        const char* fromReceipts;
    } sheets[] = {{1, "ยอดยกมา 2,200.00", "ใช้แล้วจากใบเสร็จ 2,700.00 บาท"},
                  {2, "ยอดยกมา 1,800.00", "ใช้แล้วจากใบเสร็จ 2,000.00 บาท"},
                  {1, "ยอดยกมา 2,200.00", "ใช้แล้วจากใบเสร็จ 2,700.00 บาท"}};
    for (const auto& c : sheets) {
        const QString text = secondSheet(c.row);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.broughtForward))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.fromReceipts))) << text.toStdString();
    }

    table(data::master1()).write(first, {{QStringLiteral("trantabian"), false}});
    const QString after = secondSheet(1);
    EXPECT_TRUE(after.contains(QStringLiteral("ยอดยกมา 1,800.00"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("ใช้แล้วจากใบเสร็จ 2,200.00 บาท"))) << after.toStdString();
}

TEST_F(SummaryForm, TheSummaryOfEveryProjectPrintsThePageChosen) {
    auto f = showForm<fjad106>();
    f->dateBox(fjad106::All)->setDate(QDate(2022, 5, 2));
    const QString pdf = pdfPath(QStringLiteral("rejad104"));
    ASSERT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
    const QString text = printed(pdf);
    for (const char* piece :
         {"สรุปเงินงบประมาณ งาน/โครงการ", "โรงเรียนบ้านหนองบัว", "ปีงบประมาณ 2565", "2 พฤษภาคม 2565", "คอมพิวเตอร์",
          "อาคารสถานที่", "รวม", "19,140.00", "4,810.50", "14,329.50", "หน้า 1/1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
    EXPECT_FALSE(text.contains(QStringLiteral("ดนตรี")));
}

// Every project's summary printed sheet by sheet: a sheet printed after the count carries the
// projects' totals as they stand, and an allocation changed since shows on the next print.
TEST_F(SummaryForm, ASheetOfEveryProjectAfterTheCountShowsTheProjectsAsTheyStand) {
    db::Table& boko = table(data::boko());
    for (int i = 0; i < 30; ++i) // with the year's four live projects: sheets of 30 and 4
        boko.append({{QStringLiteral("del"), QStringLiteral(" ")},
                     {QStringLiteral("idno"), 3},
                     {QStringLiteral("order"), 2 + i},
                     {QStringLiteral("part"), QStringLiteral("กลุ่มบริหารทั่วไป")},
                     {QStringLiteral("krongkan"), QStringLiteral("งานที่ %1").arg(i + 1)},
                     {QStringLiteral("jadsan1"), Decimal(100)}});
    auto f = showForm<fjad106>();
    ASSERT_EQ(f->pageCountBox(fjad106::All)->text(), QStringLiteral("2"));
    int prints = 0;
    const auto sheet = [&](int n) {
        f->pageSpinner(fjad106::All)->setValue(n);
        const QString pdf = pdfPath(QStringLiteral("rejad104_%1").arg(++prints));
        EXPECT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
        return printed(pdf);
    };
    sheet(1); // the sheets counted
    const QString before = sheet(2);
    for (const char* piece : {"ยอดยกมา", "22,140.00", "4,810.50", "17,329.50"})
        EXPECT_TRUE(before.contains(QString::fromUtf8(piece))) << piece << "\n" << before.toStdString();

    boko.write(1, {{QStringLiteral("jadsan1"), Decimal(1500)}}); // งบกลาง: 500.00 more
    const QString after = sheet(2);
    for (const char* piece : {"22,640.00", "17,829.50"})
        EXPECT_TRUE(after.contains(QString::fromUtf8(piece))) << piece << "\n" << after.toStdString();
}

// Another machine posts while the receipts page is open: the page's figures and grid follow, and a
// print shows the list as it stands then.
class SummaryFormBesideAnother : public SummaryForm {
protected:
    void SetUp() override {
        BudgetFormsTest::SetUp();
        seed();
        addMachine(in, 2);
        other = std::make_unique<OtherMachine>(in, 2);
        start();
    }
    void TearDown() override {
        other.reset();
        SummaryForm::TearDown();
    }
    void post(qint64 idno, const char* amount) {
        other->append(QStringLiteral("master1"), kBudgetYear,
                      {{QStringLiteral("idno"), idno},
                       {QStringLiteral("trantabian"), true},
                       {QStringLiteral("chayngob"), 1},
                       {QStringLiteral("nongob"), 2},
                       {QStringLiteral("kidpasee"), 2},
                       {QStringLiteral("totalsum"), Decimal(QString::fromLatin1(amount))}});
    }
    std::unique_ptr<OtherMachine> other;
};

TEST_F(SummaryFormBesideAnother, ThePageFollowsAPostingOnAnotherMachine) {
    addReceipts(std::vector<ReceiptDef>(2));
    auto f = showForm<fjad106>();
    QTest::keyClick(f.get(), Qt::Key_F4);
    point(f.get(), fjad106::DepartmentReceipts, 1); // department 2
    MasterGrid* list = f->receipts(fjad106::DepartmentReceipts);
    ASSERT_EQ(list->rowCount(), 2);

    post(3, "30.00");
    f->refreshIfMoved();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->cellText(2, 0), QStringLiteral("3"));
    EXPECT_EQ(list->cellText(2, 6), QStringLiteral("30.00"));
    EXPECT_EQ(f->total(fjad106::DepartmentReceipts, fjad106::FromReceipts)->text(), QStringLiteral("230.00"));

    // Posted just before the print: the print and the page both show it.
    post(4, "45.00");
    const QString pdf = pdfPath(QStringLiteral("rejad105_moved"));
    ASSERT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_EQ(f->total(fjad106::DepartmentReceipts, fjad106::FromReceipts)->text(), QStringLiteral("275.00"));
    const QString text = printed(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("รวม 275.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ใช้แล้วจากใบเสร็จ 275.00 บาท"))) << text.toStdString();
}

// The pages of the sheets are counted once and kept while the list stays as it is: receipts posted
// on another machine, or withdrawn on this one, take the last sheet onto a second page or back, and
// the next print of the first sheet counts the sheets afresh.
TEST_F(SummaryFormBesideAnother, TheSheetsAreCountedAfreshWhenTheListChanges) {
    addReceipts(std::vector<ReceiptDef>(23)); // sheets of 18 (two pages) and 5 (one page)
    auto f = showForm<fjad106>();
    QTest::keyClick(f.get(), Qt::Key_F4);
    point(f.get(), fjad106::DepartmentReceipts, 1); // department 2
    int prints = 0;
    const auto firstSheet = [&] {
        f->pageSpinner(fjad106::DepartmentReceipts)->setValue(1);
        const QString pdf = pdfPath(QStringLiteral("rejad105_%1").arg(++prints));
        EXPECT_TRUE(f->printPage(PrintTarget::Pdf, pdf));
        EXPECT_EQ(f->pageCountBox(fjad106::DepartmentReceipts)->text(), QStringLiteral("2"));
        return printed(pdf);
    };
    const QString before = firstSheet();
    EXPECT_TRUE(before.contains(QStringLiteral("หน้า 2/3"))) << before.toStdString();

    const ReceiptDef r;
    std::vector<qint64> posted;
    for (qint64 id = 24; id <= 35; ++id)
        posted.push_back(other->append(QStringLiteral("master1"), kBudgetYear,
                                       {{QStringLiteral("idno"), id},
                                        {QStringLiteral("trantabian"), true},
                                        {QStringLiteral("chayngob"), 1},
                                        {QStringLiteral("nongob"), 2},
                                        {QStringLiteral("orderngob"), 1},
                                        {QStringLiteral("kidpasee"), 2},
                                        {QStringLiteral("totalsum"), Decimal(QString::fromLatin1(r.amount))},
                                        {QStringLiteral("ran"), r.ran},
                                        {QStringLiteral("add1"), r.add1},
                                        {QStringLiteral("tel1"), r.tel1}}));
    const QString more = firstSheet(); // sheets of 18 and 17, two pages each
    EXPECT_TRUE(more.contains(QStringLiteral("หน้า 2/4"))) << more.toStdString();

    for (qint64 recno : posted)
        table(data::master1()).write(recno, {{QStringLiteral("trantabian"), false}});
    const QString withdrawn = firstSheet();
    EXPECT_TRUE(withdrawn.contains(QStringLiteral("หน้า 2/3"))) << withdrawn.toStdString();
}

} // namespace
} // namespace mrv::test
