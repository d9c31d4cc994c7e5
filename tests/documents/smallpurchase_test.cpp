// A text slice holding the sentinel shows it and writes it back, so the written ranges named are
// those of dates and amounts, which a sentinel cannot pass through.
// The small-purchase and staff-payment documents through their models: what each save writes and
// what it leaves, the defaults of a blank case, the print settings digit for digit, the page totals of
// the continuation sheets against hand-worked figures, the repayment rows, the settlement's totals
// and a refused lock.
#include "docfixture.h"

#include "core/thaitext.h"
#include "documents/advances/advances.h"
#include "documents/continuation.h"
#include "documents/small_purchase/smallpurchase.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Adds two helpers to the shared fixture: one fills the packed fields with a mark, the other reads
// a stretch of a stored field back, so a test can tell which characters a save touched.
class SmallPurchaseTest : public DocumentTest {
protected:
    // Every packed field of the case filled with a sentinel, so that a save shows what it writes.
    void sentinel() {
        db::Assignments all;
        // All 254 characters of a field are filled, which covers every range the tests below name:
        // the furthest, such as cr29 from 241 for 14, end at character 254.
        for (const QString& f : cases::packedFields())
            all.push_back({f, QString(254, u'#')});
        writeCaseFields(all);
    }
    // The characters of `field` [from, from + width) as stored.
    QString part(const char* field, int from, int width) { return storedText(field).mid(from - 1, width); }
};

// Positions count from 1, as in part(): {"cr22", 137, 8} is characters 137 to 144.
struct Range {
    const char* field;
    int from, width;
};

// Each form is opened on a case full of sentinels and saved once. Afterwards a written range must
// differ from the sentinel and a kept range must still be all sentinel.
TEST_F(SmallPurchaseTest, EachSaveWritesItsOwnSlicesAndLeavesTheRestOfItsFields) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    struct Case {
        const DocumentDef* form;
        std::vector<Range> written, kept;
    };
    // Several forms share one field, so a range written by one is often kept by its neighbour:
    // f3_5 writes cr27 from 201 to 208, which f3_6 must leave, and f3_6 writes from 214 on, which
    // f3_5 must leave. Characters in neither list, such as cr22 from 112 to 136 for f3_3, are not
    // checked.
    const Case cases[] = {
        {&advances::f3_3(),
         {{"cr22", 137, 8},
          {"cr22", 145, 14},
          {"cr22", 159, 14},
          {"cr22", 243, 8},
          {"cr23", 181, 8},
          {"cr23", 219, 8}},
         {{"cr22", 1, 111}, {"cr22", 173, 70}, {"cr23", 1, 90}, {"cr23", 227, 25}, {"cr25", 71, 184}}},
        {&advances::f3_4(),
         {{"cr24", 201, 47}, {"cr25", 71, 182}, {"cr26", 1, 252}},
         {{"cr23", 1, 226}, {"cr24", 1, 200}, {"cr24", 248, 7}, {"cr27", 201, 54}, {"cr31", 1, 140}}},
        {&advances::f3_5(), {{"cr27", 201, 8}}, {{"cr27", 1, 200}, {"cr27", 209, 46}}},
        {&advances::f3_6(),
         {{"cr27", 214, 41}, {"cr28", 1, 136}},
         {{"cr22", 1, 172}, {"cr27", 1, 213}, {"cr28", 137, 118}, {"cr29", 1, 254}}},
        {&advances::f3_7(),
         {{"cr28", 197, 54}, {"cr29", 241, 14}, {"cr30", 1, 162}, {"cr32", 1, 16}},
         {{"cr28", 1, 196}, {"cr30", 163, 14}, {"cr30", 186, 69}, {"cr31", 141, 60}, {"cr32", 17, 238}}},
        {&advances::f3_8(), {{"cr30", 186, 8}}, {{"cr30", 1, 185}, {"cr30", 194, 61}}},
        {&small_purchase::f3_2(), {{"cr22", 13, 1}, {"cr22", 104, 8}}, {{"cr22", 1, 12}, {"cr22", 14, 90}}},
        {&small_purchase::f3_9(),
         {{"cr32", 1, 193}},
         {{"cr32", 194, 61}, {"cr23", 91, 164}, {"cr33", 141, 114}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->name.toStdString());
        // Refilled for each form and before it is opened, so that what the form before it saved
        // cannot pass for a write of this one.
        sentinel();
        open(*c.form);
        ASSERT_EQ(saveAll(), Outcome::Done);
        // One changed character is enough for a written range to pass; it says that the range was
        // reached, not what it now holds.
        for (const Range& r : c.written)
            EXPECT_NE(part(r.field, r.from, r.width), QString(r.width, u'#'))
                << r.field << "[" << r.from << "]";
        // A kept range is stricter: a single character that is no longer the sentinel fails it.
        for (const Range& r : c.kept)
            EXPECT_EQ(part(r.field, r.from, r.width), QString(r.width, u'#'))
                << r.field << "[" << r.from << "]";
    }
}

