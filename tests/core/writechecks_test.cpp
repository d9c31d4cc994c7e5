// The row write checks: their field lists, and two machines editing the same row.
#include "core/writechecks.h"

#include "data/kaddress.h"
#include "data/login.h"
#include "data/master2.h"
#include "data/typd32.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

#include "support/printers.h"
#include "support/scripted.h"
#include "yearfixture.h"

namespace mrv::test {
namespace {

// Pins down which fields each row check compares, then has a child process change rows under an
// edit that this process holds. The first test reads the check lists alone. The others build an
// installation on disk and follow one path: a cursor buffers an edit, the other machine commits to
// the same row, commitChecked stores the edit or refuses it, and the outcome is read back. The
// other machine has to be started before this process opens its session.
const QString kLongWording = QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น");
const QString kShortWording = QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น");

// Looks through the data folder's tables, then the year folder's. A name found in neither throws,
// so a mistyped table in a case ends the test with that name in the message.
const db::TableDef& defOf(const QString& table) {
    for (db::Folder f : {db::Folder::Data, db::Folder::Year})
        for (const db::TableDef* t : data::tablesOf(f))
            if (t->name() == table) return *t;
    throw std::logic_error("no table " + table.toStdString());
}

TEST(WriteChecks, EachCheckComparesItsListOfRealFields) {
    struct Expect {
        const char* name;
        const char* table;
        int fields;
        const QString* wording;
    };
    const Expect expected[] = {
        {"chkmas1", "master1", 238, &kLongWording},  {"chkmas2", "master2", 20, &kShortWording},
        {"chkmas3", "master3", 13, &kShortWording},  {"chkliout", "lichkout", 13, &kShortWording},
        {"chklisub", "lisub", 9, &kShortWording},    {"chktypd32", "typd32", 31, &kShortWording},
        {"chktypd1", "typd1", 3, &kLongWording},     {"chktypd11", "typd11", 170, &kLongWording},
        {"chktypd3", "typd3", 3, &kLongWording},     {"chktypd31", "typd31", 127, &kLongWording},
        {"chkkgroup", "kgroup", 5, &kLongWording},   {"chkgroup", "group", 7, &kLongWording},
        {"chklogin1", "login", 11, &kLongWording},   {"chkkaddre1", "kaddress", 11, &kLongWording},
        {"chkaddre1", "address", 47, &kLongWording}, {"chknamebu", "namebu", 10, &kLongWording},
        {"chknamepas", "namepas", 7, &kLongWording},
    };
    // With the sizes equal and each expected table looked up below, a check added to rowChecks
    // fails here until it gets its own line in the list.
    ASSERT_EQ(rowChecks().size(), std::size(expected));
    for (const Expect& e : expected) {
        const RowCheck& c = rowCheckOf(QString::fromLatin1(e.table));
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.name, QString::fromLatin1(e.name));
        EXPECT_EQ(c.fields.size(), e.fields);
        // removeDuplicates works on a copy and returns how many entries it dropped, so 0 means
        // that no field is listed twice and the count above is one of distinct fields.
        EXPECT_EQ(QStringList(c.fields).removeDuplicates(), 0);
        const db::TableDef& def = defOf(c.table);
        for (const QString& f : c.fields)
            EXPECT_GE(def.fieldIndex(f), 0) << f.toStdString();
        EXPECT_EQ(writeRefusalText(c.table), *e.wording);
    }
    // What other machines may change under an edit without stopping it.
    auto has = [](const char* table, const char* field) {
        return rowCheckOf(QString::fromLatin1(table)).fields.contains(QString::fromLatin1(field));
    };
    // These exclusions are tried out on real rows in the next test, where a change to idn_berg or
    // curentday by the other machine lets this machine's edit through.
    EXPECT_FALSE(has("typd32", "idn_berg"));
    EXPECT_FALSE(has("kaddress", "curentday"));
    EXPECT_FALSE(has("kaddress", "adminpass"));
    for (const char* f : {"p_out1", "p_out2", "p_out3", "p_nob1", "p_f3_6b", "p_bijang"})
        EXPECT_FALSE(has("address", f)) << f;
    EXPECT_TRUE(has("typd11", "pklang99"));
    EXPECT_TRUE(has("typd31", "numstart60"));
    // A table without a row check throws; it does not get an empty list, which would compare
    // nothing and let every write pass.
    EXPECT_THROW(rowCheckOf(QStringLiteral("boko")), std::logic_error);
}

// Two machines on one data folder: this one edits a row in its buffer while the other commits.
class TwoMachineWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {65});
        addMachine(in, 2);
        // The rows both machines edit.
        db::Database d(in.program);
        // This engine is local to SetUp and closes when it returns, so no connection from here is
        // open when a test starts the other machine.
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        d.attach(db::Folder::Year, in.year(65), db::Use::Shared, 65);
        // The first append to an empty table makes record 1, the number both the cursor's go(1)
        // and the other machine's writes use.
        d.table(data::master2(), 65)
            ->append({{QStringLiteral("idno"), 1},
                      {QStringLiteral("order"), 1},
                      {QStringLiteral("raykan"), QStringLiteral("กระดาษ A4")},
                      {QStringLiteral("unit"), Decimal("5")},
                      {QStringLiteral("tsum"), Decimal("600.00")}});
        d.table(data::typd32(), 65)
            ->append({{QStringLiteral("idcode"), 1}, {QStringLiteral("place"), QStringLiteral("ห้องธุรการ")}});
    }
    // This machine's session, started once the other machine runs.
    void start() {
        // Kept out of SetUp so that a test can construct OtherMachine between the two.
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("65"));
    }

    QTemporaryDir tmp;
    TestSession s;
    Installation in;
};

