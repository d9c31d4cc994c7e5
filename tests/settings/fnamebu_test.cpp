// The personnel form: the grid and the sample blocks, the save rule of every box and cell (blank
// names and positions put back, the write check against another machine), adding a person, the copy
// from another year with its chooser, and the list print read back from its PDF.
#include "data/master1.h"
#include "data/typd12.h"
#include "data/typd32.h"
#include "report/printers/printers.h"
#include "settings/forms/entries.h"
#include "settings/forms/fnamebu1.h"
#include "settings/forms/fnamebu4.h"
#include "ui/mastergrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "schoolforms_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fnamebu1;
using settings::fnamebu4;

// A text without its blanks and line breaks.
QString flat(QString s) {
    // The pattern \s takes out line breaks as well as blanks, so a text that wraps inside a PDF
    // column still matches. The expected text has to pass through here too: "6 000006" is searched
    // for as "6000006".
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// Adds to the school fixture the three things these tests share: the form's own cursor, an edit
// made through a grid cell, and an answer prepared for the year chooser.
class PersonnelTest : public SchoolFormsTest {
protected:
    // Returned by reference, so a test that moves this cursor sets where the print begins, and can
    // read afterwards where the print left it.
    db::Cursor& namebu() { return s->work()[QStringLiteral("namebu")]; }
    // Edits a grid cell as the user does: the cell gets the focus, then its new text is committed.
    static void editCell(fnamebu1& f, int row, const QString& field, const QString& text) {
        // Going to the cell first makes its row the current one, so the boxes follow it and a
        // later box edit stores into the same person. Rows count from 0 and records from 1: row 4
        // is person 5.
        f.grid()->setCurrentCell(row, fnamebu1::columnOf(field));
        f.grid()->editCell(row, fnamebu1::columnOf(field), text);
    }
    // Call this before the key press that opens the chooser. The chooser is modal, so the key
    // press returns only after it has closed, and the answer has to be waiting by then. A year of
    // 0 presses Esc in place of a year button.
    void answerChooser(int yy) {
        whenModal<fnamebu4>([yy](fnamebu4* c) {
            if (yy == 0)
                QTest::keyClick(c, Qt::Key_Escape);
            else
                c->yearButton(yy)->click();
        });
    }
};

TEST_F(PersonnelTest, GridAndSampleBlocksFollowTheCurrentPerson) {
    start();
    auto f = open<fnamebu1>();
    EXPECT_EQ(f->heading()->text(), QStringLiteral("[ ปีงบประมาณ 65 ] กำหนดบุคลากร"));
    EXPECT_EQ(f->copyButton()->text(), QStringLiteral("สำเนาบุคลากร ปีงบประมาณอื่น มาเป็นของปีงบประมาณ 65 F8"));
    ASSERT_EQ(f->grid()->rowCount(), 6);
    const QStringList headers = {"ที่",
                                 "บาร์โค้ด",
                                 "ยศ",
                                 "ชื่อ-นามสกุล",
                                 "ตำแหน่ง (ตีวเลือกประธาน/กรรมการ)",
                                 "ตำแหน่งแบบย่อ (ตีวเลือกประธาน/กรรมการ)",
                                 "ตำแหน่งลงชื่อ (ตัวเลือกลงชื่อ)",
                                 "ตำแหน่งลงชื่อแบบย่อ (ตัวเลือกลงชื่อ)"};
    for (int i = 0; i < headers.size(); ++i)
        EXPECT_EQ(f->grid()->headerText(i), headers[i]);
    // The number and the barcode are given by the program when a person is added or copied, so
    // their two columns take no typing.
    EXPECT_FALSE(f->grid()->cellEditable(0, 0));
    EXPECT_FALSE(f->grid()->cellEditable(0, 1));
    EXPECT_EQ(f->grid()->cellText(1, 1), QStringLiteral("000002"));
    EXPECT_EQ(f->box(QStringLiteral("name"))->text(), QStringLiteral("นายสมชาย ใจดี"));

    f->grid()->setCurrentCell(2, 3);
    EXPECT_EQ(f->box(QStringLiteral("name"))->text(), QStringLiteral("นายวิชัย มั่นคง"));
    EXPECT_EQ(f->box(QStringLiteral("point"))->text(), QStringLiteral("หัวหน้างานจัดสรรงบประมาณ"));
    EXPECT_EQ(f->box(QStringLiteral("yopoint"))->text(), QStringLiteral("หน.งานจัดสรรงบประมาณ"));
    EXPECT_EQ(f->box(QStringLiteral("wpoint"))->text(), QStringLiteral("ครูชำนาญการ"));
    // Block 2 repeats the bare name and block 3 puts it in brackets. With no rank to show, no
    // blank is left after the opening bracket.
    EXPECT_EQ(f->repeatBox(2)->text(), QStringLiteral("นายวิชัย มั่นคง"));
    EXPECT_EQ(f->repeatBox(3)->text(), QStringLiteral("(นายวิชัย มั่นคง)"));
    EXPECT_FALSE(f->repeatBox(4)->isEnabled()); // read-only, out of the Tab order
}

TEST_F(PersonnelTest, EachBoxAndCellIsStoredWhenLeftAndBlankNamesGoBack) {
    start();
    auto f = open<fnamebu1>();
    // Row 3 of the grid is record 4 of the table, which is why every check below reads person 4.
    f->grid()->setCurrentCell(3, 0);
    txtdata* rank = f->box(QStringLiteral("sname"));
    enterAndLeave(rank, QStringLiteral("ว่าที่ร้อยตรี"), f->grid());
    EXPECT_EQ(person(65, 4, QStringLiteral("sname")), QStringLiteral("ว่าที่ร้อยตรี"));
    EXPECT_EQ(f->grid()->cellText(3, fnamebu1::columnOf(QStringLiteral("sname"))),
              QStringLiteral("ว่าที่ร้อยตรี"));
    // The rank goes before the name inside the brackets, parted by one blank, and the block is
    // refreshed as soon as the box is left.
    EXPECT_EQ(f->repeatBox(3)->text(), QStringLiteral("(ว่าที่ร้อยตรี นางสาวมาลี ขยัน)"));

    // The name and each position are never left blank; the rank may be emptied.
    for (const char* field : {"name", "point", "yopoint", "wpoint", "yowpoint"}) {
        const QString before = person(65, 4, QString::fromLatin1(field));
        // Each field is tried in both ways it can end up blank: three blanks typed in its box,
        // then an empty text committed in its cell. Both must put the earlier value back in the
        // file and on the screen, without a message.
        enterAndLeave(f->box(QString::fromLatin1(field)), QStringLiteral("   "), f->grid());
        EXPECT_EQ(person(65, 4, QString::fromLatin1(field)), before) << field;
        EXPECT_EQ(f->box(QString::fromLatin1(field))->text(), before) << field;
        editCell(*f, 3, QString::fromLatin1(field), QString());
        EXPECT_EQ(person(65, 4, QString::fromLatin1(field)), before) << field;
        EXPECT_EQ(f->grid()->cellText(3, fnamebu1::columnOf(QString::fromLatin1(field))), before) << field;
    }
    editCell(*f, 3, QStringLiteral("sname"), QString());
    EXPECT_TRUE(person(65, 4, QStringLiteral("sname")).isEmpty());

    // A cell's editor takes what its field keeps, like the boxes.
    for (auto [field, width] : {std::pair{"sname", 30}, {"name", 60}, {"yopoint", 60}}) {
        // The editor's limit is compared with the width() of the box for the same field. Both are
        // 30 for the rank and 60 for the names, so width() counts characters here and not pixels.
        const QModelIndex item = f->grid()->model()->index(3, fnamebu1::columnOf(QString::fromLatin1(field)));
        f->grid()->setCurrentIndex(item);
        f->grid()->edit(item);
        // The grid does not hand out its editor, so it is picked up as the widget that has the
        // focus once editing starts. The check on the next line has to stop the test, because the
        // pointer is used right after it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << field;
        EXPECT_EQ(editor->maxLength(), width) << field;
        EXPECT_EQ(f->box(QString::fromLatin1(field))->width(), width) << field;
        f->grid()->closePersistentEditor(item);
        // The focus goes back to the grid so that the next pass finds its own new editor as the
        // focus widget.
        f->grid()->setFocus();
    }

    editCell(*f, 4, QStringLiteral("yowpoint"), QStringLiteral("ครูชำนาญการพิเศษ"));
    EXPECT_EQ(person(65, 5, QStringLiteral("yowpoint")), QStringLiteral("ครูชำนาญการพิเศษ"));
    EXPECT_EQ(f->box(QStringLiteral("yowpoint"))->text(), QStringLiteral("ครูชำนาญการพิเศษ"));
    // The cell edit above left row 4 current, so this box belongs to person 5 although no row is
    // chosen here.
    enterAndLeave(f->box(QStringLiteral("point")), QStringLiteral("หัวหน้าเจ้าหน้าที่พัสดุ"), f->grid());
    EXPECT_EQ(person(65, 5, QStringLiteral("point")), QStringLiteral("หัวหน้าเจ้าหน้าที่พัสดุ"));
    EXPECT_EQ(messageCount(), 0u);
    // Nothing may stay pending in the cursor: each accepted value is already written and each
    // blank one dropped.
    EXPECT_FALSE(namebu().modified());

    // The close box leaves the box being typed in first, as "จบ Esc" does.
    enter(f->box(QStringLiteral("yopoint")), QStringLiteral("หน.จนท.พัสดุ"));
    // The text was typed with enter(), not enterAndLeave(), so the box still has the focus and its
    // value is not stored yet. Closing has to store it before the form goes away.
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(person(65, 5, QStringLiteral("yopoint")), QStringLiteral("หน.จนท.พัสดุ"));
}

// Each case puts the other machine's write between the start of an edit here and its commit. The
// commit must then be refused, the other value shown everywhere, and the row left unlocked.
TEST_F(PersonnelTest, SecondMachineEditingTheSameRowLosesItsEdit) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<fnamebu1>();
    struct Case {
        bool inGrid;
        QString field, mine, theirs;
    };
    // The other machine stores its change after this one began editing: this one is refused.
    for (const Case& c : {Case{true, "name", "นายสมชาย ใจดีมาก", "นายสมชาย ใจงาม"},
                          Case{false, "point", "ผู้อำนวยการสถานศึกษา", "ผู้อำนวยการโรงเรียน"},
                          Case{false, "name", "นายสมชาย ใจเย็น", "นายสมชาย ใจร้อน"}}) {
        // Row 1 is record 2, the row the other machine writes. Moving here comes before that
        // write, so the form has taken up the old value by the time it changes.
        f->grid()->setCurrentCell(1, fnamebu1::columnOf(c.field));
        txtdata* box = f->box(c.field);
        if (c.inGrid) {
            other.write(QStringLiteral("namebu"), 65, 2, {{c.field, c.theirs}});
            f->grid()->editCell(1, fnamebu1::columnOf(c.field), c.mine);
        } else {
            // In the box case the text is typed first and the other write comes while the box
            // still has the focus. Moving the focus to the grid is what tries to store it.
            enter(box, c.mine);
            other.write(QStringLiteral("namebu"), 65, 2, {{c.field, c.theirs}});
            f->grid()->setFocus(Qt::TabFocusReason);
        }
        ASSERT_FALSE(s.desktop.messages.shown.empty()) << c.mine.toStdString();
        EXPECT_TRUE(
            isMessage(lastMessage(), {.text = kChangedByOther, .title = kCannotWrite, .icon = Icon::Stop}));
        // File, cell and box must all show the other machine's value. The third case depends on
        // this: it edits the name that the first case left as "นายสมชาย ใจงาม", and is refused
        // because of the new write, not the old one.
        EXPECT_EQ(person(65, 2, c.field), c.theirs);
        EXPECT_EQ(f->grid()->cellText(1, fnamebu1::columnOf(c.field)), c.theirs);
        EXPECT_EQ(box->text(), c.theirs);
        EXPECT_FALSE(namebu().modified());
        EXPECT_TRUE(other.lock(QStringLiteral("namebu"), 65, 2)); // the row lock was let go
        // The lock was taken only to prove that it could be had. It is given back at once, or it
        // would stand in the way of the next edit of this row.
        other.unlock(QStringLiteral("namebu"), 65, 2);
        // Emptied after each case, so that the check at the top of the next one cannot pass on an
        // old message and the final count of 0 holds.
        s.desktop.messages.shown.clear();
    }
    // Once the refusal shows the other user's row, a new edit goes through.
    enterAndLeave(f->box(QStringLiteral("name")), QStringLiteral("นายสมชาย ใจดี"), f->grid());
    EXPECT_EQ(person(65, 2, QStringLiteral("name")), QStringLiteral("นายสมชาย ใจดี"));
    EXPECT_EQ(messageCount(), 0u);
}

