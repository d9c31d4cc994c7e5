// The catalogue form on screen: its modes, the register choice, the number boxes and lists, adds
// and renames, the details panel, the barcode entry, the searches, the labels, the account view
// and what the mode button hands back.
#include "catalogue/codes.h"
#include "catalogue/forms/catalogueview.h"
#include "catalogue/forms/ftb101.h"
#include "catalogue/forms/ftb107.h"
#include "catalogue/forms/kindpanel.h"
#include "catalogue/forms/scanboxes.h"
#include "catalogue/forms/searchdialog.h"
#include "core/formregistry.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "catforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Access;
using catalogue::BrowserMode;
using catalogue::CatalogueView;
using catalogue::ftb101;
using mrv::MoneyBox;
using Button = CatalogueView::Button;

// These tests drive the real form with key presses and focus changes, then read the result in
// three places: the widgets, the engine's tables, and the session slots s->dta(n) that the form
// shares with its openers. Messages are recorded by the fixture, so a test sets its answers before
// the key that raises a question and checks the text afterwards. Box edits take effect when the
// box loses the focus, which is why enterAndLeave names a second widget; the form may still send
// the focus elsewhere.
class CatalogueFormTest : public CatalogueFormsTest {
protected:
    void SetUp() override {
        CatalogueFormsTest::SetUp();
        start();
    }
    // The caller owns the form, so the end of a scope or a reset() destroys it, and a view pointer
    // taken from it must not be used after that.
    std::unique_ptr<ftb101> form(BrowserMode mode = BrowserMode::Keep, Access access = Access::Upkeep) {
        return open<ftb101>(mode, access);
    }
};

TEST_F(CatalogueFormTest, EachModeShowsItsTitleLabelColoursAndModeButton) {
    // An empty modeButton means the mode has no such button; orange stands for a window colour
    // whose red part is 255.
    struct Case {
        BrowserMode mode;
        const char* name;
        QString title, label, modeButton;
        bool orange;
    };
    const Case cases[] = {
        {BrowserMode::Keep, "ftb101-mode1", "ทะเบียน / ประเภท / ชนิด", "เพิ่ม/ลบ/แก้ไข ทะเบียน", {}, false},
        {BrowserMode::ChangeLineCode, "ftb101-mode3", "[ ปีงบประมาณ 65 ] แก้ไขรหัสโอน",
         "เลือกแก้ไขรหัสโอนใบเสร็จใหม่ จาก", "บันทึก แก้ไขรหัสโอน (ลงใบเสร็จ) F5", true},
        {BrowserMode::ChooseForGoods, "ftb101-mode4", "กำหนด บาร์โค้ดโอนหรือรหัสโอน ให้สินค้า",
         "เลือก บาร์โค้ดรหัสโอน จาก", "เลือก บาร์โค้ดโอนหรือรหัสโอน F5", true},
        {BrowserMode::ChooseDurable, "ftb101-mode6", "หารหัสครุภัณฑ์ให้ฟอร์ม เพิ่มรายการทะเบียนทรัพย์สินด้วยตนเอง",
         "เลือก รหัสครุภัณฑ์ จาก", "เลือก รหัสครุภัณฑ์(ตาม Pointer ชี้) F5", true},
    };
    // A new form is opened for each case, so no mode inherits the register or pointer of the one
    // before. The name is streamed into the expectations to tell which mode failed.
    for (const Case& c : cases) {
        auto f = form(c.mode);
        CatalogueView* v = f->view();
        EXPECT_EQ(f->windowTitle(), c.title) << c.name;
        EXPECT_EQ(v->modeLabel()->text(), c.label) << c.name;
        EXPECT_EQ(v->button(Button::Mode)->isVisible(), !c.modeButton.isEmpty()) << c.name;
        if (!c.modeButton.isEmpty()) {
            EXPECT_EQ(v->button(Button::Mode)->text(), c.modeButton) << c.name;
        }
        // Two booleans are compared, so the check works both ways: an orange form in Keep mode
        // fails just as a plain one in the choosing modes does.
        EXPECT_EQ(f->palette().color(QPalette::Window).red() == 255, c.orange) << c.name;
        // Mode 6 keeps the durable register for the form's whole life.
        const bool durable = c.mode == BrowserMode::ChooseDurable;
        EXPECT_EQ(v->browser().shown(), durable ? Register::Durable : Register::Consumables) << c.name;
        // Both ways of changing the register must be shut together, the option and the digit box;
        // with one left open the durable choice could end up on a consumable.
        EXPECT_EQ(v->registerOption(1)->isEnabled(), !durable) << c.name;
        EXPECT_EQ(v->registerBox()->isReadOnly(), durable) << c.name;
        EXPECT_EQ(v->typeGrid()->isVisible(), true) << c.name;
        // The page of the discontinued register stays disabled in each mode, whichever register
        // the form starts on.
        EXPECT_EQ(v->panel()->isPageEnabled(catalogue::KindPanel::kPermanentPage), false) << c.name;
        EXPECT_EQ(v->panel()->currentPage(),
                  durable ? catalogue::KindPanel::kDurablePage : catalogue::KindPanel::kConsumablesPage)
            << c.name;
        EXPECT_TRUE(v->registerBox()->hasFocus()) << c.name;
        EXPECT_TRUE(fits(f.get())) << c.name;
        shot(f.get(), QString::fromLatin1(c.name));
    }
}

