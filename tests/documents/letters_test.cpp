// The award and payment papers through their models: the announcement's defaults and print slots,
// the cover letter's money table and printed lines, the quotation on its sheet or its continuation
// sheets, and the typed supporting documents that store nothing.
#include "docfixture.h"

#include "core/thaitext.h"
#include "documents/letters/letters.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;
using letters::f2prakad1;
using letters::f2qua1;
using letters::f2song1;
using letters::f4other1;

// Longer than 80 characters on purpose: the announcement's subject takes the first 80, and a
// shorter text would not show the cut.
const QString kStory =
    QStringLiteral("จัดซื้อวัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการสำหรับการเรียนการสอนนักเรียนชั้นมัธยมศึกษาตอนต้นโรงเรียน");

// The papers are checked at three points: what the boxes show, what the record stores, and which
// values the print receives in its numbered slots.
class LettersTest : public DocumentTest {
protected:
    // Read from the case at each call, so it follows whichever case the test has just made.
    Decimal caseTotal() { return field("totalsum").toNumber(); }
};

TEST_F(LettersTest, TheAnnouncementStartsFromTheRequestAndTheReceiptAndPrintsItsWords) {
    start();
    newCaseWithLines(Kind::Purchase, 3);
    // The story and the shop are written to the case before the form is opened, because the
    // opening is what takes them over as defaults.
    writeCaseFields(
        {{QStringLiteral("story"), kStory}, {QStringLiteral("ran"), QStringLiteral("ร้านศักดิ์ดีพาณิชย์")}});
    DocumentModel& m = open(f2prakad1());
    EXPECT_EQ(m.textOf(QStringLiteral("subject")), kStory.left(80));
    // A count is held as text ten characters wide with the digits at the right, so "3" has nine
    // blanks before it.
    EXPECT_EQ(m.textOf(QStringLiteral("item_count")), QStringLiteral("3").rightJustified(10));
    EXPECT_EQ(m.numberOf(QStringLiteral("ceiling")), caseTotal());
    EXPECT_EQ(m.textOf(QStringLiteral("ceiling_words")).trimmed(),
              u'(' + tmon(caseTotal()).trimmed() + QStringLiteral(")  นั้น"));
    // The amount is set and the box is then left, as a user would do it, and the words are read
    // after that. They are spelled out here instead of being taken from tmon, which makes this an
    // independent check of the wording.
    ASSERT_TRUE(m.set(QStringLiteral("offer"), Decimal("1234.50")));
    m.leave(QStringLiteral("offer"));
    EXPECT_EQ(m.textOf(QStringLiteral("offer_words")).trimmed(),
              QStringLiteral("(หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์)"));
    ASSERT_TRUE(m.set(QStringLiteral("date"), QDate(2024, 3, 5)));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // Slices have fixed widths. The amount is stored without a thousands comma and pushed right,
    // 1234.50 after seven blanks to fill 14, while names are padded to 30 and 70.
    EXPECT_EQ(storedSlice("prakad_offer"), QStringLiteral("1234.50").rightJustified(14));
    EXPECT_EQ(storedSlice("prakad_signer_rank"), padded(QStringLiteral("ว่าที่ร้อยตรี"), 30));
    EXPECT_EQ(storedSlice("prakad_winner"), padded(QStringLiteral("ร้านศักดิ์ดีพาณิชย์"), 70));

    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print& p = prints.last();
    // A slot number is the index in the print's dta array, and the text is compared exactly,
    // blanks included.
    struct Slot {
        int n;
        QString text;
    };
    // The same values look different on paper: the offer gains its comma, its words lose the
    // brackets shown in the box, and 5 March 2024 is split over slots 18 to 20 as day, month name
    // and year 2567. Slot 24 keeps the server date, 17 May, since only the other date was changed.
    const Slot expected[] = {
        {7, QStringLiteral("เรื่อง  ประกาศผู้ชนะการเสนอราคาซื้อ  ") + kStory.left(80) +
                QStringLiteral("  โดยวิธีเฉพาะเจาะจง")},
        {8, formnum(caseTotal())},
        {9, tmon(caseTotal()).trimmed()},
        {10, QStringLiteral("1,234.50")},
        {23, QStringLiteral("หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์")},
        {18, QStringLiteral("5")},
        {19, QStringLiteral("มีนาคม")},
        {20, QStringLiteral("2567")},
        {24, QStringLiteral("17 พฤษภาคม 2567")},
        {25, QStringLiteral("ประกาศ") + kTestSchool},
    };
    for (const Slot& sl : expected)
        EXPECT_EQ(p.dta[size_t(sl.n)].toText(), sl.text) << "dta(" << sl.n << ")";

    // An amount stored as 0.00 cannot be kept: the case total shows again.
    writeSlices({{"prakad_budget", QStringLiteral("0.00").rightJustified(14)}});
    EXPECT_EQ(open(f2prakad1()).numberOf(QStringLiteral("ceiling")), caseTotal());
}

