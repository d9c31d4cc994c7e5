// A writer killed at random moments, its files recovered by the same machine and by another machine that
// reaches the share under another path. MRV_KILLS sets the number of kills (a few by default, a
// thousand for a full run); each failure names its round.
#include "engine_fixture.h"

#include "support/peer.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <QThread>

#include <cstdio>
#include <filesystem>
#include <set>

namespace mrv::test {
namespace {

using db::Folder;
using db::Use;

// Counter rows: in each file row 1 counts the transactions that write the data folder and both years
// together; row 2 of the data folder those that write it alone. Every joint transaction also appends
// rows tagged with its number in each of its files.
constexpr int kJointRows = 3;

struct Figures {
    qint64 joint[3] = {0, 0, 0}; // data, 66, 67
    qint64 single = 0;
    std::set<qint64> tags[3];
    QString problem;
};

class CrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir root(tmp.path());
        for (const char* d : {"prog1", "prog2", "share/DATA/DATA66", "share/DATA/DATA67"})
            ASSERT_TRUE(root.mkpath(QString::fromLatin1(d)));
        db::Database::createFolder(dataDir(), Folder::Data, {&peopleDef()});
        for (int y : {66, 67})
            db::Database::createFolder(yearDir(dataDir(), y), Folder::Year, {&linesDef()});
        auto d = open(1, dataDir());
        d->table(peopleDef())->append({{QStringLiteral("name"), QStringLiteral("joint")}});
        d->table(peopleDef())->append({{QStringLiteral("name"), QStringLiteral("single")}});
        for (int y : {66, 67})
            d->table(linesDef(), y)->append({{QStringLiteral("raykan"), QStringLiteral("joint")}});
    }

    QString prog(int m) const { return tmp.filePath(QStringLiteral("prog%1").arg(m)); }
    QString dataDir() const { return tmp.filePath(QStringLiteral("share/DATA")); }
    static QString yearDir(const QString& data, int y) { return data + QStringLiteral("/DATA%1").arg(y); }

    static std::unique_ptr<db::Database> open(int m, const QString& data, const QString& progFolder) {
        auto d = std::make_unique<db::Database>(progFolder);
        d->attach(Folder::Data, data, Use::Shared);
        for (int y : {66, 67})
            d->attach(Folder::Year, yearDir(data, y), Use::Shared, y);
        (void)m;
        return d;
    }
    std::unique_ptr<db::Database> open(int m, const QString& data) const { return open(m, data, prog(m)); }

    // The writer: joint and single transactions in random turn, each acknowledged after its commit.
    static int writer(Peer::Channel& ch, const QString& data, const QString& progFolder, quint32 seed) {
        auto d = open(1, data, progFolder);
        auto people = d->table(peopleDef());
        std::shared_ptr<db::Table> lines[2] = {d->table(linesDef(), 66), d->table(linesDef(), 67)};
        qint64 joint =
            people->readField(1, peopleDef().fieldIndex(QStringLiteral("amount"))).toNumber().toInt64();
        qint64 single =
            people->readField(2, peopleDef().fieldIndex(QStringLiteral("amount"))).toNumber().toInt64();
        QRandomGenerator rnd(seed);
        ch.send("ready");
        for (;;) {
            if (rnd.bounded(3) != 0) {
                qint64 n = joint + 1;
                auto tx = d->transaction();
                people->write(1, {{QStringLiteral("amount"), Decimal(n)}});
                for (int i = 0; i < kJointRows; ++i)
                    people->append({{QStringLiteral("name"), QStringLiteral("j%1").arg(n)},
                                    {QStringLiteral("amount"), Decimal(n)},
                                    {QStringLiteral("note"), QString(200, QLatin1Char('x'))}});
                for (auto& t : lines) {
                    t->write(1, {{QStringLiteral("tsum"), Decimal(n)}});
                    for (int i = 0; i < kJointRows; ++i)
                        t->append({{QStringLiteral("idno"), n},
                                   {QStringLiteral("raykan"), QString(50, QChar(0x0E01))}});
                }
                tx.commit();
                joint = n;
                ch.send("j " + std::to_string(n));
            } else {
                qint64 n = single + 1;
                auto tx = d->transaction();
                people->write(2, {{QStringLiteral("amount"), Decimal(n)}});
                tx.commit();
                single = n;
                ch.send("s " + std::to_string(n));
            }
        }
    }

