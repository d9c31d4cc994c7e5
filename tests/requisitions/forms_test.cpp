// The requisition's forms as the user drives them: the hub's buttons in both states and another
// machine's change met at the next press; the editor's kind mode, cell edit and delete by keys; the
// line list printed to PDF across pages.
#include "requisitions/rules/requisition_fixture.h"

#include "requisitions/forms/fbi202.h"
#include "requisitions/forms/fbi204.h"
#include "requisitions/forms/fbi207.h"
#include "requisitions/forms/fbi209.h"
#include "requisitions/forms/fbi212.h"
#include "requisitions/forms/linepanel.h"
#include "requisitions/linelist.h"

#include "catalogue/forms/scanboxes.h"
#include "core/formregistry.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "report/report_support.h"
#include "support/formdriving.h"

namespace mrv::test {
namespace {

using requisitions::HubKey;

// Every test starts with one requisition, whose record number is id, a second machine that can
// write behind the session's back, and a registry whose openers note a form's name instead of
// opening it. The forms under test are built directly, so a test checks what a key would open by
// comparing the list opened.
class RequisitionForms : public RequisitionYearTest {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        id = addRequisition();
        other = std::make_unique<OtherMachine>(in, 2);
        start();
        // These openers take the places of the real forms. The name is captured by value because
        // it changes with each turn of the loop; this is captured too, so the openers must not
        // outlive the fixture.
        for (const char* f : {"fbi204", "fbi207", "fbi209", "f2out1", "f2out2", "ftb101"}) {
            const QString name = QString::fromLatin1(f);
            formRegistry().set(name, [this, name] { opened.push_back(name); });
        }
        standOn(id);
    }
    void TearDown() override {
        // The openers hold a pointer to this fixture, so they are dropped before the base tears
        // the rest down.
        formRegistry().clear();
        RequisitionYearTest::TearDown();
    }
    // Sends a key where a user's press would land: to the focused widget if it belongs to this
    // form's window, otherwise to the form itself, also when nothing has the focus. Events are
    // then processed, so that work the key queued is done before the test looks at the result.
    static void key(QWidget* form, Qt::Key k) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at && at->window() == form ? at : form, k);
        QApplication::processEvents();
    }
    qint64 id = 0;
    std::unique_ptr<OtherMachine> other;
    // Names in the order they were asked for. Nothing empties it during a test, so a comparison
    // covers every press so far.
    QStringList opened;
};

