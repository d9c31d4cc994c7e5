// The projects of a budget department: typed amounts stored as each box is left, add, delete and
// recall, the department's sums written at the close, and the used amounts that the posting of
// receipts writes from another machine, which no write of this form may overwrite.
#include "settings/forms/amountpanel.h"
#include "settings/forms/fjad102.h"
#include "settings/forms/fjad103.h"
#include "settings/forms/fjad105.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"

#include <QLabel>
#include <QPushButton>

#include "allocation_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fjad102;
using settings::fjad105;
using settings::alloc::AmountPanel;

class ProjectsTest : public AllocationTest {
protected:
    // The projects form on department `recno`, as the departments form leaves the tables.
    std::unique_ptr<fjad105> openProjects(qint64 recno) {
        cursor(QStringLiteral("bokoso")).setShowDeleted(true);
        cursor(QStringLiteral("boko")).setShowDeleted(true);
        cursor(QStringLiteral("bokoso")).go(recno);
        return open<fjad105>();
    }
    static void point(fjad105& f, qint64 recno) {
        ASSERT_TRUE(f.grid()->setCurrentRecno(recno));
        f.grid()->setCurrentCell(f.grid()->rowOf(recno), 2);
    }
    static void type(fjad105& f, int n, AmountPanel::Column c, const char* value) {
        enterAndLeave(f.panel()->box(n, c), QString::fromUtf8(value), f.grid());
    }
    Decimal project(qint64 recno, const QString& field) { return amount(data::boko(), recno, field); }
    Decimal department(qint64 recno, const QString& field) { return amount(data::bokoso(), recno, field); }
};

