// The school form: the place rules, the save of both rows with the notice, the refusals when
// another machine changed either row (the failed block shows the stored row, the other keeps its
// edits), and the cancel that writes nothing.
#include "settings/forms/fschool.h"

#include <QLabel>
#include <QPushButton>

#include "schoolforms_fixture.h"
#include "support/formdriving.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fschool;

// Adds two helpers to the shared fixture. Both take the form as an argument because a test may
// open a second form after the first, as f and g below.
class FschoolTest : public SchoolFormsTest {
protected:
    // The key goes to the house address box, not to the dialog, so F12 and Escape must work while
    // an edit box has the keyboard. Most edits below are also left towards this box, so their
    // leaving rules have run before the key arrives.
    void press(fschool& f, Qt::Key key) { QTest::keyClick(f.houseAddress(), key); }
    // Checks everything that depends on the place in one go: exactly one pair of labels shows, and
    // the province box is enabled, with its hint, only together with the tambol and amper pair.
    // isVisible() is true only while the form itself is shown, so call this on an open form.
    void expectProvinceLabels(fschool& f, bool province) {
        EXPECT_EQ(f.tambolLabel()->isVisible(), province);
        EXPECT_EQ(f.amperLabel()->isVisible(), province);
        EXPECT_EQ(f.khwaengLabel()->isVisible(), !province);
        EXPECT_EQ(f.khetLabel()->isVisible(), !province);
        EXPECT_EQ(f.province()->isEnabled(), province);
        EXPECT_EQ(f.province()->toolTip(), province ? QStringLiteral("คีย์ข้อความขึ้นต้นด้วย จังหวัด") : QString());
    }
};

TEST_F(FschoolTest, ShowsBothRowsWithThePlaceOfTheStoredRow) {
    start();
    auto f = open<fschool>();
    EXPECT_EQ(f->schoolName()->text(), kTestSchool);
    EXPECT_EQ(f->district()->text(), QStringLiteral("อำเภอเมืองขอนแก่น"));
    EXPECT_EQ(f->yearBox(QStringLiteral("coderr"))->text(), QStringLiteral("นบ."));
    EXPECT_EQ(f->yearHeading()->text(), QStringLiteral("ข้อมูลปีงบประมาณ 65"));
    EXPECT_EQ(f->place()->focusPolicy(), Qt::ClickFocus); // out of the Tab order
    expectProvinceLabels(*f, true);
    // The first form is closed before the row is changed underneath it; the next one reads the row
    // afresh when it opens.
    f->reject();

    // A stored place other than 1 shows as Bangkok until the place box is left.
    s->database()->table(data::kaddress())->write(1, {{QStringLiteral("place"), 3}});
    auto g = open<fschool>();
    expectProvinceLabels(*g, false);
    // Opening does not correct the stored 3, it only picks the labels. The correction belongs to
    // leaving the place box, which the next test covers.
    EXPECT_EQ(g->place()->text(), QStringLiteral("3"));
    // Its district follows the Bangkok labels it shows.
    enterAndLeave(g->district(), QStringLiteral("อำเภอเมือง"), g->postcode());
    // The typed text starts with the province word, so it is cut back to the bare Bangkok word. A
    // text that already starts with that word, as in the next step, is kept whole.
    EXPECT_EQ(g->district()->text(), QStringLiteral("เขต"));
    enterAndLeave(g->district(), QStringLiteral("เขตบางรัก"), g->postcode());
    EXPECT_EQ(g->district()->text(), QStringLiteral("เขตบางรัก"));
}