// One hub stays open through three states: not cut, cut by the other machine, and withdrawn by
// F12. Each state is checked on the same window, so the buttons must follow the record without the
// hub being opened again.
TEST_F(RequisitionForms, TheHubOffersTheLinesBeforeTheCutAndTheSlipsAfterIt) {
    addLines(id, {kPaper, kSoap});
    auto hub = showForm<requisitions::ui::fbi202>();
    EXPECT_EQ(hub->windowTitle(),
              QStringLiteral("[ ปีงบประมาณ 63 ] ทำใบเบิกพัสดุ รหัสใบเบิกพัสดุ 1 [ ฟอร์ม Center ]"));
    EXPECT_EQ(hub->panel()->grid()->rowCount(), 2);
    EXPECT_EQ(hub->panel()->pointedBox(2)->text(), QStringLiteral("วัสดุสำนักงาน"));
    EXPECT_EQ(hub->panel()->pointedBox(3)->text(), kPaper.text);
    keepPicture(hub, QStringLiteral("req-shots/hub.png"));

    // What the hub must show on one side of the cut. The flag slips stands for both F4 and F5, and
    // slipTip is the reason F4 gives while disabled, empty once it can be pressed.
    struct State {
        bool cut;
        QString label;
        bool f2, slips;
        QString slipTip;
    };
    // Reads the widgets afresh at each call, so the same check serves after every change of state.
    const auto expectState = [&](const State& st) {
        EXPECT_EQ(hub->panel()->state()->text(), st.label);
        EXPECT_EQ(hub->button(HubKey::F2)->isEnabled(), st.f2);
        EXPECT_EQ(hub->button(HubKey::F4)->isEnabled(), st.slips);
        EXPECT_EQ(hub->button(HubKey::F5)->isEnabled(), st.slips);
        EXPECT_EQ(hub->button(HubKey::F4)->toolTip(), st.slipTip);
    };
    expectState({false, requisitions::stateLine(false).text, true, false,
                 QStringLiteral("เลือกไม่ได้ เพราะยังไม่บันทึกโอนตัดยอด")});
    // F4 does nothing while disabled; F2 opens the editor.
    key(hub.get(), Qt::Key_F4);
    key(hub.get(), Qt::Key_F2);
    // Both presses are judged here: had the disabled F4 got through, f2out1 would stand before
    // fbi204.
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi204")});

    // Another machine cuts it: the next press shows the guard's message and the new state, and
    // opens nothing; the press after that acts.
    other->write(QStringLiteral("master1"), kYear, id, {{"trantabian", true}, {"code", QStringLiteral("1")}});
    key(hub.get(), Qt::Key_F3);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("-มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุหรือโอนลงทะเบียน"),
                           .title = QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ")}));
    // The press that was refused has already brought the hub up to date: F2 is off, the slips are
    // on and the tip is gone.
    expectState({true, requisitions::stateLine(true).text, false, true, QString()});
    // F2 is disabled by now and must add nothing; the comparison below finds just the name that F4
    // added after the earlier fbi204.
    key(hub.get(), Qt::Key_F2);
    key(hub.get(), Qt::Key_F4);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("fbi204"), QStringLiteral("f2out1")}));
    // The slips get the requisition's slip lines.
    EXPECT_EQ(s->work()[QStringLiteral("lichkout")].filter().isEmpty(), false);
    key(hub.get(), Qt::Key_F6);
    // F6 does more than open a form: it also leaves 1 in dta(52).
    EXPECT_EQ(s->dta.number(52), Decimal(1));
    EXPECT_EQ(opened.back(), QStringLiteral("ftb101"));

    // F12 on the cut requisition withdraws it after its question: the lines are open again.
    s.desktop.messages.answers.assign(1, Answer::Ok);
    key(hub.get(), Qt::Key_F12);
    // The question has used up the one queued answer, so the last message is the notice that
    // follows it.
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = requisitions::notices::cutWithdrawn().text}));
    // Read from the table, so the withdrawal is known to be stored and not merely shown by the
    // hub.
    EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(false));
    expectState({false, requisitions::stateLine(false).text, true, false,
                 QStringLiteral("เลือกไม่ได้ เพราะยังไม่บันทึกโอนตัดยอด")});
    // On a cut requisition F12 withdraws instead of opening the cut form, so fbi209 must be
    // missing from the whole run.
    EXPECT_FALSE(opened.contains(QStringLiteral("fbi209")));
}

TEST_F(RequisitionForms, AHubWithoutLinesRefusesTheCut) {
    auto hub = showForm<requisitions::ui::fbi202>();
    EXPECT_TRUE(hub->panel()->pointedBox(0)->text().isEmpty());
    // The requisition is not cut here, so F12 asks for a cut; without lines it ends in the message
    // and the cut form is not opened.
    key(hub.get(), Qt::Key_F12);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = requisitions::notices::noLines().text,
                                                      .title = QStringLiteral("ข้อมูลยังไม่ถูกต้อง")}));
    EXPECT_FALSE(hub->button(HubKey::F4)->isEnabled());
}

