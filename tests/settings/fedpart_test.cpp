// The departments form and its year's officers: the year's rows kept in step with the departments,
// edits stored when left under the write check (a second machine's change wins), the add, the
// search, the list print, and the department-officer chooser.
#include "report/engine.h"
#include "settings/forms/fedpart.h"
#include "settings/forms/fedpart2.h"
#include "settings/forms/picker.h"
#include "ui/mastergrid.h"

#include <QLabel>
#include <QPushButton>

#include "masterforms_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fedpart;

// Fixture for tests that work the departments form through its grid and officer boxes and then
// read the tables back. Departments are records of kgroup, addressed with year 0. Their officers
// are records of group, addressed with the year and tied to a department by recno_id. An
// expectation therefore often looks at both tables and at what the form shows.
class DepartmentsTest : public MasterFormsTest {
protected:
    // Scripted picker answers are set through free functions and do not belong to the fixture, so
    // one left unused would otherwise answer a picker in a later test.
    void TearDown() override { settings::clearPickerScript(); }
    // Rows count from 0 and records from 1, so row 2 is department 3. The cell is made current
    // before the text goes in; the second-machine test takes these two steps apart to put a
    // foreign write between them.
    static void editCell(fedpart& f, int row, const QString& field, const QString& text) {
        f.grid()->setCurrentCell(row, fedpart::columnOf(field));
        f.grid()->editCell(row, fedpart::columnOf(field), text);
    }
    // Reads recno_id in record order, starting at record 1, so comparing the result with a list
    // checks the number of rows, their ids and their order at once.
    std::vector<qint64> recnoIds(int yy) {
        std::vector<qint64> out;
        for (qint64 r = 1; r <= count(data::group(), yy); ++r)
            out.push_back(stored(data::group(), yy, r, QStringLiteral("recno_id")).toNumber().toInt64());
        return out;
    }
};

// The cases share one installation, so their order matters: year 65 runs with its own six rows
// before the case that adds two surplus rows, which stay in the table.
TEST_F(DepartmentsTest, OpeningBringsTheYearsOfficerRowsInStepWithTheDepartments) {
    struct Case {
        QString yy;
        int extra; // surplus rows made before the opening
        std::vector<qint64> ids;
    };
    // 66 has three rows for six departments, 67 none, 65 six; a year with more rows keeps them.
    for (const Case& c : {Case{"66", 0, {1, 2, 3, 4, 5, 6}}, Case{"67", 0, {1, 2, 3, 4, 5, 6}},
                          Case{"65", 0, {1, 2, 3, 4, 5, 6}}, Case{"65", 2, {1, 2, 3, 4, 5, 6, 7, 8}}}) {
        // Only the first pass has no session yet; the later ones change the year within the
        // running session.
        if (!s->database())
            start(c.yy);
        else
            openYear(c.yy);
        // For extra = 2 this appends the ids 7 and 8. No department has those numbers, and the
        // opening must neither drop nor renumber them.
        for (int i = 0; i < c.extra; ++i)
            s->database()->table(data::group(), c.yy.toInt())->append({{QStringLiteral("recno_id"), 7 + i}});
        auto f = open<fedpart>();
        EXPECT_EQ(recnoIds(c.yy.toInt()), c.ids) << c.yy.toStdString();
        EXPECT_EQ(f->yearLabel()->text(), QStringLiteral("ข้อมูลปีงบประมาณ ") + c.yy);
        EXPECT_EQ(f->grid()->currentRecno(), 1);
        EXPECT_EQ(f->departmentName()->text(), kDepartments[0]);
        // The form is closed before the next pass opens another year.
        f->reject();
    }
    // Rows made by the completion are blank: the year area shows nothing for them.
    openYear(QStringLiteral("66"));
    // Year 66 came with three rows. Grid row 4 is department 5, whose officer row the completion
    // made, while row 1 is department 2, whose officers were there from the start.
    auto f = open<fedpart>();
    f->grid()->setCurrentCell(4, fedpart::columnOf(QStringLiteral("part")));
    EXPECT_EQ(f->departmentName()->text(), kDepartments[4]);
    EXPECT_TRUE(f->officerBox(QStringLiteral("admin"))->text().isEmpty());
    f->grid()->setCurrentCell(1, fedpart::columnOf(QStringLiteral("part")));
    EXPECT_EQ(f->officerBox(QStringLiteral("admin"))->text(), QStringLiteral("พัสดุหน่วย2 ปี66"));
    EXPECT_EQ(f->officerBox(QStringLiteral("phadmin"))->text(), QStringLiteral("หัวหน้า"));
}