TEST_F(PersonnelTest, AddAppendsANumberedPersonAfterTheQuestion) {
    start();
    auto f = open<fnamebu1>();
    // Answers are queued before the key press, because the question is asked and answered while
    // the key is being handled.
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->grid(), Qt::Key_F2);
    EXPECT_EQ(rows(65), 6);
    EXPECT_EQ(lastMessage().text, QStringLiteral("        ข้อมูลที่เพิ่มแล้ว ไม่สามารถลบออกได้  แต่สามารถแก้ไขได้  กด Ok "
                                                 "ต้องการเพิ่ม กด Cancel ยกเลิก"));
    EXPECT_TRUE(isMessage(lastMessage(),
                          {.title = QStringLiteral("เพิ่มข้อมูล"), .icon = Icon::Question, .defaultButton = 2}));

    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F2);
    ASSERT_EQ(rows(65), 7);
    // Six rows were there, so the new one is record 7: its number is 7 and its barcode the same
    // number filled with zeros to six digits.
    EXPECT_EQ(stored(data::namebu(), 65, 7, QStringLiteral("idno")), db::Value(7));
    EXPECT_EQ(person(65, 7, QStringLiteral("bar")), QStringLiteral("000007"));
    EXPECT_TRUE(person(65, 7, QStringLiteral("sname")).isEmpty());
    EXPECT_TRUE(person(65, 7, QStringLiteral("del")).isEmpty());
    // The name and the four positions start with placeholder texts, in keeping with the rule that
    // these fields are not left blank. The rank, which may be empty, starts empty.
    EXPECT_EQ(person(65, 7, QStringLiteral("name")), QStringLiteral("ชื่อ-สกุล รายการใหม่"));
    EXPECT_EQ(person(65, 7, QStringLiteral("point")), QStringLiteral("ตำแหน่งลงชื่อ รายการใหม่"));
    EXPECT_EQ(person(65, 7, QStringLiteral("yopoint")), QStringLiteral("ตำแหน่งลงชื่อแบบย่อ รายการใหม่"));
    EXPECT_EQ(person(65, 7, QStringLiteral("wpoint")), QStringLiteral("ตำแหน่ง รายการใหม่"));
    EXPECT_EQ(person(65, 7, QStringLiteral("yowpoint")), QStringLiteral("ตำแหน่งแบบย่อ รายการใหม่"));
    // The grid stands on the rank cell of the new person, ready for typing.
    EXPECT_EQ(f->grid()->currentRecno(), 7);
    EXPECT_EQ(f->grid()->currentColumn(), fnamebu1::columnOf(QStringLiteral("sname")));
    EXPECT_TRUE(f->grid()->hasFocus());
    EXPECT_EQ(f->box(QStringLiteral("name"))->text(), QStringLiteral("ชื่อ-สกุล รายการใหม่"));
    // A person deleted in the file (by a restart elsewhere) still counts: numbers are record numbers.
    s->database()->table(data::namebu(), 65)->setDeleted(7, true);
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F2);
    EXPECT_EQ(person(65, 8, QStringLiteral("bar")), QStringLiteral("000008"));
}

