// Record and table locks, exclusive use and lock order, between machines.
#include "engine_fixture.h"

#include "support/peer.h"

#include <cerrno>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace mrv::test {
namespace {

using db::Wait;

TEST_F(EngineTest, RecordLocksBetweenTwoMachines) {
    auto a = open(1);
    auto b = open(2);
    addPeople(*a, {"x", "y"});
    auto ta = a->table(peopleDef());
    auto tb = b->table(peopleDef());
    ASSERT_TRUE(ta->lockRecord(1, Wait::FailAtOnce));
    EXPECT_TRUE(ta->lockRecord(1, Wait::FailAtOnce)); // taking again what one holds
    EXPECT_FALSE(tb->lockRecord(1, Wait::FailAtOnce));
    EXPECT_TRUE(tb->lockRecord(2, Wait::FailAtOnce)); // another record is free
    // The whole table is refused while the other holds a record, and the other way round.
    EXPECT_FALSE(ta->lockTable(Wait::FailAtOnce));
    tb->unlockRecord(2);
    ASSERT_TRUE(ta->lockTable(Wait::FailAtOnce));
    EXPECT_FALSE(tb->lockRecord(2, Wait::FailAtOnce));
    EXPECT_FALSE(tb->lockTable(Wait::FailAtOnce));
    // Giving up the table keeps the record lock taken before it.
    ta->unlockTable();
    EXPECT_TRUE(tb->lockRecord(2, Wait::FailAtOnce));
    EXPECT_FALSE(tb->lockRecord(1, Wait::FailAtOnce));
    a->releaseAllLocks();
    EXPECT_TRUE(tb->lockRecord(1, Wait::FailAtOnce));
    EXPECT_FALSE(ta->holdsAny());
}

TEST_F(EngineTest, WaitingLockIsGrantedWhenTheHolderReleases) {
    {
        auto d = open(1);
        addPeople(*d, {"x"});
    }
    Peer holder([&](Peer::Channel& ch) {
        auto d2 = open(2);
        auto t = d2->table(peopleDef());
        if (!t->lockRecord(1, Wait::FailAtOnce)) return 1;
        ch.send("locked");
        ch.receive();
        t->unlockRecord(1);
        ch.send("released");
        ch.receive();
        return 0;
    });
    ASSERT_EQ(holder.receive(), "locked");
    auto d = open(1);
    auto t = d->table(peopleDef());
    EXPECT_FALSE(t->lockRecord(1, Wait::FailAtOnce));

    int steps = 0;
    d->setWaitStep([&] {
        // First wait step: the lock was refused once, so ask the holder to let go.
        if (steps++ == 0) {
            holder.send("go");
            EXPECT_EQ(holder.receive(), "released");
        }
    });
    EXPECT_TRUE(t->lockRecord(1, Wait::Forever));
    EXPECT_GE(steps, 1);
    holder.send("end");
    EXPECT_EQ(holder.wait(), 0);
}

TEST_F(EngineTest, KilledHolderLosesItsLocks) {
    {
        auto d = open(1);
        addPeople(*d, {"x"});
    }
    Peer holder([&](Peer::Channel& ch) {
        auto d2 = open(2);
        auto t = d2->table(peopleDef());
        if (!t->lockRecord(1, Wait::FailAtOnce) || !t->lockTable(Wait::FailAtOnce)) return 1;
        ch.send("locked");
        ch.receive(60000);
        return 0;
    });
    ASSERT_EQ(holder.receive(), "locked");
    auto d = open(1);
    auto t = d->table(peopleDef());
    EXPECT_FALSE(t->lockRecord(1, Wait::FailAtOnce));
    holder.kill();
    EXPECT_TRUE(t->lockRecord(1, Wait::FailAtOnce));
    EXPECT_TRUE(t->lockTable(Wait::FailAtOnce));
}

TEST_F(EngineTest, ExclusiveUseAgainstSharedUse) {
    Peer user([&](Peer::Channel& ch) {
        auto d2 = open(2);
        ch.send("open");
        ch.receive();
        d2->detachAll();
        ch.send("closed");
        ch.receive();
        return 0;
    });
    ASSERT_EQ(user.receive(), "open");
    db::Database d(prog(1));
    EXPECT_EQ(conditionOf([&] { d.attach(db::Folder::Data, dataDir(), db::Use::Exclusive); }),
              db::condition::kExclusiveRefused);
    EXPECT_FALSE(d.isAttached(db::Folder::Data));
    user.send("close");
    ASSERT_EQ(user.receive(), "closed");
    d.attach(db::Folder::Data, dataDir(), db::Use::Exclusive);
    // Now the other machine cannot open the data shared.
    QDir(tmp.path()).mkpath(QStringLiteral("prog3"));
    db::Database other(prog(3));
    EXPECT_EQ(conditionOf([&] { other.attach(db::Folder::Data, dataDir(), db::Use::Shared); }),
              db::condition::kSharedRefused);
    user.send("end");
    EXPECT_EQ(user.wait(), 0);
    // One program folder serves one running copy.
    EXPECT_EQ(conditionOf([&] { db::Database again(prog(1)); }), db::condition::kExclusiveRefused);
}

// A lock file removed, or another put in its place, while machines hold locks in it: a machine that
// opened the folder afterwards took the very record locks the others held. It is refused while the
// folder is in use; the holders take no new lock in a file that is no longer the folder's; once
// nobody uses the folder, a lock file is made again and binds every machine.
TEST_F(EngineTest, ALockFileRemovedOrReplacedNeverHandsOutTheLocksOthersHold) {
    const QString lockFile = QDir(dataDir()).filePath(db::lockFileName(db::Folder::Data));
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        auto a = open(1);
        auto ta = a->table(peopleDef());
        if (ta->reccount() == 0) addPeople(*a, {"x", "y"});
        ASSERT_TRUE(ta->lockRecord(1, Wait::FailAtOnce));
        ASSERT_TRUE(QFile::remove(lockFile));
        if (replaced) {
            QFile f(lockFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        {
            db::Database b(prog(2));
            EXPECT_EQ(conditionOf([&] { b.attach(db::Folder::Data, dataDir(), db::Use::Shared); }),
                      db::condition::kSharedRefused);
            EXPECT_FALSE(b.isAttached(db::Folder::Data));
        }
        EXPECT_EQ(conditionOf([&] { ta->lockRecord(2, Wait::FailAtOnce); }), db::condition::kIoError);
        EXPECT_FALSE(ta->holdsRecord(2));
        // The year folder's lock file still stands: its locks go on as before.
        EXPECT_TRUE(a->table(linesDef(), 66)->lockTable(Wait::FailAtOnce));
        a.reset();

        auto b = open(2);
        auto c = open(1);
        ASSERT_TRUE(b->table(peopleDef())->lockRecord(1, Wait::FailAtOnce));
        EXPECT_FALSE(c->table(peopleDef())->lockRecord(1, Wait::FailAtOnce));
        EXPECT_TRUE(c->table(peopleDef())->lockRecord(2, Wait::FailAtOnce));
    }
}

// Machines that open a folder nobody holds at the same moment (the office's machines switched on
// together; a year nobody has open): each marks its use on the database file, then in the lock file.
// Caught between the two, none may take the others for users of a replaced lock file: all get in, they
// share one lock file, and an exclusive open is still refused at once. Every other round starts with
// no lock file, as a fresh installation does. The test process opens no folder itself: the machines
// it forks would share its descriptors, and with them its locks.
TEST_F(EngineTest, MachinesOpeningAFolderTogetherAreAllLetIn) {
    constexpr int kMachines = 4;
    constexpr int kRounds = 50;
    for (int m = 3; m <= kMachines + 1; ++m)
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("prog%1").arg(m)));
    for (const db::Folder raced : {db::Folder::Data, db::Folder::Year}) {
        const bool year = raced == db::Folder::Year;
        SCOPED_TRACE(year ? "year folder" : "data folder");
        auto openRaced = [&](db::Database& d, db::Use use) {
            d.attach(raced, year ? yearDir() : dataDir(), use, year ? 66 : 0);
        };
        const QString lockFile = QDir(year ? yearDir() : dataDir()).filePath(db::lockFileName(raced));
        // While a year is raced for, the data folder is open everywhere already.
        Peer watcher([&](Peer::Channel& ch) {
            db::Database d(prog(kMachines + 1));
            if (year) d.attach(db::Folder::Data, dataDir(), db::Use::Shared);
            ch.send("ready");
            while (ch.receive() == "exclusive")
                ch.send(std::to_string(conditionOf([&] {
                    openRaced(d, db::Use::Exclusive);
                    d.detach(raced, year ? 66 : 0);
                })));
            return 0;
        });
        ASSERT_EQ(watcher.receive(), "ready");

        int roundsWithARefusal = 0;
        for (int round = 0; round < kRounds; ++round) {
            if (round % 2 == 0) QFile::remove(lockFile);
            int gate[2];
            ASSERT_EQ(::pipe(gate), 0);
            std::vector<std::unique_ptr<Peer>> machines;
            for (int m = 1; m <= kMachines; ++m)
                machines.push_back(std::make_unique<Peer>([&, m](Peer::Channel& ch) {
                    ::close(gate[1]);
                    db::Database d(prog(m));
                    if (year) d.attach(db::Folder::Data, dataDir(), db::Use::Shared);
                    char c;
                    while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
                    }
                    const int refused = conditionOf([&] { openRaced(d, db::Use::Shared); });
                    ch.send(refused ? "refused " + std::to_string(refused) : "in");
                    if (refused) return 0;
                    ch.receive();
                    auto t = year ? d.table(linesDef(), 66) : d.table(peopleDef());
                    ch.send(t->lockRecord(1, Wait::FailAtOnce) ? "got" : "busy");
                    ch.receive();
                    return 0;
                }));
            ::close(gate[1]); // the last write end: every machine goes at once
            ::close(gate[0]);

            std::vector<Peer*> in;
            for (auto& p : machines) {
                const std::string answer = p->receive();
                if (answer == "in")
                    in.push_back(p.get());
                else
                    ADD_FAILURE() << "round " << round << ": " << answer;
            }
            if (in.size() < machines.size()) ++roundsWithARefusal;
            int got = 0;
            for (Peer* p : in)
                p->send("lock");
            for (Peer* p : in)
                got += p->receive() == "got";
            watcher.send("exclusive");
            const std::string exclusive = watcher.receive();
            if (!in.empty()) {
                EXPECT_EQ(got, 1) << "round " << round << ": one record lock, one lock file";
                EXPECT_EQ(exclusive, std::to_string(db::condition::kExclusiveRefused)) << "round " << round;
            }
            for (Peer* p : in)
                p->send("end");
            for (auto& p : machines)
                EXPECT_EQ(p->wait(), 0);
        }
        EXPECT_EQ(roundsWithARefusal, 0) << "of " << kRounds << " rounds";
        watcher.send("end");
        EXPECT_EQ(watcher.wait(), 0);
    }
}

