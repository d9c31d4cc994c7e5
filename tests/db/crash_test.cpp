// A writer killed at random moments, its files recovered by the same machine and by another machine that
// reaches the share under another path. MRV_KILLS sets the number of kills (a few by default, a
// thousand for a full run); every round is judged, and the tally of each kind of fault is printed.
#include "engine_fixture.h"

#include "db/sharevfs.h"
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

// This machine's own table: row 1 counts the transactions that write it, each of which also appends
// rows tagged with its number.
const db::TableDef& ownDef() {
    using namespace db;
    static const TableDef t(QStringLiteral("own"), Folder::Local, 320,
                            {N(QStringLiteral("amount"), 12, 0), C(QStringLiteral("note"), 200)});
    return t;
}

// Counter rows: in each shared file row 1 counts the transactions that write the data folder and both
// years together; row 2 of the data folder those that write it alone. Every joint transaction also
// appends rows tagged with its number in each of its files.
constexpr int kJointRows = 3;

struct Figures {
    qint64 joint[3] = {0, 0, 0}; // data, 66, 67
    qint64 single = 0;
    qint64 own = 0;
    std::set<qint64> tags[3];
    std::set<qint64> ownTags;
    bool hasOwn = false; // read by the machine whose file it is
    QString corrupt, locksLeft, journalsLeft;
};

struct Acked {
    qint64 joint = 0, single = 0, own = 0;
};

// What may be found after a kill: every transaction whole in all its files or in none, nothing
// acknowledged lost, at most the one in flight beyond the acknowledged.
struct Verdict {
    QStringList halfApplied, lost, corrupt, locksLeft, journalsLeft;
    bool sound() const {
        return halfApplied.isEmpty() && lost.isEmpty() && corrupt.isEmpty() && locksLeft.isEmpty() &&
               journalsLeft.isEmpty();
    }
    QString text() const {
        return (halfApplied + lost + corrupt + locksLeft + journalsLeft).join(QLatin1Char('\n'));
    }
};

std::set<qint64> oneTo(qint64 n) {
    std::set<qint64> s;
    for (qint64 i = 1; i <= n; ++i)
        s.insert(i);
    return s;
}