TEST_F(FschoolTest, PlaceDistrictAndProvinceRulesOnLeaving) {
    start();
    auto f = open<fschool>();
    // place is what gets typed and placeAfter what the box holds once left. They differ only for
    // 7, which is neither 1 nor 2 and turns into 1.
    struct Case {
        QString place, placeAfter, district, province;
        bool provinceLabels;
    };
    // Leaving the place box, changed or not, resets district and province to their leading words.
    for (const Case& c :
         {Case{"1", "1", "อำเภอ", "จังหวัด", true}, Case{"2", "2", "เขต", "กรุงเทพมหานคร", false},
          Case{"7", "1", "อำเภอ", "จังหวัด", true}, Case{"1", "1", "อำเภอ", "จังหวัด", true}}) {
        // Full names are put in before each round, so a reset is visible even when the place stays
        // the same. The last round shows this: 7 has just become 1, 1 is typed again, and both
        // names still shrink to their leading words.
        f->district()->setText(QStringLiteral("อำเภอเมืองขอนแก่น"));
        f->province()->setText(QStringLiteral("จังหวัดขอนแก่น"));
        // The place box is reached by click only, so the focus is moved with the mouse reason. The
        // text is set while the box has the focus, and moving on to the house address is what
        // triggers the rule.
        f->place()->setFocus(Qt::MouseFocusReason);
        f->place()->setText(c.place);
        f->houseAddress()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(f->place()->text(), c.placeAfter) << c.place.toStdString();
        EXPECT_EQ(f->district()->text(), c.district) << c.place.toStdString();
        EXPECT_EQ(f->province()->text(), c.province) << c.place.toStdString();
        expectProvinceLabels(*f, c.provinceLabels);
    }

    struct Leading {
        QString place, typed, kept;
    };
    // With place 1 two beginnings are accepted, the plain district word and the longer one for a
    // branch district. With place 2 only the Bangkok word is. A text with the wrong beginning is
    // replaced by the leading word for the place, so the typed name is lost, not prefixed.
    for (const Leading& c : {Leading{"1", "กิ่งอำเภอโนนศิลา", "กิ่งอำเภอโนนศิลา"},
                             Leading{"1", "เขตบางรัก", "อำเภอ"}, Leading{"1", "อำเภอพล", "อำเภอพล"},
                             Leading{"2", "อำเภอเมือง", "เขต"}, Leading{"2", "เขตบางรัก", "เขตบางรัก"}}) {
        // The place is set without entering and leaving its box, so the reset of the loop above
        // does not interfere. The district rule must go by the place now in the box.
        f->place()->setText(c.place);
        enterAndLeave(f->district(), c.typed, f->postcode());
        EXPECT_EQ(f->district()->text(), c.kept) << c.place.toStdString() << " " << c.typed.toStdString();
    }
    // The loop ended with 2 in the place box. The province rule below expects the word that
    // belongs to place 1.
    f->place()->setText(QStringLiteral("1"));
    enterAndLeave(f->province(), QStringLiteral("ขอนแก่น"), f->postcode());
    EXPECT_EQ(f->province()->text(), QStringLiteral("จังหวัด"));
    enterAndLeave(f->province(), QStringLiteral("จังหวัดชัยภูมิ"), f->postcode());
    EXPECT_EQ(f->province()->text(), QStringLiteral("จังหวัดชัยภูมิ"));
}

