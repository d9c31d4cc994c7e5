// The regular shops form: the boxes of the current shop and their save with its notice, linked
// boxes, the certificate date, the add with the next number, the delete that keeps one live shop
// and the recall, the search through the shop picker, and the list print.
#include "core/thaitext.h"
#include "report/printers/printers.h"
#include "settings/forms/fran101.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"

#include <QPushButton>

#include "masterforms_fixture.h"
#include "support/formdriving.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fran101;

// Compared as a whole string with what the form shows, so the spaces at the front and the wording
// have to stay exactly as they are.
const QString kAddQuestion =
    QStringLiteral("        โปรแกรมจะเพิ่มชื่อบริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ เพื่อนำไปใช้ในรายงานต่างๆ "
                   "เพิ่มแล้วไม่สามารถลบออกได้แต่แก้ไขได้ เลือก Ok ตกลง เลือก Cancle ยกเลิก");

// The shops are one list for all budget years, so the file is read with year 0 in these tests.
// Helpers that touch the table go past the cursor, whose view can hide deleted shops.
class ShopsTest : public MasterFormsTest {
protected:
    // The script is set through a free function and so lives outside this object. An answer left
    // unused would otherwise reply to the picker of a later test.
    void TearDown() override { settings::clearPickerScript(); }
    db::Cursor& ran() { return work("ran"); }
    // A deleted shop carries two marks, the text field del with an asterisk and the record's own
    // deleted flag. Both are set here, the way the form's delete leaves them.
    void markDeleted(qint64 recno) {
        auto t = s->database()->table(data::ran());
        t->write(recno, {{QStringLiteral("del"), QStringLiteral("*")}});
        t->setDeleted(recno, true);
    }
    // Reads the record's flag from the table, so the answer does not depend on where the cursor
    // stands or on whether it shows deleted rows.
    bool deletedInFile(qint64 recno) { return s->database()->table(data::ran())->isDeleted(recno); }
};