Verdict judge(const Figures& f, const Acked& acked) {
    Verdict v;
    if (f.joint[0] != f.joint[1] || f.joint[0] != f.joint[2])
        v.halfApplied
            << QStringLiteral("joint counters %1/%2/%3").arg(f.joint[0]).arg(f.joint[1]).arg(f.joint[2]);
    if (!(f.tags[0] == f.tags[1] && f.tags[0] == f.tags[2]) || f.tags[0] != oneTo(f.joint[0]))
        v.halfApplied << QStringLiteral("rows of a joint transaction half there");
    auto window = [&v](const char* what, qint64 found, qint64 ack) {
        if (found < ack)
            v.lost << QStringLiteral("%1: %2 found, %3 acknowledged").arg(what).arg(found).arg(ack);
        if (found > ack + 1)
            v.halfApplied
                << QStringLiteral("%1: %2 found beyond %3 acknowledged").arg(what).arg(found).arg(ack);
    };
    window("joint", f.joint[0], acked.joint);
    window("single", f.single, acked.single);
    if (f.hasOwn) {
        window("own", f.own, acked.own);
        if (f.ownTags != oneTo(f.own))
            v.halfApplied << QStringLiteral("own rows of %1 transactions for counter %2")
                                 .arg(f.ownTags.size())
                                 .arg(f.own);
    }
    if (!f.corrupt.isEmpty()) v.corrupt << f.corrupt;
    if (!f.locksLeft.isEmpty()) v.locksLeft << f.locksLeft;
    if (!f.journalsLeft.isEmpty()) v.journalsLeft << f.journalsLeft;
    return v;
}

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
        for (int m : {1, 2})
            db::Database::createFolder(prog(m), Folder::Local, {&ownDef()});
        auto d = open(dataDir(), prog(1));
        d->table(peopleDef())->append({{QStringLiteral("name"), QStringLiteral("joint")}});
        d->table(peopleDef())->append({{QStringLiteral("name"), QStringLiteral("single")}});
        for (int y : {66, 67})
            d->table(linesDef(), y)->append({{QStringLiteral("raykan"), QStringLiteral("joint")}});
        d->table(ownDef())->append({{QStringLiteral("note"), QStringLiteral("own")}});
    }

    QString prog(int m) const { return tmp.filePath(QStringLiteral("prog%1").arg(m)); }
    QString dataDir() const { return tmp.filePath(QStringLiteral("share/DATA")); }
    static QString yearDir(const QString& data, int y) { return data + QStringLiteral("/DATA%1").arg(y); }

    static std::unique_ptr<db::Database> open(const QString& data, const QString& progFolder) {
        auto d = std::make_unique<db::Database>(progFolder);
        d->attach(Folder::Data, data, Use::Shared);
        for (int y : {66, 67})
            d->attach(Folder::Year, yearDir(data, y), Use::Shared, y);
        return d;
    }

    static qint64 counter(db::Table& t, int recno, const db::TableDef& def, const char* field) {
        return t.readField(recno, def.fieldIndex(QString::fromLatin1(field))).toNumber().toInt64();
    }

    // The writer: joint, single-file and own-file transactions in random turn, each acknowledged after
    // its commit, and now and then one that writes its own file and a shared one, which must be refused
    // whole ("x" acknowledges the refusal; "mixed accepted" ends the writer).
    static int writer(Peer::Channel& ch, const QString& data, const QString& progFolder, quint32 seed) {
        auto d = open(data, progFolder);
        auto people = d->table(peopleDef());
        auto own = d->table(ownDef());
        std::shared_ptr<db::Table> lines[2] = {d->table(linesDef(), 66), d->table(linesDef(), 67)};
        qint64 joint = counter(*people, 1, peopleDef(), "amount");
        qint64 single = counter(*people, 2, peopleDef(), "amount");
        qint64 ownCount = counter(*own, 1, ownDef(), "amount");
        auto writeOwn = [&](qint64 n) {
            own->write(1, {{QStringLiteral("amount"), Decimal(n)}});
            for (int i = 0; i < 2; ++i)
                own->append(
                    {{QStringLiteral("amount"), Decimal(n)}, {QStringLiteral("note"), QString(200, u'o')}});
        };
        QRandomGenerator rnd(seed);
        ch.send("ready");
        for (;;) {
            const quint32 turn = rnd.bounded(10u);
            if (turn < 5) {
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
            } else if (turn < 7) {
                qint64 n = single + 1;
                auto tx = d->transaction();
                people->write(2, {{QStringLiteral("amount"), Decimal(n)}});
                tx.commit();
                single = n;
                ch.send("s " + std::to_string(n));
            } else if (turn < 9) {
                qint64 n = ownCount + 1;
                auto tx = d->transaction();
                writeOwn(n);
                tx.commit();
                ownCount = n;
                ch.send("o " + std::to_string(n));
            } else {
                try {
                    auto tx = d->transaction();
                    if (rnd.bounded(2u)) {
                        writeOwn(ownCount + 1);
                        people->write(2, {{QStringLiteral("amount"), Decimal(single + 1)}});
                    } else {
                        people->write(2, {{QStringLiteral("amount"), Decimal(single + 1)}});
                        writeOwn(ownCount + 1);
                    }
                    tx.commit();
                    ch.send("mixed accepted");
                    return 1;
                } catch (const std::logic_error&) {
                    ch.send("x 0");
                }
            }
        }
    }

    // Reads back what a machine finds after opening the files; the opening recovers them. `own`: the
    // machine's own table is read too (the writer's machine).
    static Figures recover(const QString& data, const QString& progFolder, bool own) {
        Figures f;
        auto d = open(data, progFolder);
        auto people = d->table(peopleDef());
        f.joint[0] = counter(*people, 1, peopleDef(), "amount");
        f.single = counter(*people, 2, peopleDef(), "amount");
        db::Cursor c(people);
        for (bool ok = c.go(3); ok; ok = c.next())
            f.tags[0].insert(c.number(QStringLiteral("amount")).toInt64());
        for (int i = 0; i < 2; ++i) {
            auto t = d->table(linesDef(), 66 + i);
            f.joint[1 + i] = counter(*t, 1, linesDef(), "tsum");
            db::Cursor lc(t);
            for (bool ok = lc.go(2); ok; ok = lc.next())
                f.tags[1 + i].insert(lc.number(QStringLiteral("idno")).toInt64());
        }
        if (own) {
            f.hasOwn = true;
            auto t = d->table(ownDef());
            f.own = counter(*t, 1, ownDef(), "amount");
            db::Cursor oc(t);
            for (bool ok = oc.go(2); ok; ok = oc.next())
                f.ownTags.insert(oc.number(QStringLiteral("amount")).toInt64());
        }
        // No machine may be left holding anything: exclusive use is granted at once.
        d.reset();
        try {
            db::Database x(progFolder);
            x.attach(Folder::Data, data, Use::Exclusive);
            for (int y : {66, 67})
                x.attach(Folder::Year, yearDir(data, y), Use::Exclusive, y);
        } catch (const db::DbError& e) {
            f.locksLeft = QStringLiteral("locks left: ") + e.message();
        }
        QStringList files = {data + QStringLiteral("/pasado.db"),
                             yearDir(data, 66) + QStringLiteral("/year.db"),
                             yearDir(data, 67) + QStringLiteral("/year.db")};
        if (own) files << progFolder + QStringLiteral("/local.db");
        for (const QString& file : files) {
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
            if (result != QStringLiteral("ok")) f.corrupt += file + QStringLiteral(": ") + result + u'\n';
        }
        Leftovers left = leftovers(data);
        if (own) left += leftovers(progFolder);
        if (!left.names.isEmpty())
            f.journalsLeft = QStringLiteral("journals left: %1 super, %2 of files (%3)")
                                 .arg(left.super)
                                 .arg(left.journals)
                                 .arg(left.names.join(QStringLiteral(", ")));
        return f;
    }

    // Super-journals and file journals under a folder.
    struct Leftovers {
        int super = 0, journals = 0;
        QStringList names;
        Leftovers& operator+=(const Leftovers& o) {
            super += o.super;
            journals += o.journals;
            names += o.names;
            return *this;
        }
    };
    static Leftovers leftovers(const QString& folder) {
        Leftovers n;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString p = it.next();
            const bool super = p.contains(QStringLiteral("-mj")) &&
                               !p.endsWith(db::ShareVfs::superJournalLockName()),
                       journal = p.endsWith(QStringLiteral("-journal"));
            n.super += super;
            n.journals += journal;
            if (super || journal) n.names << QDir(folder).relativeFilePath(p);
        }
        return n;
    }

    static void copyTree(const QString& from, const QString& to) {
        std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
    }

    // Runs `body` with the writer's program folder out of reach: another machine cannot see it.
    void withoutWritersFolder(const std::function<void()>& body) {
        ASSERT_TRUE(QDir().rename(prog(1), prog(1) + QStringLiteral(".away")));
        body();
        ASSERT_TRUE(QDir().rename(prog(1) + QStringLiteral(".away"), prog(1)));
    }

    QTemporaryDir tmp;
};