TEST_F(RequisitionForms, TheEditorAddsByKindEditsACellAndDeletesByItsKeys) {
    auto editor = showForm<requisitions::ui::fbi204>();
    // There is no line to delete yet. The same option is checked again below, once two lines have
    // been added.
    EXPECT_FALSE(editor->option(requisitions::EntryMode::Delete)->isEnabled());
    key(editor.get(), Qt::Key_F3);
    ASSERT_EQ(editor->mode(), requisitions::EntryMode::Kind);
    EXPECT_EQ(editor->heading()->text(), QStringLiteral("เพิ่มรายการตั้งเบิกใหม่ ใช้ชนิด"));
    // While a kind is being chosen the form cannot be closed by its button; F12 first leads back
    // to Edit.
    EXPECT_FALSE(editor->closeButton()->isEnabled());
    MasterGrid* kinds = editor->kindList();
    ASSERT_EQ(kinds->rowCount(), 3);
    // A click on the code only shows the kind; on the name it adds it, twice gives two lines.
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->cellRect(1, 0).center());
    EXPECT_EQ(layout(), std::vector<std::string>{});
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->cellRect(1, 1).center());
    // Each entry stands for one line record: the requisition, the line's place in it, and its
    // text. So 1/2 is the second line of requisition 1, and a kind picked twice makes two lines,
    // not one line with a larger quantity.
    EXPECT_EQ(layout(), (std::vector<std::string>{"1/1 ปากกาลูกลื่น", "1/2 ปากกาลูกลื่น"}));
    keepPicture(editor, QStringLiteral("req-shots/editor-kind.png"));
    key(editor.get(), Qt::Key_F12);
    EXPECT_EQ(editor->mode(), requisitions::EntryMode::Edit);
    EXPECT_TRUE(editor->option(requisitions::EntryMode::Delete)->isEnabled());

    // The granted quantity of line 2 typed in its cell.
    MasterGrid* lines = editor->panel()->grid();
    // Grid rows count from 0 and records from 1: row 1 is record 2, and column 3 holds its field
    // unit.
    lines->setCurrentCell(1, 3);
    lines->editCell(1, 3, QStringLiteral("4"));
    EXPECT_EQ(number(data::master3(), 2, "unit"), Decimal(4));

    // F11 deletes the pointed line after its question.
    lines->setCurrentCell(0, 0);
    s.desktop.messages.answers.assign(1, Answer::Ok);
    key(editor.get(), Qt::Key_F11);
    // The deleted record stays in its place as "-", while the line after it moves up from 1/2 to
    // 1/1. Records therefore keep their numbers and just the place within the requisition changes.
    EXPECT_EQ(layout(), (std::vector<std::string>{"-", "1/1 ปากกาลูกลื่น"}));
    // Still record 2: the 4 typed before the delete stayed with its line when that line was
    // renumbered.
    EXPECT_EQ(number(data::master3(), 2, "unit"), Decimal(4));
    EXPECT_EQ(editor->mode(), requisitions::EntryMode::Edit);
    for (auto m : {requisitions::EntryMode::Barcode, requisitions::EntryMode::Delete})
        EXPECT_FALSE(editor->option(m)->isChecked());
    keepPicture(editor, QStringLiteral("req-shots/editor.png"));
    // In Edit mode Esc closes the form, unlike in Barcode mode, where it does nothing.
    key(editor.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
}

// The lines typed into as in the receipt's grid: Tab from a cell opens the next one's edit, and the
// keys after it go there (the editor reads its grid again after every cell it stores).
TEST_F(RequisitionForms, TabInTheLinesGridGoesOnToTheNextCellsEdit) {
    auto editor = showForm<requisitions::ui::fbi204>();
    key(editor.get(), Qt::Key_F3);
    MasterGrid* kinds = editor->kindList();
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->cellRect(1, 1).center());
    key(editor.get(), Qt::Key_F12);
    ASSERT_EQ(editor->mode(), requisitions::EntryMode::Edit);

    MasterGrid* lines = editor->panel()->grid();
    lines->setCurrentCell(0, 2); // the quantity asked for
    // The digit below is sent to the grid itself, with no cell open yet, so the grid needs the
    // focus first.
    lines->setFocus();
    // The digit opens the cell's edit and is also its first character: the 3 found in unitout at
    // the end comes from this one press.
    QTest::keyClick(lines, Qt::Key_3);
    // The cast gives null if the focus stayed on the grid, that is, if no edit was opened.
    auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(typed, nullptr);
    QTest::keyClick(typed, Qt::Key_Tab);
    // Asked for again, because the edit that took the Tab belongs to the cell just left; keys sent
    // to the old pointer would not test the new cell.
    typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(typed, nullptr); // the quantity granted, open
    EXPECT_EQ(lines->currentColumn(), 3);
    QTest::keyClicks(typed, QStringLiteral("2"));
    QTest::keyClick(typed, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(number(data::master3(), 1, "unitout"), Decimal(3));
    EXPECT_EQ(number(data::master3(), 1, "unit"), Decimal(2));
    // Return stores the 2 and gives the focus back to the grid, where Tab went on to another
    // cell's edit.
    EXPECT_TRUE(lines->hasFocus());
    key(editor.get(), Qt::Key_Escape);
}

