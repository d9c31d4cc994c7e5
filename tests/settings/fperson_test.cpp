// The officers form: the default signers of page 1 saved together, the supplies officers of page 2
// edited cell by cell under the write check, added, copied from another year, and printed.
#include "report/printers/printers.h"
#include "settings/forms/fperson.h"
#include "settings/forms/fperson2.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "masterforms_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fperson;
using settings::fperson2;

// Adds typing into a grid cell by field name and answering the year chooser to the shared fixture.
// Row numbers passed to the grid count from 0 and records from 1, so grid row 2 is record 3 in the
// checks below.
class OfficersTest : public MasterFormsTest {
protected:
    // Makes the cell current before editing it, the way a user enters a cell. Tests that need
    // something to happen between entering and storing must make the two calls themselves.
    static void editCell(fperson& f, int row, const QString& field, const QString& text) {
        f.grid()->setCurrentCell(row, fperson::columnOf(field));
        f.grid()->editCell(row, fperson::columnOf(field), text);
    }
    // Sets up the reply in advance, because the key that opens the chooser does not return until
    // the chooser closes; call it before each F8. yy is a two-digit year, or 0 for Esc, and is
    // captured by value because the lambda runs after this function has returned.
    void answerChooser(int yy) {
        whenModal<fperson2>([yy](fperson2* c) {
            if (yy == 0)
                QTest::keyClick(c, Qt::Key_Escape);
            else
                c->yearButton(yy)->click();
        });
    }
};

TEST_F(OfficersTest, SignersAreSavedTogetherAfterTheQuestionAndUnsavedEditsGoOnShowing) {
    start();
    // Written before the form is opened, so the form has to pick the values up from the file:
    // padmin1 2 selects the acting option, and admin2_1 is the acting line expected on screen.
    s->database()
        ->table(data::address(), 65)
        ->write(1, {{QStringLiteral("padmin1"), 2},
                    {QStringLiteral("admin2_1"), QStringLiteral("รักษาการในตำแหน่ง")}});
    auto f = open<fperson>();
    EXPECT_EQ(f->heading()->text(), QStringLiteral("กำหนดเจ้าหน้าที่  ปีงบประมาณ 65"));
    EXPECT_EQ(f->pages()->currentPage(), 0);
    EXPECT_EQ(f->signerBox(QStringLiteral("admin2"))->text(), QStringLiteral("ผู้อำนวยการ") + kTestSchool);
    EXPECT_EQ(f->signerBox(QStringLiteral("admin2_1"))->text(), QStringLiteral("รักษาการในตำแหน่ง"));
    // padmin1 2: the acting lines are open, the one-line position closed; the option flips them.
    EXPECT_TRUE(f->actingOption()->isChecked());
    EXPECT_FALSE(f->signerBox(QStringLiteral("admin2"))->isEnabled());
    EXPECT_TRUE(f->signerBox(QStringLiteral("admin2_2"))->isEnabled());
    // This choice stays unsaved for now. It comes back further down as padmin1 1, stored by the
    // same save that writes the names.
    f->executiveOption()->click();
    EXPECT_TRUE(f->signerBox(QStringLiteral("admin2"))->isEnabled());
    EXPECT_FALSE(f->signerBox(QStringLiteral("admin2_1"))->isEnabled());

    enterAndLeave(f->signerBox(QStringLiteral("admin1")), QStringLiteral("นายใหม่ ผู้บริหาร"),
                  f->signerBox(QStringLiteral("sadmin3")));
    enterAndLeave(f->signerBox(QStringLiteral("snhmoney")), QStringLiteral("ว่าที่ร้อยตรี"),
                  f->signerBox(QStringLiteral("nhmoney")));
    // The reply must be in place before F12, since the question is answered while the key is being
    // handled. Button 2 is Cancel here, so a stray Enter saves nothing.
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->signerBox(QStringLiteral("nhmoney")), Qt::Key_F12);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("เลือก Ok บันทึกจัดเก็บ เลือก Cancel ยกเลิก"),
                                          .title = QStringLiteral("บันทึกจัดเก็บ เจ้าหน้าที่ต่างๆ"),
                                          .defaultButton = 2}));
    // Still empty after two boxes were left and a save was cancelled, so leaving a signer box
    // writes nothing by itself; a cell of page 2, in contrast, is stored when left.
    EXPECT_TRUE(year(65, QStringLiteral("admin1")).isEmpty());

    s.desktop.messages.answers = {Answer::Ok};
    // Created just before the key, so that what it collects comes from this save.
    NoticeLog notices;
    QTest::keyClick(f->signerBox(QStringLiteral("nhmoney")), Qt::Key_F12);
    EXPECT_EQ(year(65, QStringLiteral("admin1")), QStringLiteral("นายใหม่ ผู้บริหาร"));
    EXPECT_EQ(year(65, QStringLiteral("snhmoney")), QStringLiteral("ว่าที่ร้อยตรี"));
    // Started as 2 in the file and turned to 1 by the click on the executive option: the position
    // choice is saved together with the text boxes.
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("padmin1")), db::Value(1));
    // Fields not edited are written as they stand.
    EXPECT_EQ(year(65, QStringLiteral("admin2_1")), QStringLiteral("รักษาการในตำแหน่ง"));
    EXPECT_EQ(year(65, QStringLiteral("admin4")), QStringLiteral("รองผู้อำนวยการ") + kTestSchool);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(notices.shown.empty()); // this save shows no notice

    // Page 2's buttons do not act on page 1; an unsaved edit goes when the form is shown again.
    const qint64 before = count(data::namepas(), 65);
    enterAndLeave(f->signerBox(QStringLiteral("admin3")), QStringLiteral("ยังไม่บันทึก"),
                  f->signerBox(QStringLiteral("admin4")));
    QTest::keyClick(f->signerBox(QStringLiteral("admin4")), Qt::Key_F4);
    EXPECT_EQ(count(data::namepas(), 65), before);
    QTest::keyClick(f->signerBox(QStringLiteral("admin4")), Qt::Key_F3);
    // currentPage counts from 0, so 1 means page 2, while showPage in the later tests is given the
    // page number itself.
    EXPECT_EQ(f->pages()->currentPage(), 1);
    // Registered before F9, because the preview runs modally and the key click returns once it has
    // been closed.
    whenModal<report::PreviewWindow>([](report::PreviewWindow* w) { w->reject(); });
    QTest::keyClick(f->grid(), Qt::Key_F9);
    EXPECT_TRUE(f->isVisible());
    // Both checks are needed. If the typed text had been saved by mistake, box and file would
    // agree and the next line would pass; this one rules that out.
    EXPECT_NE(f->signerBox(QStringLiteral("admin3"))->text(), QStringLiteral("ยังไม่บันทึก"));
    EXPECT_EQ(f->signerBox(QStringLiteral("admin3"))->text(), year(65, QStringLiteral("admin3")));
}