TEST_F(PersonnelTest, CopyFromAnotherYearOverwritesRowByRowAndAppendsTheRest) {
    // Year 66 has eight people, the fourth of them deleted in the file: seven are copied.
    start();
    // Year 66 is attached just long enough to mark the record and is then detached, so that the
    // copy has to attach it itself and the check near the end can see it let go.
    s->database()->attach(db::Folder::Year, in.year(66), db::Use::Shared, 66);
    s->database()->table(data::namebu(), 66)->setDeleted(4, true);
    s->database()->detach(db::Folder::Year, 66);
    auto f = open<fnamebu1>();

    // Cancelled chooser, the working year itself, a cancelled question: nothing copied.
    bool chooserShown = false;
    // The flag proves that this handler ran. Without it, a chooser that failed to open would skip
    // every check inside and the test would still pass.
    whenModal<fnamebu4>([&](fnamebu4* c) {
        chooserShown = true;
        const QString title = QStringLiteral("สำเนาบุคลากร ปีงบประมาณอื่น มาเป็นของปีงบประมาณ 65");
        QStringList labels;
        for (QLabel* l : c->findChildren<QLabel*>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(title)) << labels.join(u'|').toStdString();
        EXPECT_TRUE(labels.contains(QStringLiteral("คลิกเลือกปีงบประมาณที่ต้องการ")));
        EXPECT_EQ(c->cancelButton()->text(), QStringLiteral("ยกเลิก Esc"));
        // A budget year runs from 1 October of the year before to 30 September. Year 60 is the
        // exception, starting on 23 August.
        EXPECT_EQ(c->yearButton(60)->toolTip(), QStringLiteral("23 สค 60 - 30 กย 60"));
        EXPECT_EQ(c->yearButton(61)->toolTip(), QStringLiteral("1 ตค 60 - 30 กย 61"));
        EXPECT_EQ(c->yearButton(75)->toolTip(), QStringLiteral("1 ตค 74 - 30 กย 75"));
        EXPECT_EQ(c->yearButton(99)->text(), QStringLiteral("99"));
        EXPECT_TRUE(c->yearButton(65)->isEnabled()); // the working year too: refused after the click
        EXPECT_FALSE(f->isVisible());                // the personnel form waits hidden
        QTest::keyClick(c, Qt::Key_Escape);
    });
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_TRUE(chooserShown);
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_EQ(s->dta(4), db::Value(0));
    EXPECT_TRUE(f->isVisible());
    // The year in use can be clicked like the others. The refusal comes after the click, and no
    // question is asked.
    answerChooser(65);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("สำเนาบุคลากร ไม่ได้ เพราะเป็นปีงบประมาณเดียวกัน"),
                                          .title = QStringLiteral("สำเนาไม่ได้"),
                                          .icon = Icon::Stop}));
    // The year is chosen first and the question comes second. Cancel at the question must leave
    // the six people of year 65 as they are.
    s.desktop.messages.answers = {Answer::Cancel};
    answerChooser(66);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("สำเนาบุคลากร จากปีงบประมาณ 2566 มาสู่ปีงบประมาณ 2565"),
                                  .title = QStringLiteral("สำเนาบุคลากร"),
                                  .defaultButton = 2}));
    EXPECT_EQ(rows(65), 6);
    EXPECT_EQ(person(65, 1, QStringLiteral("name")), QStringLiteral("นายสมชาย ใจดี"));

    s.desktop.messages.answers = {Answer::Ok};
    answerChooser(66);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    EXPECT_EQ(currentNotice(), QStringLiteral("การสำเนาบุคลากร ถูกต้อง"));
    // Seven live people come in over six rows: rows 1 to 6 are overwritten and the seventh is
    // appended.
    ASSERT_EQ(rows(65), 7);
    const std::vector<Person> from = people66();
    // These are the source records in order, without the deleted 4. The target has no gap: for i =
    // 3, source record 5 goes to row 4.
    const std::vector<int> copied = {1, 2, 3, 5, 6, 7, 8};
    for (size_t i = 0; i < copied.size(); ++i) {
        const Person& p = from[size_t(copied[i] - 1)];
        const qint64 r = qint64(i) + 1;
        EXPECT_EQ(person(65, r, QStringLiteral("name")), p.name);
        EXPECT_EQ(person(65, r, QStringLiteral("sname")), p.sname);
        EXPECT_EQ(person(65, r, QStringLiteral("yowpoint")), p.yowpoint);
        // The copied row's number and barcode come along.
        EXPECT_EQ(stored(data::namebu(), 65, r, QStringLiteral("idno")), db::Value(copied[i]));
        EXPECT_EQ(person(65, r, QStringLiteral("bar")), QStringLiteral("00000%1").arg(copied[i]));
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->grid()->rowCount(), 7);
    EXPECT_FALSE(s->database()->isAttached(db::Folder::Year, 66)); // the other year is let go again
    // The count includes deleted records, so the source still has 8, and the copy took nothing
    // away from it.
    EXPECT_EQ(rows(66), 8);
}