// A blank is handled differently by the two kinds of field: a department's name or short name
// falls back to the stored text, but an officer may be emptied.
TEST_F(DepartmentsTest, NamesAndOfficersAreStoredWhenLeftAndABlankNameGoesBack) {
    start();
    auto f = open<fedpart>();
    EXPECT_FALSE(f->grid()->cellEditable(0, fedpart::columnOf(QStringLiteral("idno"))));
    EXPECT_FALSE(f->grid()->cellEditable(0, fedpart::columnOf(QStringLiteral("bar"))));
    editCell(*f, 2, QStringLiteral("part"), QStringLiteral("งานห้องสมุดและสารสนเทศ"));
    EXPECT_EQ(department(3, QStringLiteral("part")), QStringLiteral("งานห้องสมุดและสารสนเทศ"));
    EXPECT_EQ(f->departmentName()->text(), QStringLiteral("งานห้องสมุดและสารสนเทศ"));
    // The old text is read anew on each pass, so for part it is the name stored just above and not
    // the seeded one. Both the table and the cell must return to it.
    for (const char* field : {"part", "yopart"}) {
        const QString before = department(3, QString::fromLatin1(field));
        editCell(*f, 2, QString::fromLatin1(field), QStringLiteral("  "));
        EXPECT_EQ(department(3, QString::fromLatin1(field)), before) << field;
        EXPECT_EQ(f->grid()->cellText(2, fedpart::columnOf(QString::fromLatin1(field))), before) << field;
    }
    // The officer boxes belong to the highlighted department's row of the year; a blank is stored.
    enterAndLeave(f->officerBox(QStringLiteral("sadmin")), QStringLiteral("ว่าที่ร้อยตรี"),
                  f->officerBox(QStringLiteral("admin")));
    // Moving the focus on to padmin is what makes the form store the emptied admin box.
    enterAndLeave(f->officerBox(QStringLiteral("admin")), QString(), f->officerBox(QStringLiteral("padmin")));
    EXPECT_EQ(groupField(65, 3, QStringLiteral("sadmin")), QStringLiteral("ว่าที่ร้อยตรี"));
    EXPECT_TRUE(groupField(65, 3, QStringLiteral("admin")).isEmpty());
    // The neighbouring department's officer is unchanged, so the edit went only to the highlighted
    // department's row.
    EXPECT_EQ(groupField(65, 2, QStringLiteral("admin")), QStringLiteral("พัสดุหน่วย2 ปี65"));
    EXPECT_EQ(messageCount(), 0u);
    // Neither cursor may be left holding an unwritten change once the edits are stored.
    EXPECT_FALSE(work("kgroup").modified());
    EXPECT_FALSE(work("group").modified());
}

