// Single edits of a receipt: the grid's number and text cells, the reference price from the kind
// panel, set equal, the typed totals and the case's rate, VAT mode and source, each with its locks
// and its guard against another machine's change; and two machines on one case at once.
#include "receipt/edits.h"

#include "receipt/storage.h"

#include "cases/casewriter.h"
#include "core/chkbi.h"
#include "db/cursor.h"
#include "db/scopedlock.h"

#include <chrono>
#include <thread>

#include "receiptfixture.h"

namespace mrv::test {
namespace {

using namespace receipt;

class EditsTest : public ReceiptTest {
protected:
    // Case 1 with a coded line of 2 at 5.00 without VAT and an uncoded line, VAT on top at 7 %.
    void twoLines() {
        coded = line(1, 1, QStringLiteral("กระดาษ"), "1000010000001",
                     {{QStringLiteral("unit"), Decimal(2)},
                      {QStringLiteral("perunit"), Decimal(5)},
                      {QStringLiteral("perunit7"), Decimal("5.35")},
                      {QStringLiteral("tsum"), Decimal(10)},
                      {QStringLiteral("tsumvat"), Decimal("0.70")},
                      {QStringLiteral("tsum7"), Decimal("10.70")}});
        uncoded = line(1, 2, QStringLiteral("ค่าขนส่ง"), "", {{QStringLiteral("tsum"), Decimal(30)}});
        setCounters(2, 2);
        ASSERT_TRUE(cases::storeTotals(master1(), table(data::master2())).saved());
        reopen();
        master2().go(coded);
    }
    template <class F> Result run(F f) {
        Receipt r = receipt();
        Result res = f(r);
        s->dta(cases::slot::kFingerprint) = r.fingerprint;
        return res;
    }
    Decimal lineNumber(qint64 recno, const char* f) { return lineField(recno, f).toNumber(); }
    qint64 coded = 0, uncoded = 0;
};

TEST_F(EditsTest, ANumberCellStoresTheLineAndItsStaleTotalsAndKeepsTheFingerprintItsOwn) {
    openCase();
    twoLines();
    ASSERT_TRUE(run([](Receipt& r) { return storeCell(r, MoneyCell::Quantity, Decimal(3)); }).done());
    EXPECT_EQ(lineNumber(coded, "tsum"), Decimal("15.00"));
    EXPECT_EQ(lineNumber(coded, "tsum7"), Decimal("16.05"));
    EXPECT_EQ(storedNumber(1, "total"), Decimal("45.00"));
    EXPECT_EQ(storedNumber(1, "totalvat"), Decimal("3.15"));
    EXPECT_EQ(master2().number(QStringLiteral("unit")), Decimal(3)); // the grid shows it stored
    EXPECT_FALSE(ChkBi());

    // A typed total stands until its group is next recomputed.
    ASSERT_TRUE(
        run([](Receipt& r) { return typeTotal(r, TotalBox::T4, Decimal("48.15"), Decimal("2000")); }).done());
    EXPECT_EQ(storedNumber(1, "totalsum"), Decimal(2000));
    EXPECT_EQ(storedNumber(1, "total"), Decimal("45.00"));
    EXPECT_FALSE(ChkBi());
    ASSERT_TRUE(run([](Receipt& r) { return storeCell(r, MoneyCell::Price, Decimal(6)); }).done());
    EXPECT_EQ(storedNumber(1, "totalsum"), Decimal("51.36")); // 18 + 30 = 48, with 3.36 VAT
    // The same number again, or a negative total, writes nothing.
    EXPECT_EQ(run([](Receipt& r) { return typeTotal(r, TotalBox::T4, Decimal(5), Decimal(5)); }).outcome,
              Outcome::Unchanged);
    EXPECT_EQ(run([](Receipt& r) { return typeTotal(r, TotalBox::K8, Decimal(5), Decimal(-1)); }).outcome,
              Outcome::Unchanged);
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

TEST_F(EditsTest, AnotherMachinesChangeOfTheCaseOrOfTheLineStopsTheEdit) {
    OtherMachine other(in, 2);
    openCase();
    twoLines();
    // The line changed elsewhere: the row check drops the edit, the editor stays.
    other.write(QStringLiteral("master2"), kYear, coded, {{QStringLiteral("note"), QStringLiteral("อื่น")}});
    Result res = run([](Receipt& r) { return storeCell(r, MoneyCell::Quantity, Decimal(3)); });
    EXPECT_EQ(res.outcome, Outcome::LineChanged);
    EXPECT_EQ(*res.notice, notices::kLineChanged);
    EXPECT_EQ(lineNumber(coded, "unit"), Decimal(2));
    EXPECT_EQ(master2().text(QStringLiteral("note")).trimmed(), QStringLiteral("อื่น")); // shown as stored
    res = run([](Receipt& r) { return storeText(r, TextCell::Note, QStringLiteral("ของฉัน")); });
    EXPECT_TRUE(res.done()); // read again since: this machine's note goes in
    EXPECT_EQ(lineField(coded, "note").toText().trimmed(), QStringLiteral("ของฉัน"));

    // The case posted elsewhere: a number cell and set equal write nothing and close the editor
    // (the fingerprint under their lock), a reference total is not guarded.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    for (Result r2 : {run([](Receipt& r) { return storeCell(r, MoneyCell::Quantity, Decimal(3)); }),
                      run([](Receipt& r) { return setEqual(r, true); }),
                      run([](Receipt& r) { return setEqual(r, false); }),
                      run([](Receipt& r) { return typeTotal(r, TotalBox::T8, Decimal(40), Decimal(41)); })}) {
        EXPECT_EQ(r2.outcome, Outcome::Changed);
        EXPECT_TRUE(r2.closes());
    }
    EXPECT_EQ(lineNumber(coded, "unit"), Decimal(2));
    EXPECT_EQ(lineNumber(coded, "pric2y"), Decimal(0));
    EXPECT_EQ(storedNumber(1, "ktotal"), Decimal(0));
    EXPECT_EQ(storedNumber(1, "total"), Decimal(40));
    EXPECT_TRUE(run([](Receipt& r) { return typeTotal(r, TotalBox::K8, Decimal(0), Decimal(99)); }).done());
    EXPECT_EQ(storedNumber(1, "ktotal"), Decimal(99));
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());
}

