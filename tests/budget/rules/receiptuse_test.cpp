// A receipt's allocation use: the choice at opening (nothing written, also for a project that is
// gone), the document line, the project's figures with this receipt, and what the print hands to
// rejad102 and rejad103.
#include "budget/receiptuse.h"

#include "core/numtext.h"
#include "settings/allocation.h"

#include "budget_fixture.h"

namespace mrv::test {
namespace {

using namespace budget;

// Each test seeds a small project table, then calls the receipt-use functions directly and
// compares what they return, or what they leave in the session's parameter block, with values
// worked out here. Receipts are added per test and reached by id through row(), projects by record
// number through bokoAt(). The figures from useFigures() go into a UsePrint, and fillUsePrint()
// turns that into numbered text slots and the name of the report to run.
class ReceiptUse : public BudgetTest {
protected:
    void SetUp() override {
        BudgetTest::SetUp();
        // Record numbers follow the order of this list, and the tests rely on it: record 2 is
        // project 2/1 with 500.00 allocated and 200.00 used, record 3 is project 2/2, deleted by
        // the trailing true.
        seed({{1, 1, QStringLiteral("งบกลาง"), QStringLiteral("งบกลาง"), {{1, "1000.00"}}, {}},
              {2,
               1,
               QStringLiteral("กลุ่มบริหารวิชาการ"),
               QStringLiteral("ห้องสมุด"),
               {{1, "500.00"}},
               {{1, "200.00"}}},
              {2, 2, QStringLiteral("กลุ่มบริหารวิชาการ"), QStringLiteral("ดนตรี"), {{1, "700.00"}}, {}, true}});
        start();
    }
    // The lookup result is dereferenced directly, so the id must belong to a receipt the test has
    // added. Call it after any write the test depends on.
    cases::CaseRow row(qint64 id) { return *cases::CaseRow::stored(table(data::master1()), id); }
    db::Cursor bokoAt(qint64 recno) {
        db::Cursor c(s->database()->table(data::boko(), kBudgetYear));
        c.go(recno);
        return c;
    }
    // One amount column of the print: 14 characters with 2 decimals, so five totals in a row take
    // 70.
    static QString a14(const char* d) { return str(Decimal(d), 14, 2); }
};

TEST_F(ReceiptUse, OpeningFindsTheChargedProjectAndWritesNothingWhenItIsGone) {
    ReceiptDef live;
    live.posted = false;
    ReceiptDef gone = live;
    gone.project = 2; // deleted
    ReceiptDef other = live;
    other.chayngob = 2;
    addReceipts({live, gone, other});
    auto& m1 = table(data::master1());
    // Receipt 2 is the one whose project is deleted, so its row is where an attempt to clear the
    // lost charge would show.
    const std::vector<db::Value> before = m1.readRow(2);

    // A found project comes back as its record number, hence 2 for project 2/1. Receipt 3 differs
    // from receipt 1 only in chayngob, and that alone makes it neither charged nor missing.
    const struct {
        qint64 id;
        bool charged, missing;
        std::optional<qint64> project;
    } cases[] = {{1, true, false, 2}, {2, false, true, std::nullopt}, {3, false, false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const UseOpening o = useOpening(row(c.id), table(data::boko()));
        EXPECT_EQ(o.charged, c.charged);
        EXPECT_EQ(o.rememberedMissing, c.missing);
        EXPECT_EQ(o.project, c.project);
    }
    // The view never writes: the case keeps its charge for the posting or withdrawal to settle.
    EXPECT_EQ(m1.readRow(2), before);
}

TEST_F(ReceiptUse, DocumentLineByPostingStateAndKind) {
    ReceiptDef posted;
    ReceiptDef purchase = posted;
    purchase.posted = false;
    ReceiptDef hire = purchase;
    hire.typebj = QStringLiteral("จัดจ้าง");
    addReceipts({posted, purchase, hire});
    auto& m1 = table(data::master1());
    QString cr19(254, u' ');
    // The number sits in 25 characters from offset 125 of the 254-character field. Padding it to
    // exactly 25 keeps the field's length and what follows in place.
    cr19.replace(125, 25, QStringLiteral(" 12/2565").leftJustified(25));
    m1.write(1, {{QStringLiteral("cr19"), cr19}, {QStringLiteral("dayrub1"), QDate(2022, 1, 15)}});
    for (qint64 id : {2, 3})
        m1.write(id, {{QStringLiteral("nonote"), QStringLiteral(" 4/2565 ")},
                      {QStringLiteral("d_note"), QDate(2021, 12, 3)}});
    // Years print in the Buddhist era, 543 ahead: 2022 gives 2565. The posted receipt takes its
    // number from cr19 and its date from dayrub1, the other two from nonote and d_note, with
    // typebj choosing between the purchase and hire wording.
    EXPECT_EQ(documentLine(row(1)), QStringLiteral("เลขที่ใบตรวจรับพัสดุ ร. 12/2565 ลงวันที่ 15 มกราคม 2565"));
    EXPECT_EQ(documentLine(row(2)), QStringLiteral("เลขที่รายงานขอซื้อ 4/2565 ลงวันที่ 3 ธันวาคม 2564"));
    EXPECT_EQ(documentLine(row(3)), QStringLiteral("เลขที่รายงานจ้าง 4/2565 ลงวันที่ 3 ธันวาคม 2564"));
}

TEST_F(ReceiptUse, ANotPostedReceiptAboveWhatRemainsPrintsItsFiveTotals) {
    // 450.00 against a project with 500.00 allocated and 200.00 used, all from source 1.
    const posting::ChargeTable t = useFigures(bokoAt(2), Decimal("450.00"));
    // 500.00 - 200.00 leaves 300.00, and 300.00 - 450.00 gives -150.00: an overdrawn project keeps
    // its negative figure instead of stopping at zero.
    EXPECT_EQ(t.total.remaining, Decimal("300.00"));
    EXPECT_EQ(t.total.willRemain, Decimal("-150.00"));
    EXPECT_EQ(t.sources[0].now, Decimal(0)); // the receipt is not split over the sources here

    UsePrint p;
    p.names = settings::alloc::sourceNames();
    p.figures = t;
    p.department = QStringLiteral("กลุ่มบริหารวิชาการ   ");
    p.project = QStringLiteral("ห้องสมุด");
    p.document = QStringLiteral("  เลขที่รายงานขอซื้อ 4/2565 ");
    // The four signers start from the defaults and only the first three are changed, so the fourth
    // prints with its default rank, name and position.
    p.signers = settings::defaultSummarySigners();
    p.signers[0] = {false, QStringLiteral("นาย"), QStringLiteral("ไม่พิมพ์"), QStringLiteral("ครู")};
    p.signers[1] = {true, QString(), QStringLiteral("สมศรี รักเรียน"), QStringLiteral("ครู")};
    p.signers[2].ticked = false;
    p.date = QDate(2022, 5, 1);
    EXPECT_EQ(fillUsePrint(p), QStringLiteral("rejad102"));

    ParameterBlock& dta = s->dta;
    EXPECT_EQ(dta.text(18), a14("500.00") + a14("200.00") + a14("300.00") + a14("450.00") + a14("-150.00"));
    EXPECT_EQ(dta.text(18).size(), 70);
    // Source n prints in slot n + 7. A named source is a "1", the name in 25 characters and three
    // amounts of 14, 68 in all; an unnamed one is a "2" and 67 blanks, so both kinds have the same
    // length.
    EXPECT_EQ(dta.text(8), QStringLiteral("1") + QStringLiteral("เงินงบประมาณ").leftJustified(25) +
                               a14("500.00") + a14("200.00") + a14("300.00"));
    EXPECT_EQ(dta.text(10).left(26),
              QStringLiteral("1") + QStringLiteral("เงินรายได้สถานศึกษา").leftJustified(25));
    for (int slot = 11; slot <= 17; ++slot) // sources 4-10 have no name
        EXPECT_EQ(dta.text(slot), QStringLiteral("2") + QString(67, u' ')) << slot;
    EXPECT_EQ(dta.text(19), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(dta.text(21), QStringLiteral("เลขที่รายงานขอซื้อ 4/2565"));
    // Slots 2 and 4 ticked: their lines first, the rest blank.
    EXPECT_EQ(dta.text(22), QStringLiteral("ลงชื่อ") + QString(49, u'.') +
                                QStringLiteral("ครู").leftJustified(60) + QStringLiteral("( สมศรี รักเรียน )"));
    // The dots give way to the rank: 49 without one, 45 after " นาง", so the position starts at
    // character 55 either way.
    EXPECT_EQ(dta.text(23), QStringLiteral("ลงชื่อ นาง") + QString(45, u'.') +
                                QStringLiteral("เจ้าหน้าที่การเงิน").leftJustified(60) +
                                QStringLiteral("( วันดี ประหยัด )"));
    EXPECT_EQ(dta.text(24), QString(175, u' '));
    EXPECT_EQ(dta.text(25), QString(175, u' '));
    EXPECT_EQ(dta.text(26), QStringLiteral("1 พฤษภาคม 2565"));
}

TEST_F(ReceiptUse, APostedReceiptPrintsThreeTotalsWithRejad103) {
    UsePrint p;
    p.posted = true;
    p.names = settings::alloc::sourceNames();
    p.figures = useFigures(bokoAt(2), Decimal("450.00"));
    EXPECT_EQ(fillUsePrint(p), QStringLiteral("rejad103"));
    // Once posted, the receipt's own amount and what would remain are left out of the totals,
    // although the figures passed in still hold them.
    EXPECT_EQ(s->dta.text(18), a14("500.00") + a14("200.00") + a14("300.00"));
    for (int slot = 22; slot <= 25; ++slot) // no signer ticked
        EXPECT_EQ(s->dta.text(slot), QString(175, u' ')) << slot;
}

TEST_F(ReceiptUse, ExplanationFollowsTheState) {
    EXPECT_TRUE(explanation({false, true})[0].contains(QStringLiteral("ยังไม่ได้โอนลงทะเบียน")));
    // While the first flag is false the second makes no difference to the text; it matters only
    // once the first is true.
    EXPECT_EQ(explanation({false, true}), explanation({false, false}));
    EXPECT_TRUE(explanation({true, true})[1].contains(QStringLiteral("ใช้เงินจัดสรรตามที่แสดง")));
    EXPECT_EQ(explanation({true, false})[2], QStringLiteral("  ไม่สามารถพิมพ์สรุปการใช้เงินจัดสรรได้"));
    EXPECT_FALSE(UseState({true, false}).printable());
    EXPECT_TRUE(UseState({true, true}).printable());
}

} // namespace
} // namespace mrv::test
