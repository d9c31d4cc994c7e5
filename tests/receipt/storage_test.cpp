// Inserting and deleting lines in storage order with free rows of any case, the counters and totals
// they keep, the issue quantities of the close, and the guard against another machine's change.
#include "receipt/storage.h"

#include "cases/casewriter.h"
#include "core/chkbi.h"
#include "db/cursor.h"

#include "receiptfixture.h"

namespace mrv::test {
namespace {

using namespace receipt;

NewLine numbered(const char* text, const char* code = "1000010000001") {
    NewLine l;
    l.codeown = QString::fromLatin1(code);
    l.raykan = QString::fromUtf8(text);
    l.unit = Decimal(1);
    l.nameunit = QStringLiteral("รีม");
    return l;
}
NewLine explanation() {
    NewLine l;
    l.raykan = QStringLiteral("ส่วนลด");
    l.numbered = false;
    return l;
}

class StorageTest : public ReceiptTest {
protected:
    Result insert(const NewLine& l) {
        Receipt r = receipt();
        Result res = insertline(r, l);
        s->dta(cases::slot::kFingerprint) = r.fingerprint;
        return res;
    }
    Result remove(qint64 recno) {
        master2().go(recno);
        Receipt r = receipt();
        Result res = deleteline(r);
        s->dta(cases::slot::kFingerprint) = r.fingerprint;
        return res;
    }
    // The fingerprint the editor keeps is the stored one: its own writes never count as a change.
    void expectOwnFingerprint() {
        EXPECT_EQ(s->dta.text(cases::slot::kFingerprint), cases::storedFingerprint(master1()));
        EXPECT_FALSE(ChkBi());
    }
};

TEST_F(StorageTest, TheFirstLineOfTheYearIsAppendedAndCountedWithItsTotals) {
    openCase();
    ASSERT_TRUE(insert(numbered("กระดาษ")).done());
    EXPECT_EQ(lines(), QStringList{"1:กระดาษ@1"});
    EXPECT_EQ(storedNumber(1, "order"), Decimal(1));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(1));
    EXPECT_EQ(lineField(1, "unit"), db::Value(Decimal(1)));
    EXPECT_EQ(lineField(1, "del"), db::Value(QStringLiteral(" ")));
    EXPECT_EQ(master2().recno(), 1);
    expectOwnFingerprint();
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());
}

TEST_F(StorageTest, AFreeRowBeforeTheCaseMovesEveryLineOneRowEarlierInTheirOrder) {
    openCase();
    const qint64 free = freeRow();             // freed by another case, before all of ours
    line(2, 1, QStringLiteral("ของอีกใบเสร็จ")); // 2
    line(1, 1, QStringLiteral("หนึ่ง"), "1000010000001",
         {{QStringLiteral("unit"), Decimal(2)},
          {QStringLiteral("tsum"), Decimal("40")},
          {QStringLiteral("unitout"), Decimal(9)}});                                    // 3
    line(1, 0, QStringLiteral("คำอธิบาย"));                                              // 4
    line(1, 2, QStringLiteral("สอง"), "", {{QStringLiteral("tsum"), Decimal("2.50")}}); // 5
    setCounters(2, 3);
    reopen();
    ASSERT_TRUE(insert(numbered("สาม")).done());

    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "0:คำอธิบาย@3", "2:สอง@4", "3:สาม@5"}));
    EXPECT_EQ(lines(2), QStringList{"1:ของอีกใบเสร็จ@2"});
    EXPECT_EQ(free, 1);
    // The content moved with the line; the issue quantity stays with the row.
    EXPECT_EQ(lineField(1, "tsum"), db::Value(Decimal("40")));
    EXPECT_EQ(lineField(1, "unit"), db::Value(Decimal(2)));
    EXPECT_EQ(lineField(1, "unitout"), db::Value(Decimal(0)));
    EXPECT_EQ(lineField(3, "unitout"), db::Value(Decimal(9)));
    EXPECT_EQ(lineField(5, "tsum"), db::Value(Decimal(0)));
    EXPECT_EQ(storedNumber(1, "order"), Decimal(3));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(4));
    // sumall over the lines: 42.50 with 7 % on top.
    EXPECT_EQ(storedNumber(1, "total"), Decimal("42.50"));
    EXPECT_EQ(storedNumber(1, "totalvat"), Decimal("2.98")); // 2.975
    EXPECT_EQ(master2().recno(), 5);
    expectOwnFingerprint();
}