// Only the sources of the defaults are filled (the first inspector, the case amount and the
// finance officer of the address record); the boxes themselves have nothing stored, so what they
// show comes from those sources or from fixed values.
TEST_F(SmallPurchaseTest, ABlankCaseShowsItsDefaultsAndTheSignersDefaultTogether) {
    start();
    newCaseWithLines(Kind::Purchase, 3);
    // The first inspector's slices supply the payer's name and position on f3_3 and the borrower's
    // rank on f3_4.
    writeSlices({{"inspector1_rank", QStringLiteral("ว่าที่ร้อยตรี")},
                 {"inspector1_name", QStringLiteral("นายศักดิ์ชัย พื้นฐานดี")},
                 {"inspector1_pos", QStringLiteral("ครูชำนาญการพิเศษ")}});
    writeCaseFields({{QStringLiteral("sum2"), Decimal(QStringLiteral("4280.00"))}});
    setAddress({{QStringLiteral("snhmoney"), QStringLiteral("นาง")},
                {QStringLiteral("nhmoney"), QStringLiteral("นางกาญจนา ปฏิบัติดี")}});
    struct Shown {
        const DocumentDef* form;
        const char* box;
        db::Value value;
    };
    // Text is compared at the full width of its box, blanks included, so a default cut or padded
    // to another width fails even when it reads the same.
    const Shown shown[] = {
        {&small_purchase::f3_1(), "fiscal_year", QStringLiteral("2567")},
        {&small_purchase::f3_1(), "specification", padded(QStringLiteral("รายละเอียดตามเอกสารแนบท้าย"), 50)},
        {&small_purchase::f3_1(), "order1", Decimal(3)},
        {&small_purchase::f3_2(), "criterion", Decimal(1)},
        {&small_purchase::f3_9(), "items", padded(QStringLiteral("รายละเอียดตามเอกสารแนบท้าย"), 50)},
        {&small_purchase::f3_9(), "fiscal_year", padded(QString(), 4)}, // no default of its own here
        {&advances::f3_3(), "payer_name", padded(QStringLiteral("นายศักดิ์ชัย พื้นฐานดี"), 60)},
        {&advances::f3_3(), "payer_pos", padded(QStringLiteral("ครูชำนาญการพิเศษ"), 70)},
        {&advances::f3_3(), "finance_name", padded(QStringLiteral("นางกาญจนา ปฏิบัติดี"), 60)},
        {&advances::f3_3(), "paid", Decimal()},
        {&advances::f3_4(), "amount", Decimal(QStringLiteral("4280.00"))},
        {&advances::f3_4(), "payout", Decimal(QStringLiteral("4280.00"))},
        {&advances::f3_4(), "finance_pos", padded(QStringLiteral("เจ้าหน้าที่การเงิน"), 60)},
        {&advances::f3_4(), "decision", Decimal(1)},
        {&advances::f3_4(), "borrower_rank", padded(QStringLiteral("ว่าที่ร้อยตรี"), 30)},
        {&advances::f3_7(), "decision", Decimal(1)},
        {&advances::f3_7(), "total", Decimal()},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(std::string(s.form->name.toStdString()) + " " + s.box);
        // The form is opened again for every row, so each value is the one a fresh opening shows.
        open(*s.form);
        EXPECT_EQ(model->value(QString::fromLatin1(s.box)), s.value);
    }
    // The certificate's amounts are the case amount of its VAT mode (VAT on top here).
    EXPECT_EQ(open(advances::f3_8()).numberOf(QStringLiteral("paid_amount")), field("totalsum").toNumber());
    // A stored amount of 0.00 stays 0.00: only a blank slice shows the request's amount.
    writeSlices({{"f3_4_amount", QStringLiteral("          0.00")}});
    // The case amount is still 4280.00, so falling back to it would show up here as 4280.00
    // instead of zero.
    EXPECT_EQ(open(advances::f3_4()).numberOf(QStringLiteral("amount")), Decimal());
}

