// The case fingerprint and its guard against changes by another machine.
#include "core/chkbi.h"

#include "data/master1.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/scripted.h"
#include "yearfixture.h"

namespace mrv::test {
namespace {

// The values try the edges of the fingerprint's columns: an amount that fills its 14 characters, a
// negative one and a zero. `ktotal` and `daybj` are set although the fingerprint leaves them out,
// so that a test can change them without effect.
const db::Assignments kCase = {
    {QStringLiteral("idno"), 1},
    {QStringLiteral("typebj"), QStringLiteral("จัดซื้อ")},
    {QStringLiteral("typenewold"), QStringLiteral("วัสดุ")},
    {QStringLiteral("bab"), QStringLiteral("วิธีเฉพาะเจาะจง")},
    {QStringLiteral("trantabian"), false},
    {QStringLiteral("order"), 3},
    {QStringLiteral("orderline"), 12},
    {QStringLiteral("kidpasee"), 2},
    {QStringLiteral("pasee"), Decimal("7")},
    {QStringLiteral("price2y"), 1},
    {QStringLiteral("total"), Decimal("1234.5")},
    {QStringLiteral("totalvat"), Decimal("86.42")},
    {QStringLiteral("totalsum"), Decimal("1320.92")},
    {QStringLiteral("total7"), Decimal("-12.5")},
    {QStringLiteral("total7vat"), Decimal("0")},
    {QStringLiteral("total7sum"), Decimal("12345678901.23")},
    {QStringLiteral("ktotal"), Decimal("1500.00")},
    {QStringLiteral("daybj"), QDate(2022, 3, 1)},
};

// Prepares an installation with year 65, two machines and one case stored as record 1. Tests that
// need a session call showCase() and end with unusedata().
class ChkBiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {65});
        addMachine(in, 2);
        // A local database, closed when SetUp returns, so it holds nothing open when the session
        // or the other machine starts.
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(65), db::Use::Shared, 65);
        d.table(data::master1(), 65)->append(kCase);
    }
    // This machine's session on the case, as a hub leaves it.
    db::Cursor& showCase() {
        // The steps depend on each other: the session must be running before its data is opened,
        // and the year before its `master1` cursor can be placed on record 1.
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("65"));
        db::Cursor& m = s->work()[QStringLiteral("master1")];
        m.go(1);
        // dta(53) holds the noted fingerprint that ChkBi() and guardCase() compare with the stored
        // case. A test that accepts a change must note it again here.
        s->dta(53) = caseFingerprint(m);
        return m;
    }

    void appendCase() {
        // Adds a second case with the same content. Called once after SetUp it becomes record 2,
        // which a test can lock apart from record 1.
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(65), db::Use::Shared, 65);
        d.table(data::master1(), 65)->append(kCase);
    }

    // Members are destroyed in reverse order, so the directory declared first is removed after the
    // session that uses its files.
    QTemporaryDir tmp;
    TestSession s;
    Installation in;
};

TEST_F(ChkBiTest, LayoutOfAWorkedExample) {
    db::Cursor& m = showCase();
    // The trailing numbers are character positions counted from 1. Text is filled with blanks on
    // the right, numbers on the left. Thai vowel and tone marks count as characters of their own:
    // "วัสดุ" is 5, so 11 blanks fill its 16.
    const QString expected = QStringLiteral("จัดซื้อ")                      // 1-7
                             + QStringLiteral("วัสดุ           ")          // 8-23
                             + QStringLiteral("วิธีเฉพาะเจาะจง          ") // 24-48
                             + QStringLiteral("F")                       // 49
                             + QStringLiteral("    3")                   // 50-54
                             + QStringLiteral("   12")                   // 55-59
                             + QStringLiteral("2")                       // 60
                             + QStringLiteral(" 7.00")                   // 61-65
                             + QStringLiteral("1")                       // 66
                             + QStringLiteral("       1234.50")          // 67-80
                             + QStringLiteral("         86.42")          // 81-94
                             + QStringLiteral("       1320.92")          // 95-108
                             + QStringLiteral("        -12.50")          // 109-122
                             + QStringLiteral("          0.00")          // 123-136
                             + QStringLiteral("12345678901.23");         // 137-150
    ASSERT_EQ(expected.size(), 150);
    EXPECT_EQ(L2C(true), QStringLiteral("T"));
    EXPECT_EQ(L2C(false), QStringLiteral("F"));
    EXPECT_EQ(caseFingerprint(m), expected);
    // Both ways of taking the fingerprint must agree on an unchanged case, or the guard would
    // report a change nobody made.
    EXPECT_EQ(storedCaseFingerprint(m), expected);
    unusedata();
}