// Signers typed and not saved: closing asks, and Yes stores them without the save's own question;
// a position choice alone is a change too; nothing typed, nothing asked.
TEST_F(OfficersTest, ClosingWithSignersNotSavedAsksAndYesStoresThem) {
    start();
    const Expected question{.text = QStringLiteral("บันทึกการแก้ไขหรือไม่"), .buttons = Buttons::YesNoCancel};
    {
        auto f = open<fperson>();
        // Messages add up over the whole test, so each step compares with the count taken just
        // before it instead of with a fixed number.
        const size_t before = messageCount();
        QTest::keyClick(f->signerBox(QStringLiteral("admin1")), Qt::Key_Escape);
        EXPECT_EQ(messageCount(), before);
        EXPECT_FALSE(f->isVisible());
    }
    {
        auto f = open<fperson>();
        // No box is typed into here. The stored position is 1, so choosing the acting option
        // differs from the file and is enough to make the form ask.
        f->actingOption()->click();
        s.desktop.messages.answers = {Answer::Cancel};
        const size_t before = messageCount();
        // Closes by the window's close, while the second attempt below uses Esc. Cancel keeps the
        // form open with its change intact, which is why the same form can be closed again and ask
        // again.
        f->close();
        ASSERT_EQ(messageCount(), before + 1);
        EXPECT_TRUE(isMessage(lastMessage(), question));
        EXPECT_TRUE(f->isVisible());
        s.desktop.messages.answers = {Answer::No};
        QTest::keyClick(f->signerBox(QStringLiteral("admin1")), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        // After No the file still holds 1, although the form showed the acting option when it
        // closed.
        EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("padmin1")), db::Value(1));
    }
    auto f = open<fperson>();
    enterAndLeave(f->signerBox(QStringLiteral("admin1")), QStringLiteral("นายใหม่ ผู้บริหาร"),
                  f->signerBox(QStringLiteral("sadmin3")));
    const size_t before = messageCount();
    s.desktop.messages.answers = {Answer::Yes};
    QTest::keyClick(f->signerBox(QStringLiteral("sadmin3")), Qt::Key_Escape);
    // Exactly one message more: Yes saves straight away. If the F12 question were asked as well,
    // the count would be before + 2.
    ASSERT_EQ(messageCount(), before + 1);
    EXPECT_TRUE(isMessage(lastMessage(), question));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(year(65, QStringLiteral("admin1")), QStringLiteral("นายใหม่ ผู้บริหาร"));
}

