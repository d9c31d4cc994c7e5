// The copy of a receipt: the new case at the end of the year with every field and line of the
// source but its id, barcode and the posting and project fields; free rows not reused; the source
// unchanged; the counter out of step; a refused lock; the source chooser.
#include "cases/casecopy.h"

#include "data/address.h"

#include "toolsfixture.h"

namespace mrv::test {
namespace {

using namespace cases;

class CaseCopyTest : public CaseToolsTest {
protected:
    // Case 1: a posted purchase charged to a project, its lines around a freed row of master2;
    // case 2 a requisition, case 3 a hire.
    void year() {
        start();
        catalogue();
        newCase({Kind::Purchase, Character::New, Method::Specific, {}, {}});
        fullLine(1, 1, kPaperCode, "100.00", "107.00");
        addLine(2, 1, kPaperCode, "5.00", "5.35"); // a line of case 2, freed below
        explanationLine(1);
        fullLine(1, 2, kPrinterCode, "5000.00", "5350.00");
        storeCounts(2, 3);
        ASSERT_TRUE(writeCase(master1(), {{{QStringLiteral("trantabian"), true},
                                           {QStringLiteral("code"), QStringLiteral("2")},
                                           {QStringLiteral("idcode"), 1},
                                           {QStringLiteral("orderberg"), 3},
                                           {QStringLiteral("chayngob"), kChargesProject},
                                           {QStringLiteral("nongob"), 5},
                                           {QStringLiteral("orderngob"), 2},
                                           {QStringLiteral("usengob"), QStringLiteral("      10914.00")},
                                           {QStringLiteral("story"), QStringLiteral("ขอซื้อวัสดุสำนักงาน")},
                                           {QStringLiteral("kidpasee"), kVatInside},
                                           {QStringLiteral("cr30"), QStringLiteral("เอกสารของใบเสร็จ")}},
                                          {},
                                          {},
                                          {}})
                        .saved());
        newCase({Kind::Requisition, {}, {}, {}, {}});
        auto lines = table(data::master2());
        lines->write(2, {{QStringLiteral("del"), QStringLiteral("*")}, {QStringLiteral("idno"), 0}});
        lines->setDeleted(2, true);
        newCase({Kind::Hire, Character::New, Method::Selection, {}, {}});
        master1().go(1);
    }
    std::vector<db::Value> row(const db::TableDef& def, qint64 recno) { return table(def)->readRow(recno); }
    db::Value nomaster() { return field(*table(data::address()), 1, QStringLiteral("nomaster")); }
};

TEST_F(CaseCopyTest, ANewCaseAtTheEndWithTheSourcesFieldsAndLines) {
    year();
    const std::vector<db::Value> source = row(data::master1(), 1);
    std::vector<std::vector<db::Value>> sourceLines;
    for (qint64 r = 1; r <= 4; ++r)
        sourceLines.push_back(row(data::master2(), r));

    CaseCopy copy = CaseCopy::open();
    ASSERT_TRUE(copy.hasSource());
    const CopySource& shown = copy.source();
    EXPECT_EQ(shown.sourceId, 1);
    EXPECT_EQ(shown.expectedId, 4);
    EXPECT_EQ(shown.view.kindLine, QStringLiteral("1. จัดซื้อ (ซื้อของใหม่) วิธีเฉพาะเจาะจง"));
    EXPECT_EQ(shown.view.posting.text, QStringLiteral("2. โอนลงทะเบียนแล้ว"));
    EXPECT_EQ(shown.view.vatMode, kVatInside);
    EXPECT_EQ(shown.headers.mid(5, 4), QStringList(4, QStringLiteral("รวมภาษี")));
    EXPECT_EQ(shown.headers.back(), QStringLiteral("อายุ "));
    EXPECT_EQ(shown.view.pointed.kindName, kPaper);
    EXPECT_EQ(s->dta(51), db::Value(1));
    EXPECT_EQ(s->dta(58), db::Value(kVatInside));
    EXPECT_EQ(s->dta(57), db::Value(Decimal(7)));
    EXPECT_EQ(s->dta(59), db::Value(3));
    EXPECT_EQ(copyQuestion().defaultButton, 2);

    const CopyResult r = copy.copy();
    ASSERT_EQ(r.outcome, CopyOutcome::Copied);
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(r.notices, std::vector<Notice>{kCopied});
    EXPECT_EQ(nomaster(), db::Value(4));
    EXPECT_EQ(master1().recno(), 4);
    EXPECT_TRUE(master1().filter().isEmpty());
    EXPECT_TRUE(master2().filter().isEmpty());
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());
    EXPECT_FALSE(table(data::address())->holdsAny());

