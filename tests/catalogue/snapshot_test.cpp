// The account snapshot: record-number identity with the sources after another machine appended and
// freed movements, the build for one kind, the hub's road, and which locks each caller takes.
#include "catalogue/accountrule.h"
#include "catalogue/browser.h"
#include "catalogue/messages.h"
#include "catalogue/snapshot.h"
#include "core/thaitext.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::AccountBuild;
using catalogue::SnapshotCaller;

class Snapshot : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        auto d = machine(1);
        for (int t : {1, 2}) {
            addType(*d, Register::Consumables, catalogue::typeCode(t), QStringLiteral("ประเภท %1").arg(t));
            for (int k = 1; k <= 3; ++k)
                addKind(*d, Register::Consumables, catalogue::typeCode(t), catalogue::kindCode(k),
                        QStringLiteral("ชนิด %1-%2").arg(t).arg(k),
                        {{"konglear65", Decimal(t * 10 + k)},
                         {"n_high65", Decimal(99)},
                         {"konglear66", Decimal(1)}});
        }
        for (int i = 0; i < 6; ++i)
            post(*d, 65,
                 received(kindOf(1 + i % 2, 1), QDate(2022, 1, 1).addDays(i), Decimal(i + 1), Decimal(5),
                          10 + i));
    }

    // Row k of a work table against row k of its source: the deleted mark and the given fields.
    static void expectSameRows(db::Database& d, const db::TableDef& source, int yy, const db::TableDef& work,
                               const QStringList& fields) {
        auto from = d.table(source, yy);
        auto to = d.table(work);
        const qint64 n = from->reccount();
        ASSERT_GE(to->reccount(), n);
        for (qint64 k = 1; k <= n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(to->isDeleted(k), from->isDeleted(k));
            const std::vector<db::Value> a = from->readRow(k), b = to->readRow(k);
            for (const QString& f : fields)
                EXPECT_EQ(b[size_t(work.fieldIndex(f))], a[size_t(source.fieldIndex(f))]) << f.toStdString();
        }
    }
    // All but del and day1_t, which the copy writes afresh, and the numbering of the viewed kind.
    static QStringList movementFields() {
        QStringList out;
        for (const auto& f : data::typd12().fields())
            if (!QStringList{"del", "day1_t", "n_page", "n_line", "ssum"}.contains(f.name)) out << f.name;
        return out;
    }
    void pointAt(int type, int kind) {
        catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(type));
        ASSERT_FALSE(b.kindNumberLeft(kind));
        ASSERT_FALSE(b.prepareAccount());
    }
};

