// Pack and reindex of one year: which tables lose their deleted rows, the placeholder rule, master1
// never packed, the two questions, and the refusal while another machine has the data open.
#include "core/pack.h"

#include "core/errorhandler.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/group.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/login.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/sub.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "support/peer.h"
#include "support/printers.h"
#include "support/scripted.h"
#include "yearfixture.h"

namespace mrv::test {
namespace {

using db::Folder;

constexpr int kYear = 66;

// Rows of a table as (deleted, idno, order): enough to see what was packed and in what order.
struct Row {
    bool deleted;
    std::int64_t idno, order;
    friend bool operator==(const Row&, const Row&) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure output: a deleted
    // row with idno 1 and order 2 prints as "*1/2".
    friend void PrintTo(const Row& r, std::ostream* os) {
        *os << (r.deleted ? "*" : "") << r.idno << '/' << r.order;
    }
};
std::vector<Row> rowsOf(db::Table& t) {
    std::vector<Row> out;
    // Tables without an `order` field, such as master1, report 0 for it, so one Row type serves
    // both kinds.
    const bool hasOrder = t.def().fieldIndex(QStringLiteral("order")) >= 0;
    // Record numbers start at 1 and reccount() includes rows marked deleted, so a row that is only
    // marked still appears here, while a packed one is gone.
    for (qint64 r = 1; r <= t.reccount(); ++r)
        out.push_back({t.isDeleted(r), field(t, r, QStringLiteral("idno")).toNumber().toInt64(),
                       hasOrder ? field(t, r, QStringLiteral("order")).toNumber().toInt64() : 0});
    return out;
}
// Deleted marks of every row.
std::vector<bool> marksOf(db::Table& t) {
    std::vector<bool> out;
    for (qint64 r = 1; r <= t.reccount(); ++r)
        out.push_back(t.isDeleted(r));
    return out;
}

// Looks the index up in the file's own schema through a plain SQLite connection, so the answer
// doesn't depend on what the db classes believe the file holds.
bool hasIndex(const QString& file, const QString& name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='index' AND name=?", -1, &st, nullptr);
    QByteArray n = name.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return found;
}
void dropIndex(const QString& file, const QString& name) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the calling test, though the test is still
    // marked as failed.
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // An identifier can't be a bound parameter, so the name is quoted into the text. Without IF
    // EXISTS the statement fails on an absent index, so success also proves that the index was
    // there before the pack had to restore it.
    QByteArray sql = (QStringLiteral("DROP INDEX \"%1\"").arg(name)).toUtf8();
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Live and deleted rows of typd12 and typd32 before the pack.
struct AccountRows {
    int live, deleted;
};

// Tests call populate() first, then start() on a session, then run delrein() under runGuarded and
// read the result through that session. The helpers that read whole sets of tables detach the year
// again, so they can stand before the run as well as after it.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {kYear});
        // PackRefused opens its competing database from this second program folder.
        addMachine(in, 2);
    }

    QString prog(int machine) const { return QDir::cleanPath(in.machine(machine)); }
    QString dataDir() const { return in.data; }
    QString yearDir() const { return in.year(kYear); }

    // Three rows with the middle one deleted, idno 1..3.
    static void threeRows(db::Table& t) {
        // Each idno equals its row number, so a packed table shows as the gap 1, 3 and an unpacked
        // one as 1, 2, 3 with the second marked.
        for (int i = 1; i <= 3; ++i)
            t.append({{QStringLiteral("idno"), i}});
        t.setDeleted(2, true);
    }