TEST_F(OfficersTest, AddAppendsANumberedOfficerAfterTheQuestion) {
    start();
    auto f = open<fperson>();
    QTest::keyClick(f->signerBox(QStringLiteral("sadmin1")), Qt::Key_F3);
    ASSERT_EQ(f->grid()->rowCount(), 5);
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->grid(), Qt::Key_F4);
    EXPECT_EQ(lastMessage().text, QStringLiteral("        ข้อมูลที่เพิ่มแล้ว ไม่สามารถลบออกได้  แต่สามารถแก้ไขได้  กด Ok "
                                                 "ต้องการเพิ่ม กด Cancel ยกเลิก"));
    // The text was compared on its own above, so this looks at title and icon.
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("เพิ่มข้อมูล"), .icon = Icon::Question}));
    EXPECT_EQ(count(data::namepas(), 65), 5);

    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F4);
    ASSERT_EQ(count(data::namepas(), 65), 6);
    // Five officers are there already, so the new one gets idno 6, and bar is the same number
    // filled up with zeros to six digits: 000006.
    EXPECT_EQ(stored(data::namepas(), 65, 6, QStringLiteral("idno")), db::Value(6));
    EXPECT_EQ(officer(65, 6, QStringLiteral("bar")), QStringLiteral("000006"));
    EXPECT_TRUE(officer(65, 6, QStringLiteral("sname")).isEmpty());
    EXPECT_EQ(officer(65, 6, QStringLiteral("name")), QStringLiteral("ชื่อ-สกุล รายการใหม่"));
    EXPECT_EQ(officer(65, 6, QStringLiteral("point")), QStringLiteral("เจ้าหน้าที่"));
    // The new row is current, with the sname cell selected and the focus in the grid, so the user
    // can start typing without a click.
    EXPECT_EQ(f->grid()->currentRecno(), 6);
    EXPECT_EQ(f->grid()->currentColumn(), fperson::columnOf(QStringLiteral("sname")));
    EXPECT_TRUE(f->grid()->hasFocus());
}

TEST_F(OfficersTest, CellsAreStoredWhenLeftAndABlankNameOrPositionGoesBack) {
    start();
    auto f = open<fperson>();
    f->showPage(2);
    // The number and its zero-filled form are given by the program when an officer is added, so
    // neither can be typed over.
    EXPECT_FALSE(f->grid()->cellEditable(0, fperson::columnOf(QStringLiteral("idno"))));
    EXPECT_FALSE(f->grid()->cellEditable(0, fperson::columnOf(QStringLiteral("bar"))));
    editCell(*f, 2, QStringLiteral("name"), QStringLiteral("นางสาวใหม่ ใจดี"));
    EXPECT_EQ(officer(65, 3, QStringLiteral("name")), QStringLiteral("นางสาวใหม่ ใจดี"));
    // Three spaces count as blank for these two fields. The old value is read inside the loop, so
    // for name it is the text stored a moment ago. File and cell are both checked, since a cell
    // left blank over a good record would mislead the user.
    for (const char* field : {"name", "point"}) {
        const QString before = officer(65, 3, QString::fromLatin1(field));
        editCell(*f, 2, QString::fromLatin1(field), QStringLiteral("   "));
        EXPECT_EQ(officer(65, 3, QString::fromLatin1(field)), before) << field;
        EXPECT_EQ(f->grid()->cellText(2, fperson::columnOf(QString::fromLatin1(field))), before) << field;
    }
    // Unlike name and position, sname may be emptied, and the empty value is stored.
    editCell(*f, 1, QStringLiteral("sname"), QString());
    EXPECT_TRUE(officer(65, 2, QStringLiteral("sname")).isEmpty());
    // Blank entries are put back without a message, and the cursor holds no pending change after
    // the edits.
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_FALSE(work("namepas").modified());
}

