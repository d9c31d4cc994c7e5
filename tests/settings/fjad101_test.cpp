// The allocation source names and the budget departments: the compaction of the names with the
// columns it keeps and clears, its refusals and cancels, and the departments' add, rename, delete
// and recall with the sums rebuilt from the live projects.
#include "settings/forms/amountpanel.h"
#include "settings/forms/fjad101.h"
#include "settings/forms/fjad102.h"
#include "settings/forms/fjad103.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"

#include <QLabel>
#include <QPushButton>

#include "allocation_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fjad101;
using settings::fjad102;
using settings::alloc::AmountPanel;

// Several expected message texts open with eight blanks and are compared exactly, so the indent is
// kept in one place.
const QString kEight(8, QLatin1Char(' '));

// Works on the ten source names of the address record and the amount columns that belong to them:
// slot n names the jadsan and chay columns numbered n. The helpers cover all ten columns, so a
// test also sees effects on columns it did not mean to touch.
class NamesTest : public AllocationTest {
protected:
    // Reads the stored record and not the boxes of the form. Blank slots are included, so entry n
    // - 1 is slot n.
    QStringList storedNames() {
        QStringList out;
        for (int n = 1; n <= 10; ++n)
            out << text(data::address(), 1, QStringLiteral("namengob%1").arg(n));
        return out;
    }
    // Every amount of column n, deleted rows included.
    std::vector<Decimal> column(int n, const db::TableDef& table = data::boko()) {
        // Goes record by record, jadsan before chay, so two results taken at different times
        // compare position by position.
        std::vector<Decimal> out;
        // The parameter hides the fixture's table(), which is why the calls below go through
        // this->.
        for (const db::TableDef* def : {&table})
            for (qint64 r = 1; r <= this->table(*def).reccount(); ++r)
                for (const QString& f : {QStringLiteral("jadsan%1").arg(n), QStringLiteral("chay%1").arg(n)})
                    out.push_back(amount(*def, r, f));
        return out;
    }
    // Amounts in every column, so that a cleared column shows; the deleted project and a deleted
    // department carry some too.
    void fillColumns() {
        // Column n gets 100n allocated and 10n used: column 3 holds 300 and 30 in each record. No
        // value is 0, so a 0 means clearing, and amounts moved to another column would show by
        // their size.
        for (const db::TableDef* def : {&data::bokoso(), &data::boko()}) {
            db::Assignments a;
            for (int n = 1; n <= 10; ++n) {
                a.emplace_back(QStringLiteral("jadsan%1").arg(n), Decimal(n * 100));
                a.emplace_back(QStringLiteral("chay%1").arg(n), Decimal(n * 10));
            }
            for (qint64 r = 1; r <= table(*def).reccount(); ++r)
                table(*def).write(r, a);
        }
        // The deleted department carries two marks, the star in del and the table's own deletion
        // flag, and both are set.
        table(data::bokoso()).write(3, {{QStringLiteral("del"), QStringLiteral("*")}});
        table(data::bokoso()).setDeleted(3, true);
    }
    // Types the boxes of the names page (nullptr: leave the box as it is) and presses F12.
    void typeAndSave(fjad101& f, const std::vector<const char*>& boxes) {
        QTest::keyClick(&f, Qt::Key_F2);
        // A list shorter than ten leaves the remaining boxes alone, so {} presses F12 on the
        // stored names unchanged.
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]) continue;
            // The focus must go to another box for the entry to be left. i % 9 + 2 picks it: box 1
            // goes on to box 2, box 9 to box 10, and box 10 (i = 9) back to box 2, so no box is
            // its own target.
            enterAndLeave(f.nameBox(int(i) + 1), QString::fromUtf8(boxes[i]), f.nameBox(int(i % 9) + 2));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    }
};

