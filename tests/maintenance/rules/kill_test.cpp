// A backup, a restore and a restart killed at random moments, as a machine that loses its power:
// afterwards, once the data is opened again, the data folder holds the old data or the new, never a
// mix, every file passes SQLite's integrity check, and a backup cut off leaves the earlier backup
// whole. MRV_KILLS sets the kills of each (a few by default); each failure names its round.
#include "maintenance/backup.h"
#include "maintenance/restart.h"
#include "maintenance/restore.h"

#include "core/dataswap.h"
#include "maintenance/folders.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

#include "maintenance_fixture.h"
#include "support/peer.h"

namespace mrv::test {
namespace {

int kills() {
    return qEnvironmentVariableIsSet("MRV_KILLS") ? qEnvironmentVariableIntValue("MRV_KILLS") : 3;
}

class KillTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        backup = QDir(drive).filePath(QStringLiteral("BAK_MRV404")) + QLatin1Char('/');
        ASSERT_TRUE(maintenance::backupTo(backup)); // the earlier backup, and bakrestore naming it
        // The data moves on after it, in several years.
        db::Database& db = *s->database();
        for (int yy : {60, 66, 67, 99}) {
            db.attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
            for (int i = 0; i < 20; ++i)
                db.table(data::master2(), yy)
                    ->append(
                        {{QStringLiteral("idno"), i}, {QStringLiteral("raykan"), QStringLiteral("ยางลบ")}});
            db.detach(db::Folder::Year, yy);
        }
        pristine = tmp.filePath(QStringLiteral("pristine"));
        s->setDatabase(nullptr);
        copyFolder(in.program, pristine);
        copyFolder(drive, pristine + QStringLiteral("_drive"));
        startSession(*s, in);
    }

    // The installation back as it was before the round.
    void reset() {
        s->setDatabase(nullptr);
        ASSERT_TRUE(QDir(in.program).removeRecursively());
        copyFolder(pristine, in.program);
        ASSERT_TRUE(QDir(drive).removeRecursively());
        copyFolder(pristine + QStringLiteral("_drive"), drive);
    }

    // What start-up does before the data is used: an interrupted replacement finished or undone, then
    // every file opened, which rolls back a transaction the killed run left.
    void recover() {
        finishDataSwap(in.data);
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        for (int yy : allYears()) {
            d.attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
            d.detach(db::Folder::Year, yy);
        }
    }

    QStringList damaged(const QString& folder) const {
        QStringList out;
        QDirIterator it(folder, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!intact(f)) out << f;
        }
        return out;
    }

    // The operation run in-process, to the end: what the data (or the backup) holds afterwards.
    template <class Op> void runHere(Op op) {
        s->setDatabase(nullptr);
        startSession(*s, in);
        s->school = kSchool;
        op();
        s->setDatabase(nullptr);
    }

    // Runs the operation in a child machine once to learn how long it takes, then `kills()` times
    // killed at a random moment of that span; `check` judges each round after recovery.
    template <class Op, class Check> void killRounds(const char* what, Op op, Check check) {
        auto start = [&]() {
            return std::make_unique<Peer>([&](Peer::Channel& c) {
                startSession(*s, in);
                s->school = kSchool;
                c.send("go");
                op();
                c.send("done");
                return 0;
            });
        };
        reset();
        qint64 spanMs = 0;
        {
            auto peer = start();
            EXPECT_EQ(peer->receive(), "go");
            QElapsedTimer t;
            t.start();
            EXPECT_EQ(peer->receive(120000), "done");
            spanMs = std::max<qint64>(t.elapsed(), 20);
            EXPECT_EQ(peer->wait(), 0);
        }
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator rnd(seed);
        int finished = 0, asNew = 0;
        for (int round = 1; round <= kills(); ++round) {
            SCOPED_TRACE(::testing::Message() << what << " round " << round << " seed " << seed);
            reset();
            auto peer = start();
            ASSERT_EQ(peer->receive(), "go");
            QThread::usleep(rnd.bounded(quint32(spanMs * 1100)));
            if (peer->ready(0)) ++finished;
            peer->kill();
            peer->wait();
            recover();
            asNew += check() ? 1 : 0;
            EXPECT_EQ(damaged(in.data), QStringList());
            EXPECT_EQ(damaged(backup), QStringList());
        }
        if (qEnvironmentVariableIsSet("MRV_KILLS"))
            std::printf("%s: %d kills over %lld ms, %d found the new state (%d after the run had ended), %d "
                        "the old\n",
                        what, kills(), spanMs, asNew, finished, kills() - asNew);
    }

    QString pristine, backup; // the installation and its drive C as each round starts
};

TEST_F(KillTest, ABackupCutOffLeavesTheEarlierBackupWhole) {
    const TreeContent data = dataContent(in.data);
    const TreeContent earlier = backupContent(backup);
    ASSERT_FALSE(sameContent(data, earlier));
    killRounds(
        "backup", [&] { maintenance::backupTo(backup); },
        [&] {
            const TreeContent now = backupContent(backup);
            EXPECT_TRUE(sameContent(now, earlier) || sameContent(now, data))
                << sameContent(now, earlier).message();
            EXPECT_TRUE(sameContent(dataContent(in.data), data));
            return bool(sameContent(now, data));
        });
}

TEST_F(KillTest, ARestoreCutOffLeavesTheOldDataOrTheNew) {
    const TreeContent old = dataContent(in.data);
    runHere([&] { ASSERT_TRUE(maintenance::restoreCopy(backup, maintenance::DataVersion::V404)); });
    const TreeContent restored = dataContent(in.data);
    ASSERT_FALSE(sameContent(restored, old));
    const TreeContent earlier = backupContent(backup);
    killRounds(
        "restore", [&] { maintenance::restoreCopy(backup, maintenance::DataVersion::V404); },
        [&] {
            const TreeContent now = dataContent(in.data);
            EXPECT_TRUE(sameContent(now, old) || sameContent(now, restored))
                << sameContent(now, old).message();
            EXPECT_TRUE(sameContent(backupContent(backup), earlier));
            return bool(sameContent(now, restored));
        });
}

TEST_F(KillTest, ARestartCutOffLeavesTheYearAsItWasOrReset) {
    const TreeContent old = dataContent(in.data);
    const auto restart = [&] {
        s->y_sele = QStringLiteral("67");
        s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
        maintenance::newdataone();
    };
    runHere(restart);
    const TreeContent reset67 = dataContent(in.data);
    ASSERT_FALSE(sameContent(reset67, old));
    killRounds("restart", restart, [&] {
        const TreeContent now = dataContent(in.data);
        EXPECT_TRUE(sameContent(now, old) || sameContent(now, reset67)) << sameContent(now, old).message();
        return bool(sameContent(now, reset67));
    });
}

} // namespace
} // namespace mrv::test