TEST_F(ShopsTest, BoxesMirrorTheCurrentShopAndTheSaveWritesThemWithItsNotice) {
    start();
    // The form opens on the row the shared cursor points to, so the cursor is moved first. Shop 3
    // is grid row 2 and kShops[2], since both of those count from 0.
    ran().go(3);
    auto f = open<fran101>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ ทุกปีงบประมาณ"));
    EXPECT_EQ(f->grid()->currentRecno(), 3);
    EXPECT_EQ(f->box(QStringLiteral("ran"))->text(), kShops[2]);
    EXPECT_EQ(f->byBox()->text(), QStringLiteral("เจ้าของร้านที่ 3"));
    EXPECT_EQ(f->houseAddress(2)->text(), QStringLiteral("3 ถนนศรีจันทร์ ขอนแก่น"));

    // Linked boxes follow each other as they are left; the save writes each field once.
    enterAndLeave(f->box(QStringLiteral("nsale")), QStringLiteral("นายสมหมาย ขายดี"),
                  f->box(QStringLiteral("panit")));
    EXPECT_EQ(f->byBox()->text(), QStringLiteral("นายสมหมาย ขายดี"));
    enterAndLeave(f->juristicTaxBox(), QStringLiteral("0405560001234"), f->box(QStringLiteral("nsale3")));
    EXPECT_EQ(f->box(QStringLiteral("idpasee"))->text(), QStringLiteral("0405560001234"));
    // One address box feeds two others: both house address boxes show the add1 text as soon as it
    // is left.
    enterAndLeave(f->box(QStringLiteral("add1")), QStringLiteral("12 หมู่ 3 ตำบลในเมือง"),
                  f->box(QStringLiteral("tel1")));
    EXPECT_EQ(f->houseAddress(1)->text(), QStringLiteral("12 หมู่ 3 ตำบลในเมือง"));
    EXPECT_EQ(f->houseAddress(2)->text(), QStringLiteral("12 หมู่ 3 ตำบลในเมือง"));
    // The two order lines are separate boxes on screen but are stored in one field, add2.
    enterAndLeave(f->orderLine(1), QStringLiteral("12 หมู่ 3"), f->orderLine(2));
    enterAndLeave(f->orderLine(2), QStringLiteral("จังหวัดขอนแก่น 40000"), f->box(QStringLiteral("idbank")));
    enterAndLeave(f->box(QStringLiteral("bank")), QStringLiteral("ธนาคารกรุงไทย"),
                  f->box(QStringLiteral("sakabank")));
    // The linked boxes have been following each other on screen only; the file keeps the old owner
    // until F12.
    EXPECT_EQ(shop(3, QStringLiteral("nsale")), QStringLiteral("เจ้าของร้านที่ 3")); // nothing written yet

    QTest::keyClick(f->box(QStringLiteral("sakabank")), Qt::Key_F12);
    EXPECT_EQ(currentNotice(), kSavedNotice);
    EXPECT_EQ(shop(3, QStringLiteral("nsale")), QStringLiteral("นายสมหมาย ขายดี"));
    EXPECT_EQ(shop(3, QStringLiteral("idpasee")), QStringLiteral("0405560001234"));
    EXPECT_EQ(shop(3, QStringLiteral("add1")), QStringLiteral("12 หมู่ 3 ตำบลในเมือง"));
    // The first line is padded to 70 before the second is joined on, so the second starts at a
    // fixed place and the field can be split into two lines again.
    EXPECT_EQ(shop(3, QStringLiteral("add2")),
              report::testing::pad(QStringLiteral("12 หมู่ 3"), 70) + QStringLiteral("จังหวัดขอนแก่น 40000"));
    EXPECT_EQ(shop(3, QStringLiteral("bank")), QStringLiteral("ธนาคารกรุงไทย"));
    EXPECT_EQ(shop(3, QStringLiteral("ran")), kShops[2]);
    // The grid row has to follow the save too, or the list would go on showing the old owner
    // beside the new boxes.
    EXPECT_EQ(f->grid()->cellText(2, 4), QStringLiteral("นายสมหมาย ขายดี"));
    EXPECT_EQ(messageCount(), 0u);

    // Moving to another shop drops what was typed and not saved.
    enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("099-9999999"),
                  f->box(QStringLiteral("idbank")));
    // Goes to shop 1 and back to shop 3. Coming back reloads the boxes from the file, which still
    // has the old telephone number.
    f->grid()->setCurrentCell(0, 3);
    f->grid()->setCurrentCell(2, 3);
    EXPECT_EQ(f->box(QStringLiteral("tel1"))->text(), QStringLiteral("043-000003"));
    EXPECT_EQ(shop(3, QStringLiteral("tel1")), QStringLiteral("043-000003"));
}