TEST_F(ProjectsTest, OpensOnTheDepartmentAndWritesItsSumsAtTheClose) {
    Poster poster(in);
    start();
    auto d = open<fjad102>();
    QTest::keyClick(d.get(), Qt::Key_F2);
    d->grid()->setCurrentCell(1, 2);
    EXPECT_EQ(department(2, "chay1"), Decimal("4000.50"));
    // A posting after the departments form opened shows in its sums only once the projects form closes.
    poster.post(3, "chay1", "99.50");
    EXPECT_EQ(department(2, "chay1"), Decimal("4000.50"));
    bool seen = false;
    whenModal<fjad105>([&](fjad105* f) {
        seen = true;
        EXPECT_EQ(f->heading()->text(), QStringLiteral("กำหนดงาน/โครงการ หน่วยงานที่ 2 กลุ่มบริหารวิชาการ"));
        EXPECT_EQ(s->dta.number(1), Decimal(2));
        EXPECT_EQ(s->dta.text(2).trimmed(), QStringLiteral("กลุ่มบริหารวิชาการ"));
        EXPECT_EQ(f->grid()->rowCount(), 3); // the deleted project 3 too
        EXPECT_EQ(f->grid()->cellText(2, 0), QStringLiteral("*"));
        EXPECT_EQ(f->projectShown()->text(), QStringLiteral("ห้องสมุด"));
        EXPECT_FALSE(f->panel()->box(4, AmountPanel::Used)->isVisible());
        EXPECT_EQ(f->panel()->total(AmountPanel::Allocated)->text(), QStringLiteral("7,300.00"));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    QTest::keyClick(d.get(), Qt::Key_F4);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(department(2, "chay1"), Decimal("4100.00"));
    EXPECT_EQ(department(2, "jadsan1"), Decimal("15000.00"));
    EXPECT_EQ(d->panel()->box(1, AmountPanel::Used)->text(), QStringLiteral("4,100.00"));
    // The restriction to the department ends with the form.
    EXPECT_EQ(cursor(QStringLiteral("boko")).filter().isEmpty(), true);
}

TEST_F(ProjectsTest, TypedAmountsAreStoredWhenLeftAndNegativesGoBack) {
    start();
    auto f = openProjects(2);
    point(*f, 2);
    struct Case {
        int n;
        AmountPanel::Column column;
        const char* typed;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {1, AmountPanel::Allocated, "-5", "5000.00"},
        {1, AmountPanel::Used, "-0.01", "1500.00"},
        {1, AmountPanel::Used, "0", "0"},
        {2, AmountPanel::Allocated, "100", "100.00"},
        {2, AmountPanel::Used, "150", "150.00"},
        {3, AmountPanel::Allocated, "99,999,999,999.99", "99999999999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(*f, c.n, c.column, c.typed);
        const QString field =
            QStringLiteral("%1%2").arg(c.column == AmountPanel::Used ? "chay" : "jadsan").arg(c.n);
        EXPECT_EQ(project(2, field), Decimal(c.stored));
    }
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_EQ(f->panel()->box(1, AmountPanel::Used)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f->panel()->box(1, AmountPanel::Allocated)->text(), QStringLiteral("5,000.00"));
    EXPECT_EQ(f->panel()->box(2, AmountPanel::Remaining)->text(), QStringLiteral("-50.00"));
    f->panel()->box(3, AmountPanel::Allocated)->setFocus();
    type(*f, 3, AmountPanel::Allocated, "300");
    EXPECT_EQ(f->panel()->total(AmountPanel::Allocated)->text(), QStringLiteral("5,400.00"));
    EXPECT_EQ(f->panel()->total(AmountPanel::Used)->text(), QStringLiteral("250.00"));
    EXPECT_EQ(f->panel()->total(AmountPanel::Remaining)->text(), QStringLiteral("5,150.00"));
    // The department row waits for the close.
    EXPECT_EQ(department(2, "jadsan2"), Decimal(0));

    // A deleted project's amounts are stored but left out of the sums.
    point(*f, 4);
    type(*f, 1, AmountPanel::Allocated, "1234");
    EXPECT_EQ(project(4, "jadsan1"), Decimal(1234));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(department(2, "jadsan1"), Decimal("15000.00"));
    EXPECT_EQ(department(2, "chay1"), Decimal("2500.50"));
    EXPECT_EQ(department(2, "jadsan2"), Decimal("100.00"));
    EXPECT_EQ(department(2, "chay2"), Decimal("150.00"));
    EXPECT_EQ(department(2, "jadsan4"), Decimal("40.00"));
    EXPECT_EQ(department(3, "jadsan1"), Decimal(0)); // another department untouched
}

TEST_F(ProjectsTest, AddDeleteAndRecallKeepOneLiveProject) {
    start();
    auto f = openProjects(2);
    QTest::keyClick(f.get(), Qt::Key_F5);
    EXPECT_EQ(table(data::boko()).reccount(), 5); // cancelled
    EXPECT_EQ(lastMessage().text, QStringLiteral("ต้องการเพิ่มงาน/โครงการใหม่  เลือก Ok ตกลง เลือก Cancle ยกเลิก"));
    answer({Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F5);
    ASSERT_EQ(table(data::boko()).reccount(), 6);
    // Project 3 is deleted, yet counts: the new one is 4.
    EXPECT_EQ(project(6, "order"), Decimal(4));
    EXPECT_EQ(project(6, "idno"), Decimal(2));
    EXPECT_EQ(text(data::boko(), 6, QStringLiteral("part")), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(text(data::boko(), 6, QStringLiteral("krongkan")), QStringLiteral("ชื่องาน/โครงการใหม่"));
    EXPECT_EQ(f->grid()->currentRecno(), 6);
    EXPECT_EQ(f->grid()->rowCount(), 4);

    for (qint64 r : {6, 3}) {
        point(*f, r);
        answer({Answer::Ok, Answer::Ok});
        QTest::keyClick(f.get(), Qt::Key_F7);
        EXPECT_TRUE(isDeleted(data::boko(), r)) << r;
    }
    EXPECT_EQ(lastMessage().title, QStringLiteral("ถามอีกครั้ง ! ลบงาน/โครงการ Pointer ชี้"));
    EXPECT_FALSE(f->deleteButton()->isEnabled());
    EXPECT_TRUE(f->recallButton()->isEnabled());
    // Project 1 is the last live one; the deleted ones do not count.
    point(*f, 2);
    const size_t before = messageCount();
    answer({Answer::Ok, Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F7);
    EXPECT_EQ(messageCount(), before + 3);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("ไม่สามารถลบได้  เพราะต้องมีข้อมูลอย่างน้อย 1 รายการ"),
                                  .icon = Icon::Stop}));
    EXPECT_TRUE(isLive(data::boko(), 2));

    // Recalling project 3 makes it count again from the close.
    point(*f, 4);
    QTest::keyClick(f.get(), Qt::Key_F8); // cancelled
    EXPECT_TRUE(isDeleted(data::boko(), 4));
    EXPECT_TRUE(isMessage(lastMessage(), {.icon = Icon::Question, .defaultButton = 2}));
    answer({Answer::Ok});
    QTest::keyClick(f.get(), Qt::Key_F8);
    EXPECT_TRUE(isLive(data::boko(), 4));
    EXPECT_TRUE(f->deleteButton()->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(department(2, "jadsan1"), Decimal("5700.00"));
    EXPECT_EQ(department(2, "chay1"), Decimal("1570.00"));
}

TEST_F(ProjectsTest, BlankNamesGoBackAndEscWaitsForEveryName) {
    start();
    table(data::boko()).write(4, {{QStringLiteral("krongkan"), QString()}});
    auto f = openProjects(2);
    point(*f, 3);
    f->grid()->editCell(1, 2, QStringLiteral(" "));
    EXPECT_EQ(text(data::boko(), 3, QStringLiteral("krongkan")), QStringLiteral("คอมพิวเตอร์"));
    EXPECT_EQ(f->grid()->cellText(1, 2), QStringLiteral("คอมพิวเตอร์"));
    f->grid()->editCell(1, 2, QStringLiteral("ห้องคอมพิวเตอร์"));
    EXPECT_EQ(text(data::boko(), 3, QStringLiteral("krongkan")), QStringLiteral("ห้องคอมพิวเตอร์"));
    EXPECT_EQ(f->projectShown()->text(), QStringLiteral("ห้องคอมพิวเตอร์"));
    EXPECT_EQ(messageCount(), 0u);

    // The deleted project 3 has no name.
    const Decimal stale = department(2, "jadsan1");
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("มีรายการชื่องาน/โครงการเป็นว่าง  กรุณาแก้ไขให้เรียบร้อย"),
                                  .title = QStringLiteral("ข้อมูลไม่ถูกต้อง"),
                                  .icon = Icon::Exclamation}));
    EXPECT_EQ(department(2, "jadsan1"), stale);
    point(*f, 4);
    f->grid()->editCell(2, 2, QStringLiteral("ดนตรีไทย"));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(department(2, "jadsan1"), Decimal("15000.00"));
}

TEST_F(ProjectsTest, PrintOpensTheSummaryOfThePointedProject) {
    start();
    auto f = openProjects(2);
    point(*f, 3);
    bool seen = false;
    whenModal<settings::fjad103>([&](settings::fjad103* p) {
        seen = true;
        EXPECT_EQ(p->mode(), 2);
        EXPECT_EQ(p->projectShown()->text(), QStringLiteral("คอมพิวเตอร์"));
        QTest::keyClick(p, Qt::Key_Escape);
    });
    QTest::keyClick(f.get(), Qt::Key_F9);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->grid()->currentRecno(), 3);
    EXPECT_EQ(f->projectShown()->text(), QStringLiteral("คอมพิวเตอร์"));
}