TEST_F(Snapshot, RecordNumbersAndDeletedMarksAfterAnotherMachineAppendedAndFreed) {
    start();
    pointAt(1, 1);
    ASSERT_EQ(catalogue::buildAccount(SnapshotCaller::Catalogue), AccountBuild::Built);
    const qint64 before = engine().table(data::tpd12tmp())->reccount();

    // Another machine withdraws three postings (rows 2, 4, 6), fills the freed rows and appends two,
    // then withdraws one more (row 5).
    {
        auto other = machine(2);
        for (qint64 id : {11, 13, 15})
            ASSERT_EQ(withdraw(*other, 65, MovementSource::Posting, id, QDate(2022, 2, 1)), 1);
        EXPECT_EQ(post(*other, 65, issued(kindOf(1, 1), QDate(2021, 12, 24), Decimal(2))), 2);
        for (qint64 expected : {4, 6, 7, 8})
            EXPECT_EQ(post(*other, 65, issued(kindOf(2, 3), QDate(2022, 4, 1), Decimal(1))), expected);
        ASSERT_EQ(withdraw(*other, 65, MovementSource::Posting, 14, QDate(2022, 2, 3)), 1);
        // Date texts that do not match their dates (as older data may hold): the copy writes its own,
        // on a row it overwrites (3) and on one it appends (8).
        for (qint64 r : {3, 8})
            other->table(data::typd12(), 65)->write(r, {{"day1_t", "31/12/2999"}});
        auto kinds = other->table(data::typd11());
        kinds->setDeleted(kinds->append({{"typepd1", "00001"}, {"chanit", "0000009"}}), true);
    }
    pointAt(2, 3);
    ASSERT_EQ(catalogue::buildAccount(SnapshotCaller::Catalogue), AccountBuild::Built);

    db::Database& d = engine();
    auto moves = d.table(data::typd12(), 65);
    auto copy = d.table(data::tpd12tmp());
    ASSERT_EQ(moves->reccount(), 8);
    ASSERT_EQ(before, 6);
    ASSERT_TRUE(moves->isDeleted(5));
    expectSameRows(d, data::typd12(), 65, data::tpd12tmp(), movementFields());
    expectSameRows(d, data::typd1(), 0, data::tpd1tmp(), {"get", "idno", "typepd1"});
    expectSameRows(d, data::typd11(), 0, data::tpd11tmp(),
                   {"bar", "typepd1", "chanit", "n_chanit", "unit", "n_high65", "konglear65"});
    for (qint64 k = 1; k <= moves->reccount(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<db::Value> row = copy->readRow(k);
        EXPECT_EQ(row[0], db::Value(QStringLiteral(" "))); // del " " on every copied row
        EXPECT_EQ(row[size_t(data::typd12().fieldIndex("day1_t"))],
                  db::Value(datetoct(row[size_t(data::typd12().fieldIndex("day1"))].toDate())));
    }
    EXPECT_TRUE(copy->isDeleted(5));
    EXPECT_TRUE(d.table(data::tpd11tmp())->isDeleted(d.table(data::typd11())->reccount()));
    // The view's kind: its four issues in account order.
    EXPECT_EQ(work("tpd12tmp").count(), 4);

    // Year 66 has only its placeholder: the copy's surplus rows stay deleted, with del "*".
    openYear("66");
    pointAt(2, 3);
    post(d, 66, issued(kindOf(2, 3), QDate(2023, 1, 5), Decimal(1)));
    ASSERT_EQ(catalogue::buildAccount(SnapshotCaller::Catalogue), AccountBuild::Built);
    EXPECT_EQ(copy->reccount(), 8);
    EXPECT_FALSE(copy->isDeleted(1));
    for (qint64 k = 2; k <= 8; ++k) {
        EXPECT_TRUE(copy->isDeleted(k)) << k;
        EXPECT_EQ(copy->readRow(k)[0], db::Value(QStringLiteral("*"))) << k;
    }
}

TEST_F(Snapshot, BuildForOneKindLeavesEveryTableWhereTheViewExpectsIt) {
    start();
    pointAt(2, 1);
    db::Cursor& types = work("typd1");
    db::Cursor& kinds = work("typd11");
    db::Cursor& moves = work("typd12");
    ASSERT_TRUE(moves.go(3));
    const QString kindOrderBefore = kinds.order();
    ASSERT_EQ(catalogue::buildAccount(SnapshotCaller::Catalogue), AccountBuild::Built);
    EXPECT_EQ(s->dta(35), db::Value(QStringLiteral("00002")));
    EXPECT_EQ(s->dta(36), db::Value(QStringLiteral("0000001")));
    EXPECT_EQ(work("tpd1tmp").recno(), types.recno());
    EXPECT_EQ(work("tpd1tmp").order(), "typd1nd1");
    EXPECT_EQ(work("tpd11tmp").recno(), kinds.recno());
    EXPECT_EQ(work("tpd11tmp").order(), "typd11nd1");
    EXPECT_EQ(kinds.order(), kindOrderBefore);
    EXPECT_EQ(moves.recno(), 3);
    db::Cursor& copy = work("tpd12tmp");
    EXPECT_EQ(copy.order(), "typd12nd1");
    // Kind 2/1 has the receipts of 2, 4, 6 on 2, 4 and 6 January, after 21 brought forward.
    QStringList rows;
    for (bool ok = copy.top(); ok; ok = copy.next())
        rows << QStringLiteral("%1/%2 %3")
                    .arg(copy.number("n_page").toInt64())
                    .arg(copy.number("n_line").toInt64())
                    .arg(copy.number("ssum").toString(2));
    EXPECT_EQ(rows, (QStringList{"1/1 23.00", "1/2 27.00", "1/3 33.00"}));

    // A kind without movements copies nothing.
    pointAt(1, 3);
    const qint64 rowsBefore = engine().table(data::tpd12tmp())->reccount();
    engine().table(data::tpd12tmp())->write(2, {{"raykan", "แก้ในสำเนา"}});
    EXPECT_EQ(catalogue::buildAccount(SnapshotCaller::Catalogue), AccountBuild::NoMovements);
    EXPECT_EQ(engine().table(data::tpd12tmp())->reccount(), rowsBefore);
    EXPECT_EQ(db::rtrimmed(
                  work("tpd12tmp").table().readRow(2)[size_t(data::typd12().fieldIndex("raykan"))].toText()),
              "แก้ในสำเนา");
    EXPECT_EQ(catalogue::noMovements().text, "ประเภท/ชนิด วัสดุสิ้นเปลือง ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย");

    // The catalogue form's road: the same refusal as a message, and the durable register's.
    catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
    ASSERT_FALSE(b.typeNumberLeft(1));
    ASSERT_FALSE(b.kindNumberLeft(3));
    catalogue::OpenedAccount opened = catalogue::buildCatalogueAccount(b);
    EXPECT_FALSE(opened.built);
    ASSERT_TRUE(opened.message);
    EXPECT_EQ(opened.message->title, "วัสดุสิ้นเปลือง");
    ASSERT_FALSE(b.chooseOption(3));
    opened = catalogue::buildCatalogueAccount(b);
    ASSERT_TRUE(opened.message);
    EXPECT_EQ(opened.message->text, "ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน");
}

TEST_F(Snapshot, HubRoadByTheLinesTransferCode) {
    start();
    struct Case {
        const char* code;
        bool built;
        const char* message; // empty: none
    };
    const std::vector<Case> cases = {
        {"", false, ""},
        {"3000030000001", false, "ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน"},
        {"1000010000003", false, "ประเภท/ชนิด ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย"},
        {"1000090000001", false, "ประเภท/ชนิด ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย"}, // no such kind
        {"1000010000001", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const catalogue::OpenedAccount a = catalogue::buildHubAccount(QString::fromLatin1(c.code));
        EXPECT_EQ(a.built, c.built);
        EXPECT_EQ(a.message ? a.message->text : QString(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(work("typd11").text("chanit"), "0000001");
    EXPECT_EQ(work("typd11").order(), "typd11nd1");
    EXPECT_EQ(s->dta(35), db::Value(QStringLiteral("00001")));
    EXPECT_EQ(catalogue::hubNoMovements().title, "ยังไม่การรับ/จ่าย");
}

// Another machine edits kind 2 and type 2 under their row locks: the callers that lock the kinds
// and types whole must wait, the others copy.
TEST_F(Snapshot, EachCallerTakesItsOwnLocks) {
    auto other = machine(2);
    ASSERT_TRUE(other->table(data::typd11())->lockRecord(2, db::Wait::FailAtOnce));
    ASSERT_TRUE(other->table(data::typd1())->lockRecord(2, db::Wait::FailAtOnce));
    auto d = machine(3);
    d->setWaitForLocks(false);
    struct Case {
        SnapshotCaller caller;
        catalogue::SnapshotRows rows;
        bool copies;
    };
    for (const Case& c :
         {Case{SnapshotCaller::Catalogue, {}, false}, Case{SnapshotCaller::Hub, {1, 1}, true},
          Case{SnapshotCaller::Hub, {2, 2}, false}, Case{SnapshotCaller::HighLow, {}, true}}) {
        SCOPED_TRACE(int(c.caller));
        EXPECT_EQ(catalogue::copySnapshot(*d, 65, c.caller, c.rows), c.copies);
        EXPECT_FALSE(d->table(data::typd12(), 65)->holdsAny());
    }
    other->table(data::typd12(), 65)->lockTable(db::Wait::FailAtOnce);
    EXPECT_FALSE(catalogue::copySnapshot(*d, 65, SnapshotCaller::HighLow));
}

} // namespace
} // namespace mrv::test