// Esc or the close box with a box typed and not saved: the question decides; with nothing typed since
// the shop was shown or saved the form closes without one.
TEST_F(ShopsTest, ClosingAfterTypingAsksWhetherToSaveAndTheAnswerDecides) {
    start();
    const Expected question{.text = QStringLiteral("บันทึกการแก้ไขหรือไม่"),
                            .title = QStringLiteral("กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ ทุกปีงบประมาณ"),
                            .icon = Icon::Question,
                            .buttons = Buttons::YesNoCancel};
    struct Case {
        const char* what;
        std::optional<Answer> answer; // none: nothing typed, nothing asked
        // viaCloseBox picks the window's close instead of Esc, stays is whether the form is still
        // visible afterwards, and stored whether the typed number reached the file.
        bool viaCloseBox, stays, stored;
    };
    // Yes has to come last: it changes shop 3's telephone number in the file, while the three
    // cases before it expect to find the original one.
    const Case cases[] = {
        {"nothing typed", std::nullopt, false, false, false},
        {"Cancel", Answer::Cancel, false, true, false},
        {"No, by the close box", Answer::No, true, false, false},
        {"Yes", Answer::Yes, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ran().go(3);
        auto f = open<fran101>();
        if (c.answer) {
            enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("099-9999999"),
                          f->box(QStringLiteral("idbank")));
            s.desktop.messages.answers = {*c.answer};
        }
        // Earlier cases have left their messages in the log, so this case is judged by the
        // difference: one more where an answer is given, none where nothing was typed.
        const size_t before = messageCount();
        if (c.viaCloseBox)
            f->close();
        else
            QTest::keyClick(f->box(QStringLiteral("idbank")), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(messageCount(), before + (c.answer ? 1 : 0));
        if (c.answer) {
            EXPECT_TRUE(isMessage(s.desktop.messages.last(), question));
        }
        EXPECT_EQ(f->isVisible(), c.stays);
        EXPECT_EQ(shop(3, QStringLiteral("tel1")),
                  c.stored ? QStringLiteral("099-9999999") : QStringLiteral("043-000003"));
        // A reply that was not used must not answer a question in the next case.
        s.desktop.messages.answers.clear();
        f->reject();
    }
    // Saved, then closed: nothing asked.
    ran().go(3);
    auto f = open<fran101>();
    // The Yes case left 099-9999999 in the file, so typing the original number is a real change
    // that F12 has to save.
    enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("043-000003"),
                  f->box(QStringLiteral("idbank")));
    QTest::keyClick(f->box(QStringLiteral("idbank")), Qt::Key_F12);
    // Counted after the save, so the comparison covers the closing alone.
    const size_t before = messageCount();
    QTest::keyClick(f->box(QStringLiteral("idbank")), Qt::Key_Escape);
    EXPECT_EQ(messageCount(), before);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ShopsTest, BoxesTakeTheirWidthAndTheTaxNumbersDigitsOnly) {
    start();
    auto f = open<fran101>();
    // Each row gives the box, its width, what is typed and what must remain. The two tax boxes
    // drop whatever is not a digit, so 0-40A5 leaves 0405 and x1ก2 leaves 12; the other boxes keep
    // Thai letters, spaces and punctuation.
    expectTyping({
        {f->box(QStringLiteral("idpasee")), 16, "0-40A5", "0405"},
        {f->juristicTaxBox(), 16, "x1ก2", "12"},
        {f->box(QStringLiteral("panit")), 16, "ก.12/40", "ก.12/40"},
        {f->box(QStringLiteral("tee")), 16, "ที่ 5/1", "ที่ 5/1"},
        {f->box(QStringLiteral("tel1")), 30, "02-1 ต่อ 3", "02-1 ต่อ 3"},
        {f->box(QStringLiteral("idbank")), 20, "123-4-5", "123-4-5"},
        {f->box(QStringLiteral("add1")), 100, "9/1 ถนน", "9/1 ถนน"},
    });
}

TEST_F(ShopsTest, BothTaxIdBoxesShowAllTheDigitsTheyTake) {
    start();
    auto f = open<fran101>();
    f->resize(f->minimumSizeHint()); // as narrow as its layout lets it be
    QApplication::processEvents();
    // The casts bring both boxes to one pointer type, which the braced list needs to be usable in
    // a range loop.
    for (QLineEdit* taxId : {static_cast<QLineEdit*>(f->box(QStringLiteral("idpasee"))),
                             static_cast<QLineEdit*>(f->juristicTaxBox())}) {
        // Sixteen digits, the full width of a tax box, so this is the longest number that has to
        // fit.
        taxId->setText(QStringLiteral("0405560001234567"));
        EXPECT_TRUE(showsWholeText(taxId)) << taxId->width();
    }
}

