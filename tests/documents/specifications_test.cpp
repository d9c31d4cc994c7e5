// The required-features stage's papers through their models: what a first save stores on a blank case,
// what a stored value keeps, the appointment's slices shared by three forms, the print settings kept
// with every element ticked, the paged attachments' slots and the inspectors' order printed with
// another arrangement than the one stored.
#include "docfixture.h"

#include "cases/slices.h"
#include "documents/letters/letters.h"
#include "documents/specifications/specifications.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;
using specifications::f2bj3;
using specifications::f2bj4;
using specifications::f2bogo06;
using specifications::f2chop;
using specifications::f2klang;
using specifications::f2tang;

const QString kServerDay = QStringLiteral("17/05/24"); // kaddress.curentday of the fixture
// An amount slice is 14 characters, right-aligned, so zero is stored as ten blanks and 0.00, which
// differs from a slice left blank.
const QString kZero = QStringLiteral("0.00").rightJustified(14);

class SpecificationsTest : public DocumentTest {};

// Opens each form on a case that has nothing of its own stored, saves it without typing anything,
// and compares the stored slices with the defaults at full width.
TEST_F(SpecificationsTest, AFirstSaveOnABlankCaseStoresTheDefaultsEachFormShows) {
    start();
    struct Stored {
        const DocumentDef* def;
        const char* slice;
        QString text;
    };
    // The rows of one form stand together because the loop saves once per form. Expected texts
    // carry their padding, so a slice written at the wrong width fails too.
    const Stored cases[] = {
        {&f2klang(), "klang_memo_number", padded({}, 25)},
        {&f2klang(), "klang_memo_date", kServerDay},
        {&f2klang(), "klang_addressee", padded(kDirectorPosition, 70)},
        {&f2klang(), "budget_ceiling", kZero},
        {&f2klang(), "klang_officer_rank", padded(QStringLiteral("นางสาว"), 30)},
        {&f2klang(), "klang_officer_name", padded(kOfficer, 60)},
        {&f2klang(), "klang_officer_date", kServerDay},
        {&f2klang(), "klang_head_name", padded(kHeadOfficer, 60)},
        {&f2klang(), "klang_agree_rank", padded(QStringLiteral("นาย"), 30)},
        {&f2klang(), "klang_agree_name", padded(kAdmin3, 60)},
        {&f2klang(), "klang_agree_pos", padded(kAdmin4, 70)},
        {&f2klang(), "klang_director_rank", padded(QStringLiteral("ว่าที่ร้อยตรี"), 30)},
        {&f2klang(), "klang_director_name", padded(kDirector, 60)},
        {&f2klang(), "klang_director_pos1", padded(kDirectorPosition, 70)},
        {&f2klang(), "klang_director_pos2", padded({}, 70)},
        {&f2klang(), "klang_approval_date", kServerDay},
        {&f2chop(), "chop_memo_date", kServerDay},
        {&f2chop(), "chop_addressee", padded(kDirectorPosition, 70)},
        {&f2chop(), "klang_memo_date", kServerDay}, // the appointment's date, blank before
        {&f2chop(), "chop_officer_date", kServerDay},
        {&f2chop(), "chop_director_name", padded(kDirector, 60)},
        {&f2chop(), "chop_director_date", kServerDay},
        {&f2bogo06(), "bogo_date", kServerDay},
        {&f2bogo06(), "budget_ceiling", kZero},
        {&f2bj4(), "bj4_officer_name", padded(kOfficer, 60)},
        {&f2bj4(), "bj4_head_rank", padded(QStringLiteral("นาง"), 30)},
        {&f2bj4(), "bj4_head_name", padded(kHeadOfficer, 60)},
        {&f2bj4(), "bj4_officer_date", kServerDay},
        {&f2bj4(), "bj4_kind_text", padded({}, 60)}, // filled only by its button
        {&f2tang(), "tang_date", kServerDay},
        {&f2tang(), "tang_sign_date", kServerDay},
        {&f2tang(), "tang_signer_name", padded(kDirector, 60)},
        {&f2tang(), "tang_signer_pos1", padded(kDirectorPosition, 70)},
    };
    // The form whose save is being checked; rows that follow with the same form read the result of
    // that one save.
    const DocumentDef* opened = nullptr;
    for (const Stored& c : cases) {
        SCOPED_TRACE(std::string(c.def->name.toStdString()) + " " + c.slice);
        if (c.def != opened) {
            // A new case for each form, so a slice shared between forms is blank again. Without it
            // klang_memo_date under f2chop would already hold what f2klang stored, and the row
            // would prove nothing.
            newCaseWithLines(Kind::Purchase, 2);
            open(*c.def);
            ASSERT_EQ(saveAll(), Outcome::Done);
            opened = c.def;
        }
        EXPECT_EQ(storedSlice(c.slice), c.text);
    }
}