// Each half puts the other machine's write between the start of an edit here and its storing,
// first for a department name and then for an officer of the year.
TEST_F(DepartmentsTest, SecondMachineEditingTheSameDepartmentLosesItsEdit) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<fedpart>();
    // The other machine stores its change after this one began editing the name: this one loses.
    f->grid()->setCurrentCell(1, fedpart::columnOf(QStringLiteral("part")));
    other.write(QStringLiteral("kgroup"), 0, 2,
                {{QStringLiteral("part"), QStringLiteral("ฝ่ายงบประมาณและแผน")}});
    f->grid()->editCell(1, fedpart::columnOf(QStringLiteral("part")), QStringLiteral("ฝ่ายการเงิน"));
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(
        lastMessage(),
        {.text = kChangedByOther, .title = kCannotWrite, .icon = Icon::Stop, .buttons = Buttons::Ok}));
    EXPECT_EQ(department(2, QStringLiteral("part")), QStringLiteral("ฝ่ายงบประมาณและแผน"));
    // The cell must show the other machine's text too, or the user would go on from a value that
    // is not in the table.
    EXPECT_EQ(f->grid()->cellText(1, fedpart::columnOf(QStringLiteral("part"))),
              QStringLiteral("ฝ่ายงบประมาณและแผน"));
    EXPECT_FALSE(work("kgroup").modified());
    EXPECT_TRUE(other.lock(QStringLiteral("kgroup"), 0, 2)); // the row lock was let go
    other.unlock(QStringLiteral("kgroup"), 0, 2);
    // From what it now shows, this machine's next edit goes through.
    editCell(*f, 1, QStringLiteral("yopart"), QStringLiteral("งป."));
    EXPECT_EQ(department(2, QStringLiteral("yopart")), QStringLiteral("งป."));
    EXPECT_EQ(messageCount(), 1u);

    // The same for the year's officer row of the department.
    txtdata* head = f->officerBox(QStringLiteral("hadmin"));
    // This only types; the box keeps the focus, so nothing is stored until the grid takes it
    // below. The foreign write falls in that gap.
    enter(head, QStringLiteral("นายหัวหน้า ใหม่"));
    other.write(QStringLiteral("group"), 65, 2, {{QStringLiteral("hadmin"), QStringLiteral("นางหัวหน้า อื่น")}});
    f->grid()->setFocus(Qt::TabFocusReason);
    // The count runs over the whole test: one message for the name and one for the officer.
    ASSERT_EQ(messageCount(), 2u);
    EXPECT_EQ(lastMessage().text, kChangedByOther);
    EXPECT_EQ(groupField(65, 2, QStringLiteral("hadmin")), QStringLiteral("นางหัวหน้า อื่น"));
    EXPECT_EQ(head->text(), QStringLiteral("นางหัวหน้า อื่น"));
}

// Runs the add twice, declined and then confirmed, on six departments.
TEST_F(DepartmentsTest, AddAppendsTheNextCodeWithItsYearRowAndStandsOnIt) {
    start();
    auto f = open<fedpart>();
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->grid(), Qt::Key_F6);
    EXPECT_EQ(
        lastMessage().text,
        QStringLiteral("       ข้อมูลที่เพิ่มแล้ว ไม่สามารถลบออกได้ เพราะจะนำอักษรย่อชื่อหน่วยงานไปใช้ในการลงทะเบียนพัสดุ "
                       "กด Ok ต้องการเพิ่ม กด Cancel ยกเลิก"));
    // The second button is the default, which matters because an added department cannot be
    // removed again.
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("เพิ่มข้อมูล"), .defaultButton = 2}));
    EXPECT_EQ(count(data::kgroup(), 0), 6);

    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F6);
    // Stops the test here if the add failed, since the checks below read record 7.
    ASSERT_EQ(count(data::kgroup(), 0), 7);
    EXPECT_EQ(stored(data::kgroup(), 0, 7, QStringLiteral("idno")), db::Value(7));
    EXPECT_EQ(stored(data::kgroup(), 0, 7, QStringLiteral("recno_id")), db::Value(7));
    // The code is the department's number padded to three digits, so 7 becomes 007.
    EXPECT_EQ(department(7, QStringLiteral("bar")), QStringLiteral("007"));
    EXPECT_EQ(department(7, QStringLiteral("part")), QStringLiteral("รายการใหม่"));
    EXPECT_EQ(department(7, QStringLiteral("yopart")), QStringLiteral("รายการใหม่"));
    // The add also makes the row for the open year, without waiting for the next opening.
    EXPECT_EQ(recnoIds(65), (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(f->grid()->currentRecno(), 7);
    EXPECT_EQ(f->departmentName()->text(), QStringLiteral("รายการใหม่"));
    EXPECT_TRUE(f->officerBox(QStringLiteral("admin"))->isEnabled());
    f->reject();
    // Another year gets its row 7 at its next opening.
    openYear(QStringLiteral("66"));
    auto g = open<fedpart>();
    EXPECT_EQ(recnoIds(66), (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(DepartmentsTest, AddIsRefusedOnceEveryThreeDigitCodeIsTaken) {
    start();
    {
        // Adds departments 7 to 999, 993 rows on top of the six, in one transaction that is
        // committed before the form opens.
        auto tx = s->database()->transaction();
        auto t = s->database()->table(data::kgroup());
        for (int n = 7; n <= 999; ++n)
            t->append(departmentRow(n, QStringLiteral("หน่วย %1").arg(n), QStringLiteral("น%1").arg(n)));
        tx.commit();
    }
    auto f = open<fedpart>();
    // With Ok as the answer, a missing new row cannot be put down to a declined confirmation.
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->grid(), Qt::Key_F6);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("เพิ่มไม่ได้ เพราะรหัสหน่วยงาน ครบ 999 รายการแล้ว"),
                                          .icon = Icon::Stop}));
    EXPECT_EQ(count(data::kgroup(), 0), 999);
    EXPECT_EQ(count(data::group(), 65), 999); // the opening's completion, nothing more
    EXPECT_TRUE(f->isVisible());
}