TEST_F(ShopsTest, CertificateDateRefusesNoDateAndTakesTheServersDay) {
    start();
    auto f = open<fran101>();
    DateBox* date = f->dateBox();
    // Gives the box a known valid date, the one a refused entry has to fall back to.
    date->setDate(QDate(2024, 1, 15));
    const QString before = date->text();
    EXPECT_EQ(before, datetocw(QDate(2024, 1, 15)));
    struct Case {
        const char* typed;
        // The date the box must hold once it has been left, which for a refused entry is the
        // starting date.
        QDate stored;
        bool refused;
    };
    // Digits are day, month and Buddhist year, which is 543 ahead. 31022567 names 31 February and
    // does not exist; 01012145 would be 1 January 1602 and is refused as well; 01102566 is 1
    // October 2023. The accepted date comes last because it replaces the one the refused entries
    // return to.
    for (const Case& c :
         {Case{"31022567", QDate(2024, 1, 15), true}, Case{"01012145", QDate(2024, 1, 15), true},
          Case{"01102566", QDate(2023, 10, 1), false}}) {
        date->setFocus(Qt::MouseFocusReason);
        // Selects the old text so that the typed digits replace it instead of being mixed into it.
        date->selectAll();
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        // Moving the focus away is what makes the box check the entry, so date and text are looked
        // at after this.
        f->box(QStringLiteral("add1"))->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(date->date(), c.stored) << c.typed;
        EXPECT_EQ(date->text(), datetocw(c.stored)) << c.typed;
        if (c.refused) {
            ASSERT_FALSE(s.desktop.messages.shown.empty());
            EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                                                  .title = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง")}));
            // Emptied because the accepted date is checked by a message count of 0.
            s.desktop.messages.shown.clear();
        } else {
            EXPECT_EQ(messageCount(), 0u);
        }
    }
    // The today button also wins over a date being typed.
    date->setFocus(Qt::MouseFocusReason);
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("02022567"));
    // click() does not move the focus, so the typed 2 February 2567 is still being edited when the
    // button acts. The button's date must win and must not be overwritten by the typed one later.
    f->todayButton()->click();
    EXPECT_EQ(date->date(), QDate(2024, 5, 1)); // kaddress.curentday, not this machine's clock
    EXPECT_EQ(date->text(), datetocw(QDate(2024, 5, 1)));
    QTest::keyClick(f->grid(), Qt::Key_F12);
    EXPECT_EQ(stored(data::ran(), 0, 1, QStringLiteral("dayjdtb")), db::Value(QDate(2024, 5, 1)));
}

TEST_F(ShopsTest, AddGivesTheNumberAfterTheLastRowEvenADeletedOne) {
    start();
    auto t = s->database()->table(data::ran());
    // Brings the six shops of the fixture up to twelve. The last one is then deleted, and the new
    // number still has to follow it.
    for (int n = 7; n <= 12; ++n)
        t->append(shopRow(n, QStringLiteral("ร้านที่ %1").arg(n), QStringLiteral("เจ้าของ %1").arg(n)));
    markDeleted(12);
    auto f = open<fran101>();
    // Typed and left unsaved, to see that adding a shop does not write the boxes of the current
    // one.
    enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("ไม่บันทึก"), f->box(QStringLiteral("idbank")));
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->grid(), Qt::Key_F6);
    EXPECT_TRUE(isMessage(
        lastMessage(), {.text = kAddQuestion, .title = QStringLiteral("เพิ่มชื่อ บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ")}));
    EXPECT_EQ(lastMessage().defaultButton, 1); // OK preselected
    EXPECT_EQ(count(data::ran(), 0), 12);

    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F6);
    ASSERT_EQ(count(data::ran(), 0), 13);
    // Number 12 belongs to a deleted shop and is not given out again: the next number is 12 + 1,
    // and bar1 is the same number in six digits.
    EXPECT_EQ(stored(data::ran(), 0, 13, QStringLiteral("idno")), db::Value(13));
    EXPECT_EQ(shop(13, QStringLiteral("bar1")), QStringLiteral("000013"));
    EXPECT_EQ(shop(13, QStringLiteral("get")), QStringLiteral("#"));
    EXPECT_TRUE(shop(13, QStringLiteral("del")).isEmpty());
    EXPECT_EQ(shop(13, QStringLiteral("ran")), QStringLiteral("ชื่อบริษัท/ห้าง/ร้านใหม่"));
    EXPECT_EQ(shop(13, QStringLiteral("nsale")), QStringLiteral("ชื่อเจ้าของหรือผู้ขายใหม่"));
    EXPECT_EQ(shop(13, QStringLiteral("add1")), QStringLiteral("ที่อยู่ลงใบเสร็จ"));
    // A new shop takes its date from the desktop clock, whereas the today button takes
    // kaddress.curentday.
    EXPECT_EQ(stored(data::ran(), 0, 13, QStringLiteral("dayjdtb")), db::Value(s.desktop.clock.at.date()));
    EXPECT_EQ(currentNotice(), QStringLiteral("การเพิ่มข้อมูล ถูกต้อง"));
    EXPECT_EQ(f->grid()->currentRecno(), 13);
    EXPECT_EQ(f->box(QStringLiteral("ran"))->text(), QStringLiteral("ชื่อบริษัท/ห้าง/ร้านใหม่"));
    EXPECT_EQ(shop(1, QStringLiteral("tel1")), QStringLiteral("043-000001")); // the boxes were not saved

    // Once the last number has six nines there is no next one.
    t->write(13, {{QStringLiteral("idno"), 999999}});
    QTest::keyClick(f->grid(), Qt::Key_F6);
    EXPECT_TRUE(isMessage(
        lastMessage(),
        {.text = QStringLiteral("เพิ่มไม่ได้ เพราะเลขที่ บริษัท/ห้าง/ร้าน ครบ 999999 รายการแล้ว"), .icon = Icon::Stop}));
    EXPECT_EQ(count(data::ran(), 0), 13);
}