// The name decides for the whole signer: with a name stored, the other parts show as stored, even
// blank; with the name blank, every part comes from the defaults, even where something is stored.
TEST_F(SpecificationsTest, AStoredSignerShowsAsStoredAndABlankNameBringsBackEveryDefault) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // The head officer stored with a blank rank; the officer's rank stored without a name.
    writeSlices({{"klang_head_name", QStringLiteral("นายชาติชาย ศักดิ์ดี")},
                 {"klang_head_rank", QString()},
                 {"klang_officer_rank", QStringLiteral("ว่าที่ร้อยตรี")},
                 {"klang_officer_name", QString()},
                 {"budget_ceiling", QStringLiteral("1234.50").rightJustified(14)}});
    DocumentModel& m = open(f2klang());
    // The default rank must not fill the gap, because it belongs to the default head officer and
    // not to the one stored.
    EXPECT_EQ(m.textOf(QStringLiteral("head_rank")).trimmed(), QString());
    EXPECT_EQ(m.textOf(QStringLiteral("head_name")).trimmed(), QStringLiteral("นายชาติชาย ศักดิ์ดี"));
    // The stored rank is passed over for the default officer's, since there is no name stored
    // beside it.
    EXPECT_EQ(m.textOf(QStringLiteral("officer_rank")).trimmed(), QStringLiteral("นางสาว"));
    EXPECT_EQ(m.textOf(QStringLiteral("officer_name")).trimmed(), kOfficer);
    EXPECT_EQ(m.numberOf(QStringLiteral("budget")), Decimal("1234.50"));
    // An acting director's second line is loaded and stored again while the director holds the post.
    writeSlices({{"klang_director_name", kDirector}, {"klang_director_pos2", kActing2}});
    // With 1 the director holds the post and the second position line is hidden; 2 stands for an
    // acting director, who has two lines.
    setAddress({{QStringLiteral("padmin1"), Decimal(1)}});
    DocumentModel& again = open(f2klang());
    EXPECT_FALSE(again.visible(QStringLiteral("director_pos2")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The box is hidden but still takes part in the save, so the acting director's line is not
    // blanked by a form that does not show it.
    EXPECT_EQ(storedSlice("klang_director_pos2"), padded(kActing2, 70));
}

// Four forms are opened one after another on one case, and each must show what the ones before it
// stored. The order matters: the approval memo saves after the other two, so that an overwrite of
// their slices would be seen.
TEST_F(SpecificationsTest, TheAppointmentsSlicesAreSharedAndOtherFormsSlicesSurviveTheApprovalMemo) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    setAddress({{QStringLiteral("padmin1"), Decimal(2)}}); // an acting director: two position lines
    DocumentModel& klang = open(f2klang());
    ASSERT_TRUE(klang.set(QStringLiteral("number"), QStringLiteral("ศธ 04002/77")));
    ASSERT_TRUE(klang.set(QStringLiteral("budget"), Decimal("48000")));
    ASSERT_TRUE(klang.set(QStringLiteral("drafter_name"), QStringLiteral("นางกาญจนา ใจงาม")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The second line was never typed; it is the default of an acting director, stored by this
    // first save.
    EXPECT_EQ(storedSlice("klang_director_pos2"), padded(kActing2, 70));
    DocumentModel& bj4 = open(f2bj4());
    // This number lies in a field that the approval memo also writes, so it is set here to be
    // checked after that memo's save.
    ASSERT_TRUE(bj4.set(QStringLiteral("project_number"), QStringLiteral("โครงการที่ 12/2567")));
    ASSERT_EQ(saveAll(), Outcome::Done);

    // The approval memo shows the appointment and rewrites it; cr12 is written around the project
    // number and the director's second line of the appointment.
    DocumentModel& chop = open(f2chop());
    EXPECT_EQ(chop.textOf(QStringLiteral("klang_number")).trimmed(), QStringLiteral("ศธ 04002/77"));
    EXPECT_EQ(chop.textOf(QStringLiteral("officer_name")).trimmed(), QStringLiteral("นางกาญจนา ใจงาม"));
    // The officer is changed through the approval memo, not through the appointment, to see
    // whether the change reaches the shared slice.
    ASSERT_TRUE(chop.set(QStringLiteral("officer_name"), QStringLiteral("นายประเสริฐ มั่นคง")));
    ASSERT_TRUE(chop.set(QStringLiteral("number"), QStringLiteral("ศธ 04002/80")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // Both slices were stored by other forms before this save and must come through it unchanged,
    // to the last blank.
    EXPECT_EQ(storedSlice("bj4_project_number"), padded(QStringLiteral("โครงการที่ 12/2567"), 30));
    EXPECT_EQ(storedSlice("klang_director_pos2"), padded(kActing2, 70));
    EXPECT_EQ(storedSlice("chop_memo_number"), padded(QStringLiteral("ศธ 04002/80"), 25));

    // The budget table shows the officer the approval memo stored last, and the appointment's budget.
    DocumentModel& bogo = open(f2bogo06());
    EXPECT_EQ(bogo.textOf(QStringLiteral("officer_name")).trimmed(), QStringLiteral("นายประเสริฐ มั่นคง"));
    EXPECT_EQ(bogo.numberOf(QStringLiteral("budget")), Decimal("48000"));
    ASSERT_TRUE(bogo.set(QStringLiteral("budget"), Decimal("47500.25")));
    EXPECT_FALSE(bogo.set(QStringLiteral("budget"), Decimal("-5"))); // undone, without a message
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The appointment shows the budget table's amount, since both forms read and write one budget
    // slice. It is 47500.25 and not 48000, and the refused -5 has left no trace.
    EXPECT_EQ(open(f2klang()).numberOf(QStringLiteral("budget")), Decimal("47500.25"));
}

// Covers two ways in which a box must keep its value: a date whose century a two-digit year cannot
// carry, and a picker that is closed without a choice.
TEST_F(SpecificationsTest, DatesOutsideWhatTheSlicesCarryAreRefusedAndCancelledPickersChangeNothing) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(f2klang());
    // Remembered before the refusals, because the box already shows a default date that they must
    // leave standing.
    const QDate before = m.dateOf(QStringLiteral("memo_date"));
    EXPECT_FALSE(m.set(QStringLiteral("memo_date"), QDate(2100, 1, 1)));
    EXPECT_FALSE(m.set(QStringLiteral("memo_date"), QDate(1999, 12, 31)));
    EXPECT_EQ(m.dateOf(QStringLiteral("memo_date")), before);
    EXPECT_TRUE(m.set(QStringLiteral("memo_date"), QDate(2022, 10, 1)));

    ASSERT_TRUE(m.set(QStringLiteral("drafter_name"), QStringLiteral("นายเดิม อยู่ก่อน")));
    // The pickers take their answers from this queue, so each one is added just before the press
    // that uses it; an empty optional stands for a cancelled picker.
    host.people.push_back(std::nullopt); // cancelled
    EXPECT_EQ(m.press(QStringLiteral("drafter_pick")), Outcome::Nothing);
    // A cancelled picker must not blank the name that was there.
    EXPECT_EQ(m.textOf(QStringLiteral("drafter_name")).trimmed(), QStringLiteral("นายเดิม อยู่ก่อน"));
    host.people.push_back(Person{QStringLiteral("นาง"), QStringLiteral("นางกาญจนา ใจงาม"),
                                 QStringLiteral("ครูชำนาญการพิเศษ")});
    EXPECT_EQ(m.press(QStringLiteral("drafter_pick")), Outcome::Done);
    // One pick fills the drafter's position along with the name, though the position was never
    // typed.
    EXPECT_EQ(m.textOf(QStringLiteral("drafter_pos")).trimmed(), QStringLiteral("ครูชำนาญการพิเศษ"));
    // The director's picker hands a 60-character position into his 70-character first line.
    host.people.push_back(Person{QStringLiteral("นาย"), QStringLiteral("นายใหม่ แทนตำแหน่ง"),
                                 QStringLiteral("รองผู้อำนวยการ")});
    EXPECT_EQ(m.press(QStringLiteral("director_staff")), Outcome::Done);
    // Compared without trimming: the shorter position has to be widened to the 70 characters of
    // the line.
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos1")), padded(QStringLiteral("รองผู้อำนวยการ"), 70));
}

// Each link list is opened and then picked from by a row number that counts from 1, and the boxes
// are checked for what that row brings and for what it must leave alone.
TEST_F(SpecificationsTest, TheLinkListsOfferTheEarlierDocumentsWithTheirDefaults) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    writeCaseFields({{QStringLiteral("nonote"), QStringLiteral("ศธ 04002/15")},
                     {QStringLiteral("story"), QStringLiteral("วัสดุวิทยาศาสตร์สำหรับห้องปฏิบัติการ")}});
    // Stored 24 wide, one character less than the memo number's 25, so picking it has to add a
    // blank.
    writeSlices({{"anu_number", QStringLiteral("ศธ 04002/99").leftJustified(24)}});
    DocumentModel& m = open(f2klang());
    const std::vector<db::Assignments> rows = m.openLink(QStringLiteral("link_number"));
    // Checked with an assertion that stops the test, because the next step picks row 2.
    ASSERT_EQ(rows.size(), 2u);
    // The approval report's number: its 24 characters and one blank.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_number"), 2), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("number")), padded(QStringLiteral("ศธ 04002/99"), 25));
    // The approval report not yet made: its addressee is the head officer's title.
    ASSERT_FALSE(m.openLink(QStringLiteral("link_addressee")).empty());
    // No approval report has been saved on this case, so the row can only offer the default that
    // report would start with.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_addressee"), 2), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("addressee")), padded(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70));
    // The whole page's receipt row changes the memo date alone.
    ASSERT_TRUE(m.set(QStringLiteral("drafter_name"), QStringLiteral("นายคงเดิม")));
    m.openLink(QStringLiteral("link_all"));
    // Row 1 is chosen after a drafter's name has been typed, so a pick that also refilled the
    // signers would be seen.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 1), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("memo_date")), QDate(2024, 2, 4));
    EXPECT_EQ(m.textOf(QStringLiteral("drafter_name")).trimmed(), QStringLiteral("นายคงเดิม"));
    // Leaving the subject copies it into the printed copy, which the next opening forgets.
    ASSERT_TRUE(m.set(QStringLiteral("story_copy"), QStringLiteral("แก้เฉพาะที่พิมพ์")));
    // The copy was given another text first; otherwise the copying could not be told from a value
    // that was there all along.
    m.leave(QStringLiteral("story"));
    EXPECT_EQ(m.textOf(QStringLiteral("story_copy")).trimmed(), QStringLiteral("วัสดุวิทยาศาสตร์สำหรับห้องปฏิบัติการ"));
}

// For each form the settings start from a stored text with almost everything off, everything is
// then turned on and kept, and the stored digits are compared. A second opening shows that the
// flags are read back from what was kept.
TEST_F(SpecificationsTest, EveryFormKeepsItsPrintSettingsAsTheDigitsOfItsChoicesAndFlags) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    struct Kept {
        const DocumentDef* def;
        // Mode 2 comes first, then any further choices at 1, then a 1 for each flag: for f2klang
        // that is 21 followed by 19 ones, 21 digits in all.
        QString digits; // with every element ticked
    };
    const Kept kept[] = {
        {&f2klang(), QStringLiteral("21") + QString(19, u'1')},
        {&f2chop(), QStringLiteral("21") + QString(13, u'1')},
        {&f2bogo06(), QStringLiteral("2") + QString(8, u'1')},
        {&f2bj3(), QStringLiteral("21") + QString(6, u'1')},
        {&f2bj4(), QStringLiteral("21") + QString(14, u'1')},
        {&f2tang(), QStringLiteral("21") + QString(19, u'1')},
        {&letters::f2prakad1(), QStringLiteral("21") + QString(14, u'1')},
        {&letters::f2song1(), QStringLiteral("21") + QString(21, u'1')},
    };
    db::Cursor& address = s->work()[QStringLiteral("address")];
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.def->name.toStdString());
        // Mode 1 and zeros for the rest are the opposite of what is kept later, so each digit has
        // to change. The text fills all 40 characters of the field.
        setAddress({{k.def->settings.field, QStringLiteral("1") + QString(39, u'0')}});
        DocumentModel& m = open(*k.def);
        EXPECT_EQ(m.optionOf(QStringLiteral("mode")), 1);
        // flagDigits() leaves out the choices, so the expected length is that of the whole text
        // less the number of choices.
        EXPECT_EQ(m.flagDigits(), QString(k.digits.size() - int(k.def->settings.digits.size()), u'0'));
        m.setAllFlags(true);
        ASSERT_TRUE(m.set(QStringLiteral("mode"), Decimal(2)));
        // Starts at 1 because the first digit is the mode, already set above. The other choices
        // were stored as 0 and need a value of their own.
        for (size_t i = 1; i < k.def->settings.digits.size(); ++i)
            ASSERT_TRUE(m.set(k.def->settings.digits[i], Decimal(1)));
        ASSERT_EQ(saveAll(), Outcome::Done);
        // keepSettings() asks before it stores, so the answer has to be waiting before the call.
        s.desktop.messages.answers.push_back(Answer::Ok);
        ASSERT_EQ(m.keepSettings(), Outcome::Done);
        // The cursor was taken before the loop and has to be read again to show what has just been
        // stored.
        address.refresh();
        // The digits are followed by blanks up to 40 characters, so none of the zeros stored at
        // the start of the round may survive behind them.
        EXPECT_EQ(address.curValue(k.def->settings.field).toText(), k.digits.leftJustified(40));
        EXPECT_EQ(open(*k.def).flagDigits(), QString(k.digits.size() - int(k.def->settings.digits.size()), u'1'));
    }
}