TEST_F(CrashTest, KilledWriterIsUndoneAlikeByEveryMachine) {
    const int kills = qEnvironmentVariableIsSet("MRV_KILLS") ? qEnvironmentVariableIntValue("MRV_KILLS") : 12;
    QRandomGenerator rnd(20261226);
    Acked acked;
    int withSuper = 0, withJournal = 0, refusals = 0, unsound = 0;
    int halfApplied = 0, lost = 0, corrupt = 0, locksLeft = 0, journalsLeft = 0;
    QString firstFault;
    for (int round = 0; round < kills; ++round) {
        quint32 seed = rnd.generate();
        int delayUs = int(rnd.bounded(30000u));
        // Most rounds let the writer commit a few times before the delay starts, so that it gets
        // somewhere however slow the machine is; the others kill it while it may still be opening.
        const int firstAcks = int(rnd.bounded(4u));
        {
            Peer w([&](Peer::Channel& ch) { return writer(ch, dataDir(), prog(1), seed); });
            ASSERT_EQ(w.receive(), "ready");
            auto take = [&](const std::string& line) {
                if (line.empty() || line == "mixed accepted") return false;
                qint64 n = std::stoll(line.substr(2));
                switch (line[0]) {
                case 'j':
                    acked.joint = n;
                    break;
                case 's':
                    acked.single = n;
                    break;
                case 'o':
                    acked.own = n;
                    break;
                default:
                    ++refusals;
                }
                return true;
            };
            for (int i = 0; i < firstAcks; ++i) {
                const std::string line = w.receive(120000);
                ASSERT_TRUE(take(line)) << "round " << round << ": " << line;
            }
            QThread::usleep(ulong(delayUs));
            w.kill();
            while (w.ready(0)) {
                const std::string line = w.receive();
                ASSERT_TRUE(take(line)) << "round " << round << ": " << line;
            }
            w.wait();
        }
        const Leftovers left = leftovers(dataDir());
        withSuper += left.super > 0;
        withJournal += left.journals > 0 || leftovers(prog(1)).journals > 0;

        // Even rounds: the other machine recovers a copy of the share as it stood at the kill, under a
        // path of its own, and the writer's machine the share itself; both must find the same. Odd
        // rounds: the other machine recovers the share itself first, then the writer's machine opens it
        // with its own file.
        std::vector<std::pair<QString, Figures>> found;
        if (round % 2 == 0) {
            QString elsewhere = tmp.filePath(QStringLiteral("elsewhere%1").arg(round));
            QDir().mkpath(elsewhere);
            copyTree(dataDir(), elsewhere + QStringLiteral("/DATA"));
            withoutWritersFolder([&] {
                found.emplace_back(QStringLiteral("another machine, on a copy"),
                                   recover(elsewhere + QStringLiteral("/DATA"), prog(2), false));
            });
            found.emplace_back(QStringLiteral("the same machine"), recover(dataDir(), prog(1), true));
            QDir(elsewhere).removeRecursively();
        } else {
            withoutWritersFolder([&] {
                found.emplace_back(QStringLiteral("another machine, first"),
                                   recover(dataDir(), prog(2), false));
            });
            found.emplace_back(QStringLiteral("the same machine, after it"),
                               recover(dataDir(), prog(1), true));
        }
        if (HasFatalFailure()) return;
        bool roundSound = true;
        for (const auto& [who, f] : found) {
            Verdict v = judge(f, acked);
            halfApplied += !v.halfApplied.isEmpty();
            lost += !v.lost.isEmpty();
            corrupt += !v.corrupt.isEmpty();
            locksLeft += !v.locksLeft.isEmpty();
            journalsLeft += !v.journalsLeft.isEmpty();
            if (!v.sound()) {
                roundSound = false;
                if (firstFault.isEmpty())
                    firstFault =
                        QStringLiteral("round %1, recovered by %2:\n%3").arg(round).arg(who, v.text());
            }
        }
        const Figures& same = found.back().second;
        if (found.front().second.joint[0] != same.joint[0] || found.front().second.single != same.single) {
            roundSound = false;
            ++halfApplied;
            if (firstFault.isEmpty())
                firstFault = QStringLiteral("round %1: the two machines disagree").arg(round);
        }
        unsound += !roundSound;
        acked = {same.joint[0], same.single, same.own};
    }
    std::printf(
        "%d kills: %d left a super-journal, %d a file's journal; %lld joint, %lld single and %lld own "
        "commits acknowledged, %d mixed transactions refused\n"
        "faults: %d half-applied, %d lost, %d corrupt, %d with locks left, %d with journals left\n",
        kills, withSuper, withJournal, static_cast<long long>(acked.joint),
        static_cast<long long>(acked.single), static_cast<long long>(acked.own), refusals, halfApplied, lost,
        corrupt, locksLeft, journalsLeft);
    EXPECT_EQ(unsound, 0) << firstFault.toStdString();
    // The writer really got somewhere between the kills.
    EXPECT_GT(acked.joint + acked.single, 0);
    EXPECT_GT(acked.own, 0);
}

} // namespace
} // namespace mrv::test