    // The new row: the source's values but for the id, the barcode and the posting and project fields.
    const std::vector<db::Value> copied = row(data::master1(), 4);
    const db::TableDef& def = data::master1();
    const QHash<QString, db::Value> changed = {
        {"idno", 4},     {"bar1", "000004"}, {"edit_log", true}, {"trantabian", false},
        {"chayngob", 2}, {"nongob", 0},      {"orderngob", 0},   {"usengob", QString(140, u' ')},
    };
    for (int i = 0; i < def.fieldCount(); ++i) {
        const QString f = def.field(i).name;
        SCOPED_TRACE(f.toStdString());
        if (changed.contains(f)) {
            const db::Value want = changed.value(f);
            EXPECT_EQ(copied[size_t(i)],
                      want.isText() ? db::Value(db::padToChars(want.toText(), def.field(i).width)) : want);
        } else {
            EXPECT_EQ(copied[size_t(i)], source[size_t(i)]);
        }
    }
    // The posted source's posting key stays with the copy, as the documents read it.
    EXPECT_EQ(stored(4, "code").toText(), QStringLiteral("2"));
    EXPECT_EQ(stored(4, "orderberg"), db::Value(3));

    // The lines at the end in their order, the freed row left free, the source's lines as they were.
    auto lines = table(data::master2());
    ASSERT_EQ(lines->reccount(), 7);
    EXPECT_TRUE(lines->isDeleted(2));
    const qint64 sourceRows[] = {1, 3, 4};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<db::Value> from = sourceLines[size_t(sourceRows[k] - 1)];
        const std::vector<db::Value> to = row(data::master2(), 5 + k);
        for (int i = 0; i < data::master2().fieldCount(); ++i) {
            const QString f = data::master2().field(i).name;
            if (f == QLatin1String("idno")) {
                EXPECT_EQ(to[size_t(i)], db::Value(4));
            } else if (f == QLatin1String("del")) {
                EXPECT_EQ(to[size_t(i)], db::Value(QStringLiteral(" ")));
            } else {
                EXPECT_EQ(to[size_t(i)], from[size_t(i)]) << f.toStdString();
            }
        }
        EXPECT_FALSE(lines->isDeleted(5 + k));
    }
    EXPECT_EQ(row(data::master1(), 1), source);
    for (qint64 r = 1; r <= 4; ++r)
        EXPECT_EQ(row(data::master2(), r), sourceLines[size_t(r - 1)]);
    // The copy's totals are the source's: its lines add up to them.
    EXPECT_EQ(computeTotals(caseLines(lines, 4), Decimal(7)),
              CaseRow::stored(*table(data::master1()), 4)->totals());
}

TEST_F(CaseCopyTest, TheIdIsTheRecordNumberWhenTheCounterIsOutOfStep) {
    year();
    // Older data: the counter left at 1 with three cases stored.
    table(data::address())->write(1, {{QStringLiteral("nomaster"), 1}});
    CaseCopy copy = CaseCopy::open();
    EXPECT_EQ(copy.source().expectedId, 2);
    const CopyResult r = copy.copy();
    ASSERT_EQ(r.outcome, CopyOutcome::Copied);
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(stored(4, "idno"), db::Value(4));
    EXPECT_EQ(stored(4, "bar1").toText(), QStringLiteral("000004"));
    EXPECT_EQ(nomaster(), db::Value(4));
    ASSERT_EQ(r.notices.size(), 2u);
    EXPECT_TRUE(r.notices[0].text.contains(QStringLiteral("000004")));
    EXPECT_TRUE(r.notices[0].text.contains(QStringLiteral("000002")));
    EXPECT_EQ(r.notices[1], kCopied);
    for (qint64 id = 1; id <= 3; ++id)
        EXPECT_EQ(stored(id, "idno"), db::Value(id));

    // Another case made after the form showed its id: the copy takes the next free one, in step.
    master1().go(3);
    CaseCopy again = CaseCopy::open();
    master1().go(3);
    again.refresh();
    EXPECT_EQ(again.source().expectedId, 5);
    newCase({Kind::Requisition, {}, {}, {}, {}});
    master1().go(3);
    const CopyResult next = again.copy();
    EXPECT_EQ(next.id, 6);
    EXPECT_EQ(next.notices, std::vector<Notice>{kCopied});
    EXPECT_EQ(stored(6, "typebj").toText(), kindText(Kind::Hire));
}