TEST_F(ShopsTest, FirstShopOfAnEmptyListIsNumberOne) {
    {
        // The list is emptied before the program starts, with the data opened for exclusive use.
        // The block ends the life of d, so the files are let go before start() opens them.
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
        d.table(data::ran())->zap();
    }
    start();
    auto f = open<fran101>();
    EXPECT_FALSE(f->deleteButton()->isEnabled());
    QTest::keyClick(f->grid(), Qt::Key_F12); // nothing to save: nothing written, no notice
    EXPECT_EQ(count(data::ran(), 0), 0);
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F6);
    ASSERT_EQ(count(data::ran(), 0), 1);
    // With no last row to count on from, numbering begins at 1.
    EXPECT_EQ(stored(data::ran(), 0, 1, QStringLiteral("idno")), db::Value(1));
    EXPECT_EQ(shop(1, QStringLiteral("bar1")), QStringLiteral("000001"));
}

TEST_F(ShopsTest, DeleteKeepsOneLiveShopAndRecallClearsBothMarks) {
    start();
    // Marks 2, 3, 5 and 6, which leaves 1 and 4 as the live shops.
    for (qint64 r = 2; r <= 6; ++r)
        if (r != 4) markDeleted(r);
    ran().go(4);
    auto f = open<fran101>();
    // 1 and 4 are live. Deleting 4 leaves 1 (found backwards); the grid shows the mark.
    EXPECT_EQ(f->grid()->cellText(1, 0), QStringLiteral("*"));
    enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("ยังพิมพ์อยู่"),
                  f->box(QStringLiteral("idbank")));
    QTest::keyClick(f->grid(), Qt::Key_F7);
    EXPECT_TRUE(deletedInFile(4));
    EXPECT_EQ(shop(4, QStringLiteral("del")), QStringLiteral("*"));
    EXPECT_EQ(f->grid()->cellText(3, 0), QStringLiteral("*"));
    // The two buttons go by the state of the current shop: once it is deleted, delete is closed
    // and recall is open.
    EXPECT_FALSE(f->deleteButton()->isEnabled());
    EXPECT_TRUE(f->undeleteButton()->isEnabled());
    EXPECT_EQ(f->box(QStringLiteral("tel1"))->text(), QStringLiteral("ยังพิมพ์อยู่")); // the boxes keep their text
    QTest::keyClick(f->grid(), Qt::Key_F7); // does nothing on a deleted shop
    // Deleting asks nothing and a second F7 is ignored, so no message has been shown up to here.
    EXPECT_EQ(messageCount(), 0u);

    // Now 1 is the only live shop: its delete is refused.
    f->grid()->setCurrentCell(0, 3);
    QTest::keyClick(f->grid(), Qt::Key_F8); // does nothing on a live shop
    QTest::keyClick(f->grid(), Qt::Key_F7);
    // The one message is the refusal. F8 on a live shop added none, and the refused delete leaves
    // shop 1 without its mark and the button open.
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("ไม่สามารถลบได้  เพราะต้องมีข้อมูลอย่างน้อย 1 รายการ"),
                                  .title = QStringLiteral("คงข้อมูลไว้"),
                                  .icon = Icon::Stop}));
    EXPECT_FALSE(deletedInFile(1));
    EXPECT_TRUE(f->deleteButton()->isEnabled());

    // Recall 6; then the delete of 1 finds 6 forwards.
    f->grid()->setCurrentCell(5, 3);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_FALSE(deletedInFile(6));
    EXPECT_TRUE(shop(6, QStringLiteral("del")).isEmpty());
    EXPECT_TRUE(f->deleteButton()->isEnabled());
    // Back on shop 1, whose delete was refused a moment ago. Now 6 is live again further down the
    // list, so the same key goes through without a new message.
    f->grid()->setCurrentCell(0, 3);
    QTest::keyClick(f->grid(), Qt::Key_F7);
    EXPECT_TRUE(deletedInFile(1));
    EXPECT_EQ(messageCount(), 1u);

    // Closing hides the deleted shops from the rest of the program again.
    EXPECT_TRUE(ran().showsDeleted());
    QTest::keyClick(f->grid(), Qt::Key_Escape);
    // Destroys the form before the cursor is looked at, so that its closing is complete.
    f.reset();
    EXPECT_FALSE(ran().showsDeleted());
    // Shops 2, 3 and 5 were marked at the start, 4 and 1 by F7, and 6 was recalled, so one shop is
    // left to count.
    EXPECT_EQ(ran().count(), 1);
}