TEST_F(PersonnelTest, CopyOfAShorterYearKeepsTheRowsBeyondIt) {
    start(QStringLiteral("66"));
    // Year 65 has six people; 66's rows 7 and 8 stay as they were.
    s.desktop.messages.answers = {Answer::Ok};
    auto f = open<fnamebu1>();
    answerChooser(65);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    // Six people are copied over eight rows. The copy does not cut the table to the length of its
    // source, so the count stays 8.
    ASSERT_EQ(rows(66), 8);
    EXPECT_EQ(person(66, 1, QStringLiteral("name")), QStringLiteral("นายสมชาย ใจดี"));
    EXPECT_EQ(person(66, 6, QStringLiteral("name")), QStringLiteral("นางวันดี ประหยัด"));
    EXPECT_EQ(person(66, 7, QStringLiteral("name")), QStringLiteral("บุคลากรปี66 คนที่ 7"));
    EXPECT_EQ(person(66, 8, QStringLiteral("name")), QStringLiteral("บุคลากรปี66 คนที่ 8"));
    EXPECT_EQ(person(65, 1, QStringLiteral("name")), QStringLiteral("นายสมชาย ใจดี"));
}

// Other tables refer to a person by number, and a copy can put somebody else under that number.
// The form therefore asks a second time when such a reference exists.
TEST_F(PersonnelTest, CopyWarnsWhenTheYearAlreadyNamesPersonsByNumber) {
    start();
    auto f = open<fnamebu1>();
    const QString warning = QStringLiteral(
        "ปีงบประมาณ 2565 มีรายการที่อ้างถึงบุคลากรตามเลขที่ไว้แล้ว หากสำเนา เลขที่เหล่านั้นจะหมายถึงบุคลากรที่สำเนามาแทน "
        "ต้องการสำเนาต่อหรือไม่");
    // One round of the whole copy from year 66. The answers are used up in order: the first for
    // the question, the second for the warning if it comes.
    auto copy = [&](std::deque<Answer> answers) {
        s.desktop.messages.answers = std::move(answers);
        answerChooser(66);
        QTest::keyClick(f->grid(), Qt::Key_F8);
    };
    // A case, a consumables line and an asset line each naming a person: warned, and a Cancel there
    // copies nothing. A row naming nobody (0) is no reason to warn.
    for (const db::TableDef* t : {&data::master1(), &data::typd12(), &data::typd32()}) {
        auto table = s->database()->table(*t, 65);
        // The row with 0 is stored before the one naming person 3, so the check has to look past a
        // row that names nobody.
        table->append({{QStringLiteral("idn_berg"), 0}});
        const qint64 r = table->append({{QStringLiteral("idn_berg"), 3}});
        const size_t before = messageCount();
        copy({Answer::Ok, Answer::Cancel});
        // Two boxes are expected, the question answered with OK and then the warning. The Cancel
        // belongs to the warning.
        ASSERT_EQ(messageCount(), before + 2) << t->name().toStdString();
        EXPECT_TRUE(isMessage(lastMessage(), {.text = warning,
                                              .title = QStringLiteral("คำเตือน สำเนาบุคลากร"),
                                              .icon = Icon::Exclamation,
                                              .defaultButton = 2}))
            << t->name().toStdString();
        EXPECT_EQ(rows(65), 6);
        EXPECT_EQ(person(65, 1, QStringLiteral("name")), QStringLiteral("นายสมชาย ใจดี"));
        // The reference is set back to 0, so that the warning in the next pass comes from that
        // pass's own table and the copy after the loop meets none.
        table->write(r, {{QStringLiteral("idn_berg"), 0}});
    }
    // Nobody named: the question alone, then the copy.
    size_t before = messageCount();
    copy({Answer::Ok});
    EXPECT_EQ(messageCount(), before + 1);
    // Eight people over six rows: six overwritten, two appended.
    EXPECT_EQ(rows(65), 8);
    // Named, and the warning answered OK: the copy goes on.
    s->database()->table(data::master1(), 65)->write(1, {{QStringLiteral("idn_berg"), 2}});
    before = messageCount();
    copy({Answer::Ok, Answer::Ok});
    EXPECT_EQ(messageCount(), before + 2);
    EXPECT_EQ(currentNotice(), QStringLiteral("การสำเนาบุคลากร ถูกต้อง"));
}