TEST_F(EditsTest, TheItemTextIsStoredOnlyWhenChangedAndNotBlank) {
    openCase();
    twoLines();
    EXPECT_EQ(run([](Receipt& r) { return storeText(r, TextCell::Item, QStringLiteral("   ")); }).outcome,
              Outcome::Unchanged);
    EXPECT_EQ(run([](Receipt& r) { return storeText(r, TextCell::Item, QStringLiteral("กระดาษ")); }).outcome,
              Outcome::Unchanged);
    EXPECT_TRUE(
        run([](Receipt& r) { return storeText(r, TextCell::Item, QStringLiteral("กระดาษ A4")); }).done());
    EXPECT_EQ(lineField(coded, "raykan").toText().trimmed(), QStringLiteral("กระดาษ A4"));
    EXPECT_TRUE(
        run([](Receipt& r) { return storeText(r, TextCell::UnitName, QStringLiteral("รีม")); }).done());
    EXPECT_EQ(lineField(coded, "nameunit").toText().trimmed(), QStringLiteral("รีม"));
}

TEST_F(EditsTest, AReferencePriceFromThePanelSetsTheLineAndTheReferenceTotalsOnly) {
    openCase();
    twoLines();
    const QString fingerprint = s->dta.text(cases::slot::kFingerprint);
    ASSERT_TRUE(run([](Receipt& r) { return clickReference(r, 9, Decimal("100.00")); }).done());
    EXPECT_EQ(lineNumber(coded, "pric2y"), Decimal(100));
    EXPECT_EQ(lineNumber(coded, "pric2y7"), Decimal(107));
    EXPECT_EQ(lineNumber(coded, "ktsum"), Decimal(200));
    EXPECT_EQ(lineNumber(coded, "ktsumvat"), Decimal(14));
    EXPECT_EQ(lineNumber(coded, "ktsum7"), Decimal(214));
    EXPECT_EQ(storedNumber(1, "ktotalsum"), Decimal(214));
    EXPECT_EQ(storedNumber(1, "total"), Decimal(40));
    EXPECT_EQ(cases::storedFingerprint(master1()), fingerprint);
    // An uncoded line takes no reference price from the panel.
    master2().go(uncoded);
    EXPECT_EQ(run([](Receipt& r) { return clickReference(r, 3, Decimal("107.00")); }).outcome,
              Outcome::NoLine);
    EXPECT_EQ(lineNumber(uncoded, "pric2y7"), Decimal(0));
}