TEST_F(ShopsTest, SearchSavesAfterTheQuestionAndShowsThePickersShop) {
    start();
    markDeleted(5);
    auto f = open<fran101>();
    enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("043-111111"),
                  f->box(QStringLiteral("idbank")));
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->grid(), Qt::Key_F5);
    EXPECT_EQ(lastMessage().text, QStringLiteral("        โปรแกรมจะบันทึกข้อมูล แล้วแสดงฟอร์ม ค้นหา บริษัท/ห้าง/ร้าน "
                                                 "หากมีการแก้ไข กรุณาตรวจสอบข้อมูลให้ถูกต้อง"));
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("บันทึกข้อมูลก่อนค้นหา"), .defaultButton = 2}));
    // Cancel stops both halves of F5: the typed number is not saved and no search follows.
    EXPECT_EQ(shop(1, QStringLiteral("tel1")), QStringLiteral("043-000001"));

    // From this form the picker lists deleted shops too.
    s.desktop.messages.answers = {Answer::Ok};
    // The answer is queued before F5 and picks record 5 with the ran field. That shop is deleted,
    // so the choice works because the picker was called from this form.
    settings::scriptPicker(settings::PickerAnswer::choose(5, QStringLiteral("ran")));
    QTest::keyClick(f->grid(), Qt::Key_F5);
    // The save belongs to shop 1, which was current when F5 was pressed; the move to shop 5 comes
    // after it.
    EXPECT_EQ(shop(1, QStringLiteral("tel1")), QStringLiteral("043-111111"));
    EXPECT_EQ(currentNotice(), kSavedNotice);
    EXPECT_EQ(f->grid()->currentRecno(), 5);
    EXPECT_EQ(f->box(QStringLiteral("ran"))->text(), kShops[4]);
    EXPECT_TRUE(f->undeleteButton()->isEnabled());
    f->reject();
    // The form has to be gone before the next part, since the cursor shows deleted shops while it
    // is open.
    f.reset();

    // From any other caller the deleted shop is not offered, and Esc leaves the row of before.
    ran().go(2);
    settings::scriptPicker(settings::PickerAnswer::choose(5, QStringLiteral("ran")));
    // The same scripted choice now asks for a shop that is not in the list, which throws instead
    // of picking another one. The cursor must be back on row 2 even so.
    EXPECT_THROW(settings::fran102(), std::logic_error);
    EXPECT_EQ(ran().recno(), 2);
    whenModal<settings::Picker>([](settings::Picker* p) {
        // Key clicks and typing need the picker to be the active window, so this waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        // Six shops less the deleted one.
        EXPECT_EQ(p->grid()->rowCount(), 5);
        QTest::keyClick(p, Qt::Key_F7);
        typeText(p->searchBox(2), QStringLiteral("เจ้าของร้านที่ 6"));
        // The typed owner name narrows the list to a single shop while the picker is still open.
        EXPECT_EQ(p->grid()->rowCount(), 1);
        QTest::keyClick(p->grid(), Qt::Key_Escape);
    });
    EXPECT_FALSE(settings::fran102());
    EXPECT_EQ(ran().recno(), 2);
    // The narrowing done in the picker must be taken off the cursor again, or the rest of the
    // program would see one shop.
    EXPECT_TRUE(ran().filter().isEmpty());
}