// The settings text is one digit per setting, the choices first and the on/off flags after them.
// The length is checked for each form because a digit added or dropped would shift the meaning of
// those behind it.
TEST_F(SmallPurchaseTest, PrintSettingsKeepTheirDigitsInTheirOrder) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    struct Case {
        const DocumentDef* form;
        int digits;
    };
    const Case cases[] = {{&small_purchase::f3_1(), 27}, {&small_purchase::f3_2(), 18},
                          {&advances::f3_3(), 22},       {&advances::f3_4(), 24},
                          {&advances::f3_5(), 12},       {&advances::f3_6(), 23},
                          {&advances::f3_7(), 35},       {&advances::f3_8(), 6},
                          {&small_purchase::f3_9(), 27}, {&small_purchase::f3_10(), 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->name.toStdString());
        DocumentModel& m = open(*c.form);
        // The year's first value: mode 2, every other digit 1.
        EXPECT_EQ(m.settingsText(), QStringLiteral("2") + QString(c.digits - 1, u'1'));
        // Clearing the flags must leave the length alone: a flag that is off is still written, as
        // 0.
        m.setAllFlags(false);
        const QString text = m.settingsText();
        EXPECT_EQ(text.size(), c.digits);
        // settings.digits names the choices at the front, so the rest of the text is flags and
        // must now be zeros. The choice digits are not compared here.
        EXPECT_TRUE(text.endsWith(QString(c.digits - int(c.form->settings.digits.size()), u'0')));
    }
}

