// Optimistic row buffering and transactions.
#include "engine_fixture.h"

#include <functional>

#include "support/peer.h"

namespace mrv::test {
namespace {

using db::Cursor;
using db::Value;

TEST_F(EngineTest, RowBufferKeepsOldEditedAndCurrentValues) {
    auto d = open(1);
    addPeople(*d, {"Anong"});
    Cursor c(d->table(peopleDef()));
    ASSERT_TRUE(c.top());
    c.set(QStringLiteral("name"), QStringLiteral("Boon"));
    EXPECT_TRUE(c.modified());
    EXPECT_EQ(c.text(QStringLiteral("name")).trimmed(), "Boon");
    EXPECT_EQ(c.oldValue(QStringLiteral("name")).toText().trimmed(), "Anong");
    EXPECT_EQ(c.curValue(QStringLiteral("name")).toText().trimmed(), "Anong"); // nothing written yet
    EXPECT_THROW(c.next(), std::logic_error); // edits are never dropped by a move
    c.revert();
    EXPECT_FALSE(c.modified());
    EXPECT_EQ(c.text(QStringLiteral("name")).trimmed(), "Anong");

    c.set(QStringLiteral("name"), QStringLiteral("Chai"));
    c.commit();
    EXPECT_EQ(c.oldValue(QStringLiteral("name")).toText().trimmed(), "Chai");
    EXPECT_EQ(c.curValue(QStringLiteral("name")).toText().trimmed(), "Chai");
}

TEST_F(EngineTest, CurrentValueShowsAnotherMachinesCommit) {
    auto d = open(1);
    addPeople(*d, {"Anong"});
    Cursor c(d->table(peopleDef()));
    ASSERT_TRUE(c.top());
    c.set(QStringLiteral("age"), 50); // this machine's edit in progress

    Peer other([&](Peer::Channel& ch) {
        auto d2 = open(2);
        Cursor c2(d2->table(peopleDef()));
        c2.top();
        c2.replace(QStringLiteral("name"), QStringLiteral("Somchai"));
        ch.send("committed");
        return 0;
    });
    ASSERT_EQ(other.receive(), "committed");
    EXPECT_EQ(other.wait(), 0);

    EXPECT_EQ(c.oldValue(QStringLiteral("name")).toText().trimmed(), "Anong");
    EXPECT_EQ(c.curValue(QStringLiteral("name")).toText().trimmed(), "Somchai");
    EXPECT_EQ(c.value(QStringLiteral("age")), Value(Decimal(50)));
    // Re-reading while the edit is pending keeps what the edit started from, so its write check still
    // sees the other machine's change.
    c.refresh();
    EXPECT_EQ(c.oldValue(QStringLiteral("name")).toText().trimmed(), "Anong");
    EXPECT_NE(c.oldValue(QStringLiteral("name")), c.curValue(QStringLiteral("name")));
    EXPECT_EQ(c.value(QStringLiteral("age")), Value(Decimal(50)));
    // A lock brings the stored row into view once the edit is given up.
    c.revert();
    ASSERT_TRUE(c.lock(db::Wait::FailAtOnce));
    EXPECT_EQ(c.text(QStringLiteral("name")).trimmed(), "Somchai");
    c.unlock();
}

TEST_F(EngineTest, TransactionsCommitTogetherOrNotAtAll) {
    auto d = open(1);
    auto people = d->table(peopleDef());
    auto lines = d->table(linesDef(), 66);
    {
        auto tx = d->transaction();
        people->append({{QStringLiteral("name"), "kept"}});
        lines->append({{QStringLiteral("idno"), 1}});
        tx.commit();
    }
    {
        auto tx = d->transaction();
        people->append({{QStringLiteral("name"), "dropped"}});
        {
            auto inner = d->transaction();
            lines->append({{QStringLiteral("idno"), 2}});
            inner.commit();
        }
        // no commit: both tables go back
    }
    EXPECT_EQ(people->reccount(), 1);
    EXPECT_EQ(lines->reccount(), 1);
    {
        auto tx = d->transaction();
        people->append({{QStringLiteral("name"), "outer"}});
        {
            auto inner = d->transaction();
            lines->append({{QStringLiteral("idno"), 3}});
        } // the inner part alone is undone
        tx.commit();
    }
    EXPECT_EQ(people->reccount(), 2);
    EXPECT_EQ(lines->reccount(), 1);
}

// No other machine can see this machine's own file, so it never shares a commit with the shared
// files: a transaction that writes both is refused as a caller's fault, in either order, and leaves
// nothing of either, a table made in the own file as well. Reading the own file in a shared write, and
// each kind alone, stay as they were.
TEST_F(EngineTest, ATransactionWritesTheOwnFileOrTheSharedFilesNeverBoth) {
    auto d = open(1);
    auto people = d->table(peopleDef());
    auto lines = d->table(linesDef(), 66);
    auto scratch = d->table(scratchDef());
    using Step = std::function<void()>;
    const Step own = [&] { scratch->append({{QStringLiteral("ln1"), QStringLiteral("own")}}); };
    const Step shared = [&] { people->append({{QStringLiteral("name"), QStringLiteral("shared")}}); };
    const Step nestedShared = [&] {
        auto inner = d->transaction();
        lines->append({{QStringLiteral("idno"), 1}});
        inner.commit();
    };
    // Making a table in the own file writes it as a row does.
    static const db::TableDef made(QStringLiteral("made"), db::Folder::Local, 311,
                                   {db::C(QStringLiteral("ln1"), 10)});
    const Step makeOwn = [&] { d->createTables(db::Folder::Local, 0, {&made}); };
    const std::pair<Step, Step> mixed[] = {
        {own, shared}, {shared, own}, {own, nestedShared}, {shared, makeOwn}, {makeOwn, shared}};
    for (const auto& [first, second] : mixed) {
        {
            auto tx = d->transaction();
            first();
            EXPECT_THROW(second(), std::logic_error);
        }
        EXPECT_FALSE(d->inTransaction());
        EXPECT_EQ(conditionOf([&] { d->table(made); }), db::condition::kCannotOpen);
        EXPECT_EQ(scratch->reccount(), 0);
        EXPECT_EQ(people->reccount(), 0);
        EXPECT_EQ(lines->reccount(), 0);
    }
    {
        auto tx = d->transaction();
        shared();
        EXPECT_EQ(scratch->reccount(), 0); // reading the own file is no write
        tx.commit();
    }
    for (const Step& alone : {own, shared}) {
        auto tx = d->transaction();
        alone();
        tx.commit();
    }
    EXPECT_EQ(scratch->reccount(), 1);
    EXPECT_EQ(people->reccount(), 2);
}

TEST_F(EngineTest, MultiTableWriteKilledInTheMiddleLeavesNoneOfIt) {
    {
        auto d = open(1);
        addPeople(*d, {"before"});
    }
    Peer writer([&](Peer::Channel& ch) {
        auto d2 = open(2);
        // A tiny page cache makes SQLite write pages into the files before the commit, so the kill
        // leaves half-written files that only the journals can put right.
        d2->execSql(QStringLiteral("PRAGMA d.cache_size=2"));
        d2->execSql(QStringLiteral("PRAGMA y66.cache_size=2"));
        auto people = d2->table(peopleDef());
        auto lines = d2->table(linesDef(), 66);
        auto tx = d2->transaction();
        for (int i = 0; i < 2000; ++i) {
            people->append({{QStringLiteral("name"), QStringLiteral("p%1").arg(i)}});
            lines->append(
                {{QStringLiteral("idno"), i}, {QStringLiteral("raykan"), QString(40, QChar(0x0E01))}});
        }
        people->updateWhere({{QStringLiteral("age"), 99}}, db::Filter(), true);
        ch.send("written");
        ch.receive(60000); // killed here, before the commit
        tx.commit();
        return 0;
    });
    ASSERT_EQ(writer.receive(), "written");
    writer.kill();

    auto d = open(1);
    auto people = d->table(peopleDef());
    EXPECT_EQ(people->reccount(), 1);
    EXPECT_EQ(people->readField(1, 1), Value(Decimal(20)));
    EXPECT_EQ(d->table(linesDef(), 66)->reccount(), 0);
}

TEST_F(EngineTest, MultiTableWriteCommittedByAnotherMachineIsWhole) {
    Peer writer([&](Peer::Channel& ch) {
        auto d2 = open(2);
        auto tx = d2->transaction();
        d2->table(peopleDef())->append({{QStringLiteral("name"), "p"}});
        d2->table(linesDef(), 66)->append({{QStringLiteral("idno"), 7}});
        tx.commit();
        ch.send("done");
        return 0;
    });
    ASSERT_EQ(writer.receive(), "done");
    EXPECT_EQ(writer.wait(), 0);
    auto d = open(1);
    EXPECT_EQ(d->table(peopleDef())->reccount(), 1);
    EXPECT_EQ(d->table(linesDef(), 66)->readField(1, 0), Value(Decimal(7)));
}

} // namespace
} // namespace mrv::test
