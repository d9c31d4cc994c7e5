// The receipt editor's line picker and the catalogue form's change of a receipt line's code, on a
// case opened as the hub opens it: the pointed kind appended as the receipt's last line, its notice
// and the page of the receipt's lines; a case changed elsewhere; the kind number going on to the
// append button; the pointed line given another kind.
#include "app/registerforms.h"
#include "cases/caserow.h"
#include "cases/forms/columnlabels.h"
#include "catalogue/forms/catalogueview.h"
#include "catalogue/forms/ftb101.h"
#include "catalogue/forms/ftb101_1.h"
#include "catalogue/forms/kindpanel.h"
#include "catalogue/linepicker.h"
#include "core/formregistry.h"
#include "core/notice.h"
#include "data/typd11.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "receipt/receiptfixture.h"
#include "support/formdriving.h"
#include "support/messages.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

using catalogue::Access;
using catalogue::CatalogueView;
using catalogue::ftb101_1;
using Button = CatalogueView::Button;

// Each test starts with a case already open and the catalogue filled, and drives the form through
// its boxes and buttons. Results are read from the tables as well as from the grids.
class LinePickerTest : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        clearNotice();
        openCase();
        catalogue();
    }
    void TearDown() override {
        clearNotice();
        ReceiptTest::TearDown();
    }
    template <class F, class... A> std::unique_ptr<F> open(A&&... args) {
        return showForm<F>(std::forward<A>(args)...);
    }
    // Gives the text as stored, trailing blanks included. That is why names are compared through
    // rtrimmed, while y_sub is compared blanks and all.
    QString lineText(qint64 recno, const char* f) { return lineField(recno, f).toText(); }
};

