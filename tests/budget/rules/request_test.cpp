// The memo asking leave to carry out a project: its amount rules worked by hand, the defaults from
// the year's settings, and the print buffer it fills for reanuyad.
#include "budget/request.h"

#include "core/sharedrows.h"
#include "core/thaitext.h"

#include "budget_fixture.h"

namespace mrv::test {
namespace {

using namespace budget;

// The fixture gives the memo tests a started session on the default seeded projects; the amount
// rules run as a plain TEST because they need only a RequestAmounts. Settings reach the memo
// through the shared address and kaddress rows, defaultRequest() gathers them into a Request,
// editAmount() changes its amounts under the rules, and fillRequestPrint() writes the result out
// as numbered lines. A test that writes a settings table must refresh the shared row before it
// reads a default.
class RequestMemo : public BudgetTest {
protected:
    void SetUp() override {
        BudgetTest::SetUp();
        seed();
        start();
    }
};

// The edits build on one another: each works on the amounts left by those before it, so moving or
// removing one changes what the later ones should give.
TEST(RequestAmounts, TheRulesOfEachBoxAsWorkedByHand) {
    RequestAmounts a;
    // Gives an empty text when there is no refusal, so comparing it with a message also fails if
    // the edit was accepted.
    const auto refusal = [](const AmountEdit& e) { return e.refusal ? e.refusal->text : QString(); };
    // Asked before anything else: refused by its own rule.
    EXPECT_EQ(refusal(editAmount(a, AmountBox::Asked, Decimal(100))),
              QStringLiteral("จำนวนเงิน ต้องไม่เกิน เงินจัดสรร และต้องไม่เกิน เงินคงเหลือจากครั้งก่อน"));
    EXPECT_TRUE(editAmount(a, AmountBox::Allocated, Decimal("10000.00")).accepted);
    EXPECT_TRUE(editAmount(a, AmountBox::Left, Decimal("6000.00")).accepted);
    // What remains is the amount left less the amount asked: 6,000.00 - 0 here, then 6,000.00 -
    // 2,500.00 = 3,500.00 once the asked amount is in. The amount to approve follows the asked
    // amount.
    EXPECT_EQ(a.remaining, Decimal("6000.00"));
    EXPECT_EQ(a.approve, Decimal(0)); // the amount left changes only what remains
    EXPECT_TRUE(editAmount(a, AmountBox::Asked, Decimal("2500.00")).accepted);
    EXPECT_EQ(a.remaining, Decimal("3500.00"));
    EXPECT_EQ(a.approve, Decimal("2500.00"));

    // Left 2,000.00 is below what is asked: refused, the amounts as they were.
    const AmountEdit e = editAmount(a, AmountBox::Left, Decimal("2000.00"));
    EXPECT_FALSE(e.accepted);
    ASSERT_TRUE(e.refusal);
    EXPECT_EQ(e.refusal->text, QStringLiteral("จำนวนเงิน ต้องไม่เกิน เงินจัดสรร และต้องมากกว่าหรือเท่ากับเงินที่ขอใช้ครั้งนี้"));
    EXPECT_EQ(e.refusal->title, QStringLiteral("ข้อมูลไม่ถูกต้อง"));
    EXPECT_EQ(e.refusal->icon, Icon::Stop);
    // A refused edit must leave both the box and the figure derived from it untouched.
    EXPECT_EQ(a.left, Decimal("6000.00"));
    EXPECT_EQ(a.remaining, Decimal("3500.00"));

    // The allocated amount may not fall below the amount left, 6,000.00, so one satang less is
    // refused even though it still covers the 2,500.00 asked.
    EXPECT_EQ(refusal(editAmount(a, AmountBox::Allocated, Decimal("5999.99"))),
              QStringLiteral("จำนวนเงิน ต้องไม่น้อยกว่า เงินเหลือจากครั้งก่อน และต้องไม่น้อยกว่าขอใช้ครั้งนี้"));
    EXPECT_TRUE(editAmount(a, AmountBox::Allocated, Decimal("6000.00")).accepted); // equal is enough
    EXPECT_EQ(a.remaining, Decimal("3500.00")); // the allocated amount changes neither
    EXPECT_EQ(a.approve, Decimal("2500.00"));
    // The amount left is bounded on both sides, by the asked amount below and the allocated amount
    // above, and crossing either bound gives the same message.
    EXPECT_EQ(refusal(editAmount(a, AmountBox::Left, Decimal("6000.01"))),
              QStringLiteral("จำนวนเงิน ต้องไม่เกิน เงินจัดสรร และต้องมากกว่าหรือเท่ากับเงินที่ขอใช้ครั้งนี้"));

    // A negative amount goes back without a word.
    const AmountEdit negative = editAmount(a, AmountBox::Asked, Decimal("-1.00"));
    // Both checks are needed: not accepted and no refusal is a third outcome, distinct from a
    // refusal that carries a message.
    EXPECT_FALSE(negative.accepted);
    EXPECT_FALSE(negative.refusal);
    EXPECT_EQ(a.asked, Decimal("2500.00"));

    // Page 2.
    EXPECT_EQ(refusal(editAmount(a, AmountBox::Used2, Decimal(1))),
              QStringLiteral("จำนวนเงิน ต้องน้อยกว่าหรือเท่ากับ ได้รับจัดสรร"));
    // Page 2 keeps its own pair under one rule, used not above allocated: 800.00 - 300.00 =
    // 500.00. Lowering the allocation to 299.99 would break it, so the edit is refused and 500.00
    // stays.
    EXPECT_TRUE(editAmount(a, AmountBox::Allocated2, Decimal("800.00")).accepted);
    EXPECT_TRUE(editAmount(a, AmountBox::Used2, Decimal("300.00")).accepted);
    EXPECT_EQ(a.remaining2, Decimal("500.00"));
    EXPECT_EQ(refusal(editAmount(a, AmountBox::Allocated2, Decimal("299.99"))),
              QStringLiteral("จำนวนเงิน ต้องมากกว่าหรือเท่ากับ ใช้ไปแล้ว"));
    EXPECT_EQ(a.remaining2, Decimal("500.00"));
}

TEST_F(RequestMemo, DefaultsComeFromTheYearsSettings) {
    table(data::address())
        .write(1, {{QStringLiteral("admin2"), QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")},
                   {QStringLiteral("sadmin1"), QStringLiteral("ว่าที่ร้อยตรี")},
                   {QStringLiteral("admin1"), QStringLiteral("สมชาย ใจดี")},
                   {QStringLiteral("admin2_1"), QStringLiteral("รองผู้อำนวยการ")},
                   {QStringLiteral("admin2_2"), QStringLiteral("รักษาการในตำแหน่งผู้อำนวยการ")},
                   {QStringLiteral("sangkad1"), QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน")},
                   {QStringLiteral("sangkad2"), QStringLiteral("สำนักงานเขตพื้นที่การศึกษา")},
                   {QStringLiteral("sangkad3"), QStringLiteral("ขอนแก่น เขต 1")}});
    table(data::kaddress())
        .write(1, {{QStringLiteral("tambol"), QStringLiteral("ตำบลหนองบัว ")},
                   {QStringLiteral("amper"), QStringLiteral("อำเภอเมือง")},
                   {QStringLiteral("jungwat"), QStringLiteral("จังหวัดขอนแก่น")}});
    // The shared rows hold what was last read, so the writes above reach the defaults only after a
    // refresh. The loop refreshes again for the same reason after changing padmin1.
    addressRow().refresh();
    kaddressRow().refresh();
    // padmin1 decides only the position lines: 1 takes admin2 and leaves the second line empty, 2
    // takes admin2_1 and admin2_2. The addressee stays admin2 and the executive's rank sadmin1 in
    // both cases.
    for (int padmin1 : {1, 2}) {
        SCOPED_TRACE(padmin1);
        table(data::address()).write(1, {{QStringLiteral("padmin1"), padmin1}});
        addressRow().refresh();
        const Request r = defaultRequest(QDate(2022, 6, 1));
        // The parts are trimmed before they are joined: the blank after the tambol does not become
        // a double space.
        EXPECT_EQ(r.office, QStringLiteral("โรงเรียนบ้านหนองบัว ตำบลหนองบัว อำเภอเมือง จังหวัดขอนแก่น"));
        EXPECT_EQ(r.addressee, QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"));
        EXPECT_EQ(r.planner.name, QStringLiteral("นายวิชัย มั่นคง"));
        EXPECT_EQ(r.financier.rank, QStringLiteral("นาง"));
        EXPECT_EQ(r.executive.rank, QStringLiteral("ว่าที่ร้อยตรี"));
        EXPECT_EQ(r.position1, padmin1 == 1 ? QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")
                                            : QStringLiteral("รองผู้อำนวยการ"));
        EXPECT_EQ(r.position2, padmin1 == 1 ? QString() : QStringLiteral("รักษาการในตำแหน่งผู้อำนวยการ"));
        EXPECT_EQ(r.purpose, QStringLiteral("จัดซื้อ"));
        EXPECT_EQ(r.date, QDate(2022, 6, 1));
    }
    // The province line joins sangkad2 and sangkad3 with a space; the department line uses
    // sangkad1 alone.
    EXPECT_EQ(officeLine(OfficeLine::Province),
              QStringLiteral("โรงเรียนบ้านหนองบัว สังกัดสำนักงานเขตพื้นที่การศึกษา ขอนแก่น เขต 1"));
    EXPECT_EQ(officeLine(OfficeLine::Department),
              QStringLiteral("โรงเรียนบ้านหนองบัว สังกัดสำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"));
}

TEST_F(RequestMemo, ThePrintBufferHoldsTheMemo) {
    // Both parts are trimmed and the slash appears only when both are there. Without a number the
    // year alone gives nothing.
    EXPECT_EQ(numberLine(QStringLiteral(" 12 "), QStringLiteral(" 2565")), QStringLiteral("12/2565"));
    EXPECT_EQ(numberLine(QStringLiteral("12"), QStringLiteral("  ")), QStringLiteral("12"));
    EXPECT_EQ(numberLine(QStringLiteral(" "), QStringLiteral("2565")), QString());

    Request r = defaultRequest(QDate(2022, 6, 1));
    r.office = QStringLiteral(" โรงเรียนบ้านหนองบัว ");
    r.number = QStringLiteral("12");
    r.numberYear = QStringLiteral("2565");
    // The order matters: the amount left may not exceed the allocated one, nor the asked amount
    // either of them, so starting with the asked amount would have it refused. The results are not
    // checked here; a refusal would show in the printed amounts below.
    editAmount(r.amounts, AmountBox::Allocated, Decimal("10000.00"));
    editAmount(r.amounts, AmountBox::Left, Decimal("6000.00"));
    editAmount(r.amounts, AmountBox::Asked, Decimal("2500.00"));
    r.money = 5;
    r.otherMoney = QStringLiteral(" เงินกองทุน ");
    r.estimateOf = 2;
    r.decision = 2;
    r.reason = QStringLiteral("งบประมาณไม่เพียงพอ");
    r.emblem = 4; // the school's emblem, which the school never set
    r.position2 = QStringLiteral("ไม่พิมพ์");
    fillRequestPrint(r, 3);
    EXPECT_EQ(s->dta.number(5), Decimal(3));
    EXPECT_EQ(s->dta.number(8), Decimal(5)); // no picture: no emblem
    const std::pair<int, QString> expected[] = {
        {1, QStringLiteral("โรงเรียนบ้านหนองบัว")},
        {2, QStringLiteral("12/2565")},
        {3, QStringLiteral("1 มิถุนายน 2565")},
        {7, QStringLiteral("10,000.00")},
        {30, QStringLiteral("หนึ่งหมื่นบาทถ้วน")},
        {9, QStringLiteral("5")},
        {10, QStringLiteral("เงินกองทุน")},
        {12, QStringLiteral("6,000.00")},
        {13, QStringLiteral("2,500.00")},
        {32, QStringLiteral("สองพันห้าร้อยบาทถ้วน")},
        {14, QStringLiteral("3,500.00")},
        {15, QStringLiteral("2,500.00")},
        {16, QStringLiteral("2")},
        {19, QStringLiteral("1")},
        {21, QStringLiteral("0.00")},
        {26, QStringLiteral("2")},
        {29, QStringLiteral("งบประมาณไม่เพียงพอ")},
        {35, QString()}, // the executive does not act: no second position line
        {37, QString()},
        {20, QStringLiteral("นายวิชัย มั่นคง")},
    };
    for (const auto& [n, text] : expected)
        EXPECT_EQ(line(n), text) << "ln" << n;
    for (int n : {0, 40, 100})
        EXPECT_TRUE(line(n).isEmpty()) << n;
}

TEST_F(RequestMemo, TheSchoolsEmblemPrintsOnlyWhenItsPictureIsThere) {
    // Opening a file for writing does not create its folder, so this comes first.
    QDir(in.data).mkpath(QStringLiteral("pictures"));
    const QString picture = QDir(in.data).filePath(QStringLiteral("pictures/logo.jpg"));
    table(data::kaddress()).write(1, {{QStringLiteral("imagepp1"), QStringLiteral("pictures/logo.jpg")}});
    kaddressRow().refresh();
    // The picture's name is set but the file is not there yet, so 4 falls back to 5, no emblem.
    EXPECT_EQ(emblemCode(4), 5);
    QFile f(picture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Any content will do, since only the file's presence counts. No refresh follows, so the
    // second call shows that the disk is looked at when the code is asked for.
    f.write("not read here");
    f.close();
    EXPECT_EQ(emblemCode(4), 4);
    for (int chosen : {1, 2, 3, 5})
        EXPECT_EQ(emblemCode(chosen), chosen);
}

} // namespace
} // namespace mrv::test