// A case opened from the case list leaves the school's row where it was, past its end after a
// search: the dates that start from the server date take it all the same.
TEST_F(LettersTest, TheServerDateShowsWhereverTheSchoolsRowWasLeft) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // This is a reference to the work area's own cursor, so moving it moves the row the form will
    // find.
    db::Cursor& k = s->work()[QStringLiteral("kaddress")];
    k.bottom();
    // Stepping on from the last row puts the cursor past the end, where there is no current row to
    // read.
    k.next();
    ASSERT_TRUE(k.eof());
    DocumentModel& m = open(f2prakad1());
    for (const char* box : {"date", "sign_date"})
        EXPECT_EQ(m.dateOf(QString::fromLatin1(box)), QDate(2024, 5, 17)) << box;
}

TEST_F(LettersTest, TheCoverLetterWorksOutWhatRemainsAndPrintsItsStoredLines) {
    start();
    newCaseWithLines(Kind::Hire, 1);
    DocumentModel& m = open(f2song1());
    EXPECT_EQ(m.textOf(QStringLiteral("subject")).trimmed(), QStringLiteral("ขอเบิกเงินงบประมาณค่าจ้าง"));
    // The number box starts with a two-letter prefix and 22 blanks, 24 characters in all.
    EXPECT_EQ(m.textOf(QStringLiteral("number")), QStringLiteral("ศธ") + QString(22, u' '));
    EXPECT_EQ(m.textOf(QStringLiteral("sets")), QStringLiteral("1").rightJustified(10));
    EXPECT_EQ(m.textOf(QStringLiteral("reference")).size(), 150);
    // Amounts are given as text so that the decimals are exact.
    struct Money {
        const char* asked;
        const char* next;
    };
    // 500 less 120.25 leaves 379.75. Asking for 300.50 leaves 79.25 for the next time, and asking
    // for 400.00 gives -20.25, so an overdrawn result is kept with its sign and not cut to zero.
    for (const Money& c : {Money{"300.50", "79.25"}, Money{"400.00", "-20.25"}}) {
        SCOPED_TRACE(c.asked);
        ASSERT_TRUE(m.set(QStringLiteral("allotted"), Decimal("500")));
        ASSERT_TRUE(m.set(QStringLiteral("disbursed"), Decimal("120.25")));
        ASSERT_TRUE(m.set(QStringLiteral("asked"), Decimal(c.asked)));
        // The three amounts are all in place before the last box is left, and the two results are
        // read after that.
        m.leave(QStringLiteral("asked"));
        EXPECT_EQ(m.numberOf(QStringLiteral("remaining")), Decimal("379.75"));
        EXPECT_EQ(m.numberOf(QStringLiteral("next")), Decimal(c.next));
    }
    // The evidence amount is separate from the asked amount: the letter quotes 12,500.00 in its
    // sentence while the asked 400.00 of the last round still gives the -20.25 printed in slot 23.
    ASSERT_TRUE(m.set(QStringLiteral("evidence"), Decimal("12500")));
    ASSERT_TRUE(m.set(QStringLiteral("letter_date"), QDate(2024, 6, 3)));
    // The value is given at the box's full width of ten, and the printed line must show it without
    // the blanks.
    ASSERT_TRUE(m.set(QStringLiteral("sets"), QStringLiteral("         2")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The record keeps day, month and a two-digit year of the common era, although the letter
    // prints the same date with the year 2567.
    EXPECT_EQ(storedSlice("song_date"), QStringLiteral("03/06/24"));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print& p = prints.last();
    EXPECT_EQ(p.dta[7].toText(), QStringLiteral("วันที่  3  มิถุนายน  พ.ศ.  2567"));
    EXPECT_EQ(p.dta[8].toText(), QStringLiteral("เอกสารหลักฐานขอเบิกเงิน   จำนวน  2  ชุด"));
    EXPECT_EQ(p.dta[9].toText(), QStringLiteral("งบประมาณค่าจ้าง  จำนวน  1  รายการ"));
    EXPECT_EQ(p.dta[18].toText(), QStringLiteral("เป็นจำนวนเงิน  12,500.00  บาท  และขอเบิกเงินรายละเอียดดังนี้"));
    EXPECT_EQ(p.dta[23].toText(), QStringLiteral("-20.25"));
    // The asked-now link sets the evidence and the asked amount, and what is left for the next.
    m.openLink(QStringLiteral("link_asked"));
    // The link is opened before an entry of it is picked, as on the screen.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_asked"), 1), Outcome::Done);
    EXPECT_EQ(m.numberOf(QStringLiteral("evidence")), caseTotal());
    // Allotted and disbursed have not changed, so 379.75 is still what remains and the case total
    // now takes the place of the 400.00.
    EXPECT_EQ(m.numberOf(QStringLiteral("next")), (Decimal("379.75") - caseTotal()).round(2));
}

// A longer case prints a single reference line on the quotation itself and its goods on the
// continuation sheets, where the rows are numbered differently.
TEST_F(LettersTest, TheQuotationSheetCarriesThirteenLinesAndALongerCaseGoesOnTheSheets) {
    start();
    installLayouts(); // a sheet's label counts the pages of every sheet, laid out
    struct Sheet {
        int lines;
        bool continues;
    };
    // The sizes sit on the limits: 13 is the most the sheet carries, 14 is the first to need a
    // continuation, and 29 is the first to need two continuation sheets.
    for (const Sheet& c : {Sheet{13, false}, Sheet{14, true}, Sheet{29, true}}) {
        SCOPED_TRACE(c.lines);
        newCaseWithLines(Kind::Purchase, c.lines);
        DocumentModel& m = open(f2qua1());
        ASSERT_EQ(saveAll(), Outcome::Done);
        // A case that fits is offered one kind of sheet, so asking for the second kind must be
        // refused further down.
        EXPECT_EQ(m.choices(QStringLiteral("sheet_kind")).size(), c.continues ? 2u : 1u);
        EXPECT_EQ(m.visible(QStringLiteral("sheets")), c.continues);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& sheet = prints.last();
        EXPECT_EQ(sheet.job.layout, QStringLiteral("re2qua1"));
        EXPECT_TRUE(sheet.buffer[0].trimmed().isEmpty());
        EXPECT_EQ(sheet.dta[14], db::Value(caseTotal()));
        EXPECT_EQ(sheet.dta[15].toText(), u'(' + tmon(caseTotal()).trimmed() + u')');
        if (!c.continues) {
            EXPECT_EQ(sheet.buffer[13].left(5), QStringLiteral("   13"));
            EXPECT_TRUE(sheet.buffer[14].trimmed().isEmpty());
            EXPECT_FALSE(m.set(QStringLiteral("sheet_kind"), Decimal(2)));
            continue;
        }
        // Integer division gives 28 lines to a sheet: 14 lines make 13 / 28 + 1 = 1, and 29 lines
        // make 28 / 28 + 1 = 2.
        const int sheets = (c.lines - 1) / 28 + 1;
        // In place of the goods the sheet refers to the attached pages and their number, and the
        // row after that stays empty.
        EXPECT_TRUE(sheet.buffer[1].contains(QStringLiteral("ตามรายการที่แนบ %1 หน้า").arg(sheets)));
        EXPECT_TRUE(sheet.buffer[2].trimmed().isEmpty());
        ASSERT_TRUE(m.set(QStringLiteral("sheet_kind"), Decimal(2)));
        // The last sheet is chosen, since that is where the stored totals belong.
        ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(sheets)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& last = prints.last();
        EXPECT_EQ(last.job.layout, QStringLiteral("re2buy2"));
        // Both places are filled by the one argument, giving 1/1 or 2/2.
        EXPECT_EQ(last.dta[19].toText(), QStringLiteral("%1/%1").arg(sheets));
        EXPECT_EQ(last.dta[28], db::Value(Decimal(4)));
        EXPECT_EQ(last.dta[6].toText(), QStringLiteral("1"));
        EXPECT_EQ(last.dta[14], db::Value(caseTotal())); // the last sheet: the stored totals
        if (sheets == 2) {
            EXPECT_TRUE(last.buffer[0].contains(QStringLiteral("ยอดยกมา")));
            EXPECT_EQ(last.buffer[1].left(5), QStringLiteral("   29"));
        } else {
            EXPECT_EQ(last.buffer[0].left(5), QStringLiteral("    1"));
            EXPECT_EQ(last.buffer[13].left(5), QStringLiteral("   14"));
        }
    }
}

TEST_F(LettersTest, TheQuotationKeepsItsTermsAndItsSignerAndStartsTheVendorsRankBlank) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("nsale"), QStringLiteral("นายสมชาย ขายดี")}});
    DocumentModel& m = open(f2qua1());
    // The vendor's signer comes from the case, but no rank does, so that box must open blank and
    // not borrow one.
    EXPECT_EQ(m.textOf(QStringLiteral("vendor_rank")).trimmed(), QString());
    EXPECT_EQ(m.textOf(QStringLiteral("vendor_signer")).trimmed(), QStringLiteral("นายสมชาย ขายดี"));
    ASSERT_TRUE(m.set(QStringLiteral("number"), QStringLiteral("QT-2567/018")));
    ASSERT_TRUE(m.set(QStringLiteral("validity"), QStringLiteral("   60")));
    ASSERT_TRUE(m.set(QStringLiteral("signer_rank"), QStringLiteral("ว่าที่ร้อยตรี")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The quotation number has a field of its own, while the terms below it are fixed-width
    // slices. The nationality was not typed in this test, so its slice shows that a default is
    // saved as well.
    EXPECT_EQ(storedText("qua1").trimmed(), QStringLiteral("QT-2567/018"));
    EXPECT_EQ(storedSlice("qua_validity_days"), QStringLiteral("   60"));
    EXPECT_EQ(storedSlice("qua_nationality"), padded(QStringLiteral("ไทย"), 20));
    EXPECT_EQ(storedSlice("qua_signer_rank"), padded(QStringLiteral("ว่าที่ร้อยตรี"), 30));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[30].toText(), QStringLiteral("นายสมชาย ขายดี"));
    EXPECT_EQ(prints.last().dta[6].toText(), QString(24, u'1'));
}