TEST_F(EditsTest, SetEqualCopiesStoredValuesTypedTotalsIncludedAndKeepsTheLife) {
    openCase();
    twoLines();
    table(data::master2())->write(coded, {{QStringLiteral("y_sub"), QStringLiteral("10")}});
    reopen();
    ASSERT_TRUE(
        run([](Receipt& r) { return typeTotal(r, TotalBox::T4, Decimal("42.80"), Decimal("44")); }).done());
    ASSERT_TRUE(run([](Receipt& r) { return setEqual(r, true); }).done());
    EXPECT_EQ(storedNumber(1, "ktotalsum"), Decimal(44));
    EXPECT_EQ(storedNumber(1, "ktotal"), Decimal(40));
    EXPECT_EQ(lineNumber(coded, "ktsum7"), Decimal("10.70"));
    EXPECT_EQ(lineNumber(uncoded, "ktsum"), Decimal(30));

    master2().go(coded);
    ASSERT_TRUE(run([](Receipt& r) { return clickReference(r, 7, Decimal("4")); }).done());
    ASSERT_TRUE(run([](Receipt& r) { return setEqual(r, false); }).done());
    EXPECT_EQ(lineNumber(coded, "perunit"), Decimal(4));
    EXPECT_EQ(lineNumber(coded, "tsum"), Decimal(8));
    EXPECT_EQ(lineField(coded, "y_sub").toText(), QStringLiteral("10"));
    EXPECT_EQ(storedNumber(1, "total"), Decimal(38));
    EXPECT_FALSE(ChkBi());
}

TEST_F(EditsTest, TheRateOnlyWithoutLinesAndTheModeAndSourceRecomputeNothing) {
    openCase();
    EXPECT_EQ(run([](Receipt& r) { return setRate(r, Decimal(7), Decimal(-1)); }).outcome,
              Outcome::Unchanged);
    ASSERT_TRUE(run([](Receipt& r) { return setRate(r, Decimal(7), Decimal(0)); }).done());
    EXPECT_EQ(storedNumber(1, "pasee"), Decimal(0));
    ASSERT_TRUE(run([](Receipt& r) { return setRate(r, Decimal(0), Decimal(7)); }).done());
    twoLines();
    EXPECT_EQ(run([](Receipt& r) { return setRate(r, Decimal(7), Decimal(10)); }).outcome,
              Outcome::Unchanged);
    EXPECT_EQ(storedNumber(1, "pasee"), Decimal(7));

    const cases::CaseTotals before = cases::CaseRow::of(master1()).totals();
    // The mode in force, clicked again, is written again and the fingerprint kept.
    ASSERT_TRUE(run([](Receipt& r) { return setVatMode(r, cases::kVatOnTop); }).done());
    ASSERT_TRUE(run([](Receipt& r) { return setVatMode(r, cases::kVatInside); }).done());
    ASSERT_TRUE(run([](Receipt& r) { return setSource(r, 5); }).done());
    EXPECT_EQ(storedNumber(1, "kidpasee"), Decimal(1));
    EXPECT_EQ(storedNumber(1, "price2y"), Decimal(5));
    EXPECT_EQ(cases::CaseRow::of(master1()).totals(), before);
    EXPECT_EQ(lineNumber(coded, "tsum"), Decimal(10));
    EXPECT_FALSE(ChkBi());
}