TEST_F(SpecificationsTest, TheAttachmentsPrintTheChosenPageWithItsLabelAndWhatPrintsOnTheLastPageOnly) {
    start();
    installLayouts(); // a sheet's label counts the pages of every sheet, laid out
    newCaseWithLines(Kind::Purchase, 41);
    struct Printed {
        const DocumentDef* def;
        const char* everyOrLast;
        int page;
        int choice;
        QString label;
        int lastOnly; // dta(33)
    };
    // Choice 2 prints the totals or signatures on the last page only, so dta(33) is 0 on page 2
    // and 1 on page 3. Choice 1 prints them on every page, so it is 1 on page 2 already.
    const Printed cases[] = {
        {&f2bj3(), "totals", 2, 2, QStringLiteral("2/3"), 0},
        {&f2bj3(), "totals", 3, 2, QStringLiteral("3/3"), 1},
        {&f2bj3(), "totals", 2, 1, QStringLiteral("2/3"), 1},
        {&f2bj4(), "signatures", 2, 2, QStringLiteral("2/3"), 0},
        {&f2bj4(), "signatures", 3, 2, QStringLiteral("3/3"), 1},
    };
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + " page " + std::to_string(c.page));
        DocumentModel& m = open(*c.def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(m.numberOf(QStringLiteral("pages")), Decimal(3));
        ASSERT_TRUE(m.set(QStringLiteral("page"), Decimal(c.page)));
        ASSERT_TRUE(m.set(QString::fromLatin1(c.everyOrLast), Decimal(c.choice)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.table, QStringLiteral("prtemp1"));
        EXPECT_EQ(p.dta[19].toText(), c.label);
        EXPECT_EQ(p.dta[33], db::Value(Decimal(c.lastOnly)));
        // A later page starts with the amounts brought forward, then its lines.
        EXPECT_TRUE(p.buffer[0].contains(QStringLiteral("ยอดยกมา")));
        // The first line number follows from the page: 20 * (2 - 1) + 1 is 21 on page 2, and page
        // 3 starts with 41. It is right-aligned in five characters.
        EXPECT_EQ(p.buffer[1].left(5), QString::number(20 * (c.page - 1) + 1).rightJustified(5));
    }
    // A page typed outside 1..3 becomes 1 when the box is left; "ไม่พิมพ์" clears the VAT split too.
    DocumentModel& m = open(f2bj4());
    ASSERT_EQ(saveAll(), Outcome::Done);
    // One more than the three pages there are. The box accepts it while it is being typed; the
    // correction comes only when it is left.
    ASSERT_TRUE(m.set(QStringLiteral("page"), Decimal(4)));
    m.leave(QStringLiteral("page"));
    EXPECT_EQ(m.numberOf(QStringLiteral("page")), Decimal(1));
    ASSERT_EQ(m.press(QStringLiteral("print_none")), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[35], db::Value(Decimal(0)));
    // The amount is handed over as fourteen zeros in text form, not as blanks or a number.
    EXPECT_EQ(prints.last().dta[6].toText(), QString(14, u'0'));
}