TEST_F(EngineTest, TableLocksAreTakenInOneOrder) {
    auto a = open(1);
    auto people = a->table(peopleDef());   // rank 110
    auto lines = a->table(linesDef(), 66); // rank 210
    people->append();
    lines->append();
    ASSERT_TRUE(lines->lockTable(Wait::Forever));
    // Waiting for an earlier table while holding a later one could wait for ever: refused as a fault.
    EXPECT_THROW(people->lockTable(Wait::Forever), std::logic_error);
    EXPECT_TRUE(people->lockTable(Wait::FailAtOnce)); // a single attempt cannot deadlock
    a->releaseAllLocks();

    // lockAll takes them in rank order, whatever order they are asked in.
    ASSERT_TRUE(a->lockAll({{lines.get(), 0}, {people.get(), 1}}, Wait::Forever));
    EXPECT_TRUE(lines->holdsTable());
    EXPECT_TRUE(people->holdsRecord(1));
    a->releaseAllLocks();

    // Under fail-at-once a refused lock gives back what the call took.
    auto b = open(2);
    auto bLines = b->table(linesDef(), 66);
    ASSERT_TRUE(bLines->lockRecord(1, Wait::FailAtOnce));
    EXPECT_FALSE(a->lockAll({{people.get(), 0}, {lines.get(), 0}}, Wait::FailAtOnce));
    EXPECT_FALSE(people->holdsAny());
    EXPECT_FALSE(lines->holdsAny());
}