// Each case runs through the form: names and amounts go into the tables, boxes are typed, the save
// is confirmed, and names and columns are read back. Names close up towards slot 1 while amounts
// do not move, so a column is cleared just when its slot ends up without a name.
TEST_F(NamesTest, CompactionMovesNamesUpAndClearsOnlyColumnsLeftUnnamed) {
    struct Case {
        const char* what;
        // May be shorter than ten; the slots after its end are stored blank.
        QStringList stored;
        std::vector<const char*> typed; // box by box; nullptr keeps the box
        QStringList names;              // the first slots after the save, the rest blank
        std::vector<int> cleared;       // columns set to 0 everywhere
    };
    const QString A = QStringLiteral("เงินงบประมาณ"), B = QStringLiteral("เงินอุดหนุน"),
                  C = QStringLiteral("เงินบริจาค");
    // Trace of the second case: A, B, C with box 2 blanked leaves A and C, which close up into
    // slots 1 and 2. Slots 3 to 10 are unnamed and cleared, while column 2 keeps the amounts it
    // had as B and now shows them under C.
    const std::vector<Case> cases = {
        {"B typed into box 3 after A",
         {A},
         {nullptr, nullptr, "เงินอุดหนุน"},
         {A, B},
         {3, 4, 5, 6, 7, 8, 9, 10}},
        {"B of A, B, C blanked", {A, B, C}, {nullptr, ""}, {A, C}, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"the last named slot blanked", {A, B, C}, {nullptr, nullptr, ""}, {A, B}, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"A blanked, C typed into box 10",
         {A, B},
         {"", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "เงินบริจาค"},
         {B, C},
         {3, 4, 5, 6, 7, 8, 9, 10}},
        {"ten names, none blank",
         {A, B, C, "4", "5", "6", "7", "8", "9", "10"},
         {},
         {A, B, C, "4", "5", "6", "7", "8", "9", "10"},
         {}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have set columns to 0, so they are refilled before anything is
        // compared.
        fillColumns();
        db::Assignments names;
        // value() gives an empty string past the end of the list, so all ten slots are written and
        // no name of the previous case survives.
        for (int n = 1; n <= 10; ++n)
            names.emplace_back(QStringLiteral("namengob%1").arg(n), c.stored.value(n - 1));
        table(data::address()).write(1, names);
        // Taken from boko, the default table of column(), before the form opens.
        const std::vector<Decimal> before[3] = {column(1), column(2), column(10)};

        fjad101 f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.pages()->currentPage(), 1); // the advice in front
        // The answers are queued in advance, because the questions come up while the F12 key press
        // is still being handled.
        answer({Answer::Ok, Answer::Ok});
        bool departments = false;
        // After the save the departments form opens modally. The handler has to be in place before
        // F12, and its Esc closes the form so that the save can return.
        whenModal<fjad102>([&](fjad102* d) {
            departments = true;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        typeAndSave(f, c.typed);
        EXPECT_TRUE(departments);
        EXPECT_EQ(f.result(), QDialog::Accepted);

        // Padded to ten, so the comparison also proves that no old name stays behind in a later
        // slot.
        QStringList expected = c.names;
        while (expected.size() < 10)
            expected << QString();
        EXPECT_EQ(storedNames(), expected);
        for (int n = 1; n <= 10; ++n) {
            const bool zero = std::find(c.cleared.begin(), c.cleared.end(), n) != c.cleared.end();
            // bokoso as rebuilt from boko when the departments form opened
            std::vector<Decimal> all = column(n);
            for (const Decimal& d : column(n, data::bokoso()))
                all.push_back(d);
            // This works in both directions: a listed column must be 0 throughout, and a column
            // not listed must not contain a single 0.
            for (const Decimal& d : all) {
                EXPECT_EQ(d == Decimal(0), zero) << "column " << n;
            }
        }
        // Amounts stay in their columns: column 2 keeps what it held under its former name.
        EXPECT_EQ(column(1), before[0]);
        if (settings::alloc::named(expected[1])) {
            EXPECT_EQ(column(2), before[1]);
        }
        // Slot 10 still has a name only in the case with ten names; in the others column 10 is
        // cleared and has no former value to keep.
        if (settings::alloc::named(expected[9])) {
            EXPECT_EQ(column(10), before[2]);
        }
    }
}

// A save can stop at the refusal of ten blank names or at a Cancel to either question. Each time
// the form stays open, and names, amounts and boxes must be as before.
TEST_F(NamesTest, RefusalAndCancelWriteNothingAndShowTheStoredNames) {
    struct Case {
        const char* what;
        std::vector<const char*> typed;
        std::vector<Answer> answers;
        // Questions count too, so the number shows how far the save went before it stopped.
        size_t messages;
    };
    // Only the first three slots are named at the start, so blanking boxes 1 to 3 blanks all ten.
    // That is refused before any question, hence no answers and one message.
    const std::vector<Case> cases = {
        {"all ten blank", {"", "", ""}, {}, 1},
        {"cancel at the first question", {"", nullptr, "เงินใหม่"}, {Answer::Cancel}, 1},
        {"cancel at the second question", {"", nullptr, "เงินใหม่"}, {Answer::Ok, Answer::Cancel}, 2},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counting starts afresh for each case; after the loop the list holds the two questions of
        // the last case, which are checked word for word below.
        s.desktop.messages.shown.clear();
        const QStringList stored = storedNames();
        // Column 3 is the telling one: with box 1 blank and a new name in box 3, two names would
        // close up into slots 1 and 2, and column 3 would be the first to be cleared.
        const std::vector<Decimal> col3 = column(3);
        fjad101 f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        for (Answer a : c.answers)
            s.desktop.messages.answers.push_back(a);
        typeAndSave(f, c.typed);
        ASSERT_EQ(messageCount(), c.messages);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(storedNames(), stored);
        EXPECT_EQ(column(3), col3);
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(f.nameBox(n)->text().trimmed(), stored[n - 1]) << "box " << n;
    }
    const auto& m = s.desktop.messages.shown;
    EXPECT_EQ(m[0].text, kEight + "เลือก Ok บันทึก และ ต้องปรับข้อมูลเงินจัดสรร/ใช้แล้วใหม่ เลือก Cancel ยกเลิกไม่บันทึก");
    EXPECT_EQ(m[0].title, QStringLiteral("ปรับข้อมูลเงินจัดสรร/ใช้แล้ว"));
    EXPECT_EQ(m[1].text,
              kEight + "ถามอีกครั้ง ! เลือก Ok บันทึก และ ต้องปรับข้อมูลเงินจัดสรร/ใช้แล้วใหม่ เลือก Cancel ยกเลิกไม่บันทึก");
    EXPECT_EQ(m[1].title, QStringLiteral("ถามอีกครั้ง ! ปรับข้อมูลเงินจัดสรร/ใช้แล้ว"));
    EXPECT_EQ(m[1].icon, Icon::Question);
    EXPECT_EQ(m[1].defaultButton, 2);
}

// Goes on past the message: the stored name is back in box 1, and Esc can still close the form as
// rejected.
TEST_F(NamesTest, AllBlankIsRefusedWithItsMessage) {
    start();
    fjad101 f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.findChild<lbtitle*>()->text(), QStringLiteral("กำหนดชื่อเงินจัดสรร   ปีงบประมาณ 65"));
    typeAndSave(f, {"", "", ""});
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(lastMessage().text,
              kEight + "ต้องมี ชื่อเงินจัดสรรอย่างน้อย 1 รายการ กรุณาคีย์รายการใหม่ หรือ ยกเลิกออกจากเมนูนี้");
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("ข้อมูลไม่ถูกต้อง"), .icon = Icon::Stop}));
    EXPECT_EQ(f.nameBox(1)->text().trimmed(), QStringLiteral("เงินงบประมาณ"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
}

// The save of the names clears columns of boko, which the posting writes: it waits for the
// posting's lock and keeps what the posting wrote meanwhile.
TEST_F(NamesTest, SaveWaitsForThePostingLockAndKeepsItsAmounts) {
    Poster poster(in);
    start();
    // The lock is taken before the save begins, so storeNames() meets it already held.
    poster.hold();
    int steps = 0;
    // Runs at each step of waiting for the lock. The first call posts 100.00 and gives the lock
    // up, so that the wait can end; later calls just count.
    s->database()->setWaitStep([&] {
        if (++steps == 1) poster.post(2, QStringLiteral("chay1"), QStringLiteral("100.00")); // and releases
    });
    fillColumns();
    // 1500.00 plus the posted 100.00 must read 1600.00 at the end. A save that wrote back amounts
    // read before the wait would put 1500.00 there and lose the posting.
    table(data::boko()).write(2, {{QStringLiteral("chay1"), Decimal("1500.00")}});
    // Called without the form, so there is nothing to confirm. One name leaves slots 2 to 10
    // unnamed and nine columns to clear.
    settings::alloc::storeNames({QStringLiteral("เงินงบประมาณ")});
    // At least one step proves that the lock was really waited for; without it the amounts below
    // would say nothing about waiting.
    EXPECT_GE(steps, 1);
    // Both tables, deleted rows included; column 1 never.
    for (int n = 2; n <= 10; ++n)
        for (const db::TableDef* def : {&data::bokoso(), &data::boko()})
            for (const Decimal& d : column(n, *def))
                EXPECT_EQ(d, Decimal(0)) << n;
    EXPECT_EQ(amount(data::bokoso(), 3, QStringLiteral("jadsan1")), Decimal(100));
    EXPECT_EQ(amount(data::boko(), 2, QStringLiteral("chay1")), Decimal("1600.00"));
    EXPECT_EQ(amount(data::boko(), 2, QStringLiteral("chay2")), Decimal(0));
    EXPECT_EQ(text(data::address(), 1, QStringLiteral("namengob2")), QString());
}

// Record numbers count from 1 and grid rows from 0, so row 1 is department 2. Stored values are
// read from the tables and not from the grid, to see what was really written.
class BudgetDepartmentsTest : public AllocationTest {
protected:
    std::unique_ptr<fjad102> openDepartments() {
        auto f = open<fjad102>();
        QTest::keyClick(f.get(), Qt::Key_F2);
        return f;
    }
    // Column 2 holds the department's name, the cell that the rename tests edit.
    static void point(fjad102& f, int row) { f.grid()->setCurrentCell(row, 2); }
    Decimal sum(qint64 recno, const char* field) {
        return amount(data::bokoso(), recno, QString::fromLatin1(field));
    }
};

TEST_F(BudgetDepartmentsTest, OpeningRebuildsTheSumsOfLiveProjectsAndShowsNamedColumns) {
    start();
    auto f = open<fjad102>();
    EXPECT_EQ(f->pages()->currentPage(), 1);
    EXPECT_FALSE(f->pressKey(QKeyCombination(Qt::Key_F5))); // only with the working page in front
    QTest::keyClick(f.get(), Qt::Key_F2);
    EXPECT_EQ(f->pages()->currentPage(), 0);
    ASSERT_EQ(f->grid()->rowCount(), 3);

    // Department 2: projects 1 and 2 count, the deleted project 3 does not.
    EXPECT_EQ(sum(2, "jadsan1"), Decimal("15000.00"));
    EXPECT_EQ(sum(2, "chay1"), Decimal("4000.50"));
    // Source 4 has no name but is summed like the others; the totals of the panel depend on it.
    EXPECT_EQ(sum(2, "jadsan4"), Decimal("40.00"));
    EXPECT_EQ(sum(1, "chay1"), Decimal("200.00"));
    EXPECT_EQ(sum(3, "jadsan1"), Decimal("800.00"));

    point(*f, 1);
    AmountPanel* p = f->panel();
    EXPECT_EQ(f->nameShown()->text(), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(f->numberShown()->text(), QStringLiteral("2"));
    EXPECT_EQ(p->label(2)->text(), QStringLiteral("เงินอุดหนุน"));
    // Remaining is allocated less used: 15,000.00 - 4,000.50 = 10,999.50.
    EXPECT_EQ(p->box(1, AmountPanel::Remaining)->text(), QStringLiteral("10,999.50"));
    EXPECT_EQ(p->box(3, AmountPanel::Used)->text(), QStringLiteral("100.00"));
    // Source 4 has no name: hidden, yet the totals add it.
    EXPECT_FALSE(p->box(4, AmountPanel::Allocated)->isVisible());
    EXPECT_TRUE(p->box(3, AmountPanel::Allocated)->isVisible());
    // The named sources give 15,000.00 + 2,000.00 + 300.00 and the hidden one 40.00; adding only
    // what is visible would give 17,300.00.
    EXPECT_EQ(p->total(AmountPanel::Allocated)->text(), QStringLiteral("17,340.00"));
    EXPECT_EQ(p->total(AmountPanel::Used)->text(), QStringLiteral("4,610.50"));
    EXPECT_EQ(p->total(AmountPanel::Remaining)->text(), QStringLiteral("12,729.50"));
    EXPECT_TRUE(f->projectsButton()->isEnabled());
    EXPECT_TRUE(f->deleteButton()->isEnabled());
    EXPECT_FALSE(f->recallButton()->isEnabled());
}

// The steps build on each other: department 4 is added, deleted and followed by 5, then department
// 2 is deleted and recalled. Later record numbers and messages depend on the earlier steps, so the
// order has to stay.
TEST_F(BudgetDepartmentsTest, AddDeleteAndRecallCarryTheProjectsAlong) {
    start();
    auto f = openDepartments();
    // Cancel adds nothing.
    QTest::keyClick(f.get(), Qt::Key_F5);
    EXPECT_EQ(table(data::bokoso()).reccount(), 3);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("ต้องการเพิ่มหน่วยงาน  เลือก Ok ตกลง เลือก Cancle ยกเลิก"),
                                  .title = QStringLiteral("เพิ่มหน่วยงาน")}));

    answer({Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F5);
    // A new department brings its first project along, with the same idno and order 1: bokoso
    // grows from 3 to 4 records and boko from 5 to 6.
    ASSERT_EQ(table(data::bokoso()).reccount(), 4);
    EXPECT_EQ(amount(data::bokoso(), 4, QStringLiteral("idno")), Decimal(4));
    EXPECT_EQ(text(data::bokoso(), 4, QStringLiteral("part")), QStringLiteral("ชื่อหน่วยงานใหม่"));
    EXPECT_EQ(text(data::bokoso(), 4, QStringLiteral("get")), QStringLiteral("#"));
    ASSERT_EQ(table(data::boko()).reccount(), 6);
    EXPECT_EQ(amount(data::boko(), 6, QStringLiteral("idno")), Decimal(4));
    EXPECT_EQ(amount(data::boko(), 6, QStringLiteral("order")), Decimal(1));
    EXPECT_EQ(text(data::boko(), 6, QStringLiteral("krongkan")), QStringLiteral("ชื่องาน/โครงการใหม่"));
    EXPECT_EQ(text(data::boko(), 6, QStringLiteral("part")), QStringLiteral("ชื่อหน่วยงานใหม่"));
    // The pointer moves to the new department, and the F6 that follows relies on it, since it
    // deletes the pointed one.
    EXPECT_EQ(f->grid()->currentRecno(), 4);
    EXPECT_TRUE(isLive(data::boko(), 6));

    // The highest department deleted: the next one still takes its number + 1.
    answer({Answer::Ok, Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F6);
    EXPECT_TRUE(isDeleted(data::bokoso(), 4));
    EXPECT_TRUE(isDeleted(data::boko(), 6));
    answer({Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F5);
    EXPECT_EQ(amount(data::bokoso(), 5, QStringLiteral("idno")), Decimal(5));

    // Department 2 with all its projects; its sums read 0 at once and the first department is pointed.
    point(*f, 1);
    // The first Ok alone must not delete anything; the second question can still stop it.
    answer({Answer::Ok, Answer::Cancel});
    QTest::keyClick(f.get(), Qt::Key_F6);
    EXPECT_TRUE(isLive(data::bokoso(), 2));
    answer({Answer::Ok, Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F6);
    const auto& m = s.desktop.messages.shown;
    EXPECT_EQ(m[m.size() - 2].text, QStringLiteral("โปรแกรมจะลบหน่วยงาน  และ  ลบงาน/โครงการในหน่วยงานออกหมด"));
    EXPECT_EQ(m.back().title, QStringLiteral("ถามอีกครั้ง ! ลบหน่วยงานที่ Pointer ชี้"));
    EXPECT_EQ(m.back().text, kEight + "ถามอีกครั้ง ! โปรแกรมจะลบหน่วยงาน  และ  ลบงาน/โครงการในหน่วยงานออกหมด");
    EXPECT_TRUE(isDeleted(data::bokoso(), 2));
    for (qint64 r : {2, 3, 4})
        EXPECT_TRUE(isDeleted(data::boko(), r)) << r;
    // The projects keep their amounts, but deleted ones do not count in the sum. That is why the
    // recall below brings the money back without any new entry.
    EXPECT_EQ(sum(2, "jadsan1"), Decimal(0));
    EXPECT_EQ(sum(2, "chay1"), Decimal(0));
    EXPECT_EQ(f->grid()->currentRecno(), 1);

    // Recalled: every project comes back, also project 3, deleted on its own before.
    point(*f, 1);
    EXPECT_FALSE(f->deleteButton()->isEnabled());
    EXPECT_FALSE(f->projectsButton()->isEnabled());
    EXPECT_TRUE(f->recallButton()->isEnabled());
    answer({Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F7);
    EXPECT_EQ(lastMessage().title, QStringLiteral("เรียกหน่วยงานที่ Pointer ชี้กลับคืน"));
    EXPECT_TRUE(isLive(data::bokoso(), 2));
    for (qint64 r : {2, 3, 4})
        EXPECT_TRUE(isLive(data::boko(), r)) << r;
    // 15,000.00 from projects 1 and 2 plus 700.00 from project 3, which did not count before the
    // department was deleted.
    EXPECT_EQ(sum(2, "jadsan1"), Decimal("15700.00"));
}

TEST_F(BudgetDepartmentsTest, TheLastLiveDepartmentIsNotDeleted) {
    start();
    for (qint64 r : {2, 3}) {
        table(data::bokoso()).write(r, {{QStringLiteral("del"), QStringLiteral("*")}});
        table(data::bokoso()).setDeleted(r, true);
    }
    auto f = openDepartments();
    ASSERT_EQ(f->grid()->rowCount(), 3); // deleted ones shown for their recall
    point(*f, 0);
    // The refusal comes after both questions were confirmed, which is why three messages are
    // counted below.
    answer({Answer::Ok, Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F6);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("ไม่สามารถลบได้  เพราะต้องมีข้อมูลอย่างน้อย 1 รายการ"),
                                  .icon = Icon::Stop}));
    EXPECT_EQ(messageCount(), 3u);
    EXPECT_TRUE(isLive(data::bokoso(), 1));
    EXPECT_TRUE(isLive(data::boko(), 1));
    EXPECT_EQ(f->grid()->currentRecno(), 1);
}

// The name is stored in bokoso and again in each project of the department in boko, so a rename
// has to reach both and leave the projects of other departments alone.
TEST_F(BudgetDepartmentsTest, RenameReachesEveryProjectAndBlankNamesGoBack) {
    start();
    auto f = openDepartments();
    point(*f, 1);
    // Pointing at a row puts its name into dta(4) before anything is edited.
    EXPECT_EQ(s->dta.text(4).trimmed(), QStringLiteral("กลุ่มบริหารวิชาการ"));
    f->grid()->editCell(1, 2, QStringLiteral("กลุ่มบริหารงานวิชาการ"));
    EXPECT_EQ(text(data::bokoso(), 2, QStringLiteral("part")), QStringLiteral("กลุ่มบริหารงานวิชาการ"));
    for (qint64 r : {2, 3, 4}) // the deleted project 4 too
        EXPECT_EQ(text(data::boko(), r, QStringLiteral("part")), QStringLiteral("กลุ่มบริหารงานวิชาการ")) << r;
    EXPECT_EQ(text(data::boko(), 1, QStringLiteral("part")), QStringLiteral("งบกลาง"));
    EXPECT_EQ(f->nameShown()->text(), QStringLiteral("กลุ่มบริหารงานวิชาการ"));

    // Blanks alone count as no name: table and grid go back to the last name, and no message is
    // shown.
    f->grid()->editCell(1, 2, QStringLiteral("   "));
    EXPECT_EQ(text(data::bokoso(), 2, QStringLiteral("part")), QStringLiteral("กลุ่มบริหารงานวิชาการ"));
    EXPECT_EQ(f->grid()->cellText(1, 2), QStringLiteral("กลุ่มบริหารงานวิชาการ"));
    EXPECT_EQ(messageCount(), 0u);
}

TEST_F(BudgetDepartmentsTest, EscIsRefusedWhileAnyNameIsBlankDeletedOnesToo) {
    start();
    // Department 3 is stored deleted and without a name. The form lists deleted departments too,
    // so this blank name holds up Esc like that of a live one.
    table(data::bokoso())
        .write(3, {{QStringLiteral("del"), QStringLiteral("*")}, {QStringLiteral("part"), QString()}});
    table(data::bokoso()).setDeleted(3, true);
    auto f = openDepartments();
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("มีรายการชื่อหน่วยงานเป็นว่าง  กรุณาแก้ไขให้เรียบร้อย"),
                                          .title = QStringLiteral("ข้อมูลไม่ถูกต้อง"),
                                          .icon = Icon::Exclamation}));

    // A deleted row can still be given a name, and this is what makes the next Esc succeed.
    f->grid()->setCurrentCell(2, 2);
    f->grid()->editCell(2, 2, QStringLiteral("กลุ่มบริหารงบประมาณ"));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    // Deleted rows are hidden again once the form is gone.
    f.reset();
    EXPECT_FALSE(cursor(QStringLiteral("bokoso")).showsDeleted());
    EXPECT_FALSE(cursor(QStringLiteral("boko")).showsDeleted());
}

TEST_F(BudgetDepartmentsTest, PrintOpensTheSummaryOfThePointedDepartment) {
    start();
    auto f = openDepartments();
    point(*f, 2);
    bool seen = false;
    // Runs while the F8 below is still being handled. Its Esc ends the summary and lets the
    // departments form, hidden meanwhile, come back with the same row pointed.
    whenModal<settings::fjad103>([&](settings::fjad103* p) {
        seen = true;
        EXPECT_EQ(p->mode(), 1);
        EXPECT_EQ(p->departmentShown()->text(), QStringLiteral("กลุ่มบริหารทั่วไป"));
        EXPECT_FALSE(f->isVisible());
        QTest::keyClick(p, Qt::Key_Escape);
    });
    QTest::keyClick(f.get(), Qt::Key_F8);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->grid()->currentRecno(), 3);
    EXPECT_EQ(f->nameShown()->text(), QStringLiteral("กลุ่มบริหารทั่วไป"));
}

} // namespace
} // namespace mrv::test