TEST_F(StorageTest, AFreedRowBetweenTheCasesLinesMovesOnlyTheLinesAfterIt) {
    openCase();
    line(1, 1, QStringLiteral("หนึ่ง"));
    line(1, 2, QStringLiteral("สอง"));
    line(1, 3, QStringLiteral("สาม"));
    setCounters(3, 3);
    reopen();
    ASSERT_TRUE(remove(2).done());
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สาม@3"}));
    EXPECT_EQ(master2().recno(), 3); // the line that took the freed line's place
    ASSERT_TRUE(insert(explanation()).done());
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สาม@2", "0:ส่วนลด@3"}));
    EXPECT_EQ(storedNumber(1, "order"), Decimal(2));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(3));
    ASSERT_TRUE(insert(numbered("สี่")).done());
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สาม@2", "0:ส่วนลด@3", "3:สี่@4"}));
    EXPECT_EQ(table(data::master2())->reccount(), 4);
}

TEST_F(StorageTest, DeletingRenumbersTheNumberedLinesAndFreesTheRow) {
    openCase();
    line(1, 1, QStringLiteral("หนึ่ง"), "1000010000001", {{QStringLiteral("tsum"), Decimal("10")}});
    const qint64 two = line(1, 2, QStringLiteral("สอง"), "1000010000001",
                            {{QStringLiteral("tsum"), Decimal("20")},
                             {QStringLiteral("unitout"), Decimal(4)},
                             {QStringLiteral("y_sub"), QStringLiteral(" 5")}});
    const qint64 note = line(1, 0, QStringLiteral("คำอธิบาย"));
    line(1, 3, QStringLiteral("สาม"), "", {{QStringLiteral("tsum"), Decimal("30")}});
    setCounters(3, 4);
    reopen();

    ASSERT_TRUE(remove(two).done());
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "0:คำอธิบาย@3", "2:สาม@4"}));
    EXPECT_EQ(storedNumber(1, "order"), Decimal(2));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(3));
    EXPECT_EQ(storedNumber(1, "total"), Decimal("40"));
    EXPECT_TRUE(table(data::master2())->isDeleted(two));
    EXPECT_EQ(lineField(two, "del"), db::Value(QStringLiteral("*")));
    EXPECT_EQ(lineField(two, "idno"), db::Value(Decimal(0)));
    EXPECT_EQ(lineField(two, "tsum"), db::Value(Decimal(0)));
    EXPECT_EQ(lineField(two, "y_sub"), db::Value(QStringLiteral("  ")));
    EXPECT_EQ(lineField(two, "unitout"), db::Value(Decimal(4)));
    expectOwnFingerprint();

    // The only explanation line: nothing renumbered, the line count alone goes down.
    ASSERT_TRUE(remove(note).done());
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สาม@4"}));
    EXPECT_EQ(storedNumber(1, "order"), Decimal(2));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(2));

    // The pointer past the last line frees nothing and leaves the counters.
    master2().bottom();
    master2().next();
    ASSERT_TRUE(master2().eof());
    Receipt r = receipt();
    EXPECT_EQ(deleteline(r).outcome, Outcome::NoLine);
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สาม@4"}));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(2));
    EXPECT_EQ(r.fingerprint, s->dta.text(cases::slot::kFingerprint));
}

