// Two machines writing at the same moment: different folders never wait on each other, the same files
// in opposite orders cannot wait on each other for ever, the same row never loses an update, and a
// refused commit leaves no transaction behind.
#include "engine_fixture.h"

#include "db/lockfile.h"
#include "db/sharevfs.h"
#include "support/peer.h"

#include <sqlite3.h>

namespace mrv::test {
namespace {

using db::Folder;
using db::Use;
using db::Wait;

class ConcurrencyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(QDir(dataDir()).mkpath(QStringLiteral("DATA67")));
        db::Database::createFolder(year67(), Folder::Year, {&linesDef()});
        auto d = open(1);
        addPeople(*d, {"counter"});
    }
    QString year67() const { return dataDir() + QStringLiteral("/DATA67"); }
    std::unique_ptr<db::Database> openBoth(int m) const {
        auto d = open(m);
        d->attach(Folder::Year, year67(), Use::Shared, 67);
        return d;
    }
    static void addLine(db::Database& d, int year, const QString& text) {
        d.table(linesDef(), year)->append({{QStringLiteral("raykan"), text}});
    }
    static std::vector<QString> lines(db::Database& d, int year) {
        db::Cursor c(d.table(linesDef(), year));
        std::vector<QString> out;
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back(c.text(QStringLiteral("raykan")).trimmed());
        return out;
    }
};