// Runs the same print on both sides of the limit: ten lines still fit the sheet, while eleven
// leave a pointer to the continuation sheets in their place.
TEST_F(SmallPurchaseTest, TheSummaryAttachmentCarriesItsLinesOrPointsToItsSheets) {
    start();
    struct Case {
        int lines;
        bool pointer;
    };
    for (const Case c : {Case{10, false}, Case{11, true}}) {
        SCOPED_TRACE(c.lines);
        // A new case in each round, so the eleven-line one does not inherit anything from the
        // ten-line one.
        newCaseWithLines(Kind::Purchase, c.lines);
        DocumentModel& m = open(small_purchase::f3_10());
        ASSERT_EQ(saveAll(), Outcome::Done);
        // The continuation sheets can be chosen only beyond the sheet's ten lines.
        EXPECT_EQ(m.set(QStringLiteral("sheet_choice"), Decimal(2)), c.pointer);
        // Back to the attachment itself, since with eleven lines the choice of the continuation
        // sheets has just been accepted and would be printed instead.
        ASSERT_TRUE(m.set(QStringLiteral("sheet_choice"), Decimal(1)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, QStringLiteral("re3_10"));
        // The first buffer row stays blank in both cases; the lines start at buffer[1], which is
        // why the tenth line is looked for at buffer[10].
        EXPECT_TRUE(p.buffer[0].trimmed().isEmpty());
        if (c.pointer) {
            // The first five characters of a row hold the line number, so the text starts at
            // offset 5. Eleven lines need one attached page.
            EXPECT_EQ(p.buffer[1].mid(5, 50).trimmed(), QStringLiteral("ตามรายการที่แนบ 1 หน้า"));
            // No line of the case may follow the pointer.
            EXPECT_TRUE(p.buffer[2].trimmed().isEmpty());
        } else {
            EXPECT_EQ(p.buffer[10].left(5), QStringLiteral("   10"));
        }
        // The total and its wording are printed on the sheet whether or not the lines themselves
        // are.
        EXPECT_EQ(p.dta[14].toNumber(), field("totalsum").toNumber());
        EXPECT_EQ(p.dta[15].toText(), u'(' + tmon(field("totalsum").toNumber()).trimmed() + u')');
    }
}

// The seller's telephone field keeps 20 characters: the box takes no more, so nothing typed is lost
// at the save without the form having shown it.
TEST_F(SmallPurchaseTest, TheSellersTelephoneBoxTakesTheTwentyCharactersItsFieldKeeps) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(small_purchase::f3_10());
    // The cut falls just after a blank: 10 characters of number, a blank, 3 for the Thai word, a
    // blank, 4 digits and a blank make 20. The stored text is therefore compared trimmed on both
    // sides.
    const QString typed = QStringLiteral("043-123456 ต่อ 1234 หรือ 081-2345678");
    // Text that is too long is accepted and shortened, not refused, so set() returns true.
    ASSERT_TRUE(m.set(QStringLiteral("tel1"), typed));
    EXPECT_EQ(m.value(QStringLiteral("tel1")).toText(), typed.left(20));
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(field("tel1").toText().trimmed(), typed.left(20).trimmed());
}

// The button on page 4 asks before it stores the rows, then asks again before it prints. The test
// answers Cancel to the first question, then Ok to the first and Cancel to the second.
TEST_F(SmallPurchaseTest, TheRepaymentRecordStoresAllFiveRowsOnlyAfterTheQuestion) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // Filled before the form is opened, so that the checks at the end can tell the rows'
    // characters from those of the neighbouring slices.
    sentinel();
    DocumentModel& m = open(advances::f3_6());
    ASSERT_EQ(m.showPage(4), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("row2_amount"), Decimal(QStringLiteral("1500.50"))));
    ASSERT_TRUE(m.set(QStringLiteral("row2_kind"), Decimal(2)));
    ASSERT_TRUE(m.set(QStringLiteral("row2_receipt"), QStringLiteral("บร 12/2567")));

    s.desktop.messages.answers = {Answer::Cancel};
    EXPECT_EQ(m.press(QStringLiteral("back_preview")), Outcome::Nothing);
    // Cancelling the first question leaves the stored rows untouched although row 2 has been
    // typed.
    EXPECT_EQ(storedText("cr29"), QString(254, u'#'));

    // Storing and printing are separate steps: refusing the second question still gives Done, with
    // the rows stored and nothing printed.
    s.desktop.messages.answers = {Answer::Ok, Answer::Cancel};
    EXPECT_EQ(m.press(QStringLiteral("back_preview")), Outcome::Done);
    EXPECT_TRUE(prints.prints.empty());
    const QString today = cases::shortDateText(s->services.clock->today());
    // A row takes 60 characters: date 8, kind 1, two amounts of 14 each and receipt number 23. Row
    // 2 of cr29 therefore starts at 61.
    const QString row2 = part("cr29", 61, 60);
    EXPECT_EQ(row2.size(), 60);
    EXPECT_EQ(row2, today + QStringLiteral("2") + QStringLiteral("       1500.50") +
                        QStringLiteral("          0.00") + padded(QStringLiteral("บร 12/2567"), 23));
    EXPECT_EQ(part("cr28", 137, 9), today + QStringLiteral("1")); // a row never filled in is written too
    // These neighbours belong to other saves: f3_7 writes the end of cr29 and cr28 from 197, and
    // the ordinary save of f3_6 writes cr28 up to 136. The button must store the rows alone.
    EXPECT_EQ(part("cr29", 241, 14), QString(14, u'#'));
    EXPECT_EQ(part("cr28", 1, 136), QString(136, u'#'));
    EXPECT_EQ(part("cr28", 197, 58), QString(58, u'#'));
}