TEST_F(StorageTest, TheCloseIssuesTheWholeQuantityOfCodedNumberedLinesOnly) {
    openCase();
    const qint64 coded =
        line(1, 1, QStringLiteral("กระดาษ"), "1000010000001", {{QStringLiteral("unit"), Decimal(5)}});
    const qint64 uncoded =
        line(1, 2, QStringLiteral("ค่าแรง"), "",
             {{QStringLiteral("unit"), Decimal(5)}, {QStringLiteral("unitout"), Decimal(5)}});
    const qint64 note = line(1, 0, QStringLiteral("หมายเหตุ"), "", {{QStringLiteral("unitout"), Decimal(3)}});
    setCounters(2, 3);
    reopen();
    master2().bottom();
    Receipt r = receipt();
    ASSERT_TRUE(setunitout(r).done());
    EXPECT_EQ(lineField(coded, "unitout"), db::Value(Decimal(5)));
    EXPECT_EQ(lineField(uncoded, "unitout"), db::Value(Decimal(0)));
    EXPECT_EQ(lineField(note, "unitout"), db::Value(Decimal(0)));
    EXPECT_EQ(master2().recno(), coded); // on the case's first line
}

TEST_F(StorageTest, AnotherMachinesChangeOrPostingStopsEveryWriteOfTheLines) {
    OtherMachine other(in, 2);
    openCase();
    const qint64 coded =
        line(1, 1, QStringLiteral("กระดาษ"), "1000010000001",
             {{QStringLiteral("unit"), Decimal(5)}, {QStringLiteral("unitout"), Decimal(2)}});
    setCounters(1, 1);
    reopen();
    // The other machine posts the case: its issue quantities belong to the posting now.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    const qint64 rows = table(data::master2())->reccount();
    Receipt r = receipt();
    const QString before = r.fingerprint;
    for (const Result& res : {insertline(r, numbered("อีก")), deleteline(r), setunitout(r)}) {
        EXPECT_EQ(res.outcome, Outcome::Changed);
        EXPECT_TRUE(res.closes());
        EXPECT_EQ(*res.notice, notices::kCaseChanged);
    }
    EXPECT_EQ(r.fingerprint, before);
    EXPECT_EQ(table(data::master2())->reccount(), rows);
    EXPECT_EQ(lines(), QStringList{"1:กระดาษ@1"});
    EXPECT_EQ(lineField(coded, "unitout"), db::Value(Decimal(2)));
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());
    EXPECT_TRUE(other.lock(QStringLiteral("master2"), kYear, coded));
    other.unlock(QStringLiteral("master2"), kYear, coded);
}

// Another machine deletes a line of no amount and adds one: the counters and totals, and so the
// fingerprint, come back as they were, while the line after the deleted one has moved into the row
// this machine points at. Deleting or recoding the pointed line then hit that moved line; the row
// check under the locks stops them and shows the line as it is stored.
TEST_F(StorageTest, ALineAnotherMachineMovedUnderThePointerIsNeitherDeletedNorRecoded) {
    using Write = std::function<Result(Receipt&)>;
    const std::pair<const char*, Write> writes[] = {
        {"delete", [](Receipt& r) { return deleteline(r); }},
        {"code by barcode",
         [](Receipt& r) {
             return changeCode(r, {QStringLiteral("2000020000002"), QStringLiteral("ปากกา"), {}, {}}, false);
         }},
        {"code from the catalogue",
         [](Receipt& r) {
             return changeCode(r, {QStringLiteral("2000020000002"), QStringLiteral("ปากกา"), {}, {}}, true);
         }},
    };
    OtherMachine other(in, 2);
    openCase();
    line(1, 1, QStringLiteral("หนึ่ง"), "1000010000001");
    const qint64 pointed = line(1, 2, QStringLiteral("สอง"), "1000010000001");
    const qint64 last = line(1, 3, QStringLiteral("สาม"), "1000010000001");
    setCounters(3, 3);
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        reopen();
        master2().go(pointed);
        ASSERT_EQ(master2().text(QStringLiteral("raykan")).trimmed(), QStringLiteral("สอง"));
        // The other machine's delete of "สอง" and its new line, as its insert leaves the rows.
        other.write(QStringLiteral("master2"), kYear, pointed,
                    {{QStringLiteral("raykan"), QStringLiteral("สาม")}});
        other.write(QStringLiteral("master2"), kYear, last,
                    {{QStringLiteral("raykan"), QStringLiteral("ใหม่")}});
        Receipt r = receipt();
        ASSERT_EQ(r.fingerprint, cases::storedFingerprint(master1()));
        const Result res = write(r);
        EXPECT_EQ(res.outcome, Outcome::LineChanged);
        EXPECT_EQ(*res.notice, notices::kLineChanged);
        EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สาม@2", "3:ใหม่@3"}));
        EXPECT_EQ(lineField(pointed, "codeown"), db::Value(QStringLiteral("1000010000001")));
        EXPECT_EQ(master2().text(QStringLiteral("raykan")).trimmed(),
                  QStringLiteral("สาม")); // shown as stored
        EXPECT_FALSE(table(data::master2())->holdsAny());
        // The next round starts from the three lines again.
        other.write(QStringLiteral("master2"), kYear, pointed,
                    {{QStringLiteral("raykan"), QStringLiteral("สอง")}});
        other.write(QStringLiteral("master2"), kYear, last,
                    {{QStringLiteral("raykan"), QStringLiteral("สาม")}});
    }
}