TEST_F(PersonnelTest, EmptyYearTakesTypingSafelyAndGrowsByAddAndCopy) {
    start(QStringLiteral("67"));
    auto f = open<fnamebu1>();
    EXPECT_EQ(f->grid()->rowCount(), 0);
    EXPECT_TRUE(f->box(QStringLiteral("name"))->text().isEmpty());
    // Nobody to edit: typing stores nothing; the print has nothing to show.
    enterAndLeave(f->box(QStringLiteral("name")), QStringLiteral("นายใหม่ ไม่มีแถว"), f->grid());
    // With no current person there is no row to store into. The typed name is dropped and no row
    // is created for it.
    EXPECT_EQ(rows(67), 0);
    // The print reports an empty list by returning false, where the other prints in these tests
    // must return true.
    EXPECT_FALSE(settings::printPersonnel(report::Target::Pdf, tmp.filePath(QStringLiteral("none.pdf"))));

    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F2);
    ASSERT_EQ(rows(67), 1);
    EXPECT_EQ(stored(data::namebu(), 67, 1, QStringLiteral("idno")), db::Value(1));
    EXPECT_EQ(person(67, 1, QStringLiteral("bar")), QStringLiteral("000001"));

    // Copying eight people over one: the first overwritten, seven appended.
    s.desktop.messages.answers = {Answer::Ok};
    answerChooser(66);
    QTest::keyClick(f->grid(), Qt::Key_F8);
    ASSERT_EQ(rows(67), 8);
    // Nobody is deleted in year 66 here, so numbers and record numbers agree from 1 to 8, and the
    // row added by F2 has taken the number of the copied person.
    for (qint64 r = 1; r <= 8; ++r) {
        EXPECT_EQ(person(67, r, QStringLiteral("name")), people66()[size_t(r - 1)].name);
        EXPECT_EQ(stored(data::namebu(), 67, r, QStringLiteral("idno")), db::Value(r));
    }
    EXPECT_EQ(f->grid()->rowCount(), 8);
}