TEST_F(DepartmentsTest, SearchGoesOnFromThePickersRow) {
    start();
    auto f = open<fedpart>();
    // Starts on department 2, so standing on 5 afterwards shows that the search moved the grid.
    f->grid()->setCurrentCell(1, 0);
    settings::scriptPicker(settings::PickerAnswer::choose(5, QStringLiteral("part")));
    QTest::keyClick(f->grid(), Qt::Key_F5);
    EXPECT_EQ(f->grid()->currentRecno(), 5);
    EXPECT_EQ(f->departmentName()->text(), kDepartments[4]);
    EXPECT_EQ(f->officerBox(QStringLiteral("admin"))->text(), QStringLiteral("พัสดุหน่วย5 ปี65"));
    // A cancelled search must leave the highlight on 5.
    settings::scriptPicker(settings::PickerAnswer::cancel());
    QTest::keyClick(f->grid(), Qt::Key_F5);
    EXPECT_EQ(f->grid()->currentRecno(), 5);
    // Both scripted answers were used up, so each F5 did open the picker.
    EXPECT_EQ(settings::scriptedPickers(), 0u);
}

TEST_F(DepartmentsTest, ListPrintsFifteenDepartmentsWithTheirOfficersOfTheYear) {
    start();
    {
        auto t = s->database()->table(data::kgroup());
        for (int n = 7; n <= 25; ++n)
            t->append(departmentRow(n, QStringLiteral("หน่วยที่ %1").arg(n), QStringLiteral("น%1").arg(n)));
    }
    // The departments were appended straight to the table, past the form, so their officer rows
    // for the year must be completed here before printing.
    settings::departments::completeGroupRows();
    db::Cursor& k = work("kgroup");
    // Gives officer 2 a title, to check that the print joins it with the name.
    s->database()
        ->table(data::group(), 65)
        ->write(2, {{QStringLiteral("sadmin"), QStringLiteral("ว่าที่ร้อยตรี")}});
    // The print starts at the cursor's current record, here the first.
    k.top();
    const QString pdf = tmp.filePath(QStringLiteral("departments.pdf"));
    ASSERT_TRUE(settings::printDepartments(report::Target::Pdf, pdf));
    EXPECT_EQ(s->dta(5), db::Value(QStringLiteral("รายชื่อหน่วยงาน  ปีงบประมาณ 2565")));
    const QString text = flat(report::testing::pdfText(pdf));
    for (const QString& expected :
         {QStringLiteral("รายชื่อหน่วยงาน ปีงบประมาณ 2565"), kTestSchool, QStringLiteral("ชื่อหน่วยงาน"),
          QStringLiteral("เจ้าหน้าที่พัสดุหน่วยงาน"), QStringLiteral("หัวหน้าหน่วยงาน"), kDepartments[1],
          QStringLiteral("ย่อ ย่อ2"), QStringLiteral("ว่าที่ร้อยตรี พัสดุหน่วย2 ปี65"), QStringLiteral("หัวหน้าหน่วย6 ปี65"),
          QStringLiteral("หน่วยที่ 15")})
        EXPECT_TRUE(text.contains(flat(expected))) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(flat(QStringLiteral("หน่วยที่ 16"))));
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    // Fifteen lines from record 1 end at record 15, and the cursor stays on the last one printed.
    // More departments follow, so it does not go back to the top.
    EXPECT_EQ(k.recno(), 15);
    report::testing::keepForViewing(pdf, QStringLiteral("set1_repart"));

    // From the 20th of 25: 20 to 25, then the list stands on the first department.
    k.go(20);
    const QString rest = tmp.filePath(QStringLiteral("rest.pdf"));
    ASSERT_TRUE(settings::printDepartments(report::Target::Pdf, rest));
    const QString tail = flat(report::testing::pdfText(rest));
    EXPECT_TRUE(tail.contains(flat(QStringLiteral("หน่วยที่ 20"))));
    EXPECT_TRUE(tail.contains(flat(QStringLiteral("หน่วยที่ 25"))));
    EXPECT_FALSE(tail.contains(flat(QStringLiteral("หน่วยที่ 19"))));
    // From 20 only six departments remain, fewer than fifteen, so the print runs off the end of
    // the list and returns to the first.
    EXPECT_EQ(k.recno(), 1);
    EXPECT_EQ(work("group").value(QStringLiteral("recno_id")), db::Value(1)); // group follows
}