TEST_F(OfficersTest, SecondMachineEditingTheSameOfficerLosesItsEdit) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<fperson>();
    f->showPage(2);
    // The editCell helper is not used here: the other machine's write has to fall after the cell
    // is entered and before the new text is stored. Done in one go, there would be no conflict to
    // detect.
    f->grid()->setCurrentCell(0, fperson::columnOf(QStringLiteral("point")));
    other.write(QStringLiteral("namepas"), 65, 1, {{QStringLiteral("point"), QStringLiteral("ครูชำนาญการ")}});
    f->grid()->editCell(0, fperson::columnOf(QStringLiteral("point")), QStringLiteral("ครูผู้ช่วยพิเศษ"));
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kChangedByOther, .title = kCannotWrite, .icon = Icon::Stop}));
    EXPECT_EQ(officer(65, 1, QStringLiteral("point")), QStringLiteral("ครูชำนาญการ"));
    // After the refusal the grid shows what the other machine stored, so the user goes on from the
    // real value and not from the one first read.
    EXPECT_EQ(f->grid()->cellText(0, fperson::columnOf(QStringLiteral("point"))),
              QStringLiteral("ครูชำนาญการ"));
    // Getting the lock from the other machine proves that the refused write did not leave the
    // record locked. It is released again at once.
    EXPECT_TRUE(other.lock(QStringLiteral("namepas"), 65, 1));
    other.unlock(QStringLiteral("namepas"), 65, 1);
}

TEST_F(OfficersTest, CopyChooserOffersEveryYearWithItsSpan) {
    start();
    fperson2 c;
    // A budget year runs from 1 October of the year before to 30 September, as 67 shows with 1
    // October 66. Year 60 is the exception and starts on 23 August 60.
    EXPECT_EQ(c.yearButton(60)->toolTip(), QStringLiteral("23 สค 60 - 30 กย 60"));
    EXPECT_EQ(c.yearButton(67)->toolTip(), QStringLiteral("1 ตค 66 - 30 กย 67"));
    EXPECT_EQ(c.yearButton(99)->text(), QStringLiteral("99"));
    for (int yy = 60; yy <= 99; ++yy)
        EXPECT_TRUE(c.yearButton(yy)->isEnabled()) << yy;
    c.yearButton(72)->click();
    // The chosen year is handed over as a number in dta(4), not as a text.
    EXPECT_EQ(s->dta(4), db::Value(72));
}