TEST_F(PersonnelTest, CopyWaitsForTheTablesInTheEnginesOrder) {
    // The copy holds both years' tables whole; while it writes nobody else can lock a row of either.
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    bool checked = false;
    // A row lock of the other machine on the source year makes the copy wait; its release lets it go.
    ASSERT_TRUE(other.lock(QStringLiteral("namebu"), 66, 1));
    int waits = 0;
    // The step runs each time the database waits for a lock. The other machine lets go at the
    // third wait, from inside the copy's own call, since the test cannot go on until that call
    // returns.
    s->database()->setWaitStep([&] {
        if (++waits == 3) {
            other.unlock(QStringLiteral("namebu"), 66, 1);
            checked = true;
        }
    });
    // The copy is called directly, without the form or its chooser, and no answer is queued for a
    // question.
    settings::copyPersonnel(66);
    EXPECT_TRUE(checked);
    EXPECT_GE(waits, 3);
    EXPECT_EQ(person(65, 1, QStringLiteral("name")), QStringLiteral("บุคลากรปี66 คนที่ 1"));
    // The other machine can lock a row of the target year again, which proves that the copy gave
    // up its hold on that table.
    EXPECT_TRUE(other.lock(QStringLiteral("namebu"), 65, 1));
    other.unlock(QStringLiteral("namebu"), 65, 1);
}