TEST_F(LinePickerTest, AppendsThePointedKindAsTheReceiptsLastLine) {
    // The line and the counters go into the tables before the case is opened again. A case row
    // that changes behind an open case makes the picker refuse and close.
    line(1, 1, QStringLiteral("ค่าขนส่ง"));
    setCounters(1, 1);
    reopen();
    NoticeLog notices;
    auto f = open<ftb101_1>(Access::ChooseOnly); // choosing a kind needs no right to keep the catalogue
    CatalogueView* v = f->view();
    EXPECT_EQ(f->windowTitle(), "[ ปีงบประมาณ 67 ] เพิ่มรายการในใบเสร็จใหม่");
    EXPECT_EQ(v->modeLabel()->text(), "เลือกเพิ่มรายการในใบเสร็จใหม่ จาก");
    EXPECT_EQ(v->button(Button::Mode)->text(), "บันทึก เพิ่มรายการใหม่ (ลงใบเสร็จ) F5");
    EXPECT_EQ(v->panel()->tabText(ftb101_1::kReceiptPage), "ใบเสร็จข้างล่างนี้  ต้องจบออกจากจากฟอร์มนี้จึงจะแก้ไขได้");
    // The price source comes from the session, so the button's text and the first label are
    // checked against whichever source is set there.
    const int source = int(s->dta.number(59).toInt64());
    EXPECT_EQ(f->sourceButton()->text(), QStringLiteral("ราคากลาง %1").arg(source));
    // The price labels, each over its column.
    std::vector<std::pair<int, QString>> labels;
    for (const cases::ColumnLabels::Group& g : f->priceLabels()->groups()) {
        // First and last column are the same, so a label covers exactly one column.
        EXPECT_EQ(g.first, g.last);
        labels.emplace_back(g.first, g.text);
    }
    EXPECT_EQ(labels, (std::vector<std::pair<int, QString>>{{5, cases::priceSourceCaption(source)},
                                                            {6, QStringLiteral("รวม(ราคากลาง)")},
                                                            {7, QStringLiteral("ราคา/หน่วย")},
                                                            {8, QStringLiteral("จำนวนเงิน")}}));
    EXPECT_EQ(f->priceLabels()->groups()[1].tip, QStringLiteral("จำนวนเงินรวม(ราคากลาง)"));
    // The heading of column 5 depends on the case's own VAT setting, so the expected text is
    // chosen from the stored row.
    const bool inside = cases::CaseRow::of(master1()).kidpasee() == cases::kVatInside;
    EXPECT_EQ(f->linesGrid()->headerText(5), inside ? "รวมภาษี" : "ไม่รวมภาษี");
    EXPECT_EQ(v->panel()->currentPage(), catalogue::KindPanel::kConsumablesPage);
    EXPECT_TRUE(v->registerBox()->hasFocus());
    // The same limits as fits() in catforms_fixture.h: 1024 - 16 = 1008 wide and 768 - 48 = 720
    // high, leaving room for the frame and title bar.
    EXPECT_TRUE(::testing::AssertionResult(f->sizeHint().width() <= 1008 && f->sizeHint().height() <= 720))
        << f->sizeHint().width() << "x" << f->sizeHint().height();
    keepPicture(f.get(), QStringLiteral("ftb101_1.png"));

    // Nothing has been chosen yet, so F5 takes the kind pointed at when the form opens: register
    // 1, type 00001, kind 0000001, which together make the code 1000010000001.
    QTest::keyClick(v->registerBox(), Qt::Key_F5);
    EXPECT_EQ(lines(), (QStringList{"1:ค่าขนส่ง@1", "2:กระดาษถ่ายเอกสาร A4@2"}));
    EXPECT_EQ(lineText(2, "codeown"), "1000010000001");
    EXPECT_EQ(lineField(2, "unit"), db::Value(Decimal(1)));
    EXPECT_EQ(db::rtrimmed(lineText(2, "nameunit")), "รีม");
    EXPECT_EQ(lineText(2, "y_sub"), "  ");
    EXPECT_EQ(notices.shown, std::vector<QString>{"การเพิ่มรายการในใบเสร็จถูกต้องอีก 1 รายการ"});
    // The page turns to the receipt's lines but the focus stays in the register box, so the next
    // kind can be picked from the keyboard at once.
    EXPECT_EQ(v->panel()->currentPage(), ftb101_1::kReceiptPage);
    EXPECT_EQ(f->linesGrid()->rowCount(), 2);
    EXPECT_EQ(f->linesGrid()->cellText(1, 2), "กระดาษถ่ายเอกสาร A4");
    EXPECT_TRUE(v->registerBox()->hasFocus());
    // The append changes the case row itself, so the fingerprint held in dta 53 must follow it. If
    // it stayed behind, the second append below would look like a change made by another user.
    EXPECT_EQ(s->dta(53).toText(), cases::storedFingerprint(master1()));
    keepPicture(f.get(), QStringLiteral("ftb101_1-lines.png"));

    // A durable kind found by its numbers; leaving the kind number goes on to the append button.
    QTest::keyClick(v->registerBox(), Qt::Key_F4);
    EXPECT_EQ(v->panel()->currentPage(), catalogue::KindPanel::kDurablePage);
    // Short numbers are enough: 10 finds type 00010 and 2 finds kind 0000002, so after register 3
    // the code reads 3000100000002.
    enterAndLeave(v->typeNumberBox(), "10", v->kindNumberBox());
    enterAndLeave(v->kindNumberBox(), "2", v->typeGrid());
    EXPECT_TRUE(v->button(Button::Mode)->hasFocus());
    QTest::keyClick(v->button(Button::Mode), Qt::Key_F5);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_EQ(lineText(3, "codeown"), "3000100000002");
    EXPECT_EQ(lineText(3, "y_sub"), " 0");
    // One line at the start and two appended bring both counters of the case row to 3.
    EXPECT_EQ(stored(1, "order"), db::Value(3));
    EXPECT_EQ(stored(1, "orderline"), db::Value(3));
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

// The picker as the receipt editor opens it, by its name with the program's forms listed: the print
// of all accounts is there, and Esc in a kind's name being edited drops the edit, so the shared
// catalogue keeps the name and the picker stays open.
TEST_F(LinePickerTest, EscInAKindNamesEditKeepsTheCatalogueAndThePrintOfAllIsThere) {
    registerProgramForms(formRegistry());
    // The hooks are global, so they are kept here and put back at the end. An ASSERT that fails
    // inside the lambda returns from the lambda only, so the restoring lines still run.
    const catalogue::CatalogueHooks hooks = catalogue::catalogueHooks();
    catalogue::catalogueHooks().userHasRight = [](int) { return true; };
    bool opened = false;
    whenModal<ftb101_1>([&](ftb101_1* f) {
        opened = true;
        // The picker runs modally, so open() below returns only once it has ended. This closes it
        // on every way out of the lambda, a failed ASSERT included. The qualified call goes
        // straight to QDialog's done, past any override in the form.
        struct Ends {
            QDialog* f;
            ~Ends() {
                if (f->isVisible()) f->QDialog::done(QDialog::Rejected);
            }
        } ends{f};
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        CatalogueView* v = f->view();
        EXPECT_TRUE(v->button(Button::PrintAll)->isEnabled());
        MasterGrid* kinds = v->kindGrid();
        ASSERT_TRUE(kinds->cellEditable(0, 1));
        kinds->setCurrentCell(0, 1);
        kinds->setFocus();
        kinds->edit(kinds->model()->index(0, 1));
        // The cell's editor is reached through the focus. The check that it lies inside the grid
        // keeps the keys below from going to some other box.
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(cell && kinds->isAncestorOf(cell));
        // Opening an editor may select its whole text. With the selection dropped and the cursor
        // at the end, the typed keys extend the name instead of replacing it.
        cell->deselect();
        cell->end(false);
        QTest::keyClicks(cell, QStringLiteral(" XYZ"));
        EXPECT_EQ(cell->text(), QStringLiteral("กระดาษถ่ายเอกสาร A4 XYZ"));
        QTest::keyClick(cell, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(f->isVisible());
        // Table and grid are checked separately, since the grid could show the old name while the
        // edit had already reached the table.
        EXPECT_EQ(db::rtrimmed(
                      field(*s->database()->table(data::typd11()), 1, QStringLiteral("n_chanit")).toText()),
                  "กระดาษถ่ายเอกสาร A4");
        EXPECT_EQ(kinds->cellText(0, 1), QStringLiteral("กระดาษถ่ายเอกสาร A4"));
        EXPECT_TRUE(kinds->hasFocus());
    });
    formRegistry().open(QStringLiteral("ftb101_1"));
    // Without this the test would pass unnoticed if the picker never appeared, as the checks above
    // sit inside the lambda.
    EXPECT_TRUE(opened);
    catalogue::catalogueHooks() = hooks;
    formRegistry().clear();
}

TEST_F(LinePickerTest, TheAppendedLineOfALongReceiptIsInSightWhole) {
    for (int i = 1; i <= 30; ++i)
        line(1, i, QStringLiteral("รายการที่ %1").arg(i));
    setCounters(1, 30);
    reopen();
    NoticeLog notices;
    auto f = open<ftb101_1>(Access::ChooseOnly);
    QTest::keyClick(f->view()->registerBox(), Qt::Key_F5);
    MasterGrid* grid = f->linesGrid();
    // Thirty lines and the appended one make 31, so the new line is row 30 counted from 0.
    ASSERT_EQ(grid->rowCount(), 31);
    EXPECT_EQ(grid->currentRow(), 30);
    const QRect last = grid->cellRect(30, 2);
    EXPECT_TRUE(grid->viewport()->rect().contains(last))
        << last.top() << ".." << last.bottom() << " of " << grid->viewport()->height();
    // Shows that the grid really had to scroll. In a viewport tall enough for all 31 rows the
    // check above would prove nothing.
    EXPECT_GT(grid->rowAt(0), 0) << "the grid scrolled";
}

TEST_F(LinePickerTest, ACaseChangedElsewhereClosesThePickerWithoutALine) {
    auto f = open<ftb101_1>(Access::Upkeep);
    // A second engine on another machine's folder, with the year open shared, writes to the case
    // row while the picker is open. The 7 matters only in being different from the order stored
    // before.
    auto other = std::make_unique<db::Database>(in.machine(2));
    other->attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
    other->table(data::master1(), kYear)->write(1, {{QStringLiteral("order"), 7}});
    QTest::keyClick(f->view()->registerBox(), Qt::Key_F5);
    EXPECT_TRUE(isMessage(
        s.desktop.messages.last(),
        {.text = "มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จ", .title = "มีการแก้ไข รายการหรือใบเสร็จ", .icon = Icon::Stop}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(LinePickerTest, ATypeWithoutKindsAppendsNothing) {
    s->database()
        ->table(data::typd1())
        ->append({{QStringLiteral("idno"), QStringLiteral("00002")},
                  {QStringLiteral("typepd1"), QStringLiteral("วัสดุงานบ้าน")}});
    auto f = open<ftb101_1>(Access::Upkeep);
    CatalogueView* v = f->view();
    // The typed 2 finds the type 00002 just added, which leaves the kind grid empty and F5 with no
    // kind to take.
    enterAndLeave(v->typeNumberBox(), "2", v->kindNumberBox());
    ASSERT_EQ(v->kindGrid()->rowCount(), 0);
    QTest::keyClick(v->registerBox(), Qt::Key_F5);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(s.desktop.messages.shown.empty());
    EXPECT_TRUE(f->isVisible());
    // The counter must stay at 0 too, or the case row would count a line that does not exist.
    EXPECT_EQ(stored(1, "orderline"), db::Value(0));
}

TEST_F(LinePickerTest, TheCatalogueFormGivesThePointedLineAnotherKind) {
    line(1, 1, QStringLiteral("กระดาษถ่ายเอกสาร A4"), "1000010000001");
    setCounters(1, 1);
    reopen();
    // The form is not told which line to change; it takes the one the hub points at.
    hub->pointAt(1);
    {
        // Left with Esc first, in a block of its own so that this form is gone before the line is
        // checked and the second one opens.
        auto f = open<catalogue::ftb101>(catalogue::BrowserMode::ChangeLineCode, Access::Upkeep);
        QTest::keyClick(f->view()->registerBox(), Qt::Key_Escape);
    }
    EXPECT_EQ(lineText(1, "codeown"), "1000010000001");
    auto f = open<catalogue::ftb101>(catalogue::BrowserMode::ChangeLineCode, Access::Upkeep);
    CatalogueView* v = f->view();
    QTest::keyClick(v->registerBox(), Qt::Key_F4);
    // F4 has moved to the durable register, so F5 takes the kind pointed at there. Code, name and
    // y_sub change together, and y_sub becomes the same " 0" that an appended durable line gets.
    QTest::keyClick(v->registerBox(), Qt::Key_F5);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(lineText(1, "codeown"), "3000100000002");
    EXPECT_EQ(db::rtrimmed(lineText(1, "raykan")), "เครื่องพิมพ์เลเซอร์");
    EXPECT_EQ(lineText(1, "y_sub"), " 0");
}

} // namespace
} // namespace mrv::test
