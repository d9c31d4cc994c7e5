// The issue lists of the account view on screen: the receiver chosen with the pickers or, for a
// department, by its scanned barcode; the modes; the print from the clicked row or from the first.
#include "catalogue/forms/ftb115.h"
#include "catalogue/forms/ftb121.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "accountforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::ftb115;
using catalogue::ftb121;

// Drives the two issue list forms with key presses and reads back what their boxes, options and
// grids show. The base set-up runs, then an account is opened, so a form starts on a chosen kind.
// F7 goes to the receiver picker, F4 to all kinds, F12 to the department scan, F9 to the print and
// Escape closes. Answers for pickers and message boxes are queued before the key that uses them,
// since the key click returns after the dialog has been answered.
class IssueListForm : public AccountFormsTest {
protected:
    void SetUp() override {
        AccountFormsTest::SetUp();
        openAccount();
    }
    static void key(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
};

TEST_F(IssueListForm, DepartmentChosenWithThePickerAndTheTwoModes) {
    auto f = open<ftb115>();
    EXPECT_EQ(f->windowTitle(), "[ ปีงบประมาณ 65 ] บัญชีวัสดุสิ้นเปลือง แยกฝ่าย/กลุ่มฯ/งาน");
    EXPECT_TRUE(fitsSmallScreen(f.get()));
    keepPicture(f.get(), "ftb115");
    EXPECT_EQ(f->receiverIdBox()->text(), "2");
    EXPECT_EQ(f->receiverNameBox()->text(), "วิชาการ");
    EXPECT_EQ(f->typeNumberBox()->text(), "2");
    EXPECT_EQ(f->kindNumberBox()->text(), "15");
    EXPECT_EQ(f->totalBox()->text(), "14.00");
    EXPECT_EQ(f->grid()->rowCount(), 14);
    EXPECT_TRUE(f->oneKindOption()->isChecked());
    EXPECT_TRUE(f->grid()->cellEditable(0, 5));  // จ่ายให้
    EXPECT_FALSE(f->grid()->cellEditable(0, 6)); // จำนวนจ่าย

    // The answer is queued ahead of F7, because the picker asks for it while the key is being
    // handled.
    settings::scriptPicker(settings::PickerAnswer::choose(2, "part"));
    key(f->grid(), Qt::Key_F7);
    EXPECT_EQ(f->receiverNameBox()->text(), "การเงิน");
    // Rows go from 14 to 1 and the total from 14.00 to 30.00, so both are taken again for the new
    // receiver.
    EXPECT_EQ(f->totalBox()->text(), "30.00");
    EXPECT_EQ(f->grid()->rowCount(), 1);

    key(f->grid(), Qt::Key_F4);
    EXPECT_TRUE(f->allKindsOption()->isChecked());
    EXPECT_TRUE(f->kindPanel()->isHidden());
    EXPECT_EQ(f->grid()->rowCount(), 2);
    EXPECT_EQ(f->totalBox()->text(), "30.00"); // the kind's total, not worked out again

    settings::scriptPicker(settings::PickerAnswer::cancel());
    key(f->grid(), Qt::Key_F7);
    EXPECT_TRUE(f->allKindsOption()->isChecked()); // a cancel sets nothing up
    EXPECT_EQ(f->grid()->rowCount(), 2);

    // Going back to the first department is done from the all-kinds mode, so the 14 rows and the
    // visible kind panel show that the mode was reset along with the receiver.
    settings::scriptPicker(settings::PickerAnswer::choose(1, "part"));
    key(f->grid(), Qt::Key_F7);
    EXPECT_TRUE(f->oneKindOption()->isChecked()); // a new receiver: the account's kind again
    EXPECT_FALSE(f->kindPanel()->isHidden());
    EXPECT_EQ(f->grid()->rowCount(), 14);
    key(f->grid(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(IssueListForm, DepartmentScanTakesCodeAfterCodeUntilZero) {
    auto f = open<ftb115>();
    key(f->grid(), Qt::Key_F12);
    // While a scan runs these controls are off, which leaves the scan box as the place for input.
    for (QWidget* w :
         std::initializer_list<QWidget*>{f->chooserButton(), f->scanButton(), f->allKindsOption(),
                                         f->oneKindOption(), f->grid(), f->printButton(), f->closeButton()})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(f->modeLabel()->isHidden());
    EXPECT_FALSE(f->scanHint()->isHidden());
    // scanBox() gives the box now taking codes, and null once the scan has ended, so it is checked
    // before use.
    QLineEdit* first = f->scanBox();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->toolTip(), "ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)");
    keepPicture(f.get(), "ftb115_scan");

    // Typed full, the entry ends at once; the scanner's Enter then lands in the other box unheard.
    typeText(first, "007");
    // Three characters fill the box, so the code is looked up without an Enter and the other box
    // takes over.
    QLineEdit* second = f->scanBox();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(f->receiverIdBox()->text(), "7");
    EXPECT_EQ(f->grid()->rowCount(), 1);
    // This Enter belongs to the code that has just ended. Were it counted as an empty entry, the
    // focus would jump back to the first box.
    key(second, Qt::Key_Return);
    EXPECT_EQ(f->scanBox(), second);

    // A code no department has changes nothing; an empty entry only changes box.
    typeText(second, "99");
    // Two characters do not fill the box, so here Enter is what ends the entry. Department 7
    // stays, and the first box comes back emptied.
    key(second, Qt::Key_Return);
    EXPECT_EQ(f->scanBox(), first);
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_EQ(f->receiverIdBox()->text(), "7");
    // The last entry was ended by its own Enter, so none is left to swallow and this one counts as
    // an empty entry.
    key(first, Qt::Key_Return);
    EXPECT_EQ(f->scanBox(), second);
    key(second, Qt::Key_Escape); // its button is off while scanning
    EXPECT_TRUE(f->isVisible());

    // With its blanks the zero is three characters long, so it fills the box and ends the scan
    // without an Enter.
    typeText(second, " 0 ");
    EXPECT_EQ(f->scanBox(), nullptr);
    EXPECT_TRUE(first->isHidden() && second->isHidden());
    EXPECT_TRUE(f->closeButton()->isEnabled());
    EXPECT_TRUE(f->grid()->isEnabled());
    EXPECT_FALSE(f->modeLabel()->isHidden());
    EXPECT_TRUE(f->scanHint()->isHidden());
    // The focus must return to the grid, or the function keys would have nowhere to go after a
    // scan.
    EXPECT_TRUE(f->grid()->hasFocus());
}

TEST_F(IssueListForm, PersonListFollowsThePickersRowEvenOnEsc) {
    // The person table is moved before the form opens, as the list takes its first receiver from
    // that table's current row, here person 8.
    work("namebu").go(2);
    auto f = open<ftb121>();
    EXPECT_EQ(f->windowTitle(), "[ ปีงบประมาณ 65 ] บัญชีวัสดุสิ้นเปลือง แยกตามบุคลากร");
    EXPECT_TRUE(fitsSmallScreen(f.get()));
    keepPicture(f.get(), "ftb121");
    EXPECT_EQ(f->scanButton(), nullptr);
    EXPECT_EQ(f->receiverIdBox()->text(), "8");
    EXPECT_EQ(f->rankBox()->text(), "ว่าที่ร้อยตรี");
    EXPECT_EQ(f->receiverNameBox()->text(), "สุดา มีสุข");
    EXPECT_EQ(f->totalBox()->text(), "30.00");

    key(f->grid(), Qt::Key_F4);
    EXPECT_EQ(f->grid()->rowCount(), 2);
    // A marker is put in first, so the blanks found after F7 prove that the field was cleared even
    // though the picker was cancelled.
    s->dta(45) = QStringLiteral("left over");
    settings::scriptPicker(settings::PickerAnswer::cancel());
    key(f->grid(), Qt::Key_F7);
    EXPECT_EQ(s->dta(45), db::Value(QString(150, u' ')));
    // Unlike the department list, a cancel here still sets the list up again: person 8 stays, but
    // the mode falls back to one kind and the rows go from 2 to 1.
    EXPECT_TRUE(f->oneKindOption()->isChecked());
    EXPECT_EQ(f->receiverIdBox()->text(), "8");
    EXPECT_EQ(f->grid()->rowCount(), 1);

    settings::scriptPicker(settings::PickerAnswer::choose(1, "point"));
    key(f->grid(), Qt::Key_F7);
    EXPECT_EQ(f->receiverNameBox()->text(), "สมชาย ใจดี");
    EXPECT_EQ(f->grid()->rowCount(), 14);
}

TEST_F(IssueListForm, PrintFromTheClickedRowWithOkOrWholeWithCancel) {
    auto f = open<ftb115>();
    PrintRecorder printed(f.get());
    // Grid rows count from 0, so row 9 is the tenth of the 14.
    f->grid()->setCurrentCell(9, 5);
    const qint64 clicked = f->grid()->currentRecno();
    // One answer for each F9, in order: Ok prints from the clicked row, Cancel prints the whole
    // list.
    s.desktop.messages.answers = {Answer::Ok, Answer::Cancel};
    key(f->grid(), Qt::Key_F9);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("เลือก Ok พิมพ์ 1 หน้า(ต้องคลิกที่รายการในตารางเพื่อเริ่มต้นพิมพ์) "
                                                         "หรือเลือก Cancel พิมพ์ทุกหน้า"),
                                  .title = QStringLiteral("เลือกหน้าพิมพ์"),
                                  .icon = Icon::Question,
                                  .buttons = Buttons::OkCancel}));
    key(f->grid(), Qt::Key_F9);
    // A fatal check, since the lines below index into the jobs.
    ASSERT_EQ(printed.jobs.size(), 2u);
    const PrintedJob& page = printed.jobs[0];
    EXPECT_EQ(page.layout, "repd301");
    EXPECT_EQ(page.table, "tpd12tmp");
    EXPECT_FALSE(page.formVisible);
    ASSERT_EQ(page.rows.size(), 5u); // rows 10 to 14 of the list
    EXPECT_EQ(page.rows.front(), clicked);
    EXPECT_EQ(page.line(1), "2  วัสดุสำนักงาน");
    EXPECT_EQ(page.line(2), "15  กระดาษ A4 80 แกรม");
    EXPECT_EQ(page.line(3), "2  วิชาการ");
    EXPECT_EQ(page.line(4), "14.00");
    // dta is numbered from 1 on the session but from 0 in the recorded copy, hence index 6 for
    // dta(7).
    EXPECT_EQ(page.dta[6], db::Value(1)); // dta(7): a department's list
    EXPECT_EQ(printed.jobs[1].rows.size(), 14u);
    EXPECT_TRUE(f->isVisible());
    // Printing walks the same rows the grid shows, so the clicked row has to be current again
    // after both prints.
    EXPECT_EQ(f->grid()->currentRecno(), clicked);
}

} // namespace
} // namespace mrv::test