    // Built with an instance of its own that is gone before any peer is forked.
    void populate(AccountRows accounts = {2, 2}) {
        // The exclusive holds last only as long as this local object, which must be gone before a
        // session or a peer attaches the same folders.
        db::Database db(prog(1));
        db.attach(Folder::Data, dataDir(), db::Use::Exclusive);
        db.attach(Folder::Year, yearDir(), db::Use::Exclusive, kYear);
        auto tx = db.transaction();
        for (const db::TableDef* t :
             {&data::login(), &data::typd1(), &data::typd11(), &data::typd3(), &data::typd31()}) {
            auto table = db.table(*t);
            for (int i = 0; i < 3; ++i)
                table->append();
            // Counted from the end, so the middle one of the three new rows is marked whatever the
            // table held before.
            table->setDeleted(table->reccount() - 1, true);
        }
        for (const db::TableDef* t : {&data::master1(), &data::master3(), &data::lichkout(), &data::boko(),
                                      &data::bokoso(), &data::namebu()})
            threeRows(*db.table(*t, kYear));
        auto group = db.table(data::group(), kYear);
        // These rows are numbered in `recno_id` rather than `idno`, so threeRows() doesn't fit
        // this table.
        for (int i = 1; i <= 3; ++i)
            group->append({{QStringLiteral("recno_id"), i}});
        group->setDeleted(2, true);
        // The cases' lines, interleaved as cases grow side by side; freed lines are deleted rows.
        auto master2 = db.table(data::master2(), kYear);
        // Rows 3 and 5 are the deleted ones. A correct pack leaves five rows in the order 1/1,
        // 3/1, 1/3, 3/3, 1/4: neither sorted by case nor with `order` renumbered.
        const Row lines[] = {{false, 1, 1}, {false, 3, 1}, {true, 1, 2}, {false, 1, 3},
                             {true, 3, 2},  {false, 3, 3}, {false, 1, 4}};
        for (const Row& l : lines) {
            qint64 r = master2->append(
                {{QStringLiteral("idno"), int(l.idno)}, {QStringLiteral("order"), int(l.order)}});
            if (l.deleted) master2->setDeleted(r, true);
        }
        for (const db::TableDef* t : {&data::sub(), &data::lisub()}) {
            auto table = db.table(*t, kYear);
            for (int i = 1; i <= 3; ++i)
                table->append({{QStringLiteral("order"), i}});
            // The first and last rows are deleted here, not the middle one, so the sole survivor
            // is order 2 and has to move up to record 1.
            table->setDeleted(1, true);
            table->setDeleted(3, true);
        }
        // Freed rows between live ones, as the account forms leave them.
        std::vector<bool> freed;
        // Takes one live and one deleted row in turn until both counts run out: {2, 2} gives live,
        // deleted, live, deleted; {0, 3} gives three deleted; {0, 0} leaves the tables empty.
        for (int live = accounts.live, del = accounts.deleted; live + del > 0;) {
            if (live > 0) freed.push_back(false), --live;
            if (del > 0) freed.push_back(true), --del;
        }
        for (const db::TableDef* t : {&data::typd12(), &data::typd32()}) {
            auto table = db.table(*t, kYear);
            for (size_t i = 0; i < freed.size(); ++i) {
                // A freed row carries the sign twice, as "*" in its `del` field and as the row's
                // deleted mark set below; the placeholder checks look at both.
                qint64 r = table->append({{QStringLiteral("del"), freed[i] ? QStringLiteral("*") : QString()},
                                          {QStringLiteral("idcode"), int(i) + 1}});
                if (freed[i]) table->setDeleted(r, true);
            }
        }
        tx.commit();
        // This machine's own file commits apart from the shared ones.
        auto own = db.transaction();
        for (const db::TableDef* t : localWorkTables()) {
            auto local = db.table(*t);
            // Both rows are live and hold "#", so a pack that merely dropped deleted rows would
            // leave them; the test expects these tables emptied.
            for (int i = 0; i < 2; ++i)
                local->append({{t->field(0).name, QStringLiteral("#")}}); // each first field is one character
        }
        own.commit();
    }

    void start(TestSession& s) {
        startSession(*s, in);
        s->y_sele = twoDigitYear(kYear);
        // The hook captures the fixture, which outlives each session because sessions are locals
        // of the test body.
        s->hooks.status = [this](const QString& t) { statuses.push_back(t); };
    }

    // Attached for reading through the session's own instance.
    std::shared_ptr<db::Table> yearTable(TestSession& s, const db::TableDef& def) {
        db::Database& db = *s->database();
        // Attaches only when needed, since a finished pack leaves the year detached and several
        // reads in a row share one attachment. A caller that needs the year detached afterwards
        // must do it itself.
        if (!db.isAttached(Folder::Year, kYear)) db.attach(Folder::Year, yearDir(), db::Use::Shared, kYear);
        return db.table(def, kYear);
    }