// While one machine's transaction holds a file, another commits to files of its own at once.
TEST_F(ConcurrencyTest, WritersOfDifferentFoldersDoNotWait) {
    struct Case {
        const char* name;
        std::function<void(db::Database&)> holderWrites;
        std::vector<int> otherWrites; // 0: the data folder
    };
    const std::vector<Case> cases = {
        {"one year against another", [](db::Database& d) { addLine(d, 66, QStringLiteral("a")); }, {67}},
        {"the data folder against two years", [](db::Database& d) { addPeople(d, {"a"}); }, {66, 67}},
        {"two years against the data folder",
         [](db::Database& d) {
             addLine(d, 66, QStringLiteral("a"));
             addLine(d, 67, QStringLiteral("a"));
         },
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = openBoth(1);
        auto tx = holder->transaction();
        c.holderWrites(*holder);
        Peer other([&](Peer::Channel& ch) {
            auto d = openBoth(2);
            d->setFileLockWait(60000, 60000);
            auto t = d->transaction();
            for (int y : c.otherWrites) {
                if (y == 0)
                    addPeople(*d, {"b"});
                else
                    addLine(*d, y, QStringLiteral("b"));
            }
            t.commit();
            ch.send("committed");
            return 0;
        });
        // The holder's transaction is still open: the other must not be waiting for it.
        EXPECT_TRUE(other.ready(10000)) << "the other machine waited for an unrelated transaction";
        tx.commit();
        EXPECT_EQ(other.receive(), "committed");
        EXPECT_EQ(other.wait(), 0);
    }
    auto d = openBoth(1);
    EXPECT_EQ(lines(*d, 67),
              (std::vector<QString>{QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("a")}));
}

// Each machine holds one year and then asks for the other's: the one asking out of the order of files
// gives up as busy and is undone; the other goes on; the loser's retry then goes through.
TEST_F(ConcurrencyTest, OppositeOrdersOfFilesCannotWaitForEver) {
    Peer b([&](Peer::Channel& ch) {
        auto d = openBoth(2);
        d->setFileLockWait(60000, 300);
        int busy = 0;
        try {
            auto t = d->transaction();
            addLine(*d, 67, QStringLiteral("b1"));
            ch.send("holding 67");
            ch.receive();
            addLine(*d, 66, QStringLiteral("b1"));
            t.commit();
        } catch (const db::DbError& e) {
            busy = e.condition();
        }
        if (d->inTransaction()) return 2;
        ch.send("busy " + std::to_string(busy));
        ch.receive(); // the user asks again once the other is done
        auto t = d->transaction();
        addLine(*d, 67, QStringLiteral("b2"));
        addLine(*d, 66, QStringLiteral("b2"));
        t.commit();
        ch.send("retried");
        return 0;
    });
    auto a = openBoth(1);
    auto tx = a->transaction();
    addLine(*a, 66, QStringLiteral("a"));
    ASSERT_EQ(b.receive(), "holding 67");
    b.send("go");
    addLine(*a, 67, QStringLiteral("a")); // in order: waits until the other gives way
    tx.commit();
    EXPECT_EQ(b.receive(), "busy " + std::to_string(db::condition::kFileBusy));
    b.send("retry");
    EXPECT_EQ(b.receive(), "retried");
    EXPECT_EQ(b.wait(), 0);
    EXPECT_EQ(lines(*a, 66), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b2")}));
    EXPECT_EQ(lines(*a, 67), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b2")}));
}

// Two machines add to one counter under its record lock, reading it inside their transactions.
TEST_F(ConcurrencyTest, TheSameRowNeverLosesAnUpdate) {
    constexpr int kRounds = 40;
    auto bump = [](db::Database& d) {
        auto t = d.table(peopleDef());
        EXPECT_TRUE(t->lockRecord(1, Wait::Forever));
        {
            auto tx = d.transaction();
            int age =
                int(t->readField(1, peopleDef().fieldIndex(QStringLiteral("age"))).toNumber().toInt64());
            t->write(1, {{QStringLiteral("age"), age + 1}});
            addLine(d, 66, QStringLiteral("x"));
            tx.commit();
        }
        t->unlockRecord(1);
    };
    Peer b([&](Peer::Channel& ch) {
        auto d = openBoth(2);
        ch.receive();
        for (int i = 0; i < kRounds; ++i)
            bump(*d);
        return 0;
    });
    auto a = openBoth(1);
    b.send("go");
    for (int i = 0; i < kRounds; ++i)
        bump(*a);
    EXPECT_EQ(b.wait(), 0);
    EXPECT_EQ(a->table(peopleDef())->readField(1, peopleDef().fieldIndex(QStringLiteral("age"))).toNumber(),
              Decimal(20 + 2 * kRounds));
    EXPECT_EQ(lines(*a, 66).size(), size_t(2 * kRounds));
}

// A commit refused while another machine keeps reading the file rolls back: the engine is outside any
// transaction, and what it writes afterwards stays written.
TEST_F(ConcurrencyTest, RefusedCommitLeavesNoTransactionBehind) {
    Peer reader([&](Peer::Channel& ch) {
        sqlite3* h = nullptr;
        sqlite3_open_v2((dataDir() + QStringLiteral("/pasado.db")).toUtf8().constData(), &h,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(h, "BEGIN; SELECT count(*) FROM people;", nullptr, nullptr, nullptr);
        ch.send("reading");
        ch.receive();
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        ch.send("done");
        return 0;
    });
    ASSERT_EQ(reader.receive(), "reading");
    {
        auto a = open(1);
        a->setFileLockWait(300, 300);
        {
            auto tx = a->transaction();
            addPeople(*a, {"refused"});
            EXPECT_EQ(conditionOf([&] { tx.commit(); }), db::condition::kFileBusy);
        }
        EXPECT_FALSE(a->inTransaction());
        reader.send("end");
        ASSERT_EQ(reader.receive(), "done");
        {
            auto tx = a->transaction();
            addPeople(*a, {"retried"});
            tx.commit();
        }
        addPeople(*a, {"later"});
    }
    EXPECT_EQ(reader.wait(), 0);
    auto d = open(2);
    db::Cursor c(d->table(peopleDef()));
    EXPECT_EQ(names(c), (std::vector<QString>{QStringLiteral("counter"), QStringLiteral("retried"),
                                              QStringLiteral("later")}));
}

// Waiting for a record lock after the transaction has touched a shared file could wait for a machine
// that waits for that file: refused as a fault of the caller. Taken before the first touch it is fine.
TEST_F(ConcurrencyTest, LocksAreTakenBeforeTheTransactionTouchesAFile) {
    auto a = open(1);
    auto t = a->table(peopleDef());
    {
        auto tx = a->transaction();
        EXPECT_TRUE(t->lockRecord(1, Wait::Forever));
        t->write(1, {{QStringLiteral("age"), 30}});
        tx.commit();
    }
    a->releaseAllLocks();
    auto tx = a->transaction();
    t->write(1, {{QStringLiteral("age"), 31}});
    EXPECT_THROW(t->lockRecord(1, Wait::Forever), std::logic_error);
    EXPECT_TRUE(t->lockRecord(1, Wait::FailAtOnce)); // a single attempt waits on nobody
}

// A writer's super-journal is on the share, empty and unmarked, for a moment before its writer marks it
// (the writer holds the making lock meanwhile): a machine opening the folder then leaves it alone, as
// it would a marked one, and removes it once it is a dead writer's.
TEST_F(ConcurrencyTest, ASuperJournalBeingMadeIsNeverSweptAway) {
    const QString super =
        QDir(dataDir()).filePath(db::ShareVfs::superJournalPrefix() + QStringLiteral("0A1B2C93F"));
    ASSERT_TRUE(QFile(super).open(QIODevice::WriteOnly));
    db::LockFile making;
    making.open(QDir(dataDir()).filePath(db::ShareVfs::superJournalLockName()));
    ASSERT_TRUE(making.tryLock(db::ShareVfs::kMakingByte, 1, db::LockFile::Mode::Shared));
    open(2).reset();
    EXPECT_TRUE(QFile::exists(super));
    making.close();
    open(2).reset();
    EXPECT_FALSE(QFile::exists(super));
}

} // namespace
} // namespace mrv::test