TEST_F(ShopsTest, ListPrintsTwentyEightShopsFromTheHighlightedOneDeletedIncluded) {
    start();
    auto t = s->database()->table(data::ran());
    // Adds 29 shops to the six of the fixture, 35 in all, so one page of 28 cannot hold them.
    for (int n = 7; n <= 35; ++n)
        t->append(shopRow(n, QStringLiteral("ร้านค้าที่ %1").arg(n), QStringLiteral("เจ้าของ %1").arg(n)));
    markDeleted(2);
    // Opened before printing because the open form makes the cursor show deleted shops. Shop 2 is
    // therefore expected on the page, with its mark.
    auto f = open<fran101>();
    const QString pdf = tmp.filePath(QStringLiteral("shops.pdf"));
    ASSERT_TRUE(settings::printShops(report::Target::Pdf, pdf));
    const QString text = flat(report::testing::pdfText(pdf));
    for (const QString& expected :
         {QStringLiteral("รายชื่อบริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ"), kTestSchool, QStringLiteral("ชื่อเจ้าของหรือชื่อผู้ขาย"),
          QStringLiteral("000002"), QStringLiteral("(ลบ)"), kShops[1], QStringLiteral("เจ้าของร้านที่ 2"),
          QStringLiteral("โทร. 043-000003"), QStringLiteral("ร้านค้าที่ 28")})
        EXPECT_TRUE(text.contains(flat(expected))) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(flat(QStringLiteral("ร้านค้าที่ 29"))));
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    // A full page leaves the cursor on the last shop printed, here 28 after starting from 1.
    EXPECT_EQ(ran().recno(), 28);
    report::testing::keepForViewing(pdf, QStringLiteral("set1_reran101"));

    // The print button asks, saves, previews from the highlighted shop and shows the form again.
    f->grid()->setCurrentCell(31, 3);
    enterAndLeave(f->box(QStringLiteral("tel1")), QStringLiteral("043-222222"),
                  f->box(QStringLiteral("idbank")));
    s.desktop.messages.answers = {Answer::Ok};
    // Starts at -1 so that the page check fails if no preview appears. The lambda may hold it by
    // reference because it runs during the F9 below, while the variable is alive.
    int pages = -1;
    whenModal<report::PreviewWindow>([&](report::PreviewWindow* w) {
        pages = w->pageCount();
        w->reject();
    });
    QTest::keyClick(f->grid(), Qt::Key_F9);
    EXPECT_EQ(lastMessage().title, QStringLiteral("บันทึกข้อมูลก่อนแสดงภาพก่อนพิมพ์/พิมพ์"));
    EXPECT_EQ(pages, 1);
    // The typed number is in the file after F9: the answer Ok saves the boxes before the preview
    // is made.
    EXPECT_EQ(shop(32, QStringLiteral("tel1")), QStringLiteral("043-222222"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->grid()->currentRecno(), 1); // the print ran to the end of the list
}

} // namespace
} // namespace mrv::test
