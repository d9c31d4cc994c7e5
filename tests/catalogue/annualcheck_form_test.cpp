// The year-end forms on screen: the balances at 30 September, the discrepancy list with its cells
// written as each is left and its print form, the high/low report with its summary date, and the
// paper advice of their paper buttons.
#include "catalogue/accountrule.h"
#include "catalogue/forms/fchk101.h"
#include "catalogue/forms/fchk102.h"
#include "catalogue/forms/fchk103.h"
#include "catalogue/forms/frehilo.h"
#include "catalogue/forms/printmodes.h"
#include "core/thaitext.h"
#include "data/chk101.h"
#include "ui/datebox.h"
#include "ui/zkclass.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "accountforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::fchk101;
using catalogue::fchk102;
using catalogue::fchk103;
using catalogue::frehilo;
using report::testing::pad;
using report::testing::padLeft;

class AnnualCheckForms : public AccountFormsTest {
protected:
    db::Value listed(qint64 recno, const QString& field) {
        return stored(engine(), data::chk101(), recno, field);
    }
};

TEST_F(AnnualCheckForms, YearEndBalancesPrintInTheChosenModeWhileTheFormHides) {
    auto f = open<fchk101>();
    EXPECT_TRUE(fitsSmallScreen(f.get()));
    keepPicture(f.get(), "fchk101");
    PrintRecorder printed(f.get());
    QTest::keyClick(f.get(), Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(f->printButton(), Qt::Key_F8);
    ASSERT_EQ(printed.jobs.size(), 1u); // three kinds: one page, no question
    const PrintedJob& page = printed.jobs[0];
    EXPECT_EQ(page.layout, "rechk101");
    EXPECT_FALSE(page.formVisible);
    EXPECT_EQ(page.dta[0], db::Value(1));
    EXPECT_EQ(page.dta[1], db::Value("2565"));
    EXPECT_EQ(page.line(1), pad("2/15/2", 20) + pad("วัสดุสำนักงาน", 50) + pad("กระดาษ A4 80 แกรม", 50) +
                                padLeft("-1.50", 12) + "รีม");
    EXPECT_EQ(page.line(3).left(20), pad("2/17/0", 20));
    EXPECT_TRUE(f->isVisible());
    // The live movements were numbered in the order they are stored: the receipt stored last ends it.
    EXPECT_EQ(movementValue(17, "ssum"), db::Value(Decimal("-1.5")));
    EXPECT_EQ(messages().size(), 0u);
}

TEST_F(AnnualCheckForms, PaperButtonsAdviseUprightPaperAndNoOpensThePrinterManual) {
    QDir(in.program).mkpath(QStringLiteral("manuals"));
    QFile manual(in.program + QStringLiteral("/manuals/Printer.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    const std::vector<std::function<std::unique_ptr<Form>()>> forms = {
        [this] { return std::unique_ptr<Form>(open<fchk101>()); },
        [this] { return std::unique_ptr<Form>(open<frehilo>()); },
        [this] { return std::unique_ptr<Form>(open<fchk103>()); },
    };
    for (size_t i = 0; i < forms.size(); ++i) {
        std::unique_ptr<Form> f = forms[i]();
        s.desktop.messages.answers = {Answer::No};
        QTest::keyClick(f.get(), Qt::Key_F5);
        EXPECT_TRUE(
            isMessage(lastMessage(), {.title = QStringLiteral("ขนาดกระดาษ"), .buttons = Buttons::YesNo}))
            << i;
        EXPECT_TRUE(lastMessage().text.contains("พิมพ์แนวตั้ง")) << i;
        EXPECT_EQ(s.desktop.shell.opened.size(), i + 1);
    }
}

TEST_F(AnnualCheckForms, DiscrepancyListWritesEachCellAsItIsLeftAndKeepsItsNumbersWithoutGaps) {
    auto f = open<fchk102>();
    EXPECT_TRUE(f->windowTitle().isEmpty());
    EXPECT_TRUE(fitsSmallScreen(f.get()));
    // Empty: the keys of the disabled buttons do nothing.
    for (QPushButton* b : {f->deleteButton(), f->clearButton(), f->printButton()})
        EXPECT_FALSE(b->isEnabled());
    for (Qt::Key k : {Qt::Key_F7, Qt::Key_F4, Qt::Key_F9})
        QTest::keyClick(f->grid(), k);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(f->isVisible());

    MasterGrid* g = f->grid();
    QTest::keyClick(g, Qt::Key_F5);
    EXPECT_EQ(g->rowCount(), 1);
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(g->currentColumn(), 1); // the item cell of the new row
    for (QPushButton* b : {f->deleteButton(), f->clearButton(), f->printButton()})
        EXPECT_TRUE(b->isEnabled());
    const qint64 first = g->currentRecno();
    typeIntoCell(g, 0, 1, "ปากกาลูกลื่น สีน้ำเงิน");
    EXPECT_EQ(listed(first, "raykan"), db::Value("ปากกาลูกลื่น สีน้ำเงิน")); // written before the row is left
    typeIntoCell(g, 0, 2, "12.5");
    EXPECT_EQ(listed(first, "agsanrub"), db::Value(Decimal("12.5")));
    EXPECT_EQ(g->cellText(0, 2), "12.50");
    keepPicture(f.get(), "fchk102");

    QTest::keyClick(g, Qt::Key_F5);
    QTest::keyClick(g, Qt::Key_F5);
    g->setCurrentCell(1, 3);
    QTest::keyClick(g, Qt::Key_F7);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cellText(0, 0), "1");
    EXPECT_EQ(g->cellText(1, 0), "2");
    EXPECT_EQ(g->currentColumn(), 0);

    s.desktop.messages.answers = {Answer::Ok, Answer::Cancel};
    QTest::keyClick(g, Qt::Key_F4);
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_TRUE(isMessage(messages()[1], {.title = QStringLiteral("ล้างข้อมูลออกหมด"), .defaultButton = 2}));
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    QTest::keyClick(g, Qt::Key_F4);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_FALSE(f->printButton()->isEnabled());
    EXPECT_TRUE(f->addButton()->hasFocus());
}

TEST_F(AnnualCheckForms, DiscrepancyPrintFormPrintsTheChosenPageInTheChosenMode) {
    auto f = open<fchk102>();
    QTest::keyClick(f->grid(), Qt::Key_F5);
    typeIntoCell(f->grid(), 0, 1, "ดินสอดำ");
    PrintRecorder printed;
    bool checked = false;
    whenModal<fchk103>([&](fchk103* p) {
        checked = true;
        printed.watch(p);
        EXPECT_TRUE(fitsSmallScreen(p));
        keepPicture(p, "fchk103");
        EXPECT_EQ(p->pageCountBox()->text(), "1");
        EXPECT_EQ(p->pageCountBox()->toolTip(), "หน้าละ 35 รายการ");
        p->pageSpinner()->setValue(4);
        EXPECT_EQ(p->pageSpinner()->value(), 1);
        QTest::keyClick(p, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(p->previewButton(), Qt::Key_F8);
        QTest::keyClick(p->previewButton(), Qt::Key_F9);
        EXPECT_EQ(p->focusWidget(), p->pageSpinner());
        QTest::keyClick(p->pageSpinner(), Qt::Key_Escape);
    });
    QTest::keyClick(f->grid(), Qt::Key_F9);
    EXPECT_TRUE(checked);
    ASSERT_EQ(printed.jobs.size(), 2u);
    EXPECT_EQ(printed.jobs[0].layout, "rechk102");
    EXPECT_EQ(printed.jobs[0].target, PrintTarget::Preview);
    EXPECT_FALSE(printed.jobs[0].formVisible);
    EXPECT_EQ(printed.jobs[0].dta[4], db::Value(3)); // dta(5), the form only
    EXPECT_EQ(printed.jobs[0].line(1), "     1" + pad("ดินสอดำ", 50) + padLeft("0.00", 12).repeated(4));
    EXPECT_EQ(printed.jobs[1].target, PrintTarget::Printer);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->focusWidget(), f->grid());
}

TEST_F(AnnualCheckForms, HighLowReportUnderItsSummaryDate) {
    auto f = open<frehilo>();
    EXPECT_TRUE(f->windowTitle().isEmpty());
    EXPECT_TRUE(fitsSmallScreen(f.get()));
    keepPicture(f.get(), "frehilo");
    DateBox* date = f->dateBox();
    EXPECT_EQ(date->text(), datetocw(QDate(2024, 5, 17))); // this machine's day
    struct Case {
        const char* typed;
        QDate summary;
        bool refused;
    };
    for (const Case& c :
         {Case{"31022567", QDate(2024, 5, 17), true}, Case{"01012145", QDate(2024, 5, 17), true},
          Case{"01102566", QDate(2023, 10, 1), false}}) {
        date->setFocus(Qt::MouseFocusReason);
        date->selectAll();
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        f->allButton()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f->report().summaryDate(), c.summary) << c.typed;
        EXPECT_EQ(messages().size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                                                  .title = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง")}));
        }
        s.desktop.messages.shown.clear();
    }
    f->serverDateButton()->click();
    EXPECT_EQ(f->report().summaryDate(), QDate(2024, 9, 30));
    EXPECT_EQ(date->text(), datetocw(QDate(2024, 9, 30)));

    PrintRecorder printed(f.get());
    QTest::keyClick(f->allButton(), Qt::Key_F9);
    QTest::keyClick(f->allButton(), Qt::Key_F8);
    ASSERT_EQ(printed.jobs.size(), 2u);
    const PrintedJob& below = printed.jobs[0];
    EXPECT_EQ(below.layout, "rechk103");
    EXPECT_FALSE(below.formVisible);
    EXPECT_EQ(below.dta[0], db::Value(catalogue::HighLowReport::reportTitle(true, "65")));
    EXPECT_EQ(below.dta[1], db::Value("สรุป ณ วันที่ 30 เดือน กันยายน พ.ศ. 2567"));
    // Paper (-1.50) and files (-2.50) are below their lowest levels; pencils (0 of 0) are not.
    EXPECT_EQ(below.line(1).left(20), pad("2/15/2", 20));
    EXPECT_EQ(below.line(2).left(20), pad("2/16/1", 20));
    EXPECT_TRUE(below.line(3).isEmpty());
    EXPECT_EQ(printed.jobs[1].dta[0], db::Value(catalogue::HighLowReport::reportTitle(false, "65")));
    EXPECT_EQ(printed.jobs[1].line(3).left(20), pad("2/17/0", 20));
    EXPECT_TRUE(f->isVisible());
}

} // namespace
} // namespace mrv::test