TEST_F(ChkBiTest, ChangesByAnotherMachine) {
    // `first` and `then` are separate writes, so a value can be changed and set back before the
    // guard looks. An empty list writes nothing.
    struct Case {
        const char* what;
        db::Assignments first, then; // the other machine's commits, in order
        bool changed;
    };
    // The cases share one row and are not undone: after "a line added" the row keeps 4 orders for
    // those that follow. The guard compares content, not the fact of a write, so a total set to
    // 99.00 and back to 1320.92 counts as unchanged.
    const Case cases[] = {
        {"nothing", {}, {}, false},
        {"a date and the reference totals",
         {{QStringLiteral("daybj"), QDate(2022, 3, 9)}, {QStringLiteral("ktotal"), Decimal("1600.00")}},
         {},
         false},
        {"a total changed and set back",
         {{QStringLiteral("totalsum"), Decimal("99.00")}},
         {{QStringLiteral("totalsum"), Decimal("1320.92")}},
         false},
        {"a line added",
         {{QStringLiteral("order"), 4},
          {QStringLiteral("orderline"), 13},
          {QStringLiteral("total"), Decimal("1300")}},
         {},
         true},
        {"the VAT mode", {{QStringLiteral("kidpasee"), 1}}, {}, true},
        {"the receipt posted", {{QStringLiteral("trantabian"), true}}, {}, true},
    };
    OtherMachine other(in, 2);
    db::Cursor& m = showCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = s->dta.text(53);
        for (const auto* w : {&c.first, &c.then})
            if (!w->empty()) other.write(QStringLiteral("master1"), 65, 1, *w);
        // Messages pile up over the cases, so the check is on the increase: one for a changed
        // case, none otherwise.
        const size_t shown = s.desktop.messages.shown.size();
        EXPECT_EQ(ChkBi(), c.changed);
        EXPECT_FALSE(m.table().holdsAny());
        ASSERT_EQ(s.desktop.messages.shown.size(), shown + (c.changed ? 1 : 0));
        if (c.changed) {
            const Message& msg = s.desktop.messages.last();
            EXPECT_EQ(msg.text, QStringLiteral("-มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุหรือโอนลงทะเบียน"));
            EXPECT_EQ(msg.title, QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ"));
            EXPECT_EQ(msg.icon, Icon::Stop);
            EXPECT_EQ(msg.buttons, Buttons::Ok);
            // The hub reloads the case and accepts it as it now stands.
            m.refresh();
            s->dta(53) = caseFingerprint(m);
            EXPECT_FALSE(ChkBi());
        }
        // Posting the receipt changes a single character. Position 49 of the layout is index 48
        // here, and the text on both sides of it must stay the same.
        if (QString(c.what) == QStringLiteral("the receipt posted")) {
            const QString after = s->dta.text(53);
            EXPECT_EQ(before.mid(48, 1), QStringLiteral("F"));
            EXPECT_EQ(after.mid(48, 1), QStringLiteral("T"));
            EXPECT_EQ(before.left(48) + before.mid(49), after.left(48) + after.mid(49));
        }
    }
    // The case row is free for the other machine once the guard has looked.
    EXPECT_TRUE(other.lock(QStringLiteral("master1"), 65, 1));
    other.unlock(QStringLiteral("master1"), 65, 1);
    unusedata();
}

// Shows that ChkBi() waits for the case's lock first and compares afterwards. A comparison made
// before the lock was granted would miss the line being added.
TEST_F(ChkBiTest, GuardComparesOnceTheCaseLockIsGranted) {
    OtherMachine other(in, 2);
    // The other machine holds the case while it adds a line.
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), 65, 1));
    showCase();
    int steps = 0;
    // The step runs while ChkBi() waits for the lock. The first call changes `orderline` from 12
    // to 13 and gives up the lock, which lets the wait end; later calls must do nothing, as the
    // lock is no longer held.
    s->database()->setWaitStep([&] {
        if (steps++ > 0) return;
        other.write(QStringLiteral("master1"), 65, 1, {{QStringLiteral("orderline"), 13}});
        other.unlock(QStringLiteral("master1"), 65, 1);
    });
    EXPECT_TRUE(ChkBi());
    // Proves that the guard really had to wait; otherwise the test would not have tried the order
    // of lock and comparison.
    EXPECT_GE(steps, 1);
    unusedata();
}

// The guard of a write hands its lock over: another machine cannot change the case between the check and
// the write. The locks the caller held before on master1 stay held through either guard.
TEST_F(ChkBiTest, GuardOfAWriteKeepsTheLockItComparedUnder) {
    appendCase();
    OtherMachine other(in, 2);
    db::Cursor& m = showCase();
    // Taken before the guard, to show later that the guard releases its own lock on record 1 and
    // not this one.
    ASSERT_TRUE(m.table().lockRecord(2, db::Wait::FailAtOnce)); // the caller's own lock on another case
    {
        // The guard object carries both the result and the lock, and the lock lasts as long as the
        // object. The write belongs inside this block.
        CaseGuard g = guardCase();
        EXPECT_FALSE(g.changed);
        ASSERT_TRUE(g.lock.held());
        EXPECT_FALSE(other.lock(QStringLiteral("master1"), 65, 1));
        m.replace(QStringLiteral("orderline"), 13);
        // The write changed the fingerprint, so it is noted again while the lock is still held.
        // Without this the ChkBi() below would take the session's own change for another
        // machine's.
        s->dta(53) = caseFingerprint(m);
    }
    EXPECT_TRUE(other.lock(QStringLiteral("master1"), 65, 1)); // given back at the scope's end
    other.unlock(QStringLiteral("master1"), 65, 1);
    EXPECT_FALSE(ChkBi());
    // Checked after both guardCase() and ChkBi() have run: record 2 is still locked for the caller
    // and record 1 is free.
    EXPECT_TRUE(m.table().holdsRecord(2));
    EXPECT_FALSE(m.table().holdsRecord(1));
    unusedata();
}

} // namespace
} // namespace mrv::test