// Both machines work on record 1 in each case, and the row is not reset between cases, so later
// cases start from what earlier ones stored.
TEST_F(TwoMachineWriteTest, TheFirstToCommitKeepsItsEdit) {
    struct Case {
        const char* what;
        const char* table;
        // 0 stands for a table of the data folder, as in OtherMachine::write.
        int yy;
        bool (*check)();
        // Two separate commits let a value change and come back. In "changed and set back",
        // sadmin1 ends as it was when this machine read it, so the edit is stored: the check
        // compares values, not whether the row was written in between.
        db::Assignments theirs1, theirs2; // the other machine's commits, in order
        const char* mine;                 // the field this machine edits
        bool stored;                      // this machine's edit is stored
    };
    const QString blank;
    const Case cases[] = {
        {"nobody else", "address", 65, chkaddre1, {}, {}, "admin1", true},
        {"the same field", "master2", 65, chkmas2, {{"raykan", "กระดาษ F4"}}, {}, "raykan", false},
        {"another compared field", "address", 65, chkaddre1, {{"admin1", "นายสมชาย"}}, {}, "admin3", false},
        {"a print setting only", "address", 65, chkaddre1, {{"p_nob1", "3111"}}, {}, "admin5", true},
        {"the server's date only",
         "kaddress",
         0,
         chkkaddre1,
         {{"curentday", QDate(2024, 5, 17)}},
         {},
         "telschool",
         true},
        {"the person a unit is lent to only", "typd32", 65, chktypd32, {{"idn_berg", 7}}, {}, "place", true},
        {"an in-use mark", "login", 0, chklogin1, {{"nowuse", "PC2"}}, {}, "fullname", false},
        {"changed and set back",
         "address",
         65,
         chkaddre1,
         {{"sadmin1", "นาย"}},
         {{"sadmin1", blank}},
         "admin6",
         true},
        {"the row freed", "master2", 65, chkmas2, {{"del", "*"}, {"raykan", blank}}, {}, "note", false},
    };
    OtherMachine other(in, 2);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString table = QString::fromLatin1(c.table);
        const QString mine = QString::fromLatin1(c.mine);
        // The text is the same in every case, so each case needs a field in which no earlier one
        // stored it, or a refused edit would look stored. The address cases therefore use admin1,
        // admin3, admin5 and admin6.
        const QString myValue = QStringLiteral("เครื่องนี้"); // fits every edited field
        db::Cursor& row = s->work()[table];
        ASSERT_TRUE(row.go(1));
        // The edit must be buffered before the other machine writes, because the check compares
        // the row with the values read before the edit.
        row.set(mine, myValue);
        for (const auto* w : {&c.theirs1, &c.theirs2})
            if (!w->empty()) other.write(table, c.yy, 1, *w);
        const size_t shownBefore = s.desktop.messages.shown.size();

        // The bare check must give the same answer as the commit that follows and show no message
        // itself: a refused case allows just one message for both calls.
        EXPECT_EQ(c.check(), c.stored);
        EXPECT_EQ(commitChecked(table), c.stored);

        auto t = s->database()->table(defOf(table), c.yy);
        const db::Value storedMine = t->readField(1, row.def().fieldIndex(mine));
        // Comparing with c.stored covers both outcomes: the text must be there when the edit was
        // stored and absent when it was refused. Trimming removes the blanks that pad a stored
        // text.
        EXPECT_EQ(storedMine.toText().trimmed() == myValue, c.stored);
        // Whatever the other machine committed stands.
        std::map<QString, db::Value> theirs;
        // Merged in commit order, so for a field written twice the later value is the one
        // expected.
        for (const auto* w : {&c.theirs1, &c.theirs2})
            for (const auto& [field, v] : *w)
                theirs[field] = v;
        for (const auto& [field, v] : theirs)
            EXPECT_EQ(t->readField(1, row.def().fieldIndex(field)).debugString().trimmed(),
                      v.debugString().trimmed())
                << field.toStdString();
        // Stored or refused, the edit is over: nothing stays pending in the cursor, and no lock is
        // left to hold up the other machine.
        EXPECT_FALSE(row.modified());
        EXPECT_FALSE(t->holdsAny());
        if (c.stored) {
            EXPECT_EQ(s.desktop.messages.shown.size(), shownBefore);
        } else {
            ASSERT_EQ(s.desktop.messages.shown.size(), shownBefore + 1);
            const Message& m = s.desktop.messages.last();
            EXPECT_EQ(m.text, writeRefusalText(table));
            EXPECT_EQ(m.title, QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"));
            EXPECT_EQ(m.icon, Icon::Stop);
            EXPECT_EQ(m.buttons, Buttons::Ok);
            // The form shows the stored row again.
            EXPECT_EQ(row.value(mine), storedMine);
        }
    }
    unusedata();
}