// The posting of receipts adds to chay<n> on another machine under the whole-table lock of boko.
TEST_F(ProjectsTest, PostingsOfAnotherMachineAreNeverOverwritten) {
    Poster poster(in);
    start();
    auto f = openProjects(2);
    point(*f, 2);
    EXPECT_EQ(f->panel()->box(1, AmountPanel::Used)->text(), QStringLiteral("1,500.00"));

    // A posting while the form shows the project; typing other amounts keeps it.
    poster.post(2, "chay1", "100.00");
    type(*f, 1, AmountPanel::Allocated, "6000");
    type(*f, 2, AmountPanel::Used, "700");
    EXPECT_EQ(project(2, "jadsan1"), Decimal(6000));
    EXPECT_EQ(project(2, "chay2"), Decimal(700));
    EXPECT_EQ(project(2, "chay1"), Decimal("1600.00"));
    EXPECT_EQ(f->panel()->box(1, AmountPanel::Used)->text(), QStringLiteral("1,600.00"));
    EXPECT_EQ(messageCount(), 0u);

    // The form waits while the posting holds the lock, then reads the row again under it.
    poster.hold();
    int steps = 0;
    s->database()->setWaitStep([&] {
        if (++steps == 1) poster.post(2, "chay2", "50.00"); // and releases
    });
    type(*f, 3, AmountPanel::Allocated, "450");
    EXPECT_GE(steps, 1);
    EXPECT_EQ(project(2, "jadsan3"), Decimal(450));
    EXPECT_EQ(project(2, "chay2"), Decimal("750.00"));

    // A used amount typed over one that a posting changed since it was shown is refused.
    poster.post(2, "chay1", "25.00");
    type(*f, 1, AmountPanel::Used, "0");
    EXPECT_EQ(project(2, "chay1"), Decimal("1625.00"));
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(),
                          {.text = QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
                           .title = QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้")}));
    EXPECT_EQ(f->panel()->box(1, AmountPanel::Used)->text(), QStringLiteral("1,625.00"));
    // Typed again over what is shown now, it is stored.
    type(*f, 1, AmountPanel::Used, "0");
    EXPECT_EQ(project(2, "chay1"), Decimal(0));

    poster.post(3, "chay1", "10.00");
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(department(2, "chay1"), Decimal("2510.50"));
    EXPECT_EQ(department(2, "chay2"), Decimal("750.00"));
}

} // namespace
} // namespace mrv::test