TEST_F(CaseCopyTest, ARefusedLockWritesNothingAndKeepsTheForm) {
    OtherMachine other(in, 2);
    year();
    CaseCopy copy = CaseCopy::open();
    // The other machine holds a case: the whole table cannot be locked.
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 3));
    s->database()->setWaitForLocks(false);
    const CopyResult r = copy.copy();
    EXPECT_EQ(r.outcome, CopyOutcome::LockRefused);
    EXPECT_EQ(r.notices, std::vector<Notice>{notices::kLockRefused});
    EXPECT_EQ(table(data::master1())->reccount(), 3);
    EXPECT_EQ(table(data::master2())->reccount(), 4);
    EXPECT_EQ(nomaster(), db::Value(3));
    EXPECT_FALSE(table(data::address())->holdsAny());
    EXPECT_EQ(master1().recno(), 1); // still on the source
    other.unlock(QStringLiteral("master1"), kYear, 3);
    EXPECT_EQ(copy.copy().id, 4);
}

TEST_F(CaseCopyTest, AYearWithoutReceiptsHasNoSource) {
    start();
    newCase({Kind::Requisition, {}, {}, {}, {}});
    CaseCopy copy = CaseCopy::open();
    EXPECT_FALSE(copy.hasSource());
    EXPECT_EQ(kNoSource.title, QStringLiteral("ทำงานไม่ได้"));
    copy.cancel();
    EXPECT_TRUE(master1().filter().isEmpty());
    EXPECT_EQ(table(data::master1())->reccount(), 1);
}

TEST_F(CaseCopyTest, TheChooserFiltersByKindAndEscKeepsTheSourceShown) {
    year();
    newCase({Kind::Donation, {}, {}, {}, {}});
    newCase({Kind::Hire, Character::Repair, Method::General, {}, {}});
    CaseCopy copy = CaseCopy::open();
    master1().go(1);
    copy.refresh();

    CopyChooser chooser = CopyChooser::open();
    std::vector<qint64> listed;
    for (bool ok = master1().top(); ok; ok = master1().next())
        listed.push_back(master1().recno());
    EXPECT_EQ(listed, (std::vector<qint64>{1, 3, 4, 5})); // the requisition is not a source
    chooser.show(CopyChooser::Show::Hire);
    EXPECT_EQ(master1().recno(), 3);
    chooser.last();
    EXPECT_EQ(master1().recno(), 5);
    chooser.cancel();
    EXPECT_EQ(master1().recno(), 1);
    EXPECT_EQ(copy.refresh().sourceId, 1);

    chooser = CopyChooser::open();
    chooser.show(CopyChooser::Show::Donation);
    EXPECT_EQ(CopyChooser::cells(master1()), (QStringList{"4", "บริจาค", "", "", "0", "F", ""}));
    chooser.choose(master1().recno());
    EXPECT_EQ(master1().recno(), 4);
    listed.clear();
    const qint64 chosen = master1().recno();
    for (bool ok = master1().top(); ok; ok = master1().next())
        listed.push_back(master1().recno());
    EXPECT_EQ(listed.size(), 4u); // the four kinds again
    master1().go(chosen);
    EXPECT_EQ(copy.refresh().sourceId, 4);
    EXPECT_EQ(copy.source().view.kindLine, QStringLiteral("1. สิ่งของบริจาค "));
    EXPECT_TRUE(master2().eof()); // a donation without lines
}

} // namespace
} // namespace mrv::test