TEST_F(PersonnelTest, ListPrintsAtMostFifteenFromTheCurrentPerson) {
    start();
    auto t = s->database()->table(data::namebu(), 65);
    // Records 7 to 17 join the six already there. With 17 people a page of 15 leaves two over.
    for (int i = 7; i <= 17; ++i)
        t->append(personRow(i, {{},
                                QStringLiteral("ครูคนที่ %1").arg(i),
                                QStringLiteral("ครู"),
                                QStringLiteral("ครู"),
                                QStringLiteral("ครูชำนาญการ"),
                                QStringLiteral("ครูชำนาญการ")}));
    t->write(2, {{QStringLiteral("sname"), QStringLiteral("ว่าที่ร้อยตรี")}});
    db::Cursor& c = namebu();
    // The print starts at the cursor, so this makes record 1 the first on the page.
    c.top();
    const QString pdf = tmp.filePath(QStringLiteral("first.pdf"));
    ASSERT_TRUE(settings::printPersonnel(report::Target::Pdf, pdf));
    EXPECT_EQ(s->dta(5), db::Value(QStringLiteral("รายชื่อบุคลากร  ปีงบประมาณ 2565")));
    // Long positions wrap inside their column: compare without the breaks and blanks.
    const QString text = flat(report::testing::pdfText(pdf));
    for (const QString& expected :
         {QStringLiteral("รายชื่อบุคลากร ปีงบประมาณ 2565"), kTestSchool, QStringLiteral("ยศ ชื่อ-นามสกุล"),
          QStringLiteral("(ตัวเลือกประธาน/กรรมการ)"), QStringLiteral("ว่าที่ร้อยตรี นางสมศรี รักเรียน"),
          QStringLiteral("ผู้อำนวยการ") + kTestSchool, QStringLiteral("ย่อ ผอ.") + kTestSchool,
          QStringLiteral("หัวหน้างานจัดสรรงบประมาณ ย่อ หน.งานจัดสรรงบประมาณ"), QStringLiteral("6 000006"),
          QStringLiteral("ครูคนที่ 15")})
        EXPECT_TRUE(text.contains(flat(expected))) << expected.toStdString() << "\n" << text.toStdString();
    // The page ends at its fifteenth person. Person 16 is left out and does not start a second
    // page.
    EXPECT_FALSE(text.contains(flat(QStringLiteral("ครูคนที่ 16"))));
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    EXPECT_EQ(c.recno(), 15); // a full page: on its last person
    report::testing::keepForViewing(pdf, QStringLiteral("set2_reperson"));

    // From the last person: that one only, and back to the top afterwards.
    c.go(17);
    const QString last = tmp.filePath(QStringLiteral("last.pdf"));
    ASSERT_TRUE(settings::printPersonnel(report::Target::Pdf, last));
    const QString one = flat(report::testing::pdfText(last));
    EXPECT_TRUE(one.contains(flat(QStringLiteral("ครูคนที่ 17"))));
    EXPECT_FALSE(one.contains(flat(QStringLiteral("ครูคนที่ 16"))));
    EXPECT_FALSE(one.contains(flat(QStringLiteral("นายสมชาย ใจดี"))));
    EXPECT_EQ(c.recno(), 1);
    // The cursor is the form's own, so a filter left behind by the print would hide people from
    // the grid.
    EXPECT_TRUE(c.filter().isEmpty());
}

