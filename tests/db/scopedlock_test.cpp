// Scoped locks between two machines: what a scope takes is given back however the scope ends, and
// only what it took.
#include "db/scopedlock.h"

#include "engine_fixture.h"

#include "support/peer.h"

#include <functional>
#include <stdexcept>

namespace mrv::test {
namespace {

using db::Wait;

// The other machine: asked to try a lock at once ("row 1", "table", "set"), it answers "free" or
// "held" and gives back what it got; asked to "hold lines" it keeps the year table until "let go".
class ScopedLockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        {
            auto d = open(1);
            addPeople(*d, {"x", "y"});
        }
        other = std::make_unique<Peer>([this](Peer::Channel& ch) {
            auto d = open(2);
            auto people = d->table(peopleDef());
            auto lines = d->table(linesDef(), 66);
            for (;;) {
                const std::string ask = ch.receive();
                if (ask == "end") return 0;
                if (ask == "hold lines") {
                    ch.send(lines->lockTable(Wait::FailAtOnce) ? "ok" : "refused");
                    continue;
                }
                if (ask == "let go") {
                    d->releaseAllLocks();
                    ch.send("ok");
                    continue;
                }
                bool got = false;
                if (ask == "row 1")
                    got = people->lockRecord(1, Wait::FailAtOnce);
                else if (ask == "row 2")
                    got = people->lockRecord(2, Wait::FailAtOnce);
                else if (ask == "table")
                    got = people->lockTable(Wait::FailAtOnce);
                else if (ask == "set")
                    got = d->lockAll({{people.get(), 0}, {lines.get(), 0}}, Wait::FailAtOnce);
                if (got) {
                    people->unlockAll();
                    if (ask == "set") lines->unlockAll();
                }
                ch.send(got ? "free" : "held");
            }
        });
        d = open(1);
        people = d->table(peopleDef());
        lines = d->table(linesDef(), 66);
    }
    void TearDown() override {
        other->send("end");
        EXPECT_EQ(other->wait(), 0);
    }
    std::string ask(const std::string& what) {
        other->send(what);
        return other->receive();
    }

    std::unique_ptr<Peer> other;
    std::unique_ptr<db::Database> d;
    std::shared_ptr<db::Table> people, lines;
};

TEST_F(ScopedLockTest, AWriterThatThrowsBetweenLockAndUnlockLeavesNoLockHeld) {
    struct Case {
        const char* lock; // what the other machine tries once the writer has failed
        std::function<void()> writer;
    };
    const QString name = QStringLiteral("name");
    const Case cases[] = {
        {"row 1",
         [&] {
             db::RowLock lock(*people, 1, Wait::FailAtOnce);
             ASSERT_TRUE(lock.held());
             people->write(1, {{name, QStringLiteral("half")}});
             EXPECT_EQ(ask("row 1"), "held");
             throw std::runtime_error("the write failed");
         }},
        {"row 2",
         [&] {
             db::Cursor c(people);
             c.go(2);
             db::RowLock lock(c, Wait::Forever);
             ASSERT_TRUE(lock.held());
             EXPECT_EQ(ask("row 2"), "held");
             throw db::DbError(db::condition::kIoError, QStringLiteral("disk gone"));
         }},
        {"table",
         [&] {
             db::TableLock lock(*people, Wait::FailAtOnce);
             ASSERT_TRUE(lock.held());
             EXPECT_EQ(ask("table"), "held");
             throw std::runtime_error("the append failed");
         }},
        // Named against the engine's order, and waiting: the set takes them in order all the same.
        {"set",
         [&] {
             db::LockSet locks(*d, {{lines.get(), 0}, {people.get(), 0}}, Wait::Forever);
             ASSERT_TRUE(locks.held());
             EXPECT_EQ(ask("set"), "held");
             throw std::runtime_error("the copy failed");
         }},
    };
    for (const Case& c : cases) {
        EXPECT_ANY_THROW(c.writer()) << c.lock;
        EXPECT_FALSE(people->holdsAny()) << c.lock;
        EXPECT_FALSE(lines->holdsAny()) << c.lock;
        EXPECT_EQ(ask(c.lock), "free") << c.lock;
    }
}

TEST_F(ScopedLockTest, OnlyWhatTheScopeTookIsGivenBackAndAHandoverKeepsIt) {
    // A lock this machine held before the scope is still held after it.
    ASSERT_TRUE(people->lockRecord(1, Wait::FailAtOnce));
    {
        db::RowLock again(*people, 1, Wait::FailAtOnce);
        EXPECT_TRUE(again.held());
        db::LockSet set(*d, {{people.get(), 1}, {people.get(), 2}}, Wait::FailAtOnce);
        EXPECT_TRUE(set.held());
    }
    EXPECT_TRUE(people->holdsRecord(1));
    EXPECT_FALSE(people->holdsRecord(2)); // the set's own
    EXPECT_EQ(ask("row 1"), "held");
    EXPECT_EQ(ask("row 2"), "free");
    people->unlockRecord(1);

    // Handed over: the lock outlives its scope until the next step releases it.
    auto firstStep = [&] {
        db::TableLock lock(*people, Wait::FailAtOnce);
        lock.handOver();
    };
    firstStep();
    EXPECT_EQ(ask("table"), "held");
    people->unlockTable();
    EXPECT_EQ(ask("table"), "free");

    // Moved: the lock goes with the new holder and is released once, at its end.
    db::RowLock outer;
    {
        db::RowLock inner(*people, 2, Wait::FailAtOnce);
        outer = std::move(inner);
        EXPECT_FALSE(inner.held());
    }
    EXPECT_EQ(ask("row 2"), "held");
    outer.unlock();
    EXPECT_EQ(ask("row 2"), "free");
}

TEST_F(ScopedLockTest, ARefusedSetTakesNothingAndARefusedRowHoldsNothing) {
    ASSERT_EQ(ask("hold lines"), "ok");
    {
        db::LockSet set(*d, {{people.get(), 0}, {lines.get(), 0}}, Wait::FailAtOnce);
        EXPECT_FALSE(set.held());
        EXPECT_FALSE(people->holdsAny()); // the table it got first is given back at once
    }
    EXPECT_EQ(ask("table"), "free");
    ASSERT_EQ(ask("let go"), "ok");

    db::Cursor atEnd(people);
    atEnd.go(0);
    db::RowLock none(atEnd, Wait::FailAtOnce);
    EXPECT_FALSE(none.held());
    EXPECT_FALSE(people->holdsAny());
}

} // namespace
} // namespace mrv::test