TEST_F(EngineTest, OpeningFailuresCarryTheirConditions) {
    db::Database d(prog(1));
    EXPECT_EQ(conditionOf([&] {
                  d.attach(db::Folder::Data, tmp.filePath(QStringLiteral("nowhere")), db::Use::Shared);
              }),
              db::condition::kBadPath);
    EXPECT_EQ(conditionOf([&] { d.attach(db::Folder::Year, dataDir(), db::Use::Shared, 67); }),
              db::condition::kCannotOpen); // no year file in that folder
    EXPECT_EQ(conditionOf([&] { d.table(peopleDef()); }), db::condition::kCannotOpen); // folder not open
    d.attach(db::Folder::Year, yearDir(), db::Use::Shared, 66);
    EXPECT_EQ(
        conditionOf([&] { d.table(linesDef().copyAs(QStringLiteral("absent"), db::Folder::Year, 299), 66); }),
        db::condition::kCannotOpen);

    QDir(tmp.path()).mkpath(QStringLiteral("junk"));
    QFile f(tmp.filePath(QStringLiteral("junk/pasado.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(conditionOf(
                  [&] { d.attach(db::Folder::Data, tmp.filePath(QStringLiteral("junk")), db::Use::Shared); }),
              db::condition::kNotADatabase);
    EXPECT_FALSE(d.isAttached(db::Folder::Data));
}

} // namespace
} // namespace mrv::test