TEST_F(RequisitionForms, TheLineListFormStartsOnFormAndDataEveryTime) {
    // The first round leaves mode 3 and the summary ticked; the second builds a new form, which
    // must be back at mode 2 without a summary. A choice remembered between forms would fail
    // there.
    for (int round = 0; round < 2; ++round) {
        auto form = showForm<requisitions::ui::fbi207>();
        EXPECT_EQ(form->options().mode, 2) << round;
        EXPECT_FALSE(form->options().summary) << round;
        // Ctrl+L picks mode 3.
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        form->summaryBox()->setChecked(true);
        EXPECT_EQ(form->options().mode, 3) << round;
        EXPECT_TRUE(form->options().summary) << round;
    }
}

TEST_F(RequisitionForms, TheLineListPrintsEveryLineAcrossItsPages) {
    // Printing needs its layout in the program folder's reports, so the real retang.json is copied
    // there. QFile::copy does not overwrite and returns false if the file exists.
    QDir(in.program).mkpath(QStringLiteral("reports"));
    ASSERT_TRUE(QFile::copy(report::testing::reportsFolder() + QStringLiteral("/retang.json"),
                            in.program + QStringLiteral("/reports/retang.json")));
    std::vector<requisitions::LineItem> items;
    // Every line gets a text of its own, so that each can be looked for in the print; 45 of them
    // are enough to run past one page.
    for (int n = 1; n <= 45; ++n)
        items.push_back(
            {kPaper.type, kPaper.kind, QStringLiteral("กระดาษถ่ายเอกสาร ชุดที่ %1").arg(n), kPaper.unit});
    addLines(id, items);
    ASSERT_EQ(cutRequisition(id), requisitions::CutOutcome::Cut);
    const QString pdf = tmp.filePath(QStringLiteral("retang.pdf"));
    ASSERT_EQ(requisitions::printLineList({2, true}, PrintTarget::Pdf, pdf),
              requisitions::PrintOutcome::Printed);
    // The print options reach the layout through dta: mode 2 goes into dta(5), and the summary
    // flag, true, into dta(6) as 1. The requisition's number 1 is padded to six digits in dta(12).
    EXPECT_EQ(s->dta.number(5), Decimal(2));
    EXPECT_EQ(s->dta.number(6), Decimal(1));
    EXPECT_EQ(s->dta.text(12), QStringLiteral("000001"));
    // Line breaks and runs of blanks become single blanks, so the searches below do not depend on
    // how the columns were spaced.
    const QString text = report::testing::pdfText(pdf).simplified();
    for (int n = 1; n <= 45; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("ชุดที่ %1 ").arg(n))) << n;
    for (const char* expected : {"รายการตั้งเบิกพัสดุ", "สรุปการโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง", "จ.7/2563", "45.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // On a single page the search above would prove nothing about lines carried over a page break.
    EXPECT_GE(report::testing::pdfPages(pdf), 2);
    report::testing::keepForViewing(pdf, QStringLiteral("req-shots/retang"));
    // Nothing stays locked once printed.
    EXPECT_TRUE(other->lock(QStringLiteral("master1"), kYear, id));
    // Gives back the lock that the check itself has just taken.
    other->unlock(QStringLiteral("master1"), kYear, id);
}

TEST_F(RequisitionForms, TheBarcodeModeAddsScannedCodesUntilAZero) {
    auto editor = showForm<requisitions::ui::fbi204>();
    key(editor.get(), Qt::Key_F2);
    ASSERT_EQ(editor->mode(), requisitions::EntryMode::Barcode);
    keepPicture(editor, QStringLiteral("req-shots/editor-barcode.png"));
    // Esc and F12 do nothing here.
    key(editor.get(), Qt::Key_Escape);
    key(editor.get(), Qt::Key_F12);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->mode(), requisitions::EntryMode::Barcode);
    for (const char* code : {"1000020000001", "8850001000017"}) {
        // The box is fetched again for each code and must already have the focus: after a scan the
        // editor has to be ready for the next one without a click.
        QWidget* box = editor->scan()->shownBox();
        ASSERT_TRUE(box->hasFocus()) << code;
        QTest::keyClicks(box, QString::fromLatin1(code));
        // Return goes to whichever widget has the focus once the digits are in, as a scanner's
        // closing Return would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(layout(), (std::vector<std::string>{"1/1 สบู่เหลว", "1/2 ปากกาน้ำเงิน ตราม้า"}));
    // A lone 0 is no code: it ends the scanning, adds no line and brings the editor back to Edit.
    QTest::keyClicks(editor->scan()->shownBox(), QStringLiteral("0"));
    QTest::keyClick(editor->scan()->shownBox(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(editor->mode(), requisitions::EntryMode::Edit);
    // Covers the whole test: neither the scans, the ignored Esc and F12 nor the closing 0 may
    // raise a message.
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

TEST_F(RequisitionForms, TheTypeAndGoodsModesAddWhatTheirListsPoint) {
    auto editor = showForm<requisitions::ui::fbi204>();
    key(editor.get(), Qt::Key_F4);
    ASSERT_EQ(editor->mode(), requisitions::EntryMode::TypeKind);
    MasterGrid* types = editor->typeList();
    MasterGrid* kinds = editor->typeKindList();
    ASSERT_EQ(types->rowCount(), 2);
    EXPECT_EQ(kinds->rowCount(), 2); // the first type's kinds
    // F7 goes to the last type: its one kind is listed; a click on its name adds it.
    key(editor.get(), Qt::Key_F7);
    ASSERT_EQ(kinds->rowCount(), 1);
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->cellRect(0, 1).center());
    EXPECT_EQ(layout(), std::vector<std::string>{"1/1 สบู่เหลว"});
    keepPicture(editor, QStringLiteral("req-shots/editor-typekind.png"));
    // Leaves the type mode, so that F5 is pressed from Edit.
    key(editor.get(), Qt::Key_F12);

    key(editor.get(), Qt::Key_F5);
    ASSERT_EQ(editor->mode(), requisitions::EntryMode::Goods);
    MasterGrid* goods = editor->goodsList();
    ASSERT_EQ(goods->rowCount(), 2);
    // The durable item is refused; the consumable one is added by its transfer code.
    QTest::mouseClick(goods->viewport(), Qt::LeftButton, {}, goods->cellRect(1, 2).center());
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = requisitions::notices::goodsNotConsumable().text}));
    QTest::mouseClick(goods->viewport(), Qt::LeftButton, {}, goods->cellRect(0, 2).center());
    EXPECT_EQ(layout(), (std::vector<std::string>{"1/1 สบู่เหลว", "1/2 ปากกาน้ำเงิน ตราม้า"}));
    // The line shows the name of the goods, but its field chanit holds the kind they belong to.
    EXPECT_EQ(text(data::master3(), 2, "chanit"), kPen.kind);
    // A search by name narrows the list; left with nothing found, the whole list comes back.
    enter(editor->goodsNameSearch(), QStringLiteral("เครื่อง"));
    EXPECT_EQ(goods->rowCount(), 1);
    enter(editor->goodsNameSearch(), QStringLiteral("ไม่มี"));
    EXPECT_EQ(goods->rowCount(), 0);
    // The whole list comes back when the empty grid receives the focus, not at the search itself,
    // which leaves 0 rows just above.
    goods->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(goods->rowCount(), 2);
}