    // What a pack would change; equal before and after a run that must change nothing.
    std::vector<std::vector<bool>> snapshot(TestSession& s) {
        std::vector<std::vector<bool>> out;
        for (const db::TableDef* t : {&data::master1(), &data::master2(), &data::master3(), &data::typd12(),
                                      &data::typd32(), &data::sub(), &data::lisub(), &data::lichkout()})
            out.push_back(marksOf(*yearTable(s, *t)));
        for (const db::TableDef* t : localWorkTables())
            out.push_back(marksOf(*s->database()->table(*t)));
        // Only copied marks are returned, so the year can be let go here; the pack then doesn't
        // meet a hold left by this very session.
        s->database()->detach(Folder::Year, kYear);
        return out;
    }

    // The tables that are never packed: their deleted rows stay.
    std::vector<std::vector<bool>> neverPacked(TestSession& s) {
        // Covers tables of the year's folder and of the data folder, because the pack must leave
        // the deleted rows of both alone.
        std::vector<std::vector<bool>> out;
        for (const db::TableDef* t : {&data::group(), &data::boko(), &data::bokoso(), &data::namebu()})
            out.push_back(marksOf(*yearTable(s, *t)));
        for (const db::TableDef* t :
             {&data::login(), &data::typd1(), &data::typd11(), &data::typd3(), &data::typd31()})
            out.push_back(marksOf(*s->database()->table(*t)));
        s->database()->detach(Folder::Year, kYear);
        return out;
    }

    QTemporaryDir tmp;
    Installation in;
    std::vector<QString> statuses;
};

// Both questions contain this text, each with its own lead-in. The year 66 is written out, so it
// has to change together with kYear.
const QString kQuestion =
    QStringLiteral("โปรแกรมจะลบข้อมูล ที่สั่งลบไว้ เพื่อกระชับข้อมูล/เรียงลำดับใหม่ เฉพาะปีงบประมาณ 66 เพื่อป้องกันข้อมูลเสียหาย "
                   "เลือก Cancel ออกไปสำรองข้อมูลเก็บไว้ก่อน เลือก Ok เริ่มกระชับข้อมูล/เรียงลำดับใหม่");