TEST_F(LettersTest, TheTypedDocumentsPrintWhatIsTypedAndTheirWordingsRewriteTheirOwnTexts) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // The whole record is copied before the form opens and compared at the end, so a write to any
    // of its fields would be noticed.
    const std::vector<db::Value> before = table(data::master1())->readRow(master1().recno());
    DocumentModel& m = open(f4other1());
    // Page 1: the second wording empties the sample's second body line and nothing else.
    ASSERT_TRUE(m.set(QStringLiteral("subject1"), QStringLiteral("ส่งมอบงานจ้างเหมารถ")));
    ASSERT_TRUE(m.set(QStringLiteral("wording1"), Decimal(2)));
    m.leave(QStringLiteral("wording1"));
    EXPECT_TRUE(m.textOf(QStringLiteral("body2")).trimmed().isEmpty());
    EXPECT_EQ(m.textOf(QStringLiteral("subject1")).trimmed(), QStringLiteral("ส่งมอบงานจ้างเหมารถ"));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().job.layout, QStringLiteral("reot1"));
    EXPECT_EQ(prints.last().dta[10].toText(), QStringLiteral("ส่งมอบงานจ้างเหมารถ"));
    EXPECT_EQ(prints.last().dta[9].toText(), QStringLiteral("17 พฤษภาคม 2567"));

    // Page 2: a tax row is its four boxes at their places; the identity numbers reach the print.
    ASSERT_EQ(m.showPage(1), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("personal_income"), QStringLiteral("10,000.00")));
    ASSERT_TRUE(m.set(QStringLiteral("payee_id"), QStringLiteral("3400100234567")));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print& tax = prints.last();
    EXPECT_EQ(tax.job.layout, QStringLiteral("reot2"));
    EXPECT_EQ(tax.dta[20].toText(), QString(110, u' '));
    // The offset counts from 0: the typed amount fills characters 71 to 90 of its row, padded on
    // the right.
    EXPECT_EQ(tax.dta[21].toText().mid(70, 20), padded(QStringLiteral("10,000.00"), 20));
    EXPECT_EQ(tax.dta[23].toText().size(), 140);
    EXPECT_EQ(tax.dta[15].toText(), QStringLiteral("3400100234567"));

    // Page 3: every item row 102 characters, the baht at 81-100.
    ASSERT_EQ(m.showPage(2), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[13].toText().size(), 102);
    EXPECT_EQ(prints.last().dta[13].toText().mid(80, 20), padded(QStringLiteral("5,000"), 20));
    // An item row without content is still printed as 102 blanks, not as an empty text.
    EXPECT_EQ(prints.last().dta[14].toText(), QString(102, u' '));

    // Page 4: the first wording hides and empties the first two lines.
    ASSERT_EQ(m.showPage(3), Outcome::Done);
    // What the first wording hides must also be missing from the print, so slot 8 is empty. The
    // second wording brings the line back and changes the role of the signer.
    EXPECT_FALSE(m.visible(QStringLiteral("advance1")));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[7], db::Value(Decimal(1)));
    EXPECT_TRUE(prints.last().dta[8].toText().isEmpty());
    ASSERT_TRUE(m.set(QStringLiteral("wording4"), Decimal(2)));
    m.leave(QStringLiteral("wording4"));
    EXPECT_TRUE(m.visible(QStringLiteral("advance1")));
    EXPECT_EQ(m.textOf(QStringLiteral("role4")).trimmed(), QStringLiteral("ผู้จ่ายเงิน"));

    // Nothing of it is stored; the next opening starts from the samples again.
    EXPECT_EQ(table(data::master1())->readRow(master1().recno()), before);
    // The subject typed earlier is gone and the sample stands in its place.
    EXPECT_EQ(open(f4other1()).textOf(QStringLiteral("subject1")).trimmed(), QStringLiteral("ส่งมอบงานจ้าง"));
}

} // namespace
} // namespace mrv::test