TEST_F(DepartmentsTest, ChooserClosesOnTheHighlightedDepartmentAndItsYearRow) {
    start(QStringLiteral("66"));
    db::Cursor& k = work("kgroup");
    db::Cursor& g = work("group");
    // Standing on 4 beforehand shows that the chooser itself brings the cursor to 1.
    k.go(4);
    // Esc without moving: the first department, as the completion left the list.
    whenModal<settings::fedpart2Dialog>([](settings::fedpart2Dialog* d) {
        EXPECT_EQ(d->yearLabel()->text(), QStringLiteral("ข้อมูลปีงบประมาณ 66"));
        EXPECT_EQ(d->officerBox(QStringLiteral("admin"))->text(), QStringLiteral("พัสดุหน่วย1 ปี66"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // The handler is registered first because this call returns only after the dialog has closed.
    settings::fedpart2();
    EXPECT_EQ(k.recno(), 1);
    EXPECT_EQ(g.value(QStringLiteral("recno_id")), db::Value(1));
    EXPECT_EQ(count(data::group(), 66), 6); // completed before anything was shown

    whenModal<settings::fedpart2Dialog>([](settings::fedpart2Dialog* d) {
        d->grid()->setCurrentCell(2, 2);
        EXPECT_EQ(d->departmentName()->text(), kDepartments[2]);
        EXPECT_EQ(d->officerBox(QStringLiteral("hadmin"))->text(), QStringLiteral("หัวหน้าหน่วย3 ปี66"));
        d->chooseButton()->click();
    });
    settings::fedpart2();
    EXPECT_EQ(k.recno(), 3);
    // The chooser must not leave a filter on the cursor, which the rest of the session shares.
    EXPECT_TRUE(k.filter().isEmpty());
    EXPECT_EQ(g.value(QStringLiteral("recno_id")), db::Value(3));
    EXPECT_EQ(db::rtrimmed(g.text(QStringLiteral("admin"))), QStringLiteral("พัสดุหน่วย3 ปี66"));

    // Callers' tests answer it like the pickers, through the same steps.
    settings::scriptPicker(settings::PickerAnswer::choose(2, QStringLiteral("part")));
    // Answers are taken in the order they were queued: the first call below chooses department 2,
    // the second cancels.
    settings::scriptPicker(settings::PickerAnswer::cancel());
    settings::fedpart2();
    EXPECT_EQ(k.recno(), 2);
    EXPECT_EQ(db::rtrimmed(g.text(QStringLiteral("hadmin"))), QStringLiteral("หัวหน้าหน่วย2 ปี66"));
    settings::fedpart2();
    // Cancelling ends on the first department, not on 2 as chosen before, and the officer row
    // follows.
    EXPECT_EQ(k.recno(), 1);
    EXPECT_EQ(g.value(QStringLiteral("recno_id")), db::Value(1));
}

} // namespace
} // namespace mrv::test