TEST_F(PersonnelTest, PrintButtonPreviewsFromThePointedPersonAndShowsTheFormAgain) {
    start();
    auto f = open<fnamebu1>();
    f->grid()->setCurrentCell(4, 0);
    // Starts at -1, so the check for one page also fails if the preview does not open.
    int pages = -1;
    whenModal<report::PreviewWindow>([&](report::PreviewWindow* w) {
        pages = w->pageCount();
        w->reject();
    });
    QTest::keyClick(f->grid(), Qt::Key_F9);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(s->dta(5), db::Value(QStringLiteral("รายชื่อบุคลากร  ปีงบประมาณ 2565")));
    EXPECT_TRUE(f->isVisible());
    // Row 4 is record 5. The print takes records 5 and 6, reaches the end and goes back to the
    // top, and the grid has to follow the cursor there.
    EXPECT_EQ(f->grid()->currentRecno(), 1); // rows 5 and 6 were the end of the list
    EXPECT_EQ(namebu().recno(), 1);
}

TEST_F(PersonnelTest, FormFromTheMenuStaysOpenThroughThePrintAndTheCopy) {
    // The print and the copy hide the form while their own windows run; the menu's form must come
    // back and stay until its own Esc.
    start();
    // One OK is enough: the copy asks its question and, with nobody named by number, gives no
    // warning.
    s.desktop.messages.answers = {Answer::Ok};
    std::vector<QString> steps;
    whenModal<fnamebu1>([&](fnamebu1* f) {
        steps.push_back(QStringLiteral("open"));
        // Prepared inside the handler of the form, because the preview opens on top of the form
        // while that handler is still running.
        whenModal<report::PreviewWindow>([&](report::PreviewWindow* w) {
            steps.push_back(QStringLiteral("preview"));
            w->reject();
        });
        QTest::keyClick(f->grid(), Qt::Key_F9);
        EXPECT_TRUE(f->isVisible());
        answerChooser(66);
        QTest::keyClick(f->grid(), Qt::Key_F8);
        EXPECT_TRUE(f->isVisible());
        // Prepared after the print and the copy, to catch the form once more when the outer
        // handler has returned. If hiding it had ended the menu's call, "still open" would be
        // missing from the steps.
        whenModal<fnamebu1>([&](fnamebu1* g) {
            steps.push_back(QStringLiteral("still open"));
            QTest::keyClick(g->grid(), Qt::Key_Escape);
        });
    });
    // Returns only when the form is closed, so the checks below see the finished list of steps.
    settings::openFnamebu1();
    EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("open"), QStringLiteral("preview"),
                                           QStringLiteral("still open")}));
    EXPECT_EQ(person(65, 1, QStringLiteral("name")), QStringLiteral("บุคลากรปี66 คนที่ 1"));
    EXPECT_EQ(currentNotice(), QStringLiteral("การสำเนาบุคลากร ถูกต้อง"));
}

TEST_F(PersonnelTest, AdviceExplainsTheTwoPositionsInThreeBoxes) {
    start();
    auto f = open<fnamebu1>();
    f->adviceButton()->click();
    ASSERT_EQ(messageCount(), 3u);
    for (const Message& m : s.desktop.messages.shown) {
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("     "))) << m.text.toStdString();
        // Together with the check before it, this asks for exactly five leading blanks: positions
        // 0 to 4 are blank and position 5 is not.
        EXPECT_NE(m.text.at(5), QLatin1Char(' '));
        EXPECT_TRUE(m.title.isEmpty());
        EXPECT_EQ(m.icon, Icon::Exclamation);
        EXPECT_EQ(m.buttons, Buttons::Ok);
    }
    QTest::keyClick(f->grid(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
} // namespace mrv::test