TEST_F(OfficersTest, CopyFromAnotherYearOverwritesRowByRowKeepsOrAppendsTheRest) {
    start();
    auto f = open<fperson>();
    f->showPage(2);
    // Cancelled chooser, the working year itself, a cancelled question: nothing copied.
    answerChooser(0);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_EQ(messageCount(), 0u);
    // The working year is 65, so this choice is refused with a stop message, before the copy
    // question is asked.
    answerChooser(65);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("สำเนาเจ้าหน้าที่พัสดุ ไม่ได้ เพราะเป็นปีงบประมาณเดียวกัน"),
                                  .title = QStringLiteral("สำเนาไม่ได้"),
                                  .icon = Icon::Stop}));
    s.desktop.messages.answers = {Answer::Cancel};
    answerChooser(66);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    // The chooser works with two digits and the question shows four: 66 becomes 2566 and the
    // working year 65 becomes 2565.
    EXPECT_TRUE(isMessage(lastMessage(),
                          {.text = QStringLiteral("สำเนาเจ้าหน้าที่พัสดุ จากปีงบประมาณ 2566 มาสู่ปีงบประมาณ 2565"),
                           .title = QStringLiteral("สำเนาเจ้าหน้าที่พัสดุ")}));
    EXPECT_EQ(officer(65, 1, QStringLiteral("name")), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 1"));

    // Three rows of 66 into five of 65: rows 1-3 overwritten with all their fields, 4 and 5 kept.
    s.desktop.messages.answers = {Answer::Ok};
    answerChooser(66);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_EQ(currentNotice(), QStringLiteral("การสำเนาเจ้าหน้าที่พัสดุ ถูกต้อง"));
    // Still five: the copy goes by row and does not remove the rows that the shorter source has no
    // match for.
    ASSERT_EQ(count(data::namepas(), 65), 5);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(officer(65, r, QStringLiteral("name")), QStringLiteral("เจ้าหน้าที่ปี66 คนที่ %1").arg(r));
    EXPECT_EQ(officer(65, 2, QStringLiteral("sname")), QStringLiteral("ว่าที่ร้อยตรี"));
    EXPECT_EQ(officer(65, 4, QStringLiteral("name")), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 4"));
    EXPECT_EQ(officer(65, 5, QStringLiteral("name")), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 5"));
    EXPECT_TRUE(f->isVisible());
    // The source year is not left attached once its rows have been read.
    EXPECT_FALSE(s->database()->isAttached(db::Folder::Year, 66));
}

TEST_F(OfficersTest, CopyAppendsWhatTheTargetLacksAndAnEmptySourceChangesNothing) {
    struct Case {
        QString into;
        int from;
        // Officers expected in the target year after the copy, not the number copied: five into
        // the three of 66 overwrites three, appends two and gives 5.
        qint64 rows;
    };
    // Five of 65 into three of 66; five into the empty 67; the empty 67 into 66.
    for (const Case& c : {Case{"66", 65, 5}, Case{"67", 65, 5}, Case{"66", 67, 5}}) {
        // There is no database before the first case, so that one starts the program in its year;
        // the later cases move the running session to theirs.
        if (!s->database())
            start(c.into);
        else
            openYear(c.into);
        const int into = c.into.toInt();
        // Called without the form and its chooser. It is given the source year alone; the target
        // is the year the session is working in.
        settings::copyOfficers(c.from);
        EXPECT_EQ(currentNotice(), QStringLiteral("การสำเนาเจ้าหน้าที่พัสดุ ถูกต้อง"));
        // Cleared so that the next case cannot pass on the notice of this one.
        clearNotice();
        ASSERT_EQ(count(data::namepas(), into), c.rows) << c.from << " into " << into;
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(officer(into, r, QStringLiteral("name")), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ %1").arg(r));
            // Appended rows must carry numbers that go on from the rows before them. The bar
            // pattern puts five zeros before r, which gives six digits because r stays below 10.
            EXPECT_EQ(stored(data::namepas(), into, r, QStringLiteral("idno")), db::Value(r));
            EXPECT_EQ(officer(into, r, QStringLiteral("bar")), QStringLiteral("00000%1").arg(r));
        }
    }
}

TEST_F(OfficersTest, ListPrintsAPageOfTwentyFourFromThePointedOfficer) {
    start();
    auto t = s->database()->table(data::namepas(), 65);
    // Adds 35 officers to the five of the year, 40 in all, so the list is longer than one page.
    for (int i = 6; i <= 40; ++i)
        t->append(officerRow(i, {}, QStringLiteral("เจ้าหน้าที่ปี65 คนที่ %1").arg(i), QStringLiteral("เจ้าหน้าที่")));
    // This is the cursor the print reads from, so moving it chooses the first officer on the page.
    db::Cursor& c = work("namepas");
    c.top();
    const QString pdf = tmp.filePath(QStringLiteral("officers.pdf"));
    ASSERT_TRUE(settings::printOfficers(report::Target::Pdf, pdf));
    EXPECT_EQ(s->dta(5), db::Value(QStringLiteral("รายชื่อเจ้าหน้าที่พัสดุ  ปีงบประมาณ 2565")));
    // Both the page text and the expected text go through flat, so they are compared in the same
    // form; the heading above has two spaces where the expected text has one.
    const QString text = flat(report::testing::pdfText(pdf));
    for (const QString& expected :
         {QStringLiteral("รายชื่อเจ้าหน้าที่พัสดุ ปีงบประมาณ 2565"), kTestSchool, QStringLiteral("ยศ ชื่อ-นามสกุล"),
          QStringLiteral("ตำแหน่ง"), QStringLiteral("2 000002 ว่าที่ร้อยตรี เจ้าหน้าที่ปี65 คนที่ 2 ครูผู้ช่วย65 2"),
          QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 24")})
        EXPECT_TRUE(text.contains(flat(expected))) << expected.toStdString() << "\n" << text.toStdString();
    // Starting at row 1, a page of 24 ends with officer 24, and the other 16 are left out.
    EXPECT_FALSE(text.contains(flat(QStringLiteral("คนที่ 25"))));
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    EXPECT_EQ(c.recno(), 24); // a full page: on its last officer
    report::testing::keepForViewing(pdf, QStringLiteral("set1_reperson1"));

    // From row 30 of 40: rows 30-40, then back to the first row.
    c.go(30);
    const QString rest = tmp.filePath(QStringLiteral("rest.pdf"));
    ASSERT_TRUE(settings::printOfficers(report::Target::Pdf, rest));
    const QString tail = flat(report::testing::pdfText(rest));
    EXPECT_TRUE(tail.contains(flat(QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 30"))));
    EXPECT_TRUE(tail.contains(flat(QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 40"))));
    // Rows 30 to 40 are 11 officers, fewer than a page holds. The space left over must not be
    // filled with officers from before the starting row.
    EXPECT_FALSE(tail.contains(flat(QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 29"))));
    EXPECT_EQ(c.recno(), 1);
    // The print must not leave a filter on the shared cursor, or later users of it would see a
    // shortened list.
    EXPECT_TRUE(c.filter().isEmpty());
}

} // namespace
} // namespace mrv::test