// The other machine in a child process: inserts into case 1 when told, "insert-pause" stopping
// inside its transaction until "resume"; "hold-case" holds the case row alone until "release". It
// says "waiting" the first time one of its locks waits.
int inserter(const Installation& in, Peer::Channel& ch) {
    db::Database d(in.machine(2));
    d.attach(db::Folder::Data, in.data, db::Use::Shared);
    d.attach(db::Folder::Year, in.year(67), db::Use::Shared, 67);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool told = false;
    d.setWaitStep([&] {
        if (!told) ch.send("waiting");
        told = true;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the lock never came");
        std::this_thread::yield();
    });
    ch.send("ready");
    for (;;) {
        const std::string cmd = ch.receive(600000);
        if (cmd == "end") return 0;
        if (cmd == "hold-case") { // the case row alone, as any writer of the case takes it first
            const db::RowLock held(*d.table(data::master1(), 67), 1, db::Wait::Forever);
            ch.send("holding");
            if (ch.receive() != "release") throw std::runtime_error("not released");
            continue;
        }
        db::Cursor m1(d.table(data::master1(), 67));
        db::Cursor m2(d.table(data::master2(), 67));
        m1.go(1);
        m2.setFilter(caseFilter(1));
        m2.top();
        told = false;
        Receipt r{m1, m2, cases::storedFingerprint(m1), {}};
        if (cmd == "insert-pause")
            r.beforeCommit = [&] {
                ch.send("inserting");
                if (ch.receive() != "resume") throw std::runtime_error("not resumed");
            };
        NewLine l;
        l.codeown = QStringLiteral("1000010000001");
        l.raykan = QStringLiteral("จากเครื่องที่สอง");
        l.unit = Decimal(1);
        ch.send(insertline(r, l).done() ? "inserted" : "refused");
    }
}

TEST_F(EditsTest, AReferencePriceClickedWhileAnotherMachineInsertsALineBothFinish) {
    Peer other([this](Peer::Channel& ch) { return inserter(in, ch); });
    ASSERT_EQ(other.receive(), "ready");
    openCase();
    twoLines();

    // The other machine is in the middle of its insert, holding the case row and the lines: the click
    // waits for the case row first (then its line) and goes on once the insert has committed.
    other.send("insert-pause");
    ASSERT_EQ(other.receive(), "inserting");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool resumed = false;
    s->database()->setWaitStep([&] {
        if (!resumed) other.send("resume");
        resumed = true;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the lock never came");
        std::this_thread::yield();
    });
    ASSERT_TRUE(run([](Receipt& r) { return clickReference(r, 9, Decimal("100.00")); }).done());
    EXPECT_TRUE(resumed);
    EXPECT_EQ(other.receive(), "inserted");

    // This machine's click is in its transaction when the other machine starts an insert: the
    // insert waits for the case row and goes on after the commit.
    master2().go(uncoded);
    Receipt r = receipt();
    r.beforeCommit = [&] {
        other.send("insert");
        ASSERT_EQ(other.receive(), "waiting");
    };
    table(data::master2())
        ->write(uncoded, {{QStringLiteral("codeown"), QStringLiteral("1000010000001")},
                          {QStringLiteral("unit"), Decimal(1)}});
    master2().refresh();
    ASSERT_TRUE(clickReference(r, 3, Decimal("53.50")).done());
    EXPECT_EQ(other.receive(), "inserted");

    // The other machine holds the case row alone: the click waits for it before it takes its line,
    // so it holds nothing of the lines that the other machine's next step would wait for.
    other.send("hold-case");
    ASSERT_EQ(other.receive(), "holding");
    bool waited = false, heldLines = false;
    s->database()->setWaitStep([&] {
        if (!waited) {
            heldLines = table(data::master2())->holdsAny();
            other.send("release");
        }
        waited = true;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the lock never came");
        std::this_thread::yield();
    });
    master2().go(coded);
    ASSERT_TRUE(run([](Receipt& r) { return clickReference(r, 9, Decimal("100.00")); }).done());
    EXPECT_TRUE(waited);
    EXPECT_FALSE(heldLines);
    other.send("end");
    EXPECT_EQ(other.wait(), 0);

    EXPECT_EQ(lines(), (QStringList{"1:กระดาษ@1", "2:ค่าขนส่ง@2", "3:จากเครื่องที่สอง@3", "4:จากเครื่องที่สอง@4"}));
    EXPECT_EQ(lineNumber(coded, "ktsum"), Decimal(200));
    EXPECT_EQ(lineNumber(uncoded, "ktsum7"), Decimal("53.50"));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(4));
    EXPECT_EQ(storedNumber(1, "ktotal7sum"), Decimal("267.50")); // 214.00 + 53.50
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());
}

} // namespace
} // namespace mrv::test