// The sum works in both directions: leaving an amount box adds the parts up into the total, and
// leaving the total puts all of it into evidence.
TEST_F(SmallPurchaseTest, TheSettlementTotalsItsAmountsAndHandsThemInWords) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(advances::f3_7());
    ASSERT_TRUE(m.set(QStringLiteral("evidence"), Decimal(1000)));
    m.leave(QStringLiteral("evidence"));
    ASSERT_TRUE(m.set(QStringLiteral("leftover"), Decimal(200)));
    m.leave(QStringLiteral("leftover"));
    EXPECT_EQ(m.numberOf(QStringLiteral("total")), Decimal(1200));
    ASSERT_TRUE(m.set(QStringLiteral("total"), Decimal(1500)));
    m.leave(QStringLiteral("total"));
    // The typed total replaces the earlier split of 1000 and 200: evidence takes the whole 1500
    // and leftover drops to zero.
    EXPECT_EQ(m.numberOf(QStringLiteral("evidence")), Decimal(1500));
    EXPECT_EQ(m.numberOf(QStringLiteral("leftover")), Decimal());
    // A refused value must not reach the sum; the print below still shows 1,500.00.
    EXPECT_FALSE(m.set(QStringLiteral("leftover"), Decimal(-5)));
    ASSERT_EQ(saveAll(), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[18].toText(), QStringLiteral("1,500.00"));
    EXPECT_EQ(prints.last().dta[28].toText(), QStringLiteral("หนึ่งพันห้าร้อยบาทถ้วน"));
}

// A refused save must lose nothing: the form stays open with the typed text, the stored slice
// stays blank, and a later save succeeds once the lock is gone.
TEST_F(SmallPurchaseTest, AnotherMachinesLockMakesTheSettlementSaySoAndKeepWhatWasTyped) {
    OtherMachine other(in, 2);
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(advances::f3_7());
    ASSERT_TRUE(m.set(QStringLiteral("number"), QStringLiteral("ศธ 123/2567")));
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    // Without this the save would wait for a lock that this same test releases only further down.
    s->database()->setWaitForLocks(false);
    EXPECT_EQ(saveAll(), Outcome::Refused);
    EXPECT_EQ(s.desktop.messages.last().text, cases::notices::kLockRefused.text);
    EXPECT_FALSE(m.closed());
    EXPECT_EQ(m.textOf(QStringLiteral("number")).trimmed(), QStringLiteral("ศธ 123/2567"));
    // Still blank, so the refused save did not write part of its slices.
    EXPECT_TRUE(storedSlice("f3_7_number").trimmed().isEmpty());
    other.unlock(QStringLiteral("master1"), kYear, 1);
    EXPECT_EQ(m.showPage(2), Outcome::Done); // the next showing saves
    EXPECT_EQ(storedSlice("f3_7_number").trimmed(), QStringLiteral("ศธ 123/2567"));
}

// A date slice holds a two-digit year, so only 2000 to 2099 can be read back: 2100 would return as
// 2000 and 1999 as 2099. The two refused days are the nearest ones outside that span.
TEST_F(SmallPurchaseTest, DateBoxesOfSlicesRefuseYearsOutsideTheTwoDigitCentury) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(advances::f3_3());
    const QDate kept = m.dateOf(QStringLiteral("memo_date"));
    EXPECT_FALSE(m.set(QStringLiteral("memo_date"), QDate(2100, 1, 1)));
    EXPECT_FALSE(m.set(QStringLiteral("memo_date"), QDate(1999, 12, 31)));
    // A refused date leaves the former one in the box, not an empty one.
    EXPECT_EQ(m.dateOf(QStringLiteral("memo_date")), kept);
    EXPECT_TRUE(m.set(QStringLiteral("memo_date"), QDate(2024, 2, 29)));
}

} // namespace
} // namespace mrv::test