    // Reads back what a machine finds after opening the files; the opening recovers them.
    static Figures recover(int m, const QString& data, const QString& progFolder) {
        Figures f;
        auto d = open(m, data, progFolder);
        auto people = d->table(peopleDef());
        f.joint[0] =
            people->readField(1, peopleDef().fieldIndex(QStringLiteral("amount"))).toNumber().toInt64();
        f.single =
            people->readField(2, peopleDef().fieldIndex(QStringLiteral("amount"))).toNumber().toInt64();
        db::Cursor c(people);
        for (bool ok = c.go(3); ok; ok = c.next())
            f.tags[0].insert(c.number(QStringLiteral("amount")).toInt64());
        for (int i = 0; i < 2; ++i) {
            auto t = d->table(linesDef(), 66 + i);
            f.joint[1 + i] =
                t->readField(1, linesDef().fieldIndex(QStringLiteral("tsum"))).toNumber().toInt64();
            db::Cursor lc(t);
            for (bool ok = lc.go(2); ok; ok = lc.next())
                f.tags[1 + i].insert(lc.number(QStringLiteral("idno")).toInt64());
        }
        // No machine may be left holding anything: exclusive use is granted at once.
        d.reset();
        try {
            db::Database x(progFolder);
            x.attach(Folder::Data, data, Use::Exclusive);
            for (int y : {66, 67})
                x.attach(Folder::Year, yearDir(data, y), Use::Exclusive, y);
        } catch (const db::DbError& e) {
            f.problem += QStringLiteral("locks left: ") + e.message() + QLatin1Char('\n');
        }
        for (const QString& file :
             {data + QStringLiteral("/pasado.db"), yearDir(data, 66) + QStringLiteral("/year.db"),
              yearDir(data, 67) + QStringLiteral("/year.db")}) {
            sqlite3* h = nullptr;
            sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr);
            QString result =
                sqlite3_step(st) == SQLITE_ROW
                    ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                    : QStringLiteral("no answer");
            sqlite3_finalize(st);
            sqlite3_close(h);
            if (result != QStringLiteral("ok"))
                f.problem += file + QStringLiteral(": ") + result + QLatin1Char('\n');
        }
        const auto left = leftovers(data);
        if (left.first || left.second)
            f.problem +=
                QStringLiteral("journals left: %1 super, %2 of files\n").arg(left.first).arg(left.second);
        return f;
    }

    // Super-journals and file journals in the share.
    static std::pair<int, int> leftovers(const QString& data) {
        std::pair<int, int> n{0, 0};
        QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString p = it.next();
            if (p.contains(QStringLiteral("-mj"))) ++n.first;
            if (p.endsWith(QStringLiteral("-journal"))) ++n.second;
        }
        return n;
    }

    static void copyTree(const QString& from, const QString& to) {
        std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
    }

    QTemporaryDir tmp;
};

// What may be found after a kill: every joint transaction whole in all three files or in none, nothing
// acknowledged lost, at most the one in flight beyond the acknowledged.
void expectSound(const Figures& f, qint64 ackedJoint, qint64 ackedSingle, const QString& who) {
    SCOPED_TRACE(who.toStdString());
    EXPECT_TRUE(f.problem.isEmpty()) << f.problem.toStdString();
    EXPECT_EQ(f.joint[0], f.joint[1]) << "half-applied joint transaction";
    EXPECT_EQ(f.joint[0], f.joint[2]) << "half-applied joint transaction";
    EXPECT_GE(f.joint[0], ackedJoint) << "acknowledged commit lost";
    EXPECT_LE(f.joint[0], ackedJoint + 1);
    EXPECT_GE(f.single, ackedSingle) << "acknowledged commit lost";
    EXPECT_LE(f.single, ackedSingle + 1);
    EXPECT_TRUE(f.tags[0] == f.tags[1] && f.tags[0] == f.tags[2]) << "rows of a joint transaction half there";
    if (!f.tags[0].empty()) {
        EXPECT_EQ(*f.tags[0].rbegin(), f.joint[0]);
    }
}

TEST_F(CrashTest, KilledWriterIsUndoneAlikeByEveryMachine) {
    const int kills = qEnvironmentVariableIsSet("MRV_KILLS") ? qEnvironmentVariableIntValue("MRV_KILLS") : 12;
    QRandomGenerator rnd(20261226);
    qint64 ackedJoint = 0, ackedSingle = 0;
    int withSuper = 0, withJournal = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        quint32 seed = rnd.generate();
        int delayUs = int(rnd.bounded(30000u));
        {
            Peer w([&](Peer::Channel& ch) { return writer(ch, dataDir(), prog(1), seed); });
            ASSERT_EQ(w.receive(), "ready");
            QThread::usleep(ulong(delayUs));
            w.kill();
            while (w.ready(0)) {
                std::string line = w.receive();
                qint64 n = std::stoll(line.substr(2));
                (line[0] == 'j' ? ackedJoint : ackedSingle) = n;
            }
            w.wait();
        }
        // The other machine gets the share as it stood at the kill, under a path of its own.
        QString elsewhere = tmp.filePath(QStringLiteral("elsewhere%1").arg(round));
        QDir().mkpath(elsewhere);
        copyTree(dataDir(), elsewhere + QStringLiteral("/DATA"));
        const auto left = leftovers(dataDir());
        withSuper += left.first > 0;
        withJournal += left.second > 0;
        // Nor does it see the writer's own program folder.
        ASSERT_TRUE(QDir().rename(prog(1), prog(1) + QStringLiteral(".away")));
        Figures other = recover(2, elsewhere + QStringLiteral("/DATA"), prog(2));
        ASSERT_TRUE(QDir().rename(prog(1) + QStringLiteral(".away"), prog(1)));
        expectSound(other, ackedJoint, ackedSingle, QStringLiteral("recovered by another machine"));
        Figures same = recover(1, dataDir(), prog(1));
        expectSound(same, ackedJoint, ackedSingle, QStringLiteral("recovered by the same machine"));
        EXPECT_EQ(same.joint[0], other.joint[0]);
        EXPECT_EQ(same.single, other.single);
        QDir(elsewhere).removeRecursively();
        if (HasFailure()) break;
        ackedJoint = same.joint[0];
        ackedSingle = same.single;
    }
    // The writer really got somewhere between the kills.
    EXPECT_GT(ackedJoint + ackedSingle, 0);
    std::printf("%d kills: %d left a super-journal, %d a file's journal; %lld joint and %lld single "
                "commits acknowledged\n",
                kills, withSuper, withJournal, static_cast<long long>(ackedJoint),
                static_cast<long long>(ackedSingle));
}

} // namespace
} // namespace mrv::test
