/*
 * Lays out the shared folders and gives engine tests the helpers to open, fill and read them.
 * SetUp creates the data and year files before each test; open then builds a separate Database for
 * a machine on its own program folder and attaches the same shared folders, which is how two
 * machines come to compete for locks within one test.
 */
#pragma once
// A small installation for engine tests: two program folders (two machines), a data folder and one
// year folder, with two tables of their own so these tests stand apart from the real definitions.

#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {

inline const db::TableDef& peopleDef() {
    using namespace db;
    // Built on the first call and kept for the whole run, so its address stays good for
    // createFolder. 110 is the lock rank: waiting for this table while holding lines, at 210,
    // throws a logic_error.
    static const TableDef t(QStringLiteral("people"), Folder::Data, 110,
                            {C(QStringLiteral("name"), 20), N(QStringLiteral("age"), 3),
                             N(QStringLiteral("amount"), 12, 2), D(QStringLiteral("born")),
                             L(QStringLiteral("active")), M(QStringLiteral("note"))},
                            {{QStringLiteral("peoplend1"), {QStringLiteral("name")}},
                             {QStringLiteral("peoplend2"), {QStringLiteral("age"), QStringLiteral("name")}},
                             {QStringLiteral("peoplend3"), {QStringLiteral("upper(name)")}},
                             {QStringLiteral("peoplend4"), {QStringLiteral("age")}, true}});
    return t;
}

inline const db::TableDef& linesDef() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("lines"), Folder::Year, 210,
        {N(QStringLiteral("idno"), 6), N(QStringLiteral("order"), 5), C(QStringLiteral("raykan"), 50),
         N(QStringLiteral("tsum"), 14, 2)},
        {{QStringLiteral("linesnd1"), {QStringLiteral("idno"), QStringLiteral("order")}}});
    return t;
}

inline const db::TableDef& scratchDef() {
    using namespace db;
    static const TableDef t(QStringLiteral("scratch"), Folder::Local, 310, {C(QStringLiteral("ln1"), 250)});
    return t;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir root(tmp.path());
        // Only machines 1 and 2 get a program folder; a test that needs a third makes it itself.
        for (const char* d : {"prog1", "prog2", "DATA", "DATA/DATA66"})
            ASSERT_TRUE(root.mkpath(QString::fromLatin1(d)));
        // The files must exist before open attaches them: attaching a folder without its year file
        // fails with kCannotOpen.
        db::Database::createFolder(dataDir(), db::Folder::Data, {&peopleDef()});
        db::Database::createFolder(yearDir(), db::Folder::Year, {&linesDef()});
    }

    QString prog(int machine) const { return tmp.filePath(QStringLiteral("prog%1").arg(machine)); }
    QString dataDir() const { return tmp.filePath(QStringLiteral("DATA")); }
    QString yearDir() const { return tmp.filePath(QStringLiteral("DATA/DATA66")); }

    // A machine with the data and year 66 open.
    std::unique_ptr<db::Database> open(int machine, db::Use use = db::Use::Shared) const {
        // A program folder serves one Database at a time, so a second open of the same machine is
        // refused until the first is destroyed.
        auto d = std::make_unique<db::Database>(prog(machine));
        d->createTables(db::Folder::Local, 0, {&scratchDef()});
        d->attach(db::Folder::Data, dataDir(), use);
        // The year given here must be passed again to reach the table, as in table(linesDef(),
        // 66).
        d->attach(db::Folder::Year, yearDir(), use, 66);
        return d;
    }

    static void addPeople(db::Database& d, std::initializer_list<const char*> names) {
        auto t = d.table(peopleDef());
        // Ages follow the order of the names, so x and y get 20 and 21; another call starts at 20
        // again.
        int age = 20;
        for (const char* n : names)
            t->append({{QStringLiteral("name"), QString::fromUtf8(n)}, {QStringLiteral("age"), age++}});
    }

    static std::vector<QString> names(db::Cursor& c) {
        std::vector<QString> out;
        // Walks in the cursor's current order and leaves it moved; with no records the result is
        // empty.
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back(c.text(QStringLiteral("name")).trimmed());
        return out;
    }

    QTemporaryDir tmp;
};

// The condition of the DbError that `f` throws; 0 when it throws none.
template <class F> int conditionOf(F&& f) {
    // Only DbError is turned into a number; another exception, such as a logic_error, passes
    // through and fails the test.
    try {
        f();
    } catch (const db::DbError& e) {
        return e.condition();
    }
    return 0;
}

} // namespace mrv::test