TEST_F(PackTest, PacksTheYearsTablesAndKeepsTheOthers) {
    populate();
    const QString yearFile = QDir(yearDir()).filePath(db::databaseFileName(Folder::Year));
    const QString dataFile = QDir(dataDir()).filePath(db::databaseFileName(Folder::Data));
    const QString localFile = QDir(prog(1)).filePath(db::databaseFileName(Folder::Local));
    // Tags missing from older files come back with the rebuild.
    dropIndex(yearFile, QStringLiteral("master1__master1nd2"));
    // login keeps its deleted rows yet must get its index back: reindexing reaches tables that
    // packing leaves alone. The three drops take one index from each kind of file: year, data and
    // local.
    dropIndex(dataFile, QStringLiteral("login__loginnd"));
    dropIndex(localFile, QStringLiteral("tpd32tmp__typd32nd4"));

    TestSession s;
    start(s);
    const auto keptBefore = neverPacked(s);
    // Each of these tables must hold a deleted row beforehand, or finding them unchanged later
    // would prove nothing.
    for (const auto& marks : keptBefore)
        ASSERT_NE(std::count(marks.begin(), marks.end(), true), 0);
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    ASSERT_TRUE(runGuarded([] { delrein(); }));

    const auto& shown = s.desktop.messages.shown;
    // Two questions and the closing notice; an error message on the way would raise the count.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, QStringLiteral("การกระชับข้อมูล/เรียงลำดับใหม่เสร็จสมบูรณ์   "));
    EXPECT_EQ(shown[2].title, QStringLiteral("การกระชับข้อมูล/เรียงลำดับใหม่"));
    EXPECT_EQ(shown[2].icon, Icon::Exclamation);
    EXPECT_EQ(shown[2].buttons, Buttons::Ok);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล"));
    // The last status is an empty text, which takes the waiting notice away again.
    EXPECT_TRUE(statuses.back().isEmpty());
    EXPECT_EQ(s->y_sele, QStringLiteral("66"));
    ASSERT_TRUE(s->database()->isAttached(Folder::Data));
    // The pack needs the data to itself, as PackRefused shows, so this checks that the session is
    // back to sharing it with other machines.
    EXPECT_EQ(s->database()->useOf(Folder::Data), db::Use::Shared);
    EXPECT_FALSE(s->database()->isAttached(Folder::Year, kYear));

    // master1 keeps every row and so every case id; the live lines keep their line order.
    EXPECT_EQ(rowsOf(*yearTable(s, data::master1())),
              (std::vector<Row>{{false, 1, 0}, {true, 2, 0}, {false, 3, 0}}));
    EXPECT_EQ(rowsOf(*yearTable(s, data::master2())),
              (std::vector<Row>{{false, 1, 1}, {false, 3, 1}, {false, 1, 3}, {false, 3, 3}, {false, 1, 4}}));
    EXPECT_EQ(rowsOf(*yearTable(s, data::master3())), (std::vector<Row>{{false, 1, 0}, {false, 3, 0}}));
    EXPECT_EQ(rowsOf(*yearTable(s, data::lichkout())), (std::vector<Row>{{false, 1, 0}, {false, 3, 0}}));
    for (const db::TableDef* t : {&data::sub(), &data::lisub()}) {
        auto table = yearTable(s, *t);
        ASSERT_EQ(table->reccount(), 1) << t->name().toStdString();
        EXPECT_EQ(field(*table, 1, QStringLiteral("order")).toNumber(), Decimal(2));
    }
    // Live account rows only: no placeholder beside them.
    for (const db::TableDef* t : {&data::typd12(), &data::typd32()}) {
        // populate() put in two live and two deleted rows, so exactly two unmarked rows may
        // remain.
        auto table = yearTable(s, *t);
        EXPECT_EQ(marksOf(*table), (std::vector<bool>{false, false})) << t->name().toStdString();
    }
    // Never packed: deleted rows stay.
    EXPECT_EQ(neverPacked(s), keptBefore);
    for (const db::TableDef* t : localWorkTables()) {
        auto local = s->database()->table(*t);
        // Both "#" rows are gone and one blank row marked deleted stands in their place, whereas
        // typd12 and typd32 get such a row only when they would otherwise be empty.
        ASSERT_EQ(local->reccount(), 1) << t->name().toStdString();
        EXPECT_TRUE(local->isDeleted(1));
        EXPECT_EQ(field(*local, 1, t->field(0).name).toText(), QStringLiteral(" "));
    }
    // The session lets go of its folders before plain SQLite connections read the files.
    s->database()->detachAll();
    EXPECT_TRUE(hasIndex(yearFile, QStringLiteral("master1__master1nd2")));
    EXPECT_TRUE(hasIndex(dataFile, QStringLiteral("login__loginnd")));
    EXPECT_TRUE(hasIndex(localFile, QStringLiteral("tpd32tmp__typd32nd4")));
}

// The placeholder of typd12 and typd32 stands in only where the packed table holds no row at all.
class PackPlaceholder : public PackTest, public ::testing::WithParamInterface<AccountRows> {};

TEST_P(PackPlaceholder, OnlyWhenNoRowRemains) {
    const AccountRows rows = GetParam();
    populate(rows);
    TestSession s;
    start(s);
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    ASSERT_TRUE(runGuarded([] { delrein(); }));
    for (const db::TableDef* t : {&data::typd12(), &data::typd32()}) {
        SCOPED_TRACE(t->name().toStdString());
        auto table = yearTable(s, *t);
        // Holds for {0, 3} and {0, 0} alike: a table that was empty from the start also gains the
        // placeholder, not only one emptied by the pack.
        if (rows.live == 0) {
            ASSERT_EQ(table->reccount(), 1);
            EXPECT_TRUE(table->isDeleted(1));
            EXPECT_EQ(field(*table, 1, QStringLiteral("del")).toText(), QStringLiteral("*"));
        } else {
            EXPECT_EQ(marksOf(*table), std::vector<bool>(size_t(rows.live), false));
            // populate() stored an empty text in `del`, which reads back as one blank, so a live
            // row differs from the placeholder's "*".
            EXPECT_EQ(field(*table, 1, QStringLiteral("del")).toText(), QStringLiteral(" "));
        }
    }
}