// Traced on unit: this machine reads 5 and buffers 6, the other stores 8 and unlocks, and the
// check then finds 8 where 5 was read and refuses. A check made before the lock was granted would
// still see 5, and the 6 would overwrite the 8.
TEST_F(TwoMachineWriteTest, TheCheckRunsOnceTheRowLockIsGranted) {
    OtherMachine other(in, 2);
    // The other machine holds the line while it edits it.
    ASSERT_TRUE(other.lock(QStringLiteral("master2"), 65, 1));
    start();
    db::Cursor& line = s->work()[QStringLiteral("master2")];
    ASSERT_TRUE(line.go(1));
    line.set(QStringLiteral("unit"), Decimal("6"));
    int steps = 0;
    // The step runs while this machine waits for the lock. Only its first call acts, and it writes
    // before it unlocks, so the 8 is in the file by the time the lock can be granted.
    s->database()->setWaitStep([&] {
        if (steps++ > 0) return;
        other.write(QStringLiteral("master2"), 65, 1, {{QStringLiteral("unit"), Decimal("8")}});
        other.unlock(QStringLiteral("master2"), 65, 1);
    });
    EXPECT_FALSE(commitChecked(QStringLiteral("master2")));
    // At least one step shows that the commit really waited; without it the refusal would prove
    // nothing about the order.
    EXPECT_GE(steps, 1);
    EXPECT_EQ(s.desktop.messages.last().text, kShortWording);
    EXPECT_EQ(line.number(QStringLiteral("unit")), Decimal("8"));
    unusedata();
}

} // namespace
} // namespace mrv::test