// Two school fields and two year fields are edited before a single F12, so one save has to reach
// both rows.
TEST_F(FschoolTest, SaveWritesBothRowsAndShowsTheNotice) {
    start();
    auto f = open<fschool>();
    enterAndLeave(f->schoolName(), QStringLiteral("โรงเรียนบ้านหนองบัววิทยา"), f->houseAddress());
    enterAndLeave(f->telephone(), QStringLiteral("043-999999"), f->houseAddress());
    enterAndLeave(f->yearBox(QStringLiteral("sangkad3")),
                  QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"), f->houseAddress());
    enterAndLeave(f->yearBox(QStringLiteral("idpasee")), QStringLiteral("0994000123456"), f->houseAddress());
    press(*f, Qt::Key_F12);

    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(currentNotice(), kSavedNotice);
    // Success is told by the notice alone; a message box would stop the user.
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_EQ(school(QStringLiteral("schoolname")), QStringLiteral("โรงเรียนบ้านหนองบัววิทยา"));
    EXPECT_EQ(school(QStringLiteral("telschool")), QStringLiteral("043-999999"));
    EXPECT_EQ(year(65, QStringLiteral("sangkad3")),
              QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"));
    // The leading zero must survive, so the tax number has to be kept as text.
    EXPECT_EQ(year(65, QStringLiteral("idpasee")), QStringLiteral("0994000123456"));
    EXPECT_EQ(s->school, QStringLiteral("โรงเรียนบ้านหนองบัววิทยา")); // every form opened from now on
    // What the form does not edit stays: the server's date, the password's hash, the other year.
    EXPECT_EQ(stored(data::kaddress(), 0, 1, QStringLiteral("curentday")), db::Value(QDate(2024, 5, 1)));
    EXPECT_EQ(school(QStringLiteral("adminpass")), QStringLiteral("$argon2id$stored-hash"));
    EXPECT_EQ(school(QStringLiteral("add")), QStringLiteral("99 หมู่ 4 ถนนมิตรภาพ"));
}

TEST_F(FschoolTest, BoxesTakeTheirWidthAndTheNumberBoxesDigitsOnly) {
    start();
    auto f = open<fschool>();
    // Each row gives the box, its width, the typed text and what stays. In the number boxes a
    // wrong character is dropped by itself and the rest goes on: 4a0-0 leaves 400, and 0-99x4
    // leaves 0994 with its leading zero. The telephone takes letters and spaces, since an
    // extension may be written out.
    expectTyping({
        {f->postcode(), 5, "4a0-0", "400"},
        {f->yearBox(QStringLiteral("idpasee")), 13, "0-99x4", "0994"},
        {f->telephone(), 20, "043-1 ต่อ 2", "043-1 ต่อ 2"},
        {f->yearBox(QStringLiteral("coderr")), 8, "นบ.1", "นบ.1"},
        {f->schoolName(), 50, "ร.ร.1", "ร.ร.1"},
        {f->houseAddress(), 45, "9/1", "9/1"},
    });
}

TEST_F(FschoolTest, TheTaxIdShowsAllItsDigits) {
    start();
    auto f = open<fschool>();
    f->resize(f->minimumSizeHint()); // as narrow as its layout lets it be
    // The resize has to pass through the layout before the width of the box means anything.
    QApplication::processEvents();
    QLineEdit* taxId = f->yearBox(QStringLiteral("idpasee"));
    // Thirteen digits fill the box to its limit, so this is the longest number it must show.
    taxId->setText(QStringLiteral("0994000123456"));
    EXPECT_TRUE(showsWholeText(taxId)) << taxId->width();
}

// An unedited form is not treated as a cancel: F12 still ends in Accepted and shows the notice.
TEST_F(FschoolTest, SaveWithNothingChangedRunsTheChecksAndCloses) {
    start();
    auto f = open<fschool>();
    press(*f, Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(currentNotice(), kSavedNotice);
    EXPECT_EQ(school(QStringLiteral("schoolname")), kTestSchool);
}

TEST_F(FschoolTest, ChangedYearRowIsRefusedAndTheSchoolBlockKeepsItsEdits) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<fschool>();
    enterAndLeave(f->telephone(), QStringLiteral("043-777777"), f->houseAddress());
    enterAndLeave(f->yearBox(QStringLiteral("coderr")), QStringLiteral("นบว."), f->houseAddress());
    // A new case on the other machine moves the year's case counter.
    other.write(QStringLiteral("address"), 65, 1, {{QStringLiteral("nomaster"), 1}});
    // Created before the key press, so it would catch even a notice that is shown briefly during
    // the refused save.
    NoticeLog notices;
    press(*f, Qt::Key_F12);

    // Stops the test here if no message came, because the next check reads the last one.
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kChangedByOther, .title = kCannotWrite, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(notices.shown.empty());
    // Neither row was written; the locks are gone.
    EXPECT_EQ(school(QStringLiteral("telschool")), QStringLiteral("043-123456"));
    EXPECT_EQ(year(65, QStringLiteral("coderr")), QStringLiteral("นบ."));
    // The other machine can take the lock only if the refused save gave it back. It is released at
    // once so that the second save below finds the row free.
    EXPECT_TRUE(other.lock(QStringLiteral("kaddress"), 0, 1));
    other.unlock(QStringLiteral("kaddress"), 0, 1);
    // The year block shows the stored row; the school block keeps its edit.
    EXPECT_EQ(f->yearBox(QStringLiteral("coderr"))->text(), QStringLiteral("นบ."));
    EXPECT_EQ(f->telephone()->text(), QStringLiteral("043-777777"));

    // Nothing is retyped. The refusal loaded the current year row, so the second comparison
    // matches and the telephone edit that was kept goes through.
    press(*f, Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(currentNotice(), kSavedNotice);
    EXPECT_EQ(school(QStringLiteral("telschool")), QStringLiteral("043-777777"));
    EXPECT_EQ(year(65, QStringLiteral("coderr")), QStringLiteral("นบ."));
    // The other machine's counter survives the save; writing back the value read at opening would
    // have undone it.
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("nomaster")), db::Value(1));
}

// The mirror of the test above: here the school row is the stale one, and the edit in the year
// block has to survive.
TEST_F(FschoolTest, ChangedSchoolRowIsRefusedAndTheYearBlockKeepsItsEdits) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<fschool>();
    enterAndLeave(f->schoolName(), QStringLiteral("โรงเรียนใหม่"), f->houseAddress());
    enterAndLeave(f->yearBox(QStringLiteral("sangkad2")), QStringLiteral("สำนักงานศึกษาธิการจังหวัดขอนแก่น"),
                  f->houseAddress());
    other.write(QStringLiteral("kaddress"), 0, 1, {{QStringLiteral("post"), QStringLiteral("40002")}});
    press(*f, Qt::Key_F12);

    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(lastMessage().text, kChangedByOther);
    EXPECT_EQ(school(QStringLiteral("schoolname")), kTestSchool);
    // The year row had no conflict of its own, but it is still not written: either both rows are
    // saved or neither.
    EXPECT_TRUE(year(65, QStringLiteral("sangkad2")).isEmpty());
    // The other machine changed only the postcode, yet the typed school name goes too, because the
    // block is reloaded as a whole and not merged field by field.
    EXPECT_EQ(f->schoolName()->text(), kTestSchool); // the stored row, with the other machine's postcode
    EXPECT_EQ(f->postcode()->text(), QStringLiteral("40002"));
    EXPECT_EQ(f->yearBox(QStringLiteral("sangkad2"))->text(), QStringLiteral("สำนักงานศึกษาธิการจังหวัดขอนแก่น"));
    // The name held by the session follows a successful save only.
    EXPECT_EQ(s->school, kTestSchool);

    press(*f, Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(year(65, QStringLiteral("sangkad2")), QStringLiteral("สำนักงานศึกษาธิการจังหวัดขอนแก่น"));
    EXPECT_EQ(school(QStringLiteral("post")), QStringLiteral("40002"));

    // A field the check does not compare (the server's date) is no reason to refuse.
    auto g = open<fschool>();
    // Written after g was opened, so g holds the older date. The save must pass, and the new date
    // must still be stored afterwards, which shows that the save does not put the old one back.
    other.write(QStringLiteral("kaddress"), 0, 1, {{QStringLiteral("curentday"), QDate(2024, 6, 1)}});
    enterAndLeave(g->telephone(), QStringLiteral("043-000000"), g->houseAddress());
    press(*g, Qt::Key_F12);
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(school(QStringLiteral("telschool")), QStringLiteral("043-000000"));
    EXPECT_EQ(stored(data::kaddress(), 0, 1, QStringLiteral("curentday")), db::Value(QDate(2024, 6, 1)));
}

TEST_F(FschoolTest, EscLeavesBothRowsAsTheyWere) {
    start();
    auto f = open<fschool>();
    enterAndLeave(f->schoolName(), QStringLiteral("โรงเรียนอื่น"), f->houseAddress());
    enterAndLeave(f->yearBox(QStringLiteral("sangkad1")), QStringLiteral("กรมอื่น"), f->houseAddress());
    press(*f, Qt::Key_Escape);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(school(QStringLiteral("schoolname")), kTestSchool);
    EXPECT_EQ(year(65, QStringLiteral("sangkad1")), QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"));
    // Unchanged tables alone would not prove a clean cancel; the session's working rows must not
    // keep the dropped edits either.
    EXPECT_FALSE(s->work()[QStringLiteral("kaddress")].modified());
    EXPECT_FALSE(s->work()[QStringLiteral("address")].modified());
    // Escape drops the edits without asking.
    EXPECT_EQ(messageCount(), 0u);
}

} // namespace
} // namespace mrv::test