// The four cases are all rows deleted, no rows at all, a mixture, and one live row with nothing to
// pack.
INSTANTIATE_TEST_SUITE_P(LiveAndDeleted, PackPlaceholder,
                         ::testing::Values(AccountRows{0, 3}, AccountRows{0, 0}, AccountRows{2, 2},
                                           AccountRows{1, 0}));

// Cancel at the first or the second question ends the command with nothing changed.
class PackCancelled : public PackTest, public ::testing::WithParamInterface<int> {};

TEST_P(PackCancelled, AtEitherQuestionChangesNothing) {
    const int okBefore = GetParam();
    populate();
    TestSession s;
    start(s);
    const auto before = snapshot(s);
    // With 0 the script holds just Cancel, for the first question; with 1 it holds Ok and then
    // Cancel, which reaches the second.
    for (int i = 0; i < okBefore; ++i)
        s.desktop.messages.answers.push_back(Answer::Ok);
    s.desktop.messages.answers.push_back(Answer::Cancel);
    // True here, unlike in PackRefused: declining is a normal return from delrein(), not an error
    // that abandons the operation.
    EXPECT_TRUE(runGuarded([] { delrein(); }));

    const auto& shown = s.desktop.messages.shown;
    ASSERT_EQ(shown.size(), size_t(okBefore + 1));
    EXPECT_EQ(shown[0].text, QStringLiteral("        ") + kQuestion);
    EXPECT_EQ(shown[0].title, QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่ เฉพาะปีงบประมาณ 66"));
    if (okBefore == 1) {
        EXPECT_EQ(shown[1].text, QStringLiteral("        ถามอีกครั้ง ! ") + kQuestion);
        EXPECT_EQ(shown[1].title, QStringLiteral("ถามอีกครั้ง ! กระชับข้อมูล/เรียงลำดับใหม่ เฉพาะปีงบประมาณ 66"));
    }
    for (const Message& m : shown) {
        EXPECT_EQ(m.icon, Icon::Question);
        EXPECT_EQ(m.buttons, Buttons::OkCancel);
        EXPECT_EQ(m.defaultButton, 2); // Cancel
    }
    // The waiting notice may not appear before both questions are answered with Ok.
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(snapshot(s), before);
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecond, PackCancelled, ::testing::Values(0, 1));

// Another machine holding the data folder, or the year's folder, stops the pack before any table.
class PackRefused : public PackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PackRefused, WhileAnotherMachineHasTheDataOpen) {
    const bool holdsYear = GetParam();
    populate();
    // The peer is started before this test opens a session, so the child process inherits none of
    // the session's database connections.
    Peer peer([&](Peer::Channel& ch) {
        db::Database other(prog(2));
        if (holdsYear)
            other.attach(Folder::Year, yearDir(), db::Use::Shared, kYear);
        else
            other.attach(Folder::Data, dataDir(), db::Use::Shared);
        // Sent only after the attach has succeeded, so once the parent reads "open" the folder is
        // certainly held. The receive that follows keeps `other` alive, and with it the hold,
        // until the parent sends "end".
        ch.send("open");
        ch.receive();
        return 0;
    });
    ASSERT_EQ(peer.receive(), "open");

    TestSession s;
    start(s);
    const auto before = snapshot(s);
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    // The refusal is raised as an error, so the run counts as abandoned although both questions
    // were answered with Ok.
    EXPECT_FALSE(runGuarded([] { delrein(); }));

    const auto& shown = s.desktop.messages.shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, fixedMessage(db::condition::kExclusiveRefused)->text);
    EXPECT_EQ(shown[2].icon, Icon::Stop);
    EXPECT_TRUE(statuses.back().isEmpty());
    ASSERT_TRUE(s->database()->isAttached(Folder::Data));
    // A refused pack must also bring the session back to shared use of the data folder, whichever
    // folder the peer held.
    EXPECT_EQ(s->database()->useOf(Folder::Data), db::Use::Shared);
    // Compared while the peer still holds its folder, which works because the snapshot attaches
    // the year as shared too.
    EXPECT_EQ(snapshot(s), before);

    peer.send("end");
    // 0 is the value the peer's function returns, so the child ended by itself after letting its
    // database go.
    EXPECT_EQ(peer.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(DataOrYear, PackRefused, ::testing::Values(false, true));

} // namespace
} // namespace mrv::test