TEST_F(RequisitionForms, TheCutFormCutsWithItsDefaultsAndClosesAtOnceOnAnotherMachinesChange) {
    addLines(id, {kPaper});
    {
        auto form = showForm<requisitions::ui::fbi209>();
        EXPECT_EQ(form->windowTitle(),
                  QStringLiteral("[ ปีงบประมาณ 63 ] ตั้งค่าโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง รหัสใบเบิกพัสดุ 1"));
        EXPECT_EQ(form->departmentBox()->text(), QStringLiteral("บริหาร"));
        // Budget year 63 is 2563 of the Buddhist era, 2563 - 543 = 2020, and it ends on 30
        // September, hence the date expected below.
        form->dateButton(requisitions::ui::fbi209::YearEnd)->click();
        EXPECT_EQ(form->dateBox()->date(), QDate(2020, 9, 30));
        // Typed without the prefix: the number is stored as จ.12/2563, which the check on agasan
        // below confirms.
        form->numberBox()->setText(QStringLiteral("12/2563"));
        // The name comes from the person picker only; the first person is the default.
        EXPECT_EQ(form->nameBox()->text(), QStringLiteral("สมศักดิ์ ใจดี"));
        s.desktop.messages.answers.assign(1, Answer::Ok);
        key(form.get(), Qt::Key_F12);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(true));
    EXPECT_EQ(at(data::master1(), id, "dayown"), db::Value(QDate(2020, 9, 30)));
    EXPECT_EQ(text(data::typd12(), 1, "agasan"), QStringLiteral("จ.12/2563"));

    // The hub withdraws it; another machine's change then closes the next cut form as it opens.
    standOn(id);
    s.desktop.messages.answers.assign(1, Answer::Ok);
    ASSERT_EQ(requisitions::withdrawCut(), requisitions::WithdrawOutcome::Withdrawn);
    other->write(QStringLiteral("master1"), kYear, id, {{"orderline", 2}});
    // Taken after the other machine's write, so that any difference at the end could come just
    // from the form that closes.
    const std::string before = snapshot();
    // Drops the messages of the cut and the withdrawal, so that the count of one below belongs to
    // the new form alone.
    s.desktop.messages.shown.clear();
    auto form = std::make_unique<requisitions::ui::fbi209>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The form is first shown and active, then closes while events are processed. The limit of 20
    // passes makes a form that stays open fail the check below instead of hanging the test.
    for (int i = 0; i < 20 && form->isVisible(); ++i)
        QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RequisitionForms, TheCopyFormCopiesTheModelShownOrClosesWithoutOne) {
    // A year whose only case is a receipt: no model, the message, false.
    table(data::master1())->write(id, {{"typebj", QStringLiteral("จัดซื้อ")}, {"dyma", 1}});
    {
        auto form = std::make_unique<requisitions::ui::fbi212>();
        // Checked before show(): the constructor has already found that there is no model and
        // disabled the button.
        EXPECT_FALSE(form->okButton()->isEnabled());
        EXPECT_EQ(form->okButton()->toolTip(), QStringLiteral("ยังไม่มีรายการใบเบิกพัสดุ"));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (int i = 0; i < 20 && form->isVisible(); ++i)
            QApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
        // Tells the caller that the form closed without making a copy.
        EXPECT_FALSE(form->copied());
        EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = requisitions::notices::noModel().text}));
    }
    table(data::master1())->write(id, {{"typebj", QStringLiteral("ใบเบิก ")}, {"dyma", 9}});
    // The line above writes to the table directly, so the work area has to read its record again
    // before lines are added to it.
    master1().refresh();
    addLines(id, {kPaper, kPen});
    auto form = showForm<requisitions::ui::fbi212>();
    EXPECT_EQ(form->modelBox()->text(), QStringLiteral("000001"));
    // The number the copy is expected to get, one after the model's 000001.
    EXPECT_EQ(form->expectedBox()->text(), QStringLiteral("000002"));
    EXPECT_EQ(form->panel()->grid()->rowCount(), 2);
    keepPicture(form, QStringLiteral("req-shots/copy.png"));
    // F12 asks twice before it copies, so two answers are queued.
    s.desktop.messages.answers.assign(2, Answer::Ok);
    key(form.get(), Qt::Key_F12);
    EXPECT_TRUE(form->copied());
    // The copy is a new record, 2, and the work area is left standing on it.
    EXPECT_EQ(master1().recno(), 2);
    // The copy has lines of its own, numbered from 1 under requisition 2, and those of the model
    // stay as they were.
    EXPECT_EQ(layout(), (std::vector<std::string>{"1/1 กระดาษถ่ายเอกสาร", "1/2 ปากกาลูกลื่น",
                                                  "2/1 กระดาษถ่ายเอกสาร", "2/2 ปากกาลูกลื่น"}));
}

} // namespace
} // namespace mrv::test