TEST_F(CatalogueFormTest, RegisterOptionsKeysAndDigit) {
    auto f = form();
    CatalogueView* v = f->view();
    QTest::keyClick(v->registerBox(), Qt::Key_F4);
    EXPECT_EQ(v->browser().shown(), Register::Durable);
    // The register goes to slot 33 as the number 3, while the box beside the options shows it as
    // text.
    EXPECT_EQ(s->dta(33), db::Value(3));
    EXPECT_EQ(v->registerBox()->text(), "3");
    // Each register has its own type grid and the switch swaps their visibility. typeGrid()
    // without an argument gives the grid of the register shown, so it must be asked for again
    // after a switch and not kept.
    EXPECT_TRUE(v->typeGrid(Register::Durable)->isVisible());
    EXPECT_FALSE(v->typeGrid(Register::Consumables)->isVisible());
    EXPECT_EQ(v->typeGrid()->headerText(1), "ชื่อประเภทครุภัณฑ์");
    EXPECT_EQ(v->button(Button::Account)->text(), "ทะเบียนครุภัณฑ์ F11");
    EXPECT_EQ(v->button(Button::PrintAll)->text(), "พิมพ์ทะเบียนครุภัณฑ์ทั้งหมด");
    EXPECT_TRUE(v->panel()->isPageEnabled(catalogue::KindPanel::kDurablePage));
    EXPECT_FALSE(v->panel()->isPageEnabled(catalogue::KindPanel::kConsumablesPage));
    EXPECT_EQ(v->typeNameBox()->text(), "ที่ดิน");

    // The discontinued register: its message, and the register stays.
    QTest::keyClick(v->typeGrid(), Qt::Key_F3);
    EXPECT_TRUE(isMessage(lastMessage(),
                          {.text = "        บัญชีวัสดุถาวร ยกเลิก คลิกปุ่มคำสั่ง อธิบาย ทะเบียน/ประเภท/ชนิด เพื่อดูคำอธิบาย",
                           .title = "บัญชีวัสดุถาวร ยกเลิก",
                           .icon = Icon::Exclamation}));
    EXPECT_EQ(v->browser().shown(), Register::Durable);
    // Options are addressed by the register's digit, not by position: 3 is the durable register.
    // The refused F3 must leave the check mark where it was.
    EXPECT_TRUE(v->registerOption(3)->isChecked());

    // A digit other than 1 and 3 is refused and the previous one comes back; 1 switches.
    enterAndLeave(v->registerBox(), "2", v->typeNumberBox());
    EXPECT_TRUE(isMessage(
        lastMessage(),
        {.text = "รหัส ไม่ถูกต้อง รหัสต้องเป็น 1=วัสดุสิ้นเปลือง 3=ครุภัณฑ์", .title = "รหัสไม่ถูกต้อง", .icon = Icon::Stop}));
    EXPECT_EQ(v->registerBox()->text(), "3");
    // The digit box is left towards the kind number, yet the focus is expected on the type number
    // below: an accepted digit decides itself where to go next.
    enterAndLeave(v->registerBox(), "1", v->kindNumberBox());
    EXPECT_EQ(v->browser().shown(), Register::Consumables);
    EXPECT_TRUE(v->registerOption(1)->isChecked());
    EXPECT_TRUE(v->typeNumberBox()->hasFocus());
    // The two messages are the refused F3 and the refused "2"; switching to 1 must be silent.
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(CatalogueFormTest, TypedNumbersFindTheirRowsOrComeBackWithTheMessage) {
    auto f = form();
    CatalogueView* v = f->view();
    enterAndLeave(v->typeNumberBox(), "3", v->kindNumberBox());
    EXPECT_EQ(v->typeNameBox()->text(), "วัสดุคอมพิวเตอร์");
    EXPECT_EQ(v->kindGrid()->rowCount(), 2);
    // The transfer code is 13 characters: one for the register, five for the type, seven for the
    // kind. Here "1" + "00003" + "0000001".
    EXPECT_EQ(v->transferCodeBox()->text(),
              "1000030000001"); // the pointed kind stood before the type's kinds
    EXPECT_TRUE(v->kindNumberBox()->hasFocus());
    // Slot 34 holds the type code filled up to five characters, not the "3" as typed.
    EXPECT_EQ(s->dta(34), db::Value(QStringLiteral("00003")));

    enterAndLeave(v->typeNumberBox(), "7", v->kindNumberBox());
    EXPECT_TRUE(isMessage(lastMessage(),
                          {.text = "ไม่มี รหัสประเภท ตามที่คีย์", .title = "วัสดุสิ้นเปลือง", .icon = Icon::Stop}));
    // A refused number moves nothing: the box returns to the last good value and the name still
    // belongs to it.
    EXPECT_EQ(v->typeNumberBox()->text(), "3");
    EXPECT_EQ(v->typeNameBox()->text(), "วัสดุคอมพิวเตอร์");

    // The kind number looks only in the type shown; leaving it goes on to the register box.
    enterAndLeave(v->kindNumberBox(), "2", v->typeNumberBox());
    EXPECT_EQ(v->kindNameBox()->text(), "แผ่นบันทึกข้อมูล");
    // Grid rows count from 0, so kind number 2 stands in row 1.
    EXPECT_EQ(v->kindGrid()->currentRow(), 1);
    EXPECT_TRUE(v->registerBox()->hasFocus());
    // Type 00001 has three kinds but 00003 only two, so a lookup that ignored the type shown could
    // find a kind 3 here.
    enterAndLeave(v->kindNumberBox(), "3", v->typeNumberBox());
    EXPECT_TRUE(isMessage(lastMessage(), {.text = "ไม่มี รหัสชนิด ตามที่คีย์", .title = "วัสดุสิ้นเปลือง"}));
    EXPECT_EQ(v->kindNumberBox()->text(), "2");
    EXPECT_EQ(v->kindNameBox()->text(), "แผ่นบันทึกข้อมูล");
    EXPECT_EQ(messages().size(), 2u);

    // Clicking a type selects it and moves the kind pointer into its kinds: its last, from after them.
    v->typeGrid()->setCurrentCell(0, 0);
    EXPECT_EQ(v->kindGrid()->rowCount(), 3);
    // Coming from type 00003, whose kinds stand after these, the pointer stops at the last kind of
    // 00001. Moving forward to 00003 earlier, it stopped at the first one.
    EXPECT_EQ(v->transferCodeBox()->text(), "1000010000003");
    EXPECT_EQ(v->typeNumberBox()->text(), "1");
    v->typeGrid()->setCurrentCell(1, 0); // a type without kinds
    EXPECT_EQ(v->kindGrid()->rowCount(), 0);
    // With no kind to point at, the number shows "0" and the name is blank, so nothing of the
    // previous type's kind stays on screen.
    EXPECT_EQ(v->kindNumberBox()->text(), "0");
    EXPECT_EQ(v->kindNameBox()->text(), "");
}

TEST_F(CatalogueFormTest, AddsAfterTheQuestionAndRenamesInTheLists) {
    auto f = form();
    CatalogueView* v = f->view();
    // The answer must be in place before the key, because the question is asked while the key
    // press is being handled.
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(v->typeGrid(), Qt::Key_G, Qt::ControlModifier);
    // Button 2 of Ok and Cancel is the default, so a careless Enter does not add a type that
    // cannot be deleted again.
    EXPECT_TRUE(isMessage(lastMessage(), {.text = "โปรแกรมจะเพิ่มประเภท เพิ่มแล้วไม่สามารถลบออกได้ แต่สามารถแก้ไขได้",
                                          .title = "เพิ่มประเภท",
                                          .icon = Icon::Question,
                                          .buttons = Buttons::OkCancel,
                                          .defaultButton = 2}));
    EXPECT_EQ(engine().table(data::typd1())->reccount(), 4);

    // The next code after the highest, with its first kind, both pointed.
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(v->typeGrid(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(engine().table(data::typd1())->reccount(), 5);
    // The code comes from the highest one, not from the count: four types ending at 00011 give
    // 00012, not 00005.
    EXPECT_EQ(v->typeGrid()->currentText(0), "00012");
    EXPECT_EQ(v->typeNameBox()->text(), "ประเภทวัสดุสิ้นเปลืองใหม่");
    EXPECT_EQ(v->kindGrid()->rowCount(), 1);
    EXPECT_EQ(v->transferCodeBox()->text(), "1000120000001");
    // Adding a kind asks its own question, so an answer is set again.
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(v->typeGrid(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(lastMessage().title, "เพิ่มชนิด");
    EXPECT_EQ(v->kindGrid()->rowCount(), 2);
    EXPECT_EQ(v->transferCodeBox()->text(), "1000120000002");
    // The key was pressed in the type list, but the focus moves to the list that holds the new
    // row.
    EXPECT_TRUE(v->kindGrid()->hasFocus());

    // A name typed over in the list is stored; blanks leave the old name.
    const int row = v->typeGrid()->currentRow();
    v->typeGrid()->setCurrentCell(row, 1);
    v->typeGrid()->editCell(row, 1, "วัสดุการเกษตร");
    // The name is read from the table itself: the added type is record 5, the last one. The box
    // beside the list must follow in the same step.
    EXPECT_EQ(text(engine(), data::typd1(), 5, "typepd1"), "วัสดุการเกษตร");
    EXPECT_EQ(v->typeNameBox()->text(), "วัสดุการเกษตร");
    v->kindGrid()->setCurrentCell(0, 1);
    v->kindGrid()->editCell(0, 1, "   ");
    // The two kinds added above are the last two records, so row 0 of the new type is reccount() -
    // 1. Another add before this line would shift that.
    EXPECT_EQ(text(engine(), data::typd11(), engine().table(data::typd11())->reccount() - 1, "n_chanit"),
              "ชนิดวัสดุสิ้นเปลืองใหม่");

    // A fixed durable name comes back whatever was typed; a fixed type takes no kind.
    QTest::keyClick(v->typeGrid(), Qt::Key_F4);
    v->typeGrid()->setCurrentCell(0, 1);
    v->typeGrid()->editCell(0, 1, "ที่ดินสาธารณะ");
    EXPECT_EQ(text(engine(), data::typd3(), 1, "typepd3"), "ที่ดิน");
    // Ok is set although a refusal is expected, so the unchanged count below cannot come from a
    // cancelled question.
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(v->typeGrid(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = "ประเภทที่เลือกเป็น ที่ดิน หรือ อาคาร/สิ่งปลูกสร้าง ไม่สามารถเพิ่มชนิดได้",
                                          .title = "เพิ่มชนิดไม่ได้",
                                          .icon = Icon::Stop}));
    EXPECT_EQ(engine().table(data::typd31())->reccount(), 4);
}

// The right is checked at each way in: the buttons, the list cells, the detail boxes and the
// shortcut, which reaches the form without the disabled button.
TEST_F(CatalogueFormTest, ChooseOnlyAddsRenamesAndEditsNothing) {
    auto f = form(BrowserMode::ChooseForGoods, Access::ChooseOnly);
    CatalogueView* v = f->view();
    EXPECT_FALSE(v->button(Button::AddType)->isEnabled());
    EXPECT_FALSE(v->button(Button::AddKind)->isEnabled());
    EXPECT_FALSE(v->typeGrid()->cellEditable(0, 1));
    EXPECT_FALSE(v->kindGrid()->cellEditable(0, 1));
    EXPECT_TRUE(v->panel()->detailBox("unit")->isReadOnly());
    EXPECT_TRUE(v->panel()->priceBox(Register::Consumables, 1)->isReadOnly());
    QTest::keyClick(v->typeGrid(), Qt::Key_G, Qt::ControlModifier);
    // No message at all means the add stopped before its question, not after it.
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(engine().table(data::typd1())->reccount(), 4);
    // Choosing still works.
    QTest::keyClick(v->typeGrid(), Qt::Key_F5);
    // Slot 55 gets the 13-character code followed by a field of 10 for the unit, so its reader can
    // cut it by position.
    EXPECT_EQ(s->dta(55).toText(), "1000010000001" + catalogue::fitted("รีม", 10));
}

TEST_F(CatalogueFormTest, DetailBoxesWriteWhenLeft) {
    auto f = form();
    CatalogueView* v = f->view();
    catalogue::KindPanel* p = v->panel();
    MoneyBox* highest = p->levelBox(catalogue::YearlyLevel::Highest);
    enterAndLeave(highest, "25", p->levelBox(catalogue::YearlyLevel::Lowest));
    EXPECT_EQ(stored(engine(), data::typd11(), 1, "n_high65"), db::Value(Decimal(25)));
    // The level belongs to one budget year: only the column ending in 65 is written and the next
    // year's stays at 0.
    EXPECT_EQ(stored(engine(), data::typd11(), 1, "n_high66"), db::Value(Decimal(0)));
    EXPECT_EQ(highest->text(), "25.00");
    // A negative level is dropped without a message: both the table and the box keep 25, and the
    // single message counted at the end comes from the other machine's change.
    enterAndLeave(highest, "-5", p->levelBox(catalogue::YearlyLevel::Lowest));
    EXPECT_EQ(stored(engine(), data::typd11(), 1, "n_high65"), db::Value(Decimal(25)));
    EXPECT_EQ(highest->text(), "25.00");

    // One price set: the whole year's string written, the others as 0.00.
    enterAndLeave(p->priceBox(Register::Consumables, 2), "12.5", p->priceBox(Register::Consumables, 3));
    QString want;
    // The year's prices share one string of twelve fields, each 12 wide and right-justified, 144
    // characters in all. Price 2 fills characters 13 to 24 as seven blanks and "12.50".
    for (int i = 1; i <= 12; ++i)
        want += QString(i == 2 ? "12.50" : "0.00").rightJustified(12);
    EXPECT_EQ(text(engine(), data::typd11(), 1, "pklang65"), want);
    EXPECT_EQ(p->priceBox(Register::Consumables, 2)->text(), "12.50");

    // A detail box; another machine's change of the row since the box got the focus refuses it.
    enterAndLeave(p->detailBox("unit"), "กล่อง", p->detailBox("place"));
    EXPECT_EQ(text(engine(), data::typd11(), 1, "unit"), "กล่อง");
    // The box is entered but not left, so the other machine's write falls between taking the focus
    // and storing. Leaving the box first would store the code without a conflict.
    enter(p->detailBox("code"), "A4-80");
    machine(2)->table(data::typd11())->write(1, {{QStringLiteral("size"), QStringLiteral("80 แกรม")}});
    p->detailBox("size")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = "ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น",
                                          .title = "เขียนแฟ้มข้อมูลไม่ได้"}));
    EXPECT_EQ(text(engine(), data::typd11(), 1, "code"), "");
    // After the refusal the row is shown as it now stands: the other machine's size appears and
    // the code typed here is dropped.
    EXPECT_EQ(p->detailBox("size")->text(), "80 แกรม");
    EXPECT_EQ(p->detailBox("code")->text(), "");
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(CatalogueFormTest, BarcodeEntryInAlternatingBoxesUntilZero) {
    // ftb108 has to be in place before the form opens, because the account button is disabled
    // without it and a disabled button could not take the focus at the end.
    standIn(QStringLiteral("ftb108"));
    auto f = form();
    CatalogueView* v = f->view();
    const bool help = v->helpButton()->isEnabled();
    QTest::keyClick(v->registerBox(), Qt::Key_F12);
    catalogue::ScanBoxes* scan = v->scanBoxes();
    EXPECT_TRUE(scan->box(0)->hasFocus());
    EXPECT_TRUE(v->scanHint()->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{v->typeGrid(), v->kindNumberBox(), v->registerOption(1),
                                                      v->button(Button::Close), v->button(Button::Labels),
                                                      v->button(Button::Account), v->panel()})
        EXPECT_FALSE(w->isEnabled());
    // The help button keeps the state it had before the entry, whether on or off, so it is
    // compared and not expected to be enabled.
    EXPECT_EQ(v->helpButton()->isEnabled(), help);
    EXPECT_TRUE(v->button(Button::Explain)->isEnabled());
    // During the entry neither Esc nor closing the window ends the form; only the "0" below does.
    QTest::keyClick(scan->box(0), Qt::Key_Escape);
    f->close();
    EXPECT_TRUE(f->isVisible());

    // A durable code typed full passes on by itself; the scanner's Enter then does nothing.
    typeText(scan->box(0), "3000020000002");
    // The first digit of the code chooses the register, so a "3" code switches the form away from
    // the consumables by itself.
    EXPECT_EQ(v->browser().shown(), Register::Durable);
    EXPECT_EQ(v->typeNameBox()->text(), "อาคาร/สิ่งปลูกสร้าง");
    EXPECT_EQ(v->kindNameBox()->text(), "สิ่งปลูกสร้าง");
    // An assertion, since the rest of the test types into this box and would mean nothing with the
    // focus elsewhere.
    ASSERT_TRUE(scan->box(1)->hasFocus());
    EXPECT_FALSE(scan->box(0)->isVisible());
    QTest::keyClick(scan->box(1), Qt::Key_Return);
    EXPECT_TRUE(scan->box(1)->hasFocus());

    // A code that no kind has changes nothing and says nothing; the Thai layout's digits are read back.
    typeText(scan->box(1), "1999990000001");
    EXPECT_EQ(v->kindNameBox()->text(), "สิ่งปลูกสร้าง");
    // The unknown code was full as well, so the entry still passed on to the other box, where the
    // scanner's Enter arrives.
    QTest::keyClick(scan->box(0), Qt::Key_Return);
    typeText(scan->box(0), QStringLiteral("ๅจจจจ-จจจจจจๅ")); // 1000030000001
    EXPECT_EQ(v->browser().shown(), Register::Consumables);
    EXPECT_EQ(v->kindNameBox()->text(), "หมึกพิมพ์เลเซอร์");
    QTest::keyClick(scan->box(1), Qt::Key_Return);
    EXPECT_TRUE(messages().empty());

    // "0" and Enter end it: everything back, the focus on the account button.
    typeText(scan->box(1), "0");
    // "0" is shorter than a full code and does not pass on by itself, so here Enter is needed.
    QTest::keyClick(scan->box(1), Qt::Key_Return);
    EXPECT_FALSE(scan->box(0)->isVisible());
    EXPECT_FALSE(scan->box(1)->isVisible());
    EXPECT_FALSE(v->scanHint()->isVisible());
    EXPECT_TRUE(v->button(Button::Account)->hasFocus());
    EXPECT_TRUE(v->typeGrid()->isEnabled());
    EXPECT_TRUE(v->button(Button::Close)->isEnabled());
    EXPECT_TRUE(v->button(Button::AddType)->isEnabled());
    // Esc closes the form again, which shows that the block set during the entry is lifted.
    QTest::keyClick(v->button(Button::Account), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(CatalogueFormTest, TheModeButtonHandsThePointedKindBack) {
    // The slot is filled beforehand so that a form left by Esc can be told from one that wrote an
    // equal or empty value.
    s->dta(55) = QStringLiteral("1000010000003แฟ้ม");
    {
        auto f = form(BrowserMode::ChooseForGoods);
        QTest::keyClick(f->view()->registerBox(), Qt::Key_Escape);
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    EXPECT_EQ(s->dta(55).toText(), "1000010000003แฟ้ม");
    {
        // Leaving the kind number goes on to the mode button; the durable register gives a "3" code.
        auto f = form(BrowserMode::ChooseForGoods);
        CatalogueView* v = f->view();
        QTest::keyClick(v->registerBox(), Qt::Key_F4);
        enterAndLeave(v->typeNumberBox(), "3", v->kindNumberBox());
        // The type list is named as the next stop, but in a choosing mode the focus goes to the
        // mode button instead of the register box as in Keep.
        enterAndLeave(v->kindNumberBox(), "1", v->typeGrid());
        EXPECT_TRUE(v->button(Button::Mode)->hasFocus());
        QTest::keyClick(v->button(Button::Mode), Qt::Key_F5);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_EQ(s->dta(55).toText(), "3000030000001" + catalogue::fitted("เครื่อง", 10));
    {
        auto f = form(BrowserMode::ChooseDurable);
        QTest::keyClick(f->view()->registerBox(), Qt::Key_F9);
        QTest::keyClick(f->view()->registerBox(), Qt::Key_F5);
    }
    // This mode adds the name in a field of 50 after the unit: 13 + 10 + 50 = 73 characters, where
    // ChooseForGoods stops at 23.
    EXPECT_EQ(s->dta(55).toText(),
              "3000010000001" + catalogue::fitted("ผืน", 10) + catalogue::fitted("ที่ดิน", 50));
    // Closed, the tables are as the openers rely on: no filter, code order.
    EXPECT_TRUE(work("typd11").filter().isEmpty());
    EXPECT_EQ(work("typd31").order(), "typd31nd1");
}

TEST_F(CatalogueFormTest, SearchesLeaveTheChosenRowPointed) {
    auto f = form();
    CatalogueView* v = f->view();
    // Starts at -1 so that a search that never opened is not mistaken for one that found no rows.
    int listed = -1;
    // Each search opens with the focus in the box of its start option: typing goes there at once.
    auto typedAtTheFocus = [](catalogue::SearchDialog* d, const QString& text) {
        // Until the window is active there is no focus widget to read, so the wait and the pending
        // events come first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        QApplication::processEvents();
        QWidget* at = QApplication::focusWidget();
        EXPECT_EQ(at, d->searchBox(d->option())) << (at ? at->metaObject()->className() : "no focus");
        // The text goes to whatever has the focus, not to the expected box, so a wrong start focus
        // also shows as missing text below.
        if (at) typeText(at, text);
        EXPECT_EQ(d->searchBox(d->option())->text(), text);
    };
    // The handler must be set before the key: the search is modal, and keyClick does not return
    // until it is closed.
    whenModal<catalogue::SearchDialog>([&](catalogue::SearchDialog* d) {
        EXPECT_EQ(d->windowTitle(), "ค้นหา ประเภทวัสดุสิ้นเปลือง");
        typedAtTheFocus(d, "วัสดุ");
        QTest::keyClick(d->searchBox(1), Qt::Key_F11);
        typeText(d->searchBox(0), "1");
        listed = d->grid()->rowCount(); // 00001 and 00011
        // Row 1 is the second match, 00011, so the choice differs from the type pointed at when
        // the search opened.
        d->chooseRow(1);
    });
    QTest::keyClick(v->typeGrid(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(v->typeNameBox()->text(), "วัสดุไฟฟ้าและวิทยุ");
    EXPECT_EQ(v->kindGrid()->rowCount(), 1);
    // The focus comes back to the list only once the events left by the closed dialog have run.
    QApplication::processEvents();
    EXPECT_TRUE(v->typeGrid()->hasFocus());

    v->typeGrid()->setCurrentCell(0, 0);
    whenModal<catalogue::SearchDialog>([&](catalogue::SearchDialog* d) {
        EXPECT_EQ(d->windowTitle(), "ค้นหา ชนิดวัสดุสิ้นเปลือง");
        ASSERT_EQ(d->option(), 1);
        typedAtTheFocus(d, "ปากกา");
        listed = d->grid()->rowCount();
        QTest::keyClick(d->grid(), Qt::Key_Escape);
    });
    QTest::keyClick(v->kindGrid(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(v->kindNameBox()->text(), "แฟ้มเอกสาร"); // the kind of the opening, after Esc
    // The search had narrowed the list to one kind; after Esc the type shows its three kinds
    // again.
    EXPECT_EQ(v->kindGrid()->rowCount(), 3);
}

TEST_F(CatalogueFormTest, LabelsAndTheAccountRunWhileTheFormIsHidden) {
    auto f = form();
    CatalogueView* v = f->view();
    EXPECT_FALSE(v->button(Button::Account)->isEnabled()); // no account view in this build

    // The third type is pointed first, so that the return to row 0 after the labels is a real
    // move.
    v->typeGrid()->setCurrentCell(2, 0);
    bool hidden = false;
    whenModal<catalogue::ftb107>([&](catalogue::ftb107* l) {
        hidden = !f->isVisible();
        EXPECT_EQ(l->windowTitle(), "พิมพ์ บาร์โค้ด/บัญชีวัสดุสิ้นเปลือง");
        QTest::keyClick(l->markGrid(), Qt::Key_Escape);
    });
    QTest::keyClick(v->typeGrid(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(v->typeGrid()->currentRow(), 0); // back on the first type and kind
    EXPECT_EQ(v->transferCodeBox()->text(), "1000010000001");

    // The form is closed before ftb108 is put in place, since the account button was already
    // disabled in this one. The callback captures the variable f by reference, so it sees the form
    // opened next, and v has to be fetched anew.
    f.reset();
    // Starts as true, so a callback that never ran fails the test too.
    bool shownMeanwhile = true;
    standIn(QStringLiteral("ftb108"), [&] { shownMeanwhile = f->isVisible(); });
    f = form();
    v = f->view();
    QTest::keyClick(v->typeGrid(), Qt::Key_F11);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = "ประเภท/ชนิด วัสดุสิ้นเปลือง ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย",
                                          .title = "วัสดุสิ้นเปลือง"}));
    EXPECT_TRUE(opened.empty());
    // One receipt for kind 0000002 of type 00001 is what lets the account open. Row 1 below is
    // that kind, and the single row in tpd12tmp is this receipt.
    receive("00001", "0000002", Decimal(5));
    v->kindGrid()->setCurrentCell(1, 0);
    QTest::keyClick(v->typeGrid(), Qt::Key_F11);
    EXPECT_EQ(opened, std::vector<QString>{"ftb108"});
    EXPECT_FALSE(shownMeanwhile);
    // Slots 35 and 36 carry the type and kind codes at full width, five and seven characters, to
    // the account view.
    EXPECT_EQ(s->dta(35), db::Value(QStringLiteral("00001")));
    EXPECT_EQ(s->dta(36), db::Value(QStringLiteral("0000002")));
    EXPECT_EQ(work("tpd12tmp").count(), 1);
    QTest::keyClick(v->typeGrid(), Qt::Key_F4);
    QTest::keyClick(v->typeGrid(), Qt::Key_F11);
    EXPECT_TRUE(isMessage(
        lastMessage(), {.text = "ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน", .icon = Icon::Exclamation}));
    // The durable account only gives its message, so ftb108 is still opened just the once.
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
} // namespace mrv::test