TEST_F(StorageTest, TheAdministratorsEditLockRefusesTheLines) {
    openCase();
    table(data::master1())->write(1, {{QStringLiteral("edit_log"), false}});
    Receipt r = receipt();
    const Result res = insertline(r, numbered("กระดาษ"));
    EXPECT_EQ(res.outcome, Outcome::Refused);
    EXPECT_EQ(*res.notice, cases::notices::kEditLocked);
    EXPECT_EQ(table(data::master2())->reccount(), 0);
}

// A second machine in a child process that, once told, inserts a line into case 1 and stops inside
// the transaction, after every write and before the commit, until it is killed.
int insertAndStop(const Installation& in, Peer::Channel& ch) {
    if (ch.receive(600000) != "go") return 1;
    db::Database d(in.machine(2));
    d.attach(db::Folder::Data, in.data, db::Use::Shared);
    d.attach(db::Folder::Year, in.year(67), db::Use::Shared, 67);
    db::Cursor m1(d.table(data::master1(), 67));
    db::Cursor m2(d.table(data::master2(), 67));
    m1.go(1);
    m2.setFilter(caseFilter(1));
    m2.top();
    Receipt r{m1, m2, cases::storedFingerprint(m1), [&] {
                  ch.send("midway");
                  ch.receive(600000);
              }};
    insertline(r, numbered("ไม่ถึงปลายทาง"));
    return 0;
}

TEST_F(StorageTest, AMachineKilledInTheMiddleOfAnInsertLeavesTheReceiptAsItWas) {
    // The other machine starts before this one opens its engine, so it inherits no connection.
    Peer peer([this](Peer::Channel& ch) { return insertAndStop(in, ch); });
    openCase();
    const qint64 free = freeRow();
    line(1, 1, QStringLiteral("หนึ่ง"), "1000010000001", {{QStringLiteral("tsum"), Decimal("10")}});
    line(1, 2, QStringLiteral("สอง"), "1000010000001", {{QStringLiteral("tsum"), Decimal("20")}});
    setCounters(2, 2);
    ASSERT_TRUE(cases::storeTotals(master1(), table(data::master2())).saved());
    reopen();
    const QStringList before = lines();
    const QString fingerprint = cases::storedFingerprint(master1());
    const qint64 rows = table(data::master2())->reccount();

    peer.send("go");
    ASSERT_EQ(peer.receive(), "midway");
    peer.kill();
    EXPECT_EQ(peer.wait(), -1);

    EXPECT_EQ(lines(), before);
    EXPECT_EQ(cases::storedFingerprint(master1()), fingerprint);
    EXPECT_EQ(table(data::master2())->reccount(), rows);
    EXPECT_TRUE(table(data::master2())->isDeleted(free));
    // Its locks went with it: this machine inserts the line itself.
    ASSERT_TRUE(insert(numbered("สาม")).done());
    EXPECT_EQ(lines(), (QStringList{"1:หนึ่ง@1", "2:สอง@2", "3:สาม@3"}));
    EXPECT_EQ(storedNumber(1, "total"), Decimal("30"));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(3));
}

} // namespace
} // namespace mrv::test