// The case is stored with arrangement 2 and printed with 3. The number of the arrangement follows
// the choice, while the subject keeps the wording for a committee, and nothing of the choice may
// be stored.
TEST_F(SpecificationsTest, TheOrderKeepsItsOpeningWordingWhenPrintedWithAnotherArrangement) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    writeCaseFields({{QStringLiteral("typekamkan"), Decimal(2)},
                     {QStringLiteral("story"), QStringLiteral("วัสดุคอมพิวเตอร์")}});
    // Three inspectors are stored although arrangement 3 shows only two, so the third one must be
    // seen to drop out of the print. The second has no rank, which leaves blanks in his line.
    writeSlices({{"inspector1_name", QStringLiteral("นายหนึ่ง ประธาน")},
                 {"inspector2_name", QStringLiteral("นางสอง กรรมการ")},
                 {"inspector2_pos", QStringLiteral("ครูชำนาญการ")},
                 {"inspector3_name", QStringLiteral("นายสาม กรรมการ")},
                 {"tang_number", QStringLiteral(" 45/2567 ")}});
    DocumentModel& m = open(f2tang());
    // The box starts from the case field typekamkan, so the choice of 3 below is a real change.
    EXPECT_EQ(m.optionOf(QStringLiteral("arrangement")), 2);
    ASSERT_TRUE(m.set(QStringLiteral("arrangement"), Decimal(3)));
    // The third member's name box and the element A15 go away under arrangement 3, while A13
    // stays.
    EXPECT_FALSE(m.visible(QStringLiteral("member3_name")));
    EXPECT_FALSE(m.visible(QStringLiteral("A15")));
    EXPECT_TRUE(m.visible(QStringLiteral("A13")));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print& p = prints.last();
    struct Slot {
        int n;
        db::Value value;
    };
    // A member's line is rank 30, name 60 and position 60, 150 characters in all. dta(15) starts
    // with 30 blanks for the missing rank, and dta(16) is 150 blanks although a third inspector is
    // stored.
    const Slot expected[] = {
        {7, QStringLiteral("ที่  45/2567")},
        {8, QStringLiteral("เรื่อง  แต่งตั้งคณะกรรมการตรวจรับพัสดุ  สำหรับการซื้อวัสดุคอมพิวเตอร์")},
        {12, QStringLiteral("ซื้อ")},
        {13, QStringLiteral("การซื้อวัสดุคอมพิวเตอร์")},
        {15, QString(30, u' ') + padded(QStringLiteral("นางสอง กรรมการ"), 60) + padded(QStringLiteral("ครูชำนาญการ"), 60)},
        {16, QString(150, u' ')},
        {26, Decimal(3)},
    };
    // The slot number is the index into dta and is added to the message, because the loop has no
    // trace of its own.
    for (const Slot& sl : expected)
        EXPECT_EQ(p.dta[size_t(sl.n)], sl.value) << "dta(" << sl.n << ")";
    EXPECT_TRUE(p.dta[14].toText().contains(QStringLiteral("นายหนึ่ง ประธาน")));
    // The members and the arrangement are for the print: the next opening has the request memo's.
    EXPECT_EQ(open(f2tang()).optionOf(QStringLiteral("arrangement")), 2);
    // The stored field is checked beside the box, since a reopened form could show 2 for another
    // reason.
    EXPECT_EQ(field("typekamkan"), db::Value(Decimal(2)));
}

} // namespace
} // namespace mrv::test
