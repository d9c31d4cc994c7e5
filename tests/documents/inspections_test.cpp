// The inspection reports through their model: the defaults a blank case opens with, what the save
// writes (the due date only when changed, a hire's blank letter number), the amounts of the value
// dialog against hand-worked figures and the case amount while it was never saved, a value dialog
// saved while a type 2 form is open, the print settings digit for digit, the invoice number of type 3
// and a cancelled picker.
#include "docfixture.h"

#include "cases/totals.h"
#include "cases/valuedialog.h"
#include "core/thaitext.h"
#include "documents/inspections/inspections.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Written to anu2 by the fixture, so the same text is the expected value of the bought and
// delivered boxes at opening and of the rub_bought slice after a save.
const QString kBought = QStringLiteral("ครุภัณฑ์คอมพิวเตอร์สำหรับห้องปฏิบัติการพื้นฐาน");

class InspectionsTest : public DocumentTest {
protected:
    // Starts a new case on each call, so a loop that calls it carries no saved amounts or posted
    // mark from one round to the next. It must run before open(), which fills the boxes from what
    // is stored. Arrangement 2 is the three-inspector one; a test that needs another writes
    // typekamkan over it afterwards.
    void prepare(Kind kind, int lines = 3) {
        newCaseWithLines(kind, lines);
        writeCaseFields({{QStringLiteral("anu2"), kBought},
                         {QStringLiteral("ran"), QStringLiteral("ร้านศักดิ์ชัยพาณิชย์")},
                         {QStringLiteral("typekamkan"), Decimal(2)}});
        // The order number is stored with blanks on both sides on purpose: opening a form is
        // expected to trim them, while picking the order from the whole-document list keeps the
        // leading two. Without them the two paths could not be told apart.
        writeSlices({{"buy_number", QStringLiteral("  15/2567 ")},
                     {"inspector1_name", QStringLiteral("นางกาญจนา ใจงาม")},
                     {"inspector2_name", QStringLiteral("นายศักดิ์สิทธิ์ พื้นฐานดี")},
                     {"inspector3_name", QStringLiteral("นางสาวปราณี ปฏิบัติดี")}});
    }
    // The expected amount is worked out afresh from the row as stored at the moment of the call,
    // so it follows the latest prepare(). A dta(58) of 1 selects mode 1 and anything else counts
    // as 2; a test that varies the mode sets dta(58) before it compares.
    Decimal caseAmount() {
        const cases::CaseRow row = cases::CaseRow::of(master1());
        return cases::caseAmount(row.totals(), s->dta(58).toNumber().toInt64() == 1 ? 1 : 2);
    }
};

// The stored digits exceed the flags by the choices kept in front of them: two for types 1 and 2,
// mode and wording, as in 33 + 2 = 35, and one for type 3, which has no wording choice, 33 + 1 =
// 34.
struct Form {
    const DocumentDef* def;
    Kind kind;
    int flags;  // element flags, the VAT box last
    int digits; // of the stored print settings
};
// Built when a test first asks: a declaration made while the program's statics are still being set
// up would miss its texts.
const std::vector<Form>& forms() {
    // The order matters: the save test takes entries 0 and 1 as the purchase and the hire form of
    // type 1. A form put in front of them would change what that test covers.
    static const std::vector<Form> all = {
        {&inspections::f2rub1(), Kind::Purchase, 33, 35}, {&inspections::f2rubj1(), Kind::Hire, 31, 33},
        {&inspections::f2rub2(), Kind::Purchase, 36, 38}, {&inspections::f2rubj2(), Kind::Hire, 34, 36},
        {&inspections::f2rub3(), Kind::Purchase, 33, 34},
    };
    return all;
}

// Compares addresses, not names, so it relies on f2rub3() handing out the same definition object
// at each call. Whatever is not that object counts as type 1 or 2, a newly added form included.
bool type1or2(const DocumentDef* d) {
    return d != &inspections::f2rub3();
}

// Goes through the five forms with a new case for each, then takes one purchase form alone to see
// how the inspector rows follow first the stored arrangement and then the one chosen on the form.
TEST_F(InspectionsTest, ABlankCaseOpensWithEachFormsDefaults) {
    start();
    for (const Form& f : forms()) {
        SCOPED_TRACE(f.def->name.toStdString());
        prepare(f.kind);
        DocumentModel& m = open(*f.def);
        EXPECT_EQ(m.textOf(QStringLiteral("place")).trimmed(), s->school);
        EXPECT_TRUE(m.textOf(QStringLiteral("rub_number")).trimmed().isEmpty());
        EXPECT_EQ(m.flagDigits(), QString(f.flags, u'1'));
        // Type 3 is checked no further here; the boxes below are asked of types 1 and 2, whose
        // forms carry the arrangement, the order number and the late-delivery figures.
        if (!type1or2(f.def)) continue;
        EXPECT_EQ(m.optionOf(QStringLiteral("arrangement")), 2);
        for (const char* id : {"insp1_name", "insp2_name", "insp3_name"})
            EXPECT_TRUE(m.visible(QString::fromLatin1(id))) << id;
        EXPECT_EQ(m.textOf(QStringLiteral("bought")).trimmed(), kBought);
        EXPECT_EQ(m.textOf(QStringLiteral("delivered")).trimmed(), kBought);
        // The order number without its blanks, padded to the 30 of the box.
        EXPECT_EQ(m.textOf(QStringLiteral("order_number")), padded(QStringLiteral("15/2567"), 30));
        EXPECT_EQ(m.visible(QStringLiteral("letter_number")), f.kind == Kind::Purchase);
        // The expected number is the receipt's book and number joined by a slash, the form that
        // deliveryLetter() gives. On a hire the box is hidden, so its text is not looked at.
        if (f.kind == Kind::Purchase) {
            EXPECT_EQ(m.textOf(QStringLiteral("letter_number")).trimmed(), QStringLiteral("7/123"));
        }
        // The new case's rate of its kind; nothing late, the whole case amount payable.
        EXPECT_EQ(m.numberOf(QStringLiteral("late_rate")), Decimal(f.kind == Kind::Hire ? "0.10" : "0.20"));
        EXPECT_EQ(m.numberOf(QStringLiteral("late_days")), Decimal(0));
        EXPECT_EQ(m.numberOf(QStringLiteral("payable")), caseAmount());
        EXPECT_EQ(m.textOf(QStringLiteral("addressee")).trimmed(), kDirectorPosition);
    }
    // Arrangement 3 shows two inspector rows, 1 one; the page-2 choice moves them, not the wording
    // of the inspection date that the stored arrangement gives.
    prepare(Kind::Purchase);
    // Has to be stored before the form opens, since the rows visible at opening come from the
    // stored arrangement. It replaces the 2 that prepare() wrote.
    writeCaseFields({{QStringLiteral("typekamkan"), Decimal(3)}});
    DocumentModel& m = open(inspections::f2rub1());
    EXPECT_TRUE(m.visible(QStringLiteral("insp2_name")));
    EXPECT_FALSE(m.visible(QStringLiteral("insp3_name")));
    // The form is not opened again between the choices: setting the box must show or hide the rows
    // at once. From the stored 3, choosing 1 takes the second row away and choosing 4 brings the
    // third.
    ASSERT_TRUE(m.set(QStringLiteral("arrangement"), Decimal(1)));
    EXPECT_FALSE(m.visible(QStringLiteral("insp2_name")));
    ASSERT_TRUE(m.set(QStringLiteral("arrangement"), Decimal(4)));
    EXPECT_TRUE(m.visible(QStringLiteral("insp3_name")));
}

// Each form is opened twice on one case, before and after posting. The request memo's number and
// the stored report number differ, so a path that wrongly copies the memo's number over the
// report's shows up in the box or in the slice read at the end.
TEST_F(InspectionsTest, APostedCasesReportNumberIsShownOnlyAndKept) {
    start();
    for (const DocumentDef* def : {&inspections::f2rub2(), &inspections::f2rub3()}) {
        SCOPED_TRACE(def->name.toStdString());
        prepare(Kind::Purchase);
        writeCaseFields({{QStringLiteral("nonote"), QStringLiteral("ศธ 04001/55")}});
        writeSlices({{"rub_receipt_number", QStringLiteral("ร. 5/2567")}});
        // Not posted: typed, and the request memo's number offered.
        DocumentModel& open1 = open(*def);
        EXPECT_TRUE(open1.visible(QStringLiteral("rub_number")));
        EXPECT_FALSE(open1.visible(QStringLiteral("rub_number_posted")));
        // This form is not saved, so the number picked here stays in its box and the stored report
        // number is still the one written above when the case is opened again as posted.
        ASSERT_EQ(open1.pickLink(QStringLiteral("link_number"), 1), Outcome::Done);
        EXPECT_EQ(open1.textOf(QStringLiteral("rub_number")).trimmed(), QStringLiteral("ศธ 04001/55"));

        // trantabian marks the case as posted. The form is opened again after it, because the
        // choice between the typed box and the display-only one is checked on a newly opened form.
        writeCaseFields({{QStringLiteral("trantabian"), true}});
        DocumentModel& m = open(*def);
        EXPECT_FALSE(m.visible(QStringLiteral("rub_number")));
        EXPECT_TRUE(m.visible(QStringLiteral("rub_number_posted")));
        EXPECT_EQ(m.textOf(QStringLiteral("rub_number_posted")).trimmed(), QStringLiteral("ร. 5/2567"));
        // Setting the typed box of a posted case must report failure, not merely go unseen, so
        // code that sets boxes directly cannot change the number either.
        EXPECT_FALSE(m.set(QStringLiteral("rub_number"), QStringLiteral("ร. 9/2567")));
        // The whole-document pick of the request memo leaves it too.
        ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 2), Outcome::Done);
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(storedSlice("rub_receipt_number").trimmed(), QStringLiteral("ร. 5/2567"));
    }
}

TEST_F(InspectionsTest, TheSaveWritesItsBoxesAndTheDueDateOnlyWhenChanged) {
    start();
    for (const Form& f : {forms()[0], forms()[1]}) {
        SCOPED_TRACE(f.def->name.toStdString());
        prepare(f.kind);
        // Two different days on purpose: if the save copied an unchanged due date, d_song would
        // turn from 1 March into 9 March and the check after the first save would fail.
        const QDate due(2024, 3, 9), song(2024, 3, 1);
        writeCaseFields({{QStringLiteral("daymob"), due}, {QStringLiteral("d_song"), song}});
        // A number unlike the receipt's, so the purchase shows that its stored value outlives the
        // save, and the hire that the save really blanks the part and does not just skip it.
        writeSlices({{"rub_letter_number", QStringLiteral("เลขที่เดิม")}});
        DocumentModel& m = open(*f.def);
        ASSERT_TRUE(m.set(QStringLiteral("changes"), QStringLiteral("เปลี่ยนสีของครุภัณฑ์ตามที่ตกลง")));
        // Typed and typed back: d_song as another document set it.
        ASSERT_TRUE(m.set(QStringLiteral("daymob"), QDate(2024, 4, 1)));
        // Whether the due date changed is judged by its value, not by the box having been touched:
        // after 1 April and back to 9 March the save must treat it as unchanged.
        ASSERT_TRUE(m.set(QStringLiteral("daymob"), due));
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(field("d_song").toDate(), song);
        EXPECT_EQ(storedSlice("rub_bought").trimmed(), kBought);
        EXPECT_EQ(storedSlice("rub_changes").trimmed(), QStringLiteral("เปลี่ยนสีของครุภัณฑ์ตามที่ตกลง"));
        EXPECT_EQ(storedSlice("rub_order_number"), padded(QStringLiteral("15/2567"), 30));
        // A hire keeps no letter number: its part is written blank; a purchase keeps its own.
        EXPECT_EQ(storedSlice("rub_letter_number").trimmed(),
                  f.kind == Kind::Hire ? QString() : QStringLiteral("เลขที่เดิม"));
        // The report date into every date of the form: the due date changes, so d_song with it.
        ASSERT_EQ(m.showPage(0), Outcome::Done);
        ASSERT_TRUE(m.set(QStringLiteral("dayrub1"), QDate(2024, 5, 2)));
        // The button copies dayrub1 into the other dates, the due date among them. That turns 9
        // March into 2 May, a real change this time, so the second save is expected to write
        // d_song too.
        ASSERT_EQ(m.press(QStringLiteral("copy_date")), Outcome::Done);
        EXPECT_EQ(m.dateOf(QStringLiteral("dayrubj2")), QDate(2024, 5, 2));
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(field("daymob").toDate(), QDate(2024, 5, 2));
        EXPECT_EQ(field("d_song").toDate(), QDate(2024, 5, 2));
        EXPECT_EQ(field("daypasadu3").toDate(), QDate(2024, 5, 2));
    }
}

// Picks from the same open form in turn, so a later pick works on what the earlier ones left. The
// entry numbers are 4 for the order, 1 for the receipt and 2 for the request memo; the dates
// differ by document to show which one a box was filled from.
TEST_F(InspectionsTest, TheWholeDocumentListCopiesEachEarlierDocumentsValues) {
    start();
    prepare(Kind::Purchase);
    const QDate receipt(2024, 2, 20), ordered(2024, 2, 10);
    writeCaseFields({{QStringLiteral("daybj"), receipt},
                     {QStringLiteral("daysb1"), ordered},
                     {QStringLiteral("n_dmob"), Decimal(15)},
                     {QStringLiteral("nonote"), QStringLiteral("ศธ 04001/55")},
                     {QStringLiteral("story"), QStringLiteral("ซื้อวัสดุสำนักงาน")}});
    DocumentModel& m = open(inspections::f2rub1());
    // The order: its number with five blanks, its date, and the due date as the inspection dates; the
    // order's own due date is the order date plus its delivery days until the order stores one.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 4), Outcome::Done);
    // Not trimmed as at opening: the two leading blanks stay. The text is 2 blanks, 7 characters
    // and trailing blanks up to the box's 30.
    EXPECT_EQ(m.textOf(QStringLiteral("order_number")), padded(QStringLiteral("  15/2567      "), 30));
    EXPECT_EQ(m.dateOf(QStringLiteral("dayrub2")), ordered);
    // No due date is stored with the order yet, so it is worked out: 10 February plus n_dmob, 15
    // days, is 25 February.
    for (const char* box : {"daypasadu1", "daypasadu2", "daypasadu3"})
        EXPECT_EQ(m.dateOf(QString::fromLatin1(box)), QDate(2024, 2, 25)) << box;
    // The slice holds the date as text, day first with a two-digit year, so this is 1 March 2024.
    // Once it is there it wins over the computed 25 February, which a second pick of the same
    // entry shows.
    writeSlices({{"buy_due_date", QStringLiteral("01/03/24")}});
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 4), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("daypasadu1")), QDate(2024, 3, 1));
    // The receipt: its date into the report's dates, the letter number from the receipt's book.
    ASSERT_TRUE(m.set(QStringLiteral("letter_number"), QStringLiteral("ไม่มี")));
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 1), Outcome::Done);
    // These boxes include the inspection dates the order pick has just filled, so the receipt's
    // date must overwrite them. The order date in dayrub2 is outside its reach.
    for (const char* box : {"dayrub1", "daykrob", "daypasadu1", "daypasadu2", "daypasadu3"})
        EXPECT_EQ(m.dateOf(QString::fromLatin1(box)), receipt) << box;
    EXPECT_EQ(m.textOf(QStringLiteral("letter_number")).trimmed(), QStringLiteral("7/123"));
    EXPECT_EQ(m.dateOf(QStringLiteral("dayrub2")), ordered); // not the receipt's
    // The request memo: its number while not posted, its subject into both texts.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 2), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("rub_number")).trimmed(), QStringLiteral("ศธ 04001/55"));
    EXPECT_EQ(m.textOf(QStringLiteral("bought")).trimmed(), QStringLiteral("ซื้อวัสดุสำนักงาน"));
    EXPECT_EQ(m.textOf(QStringLiteral("delivered")).trimmed(), QStringLiteral("ซื้อวัสดุสำนักงาน"));
}

// The value dialog as the hub opens it on the case, with the figures typed, saved or dropped.
struct Typed {
    Decimal value, vat;
    // When ticked, the tax is 1 % of the value before VAT; when not, it is zero. The late penalty
    // is worked on value and VAT together.
    bool onePercent;
    Decimal rate;
    int days;
};
// Works on a dialog model of its own over the current case, apart from the open form. With save
// false the model is simply dropped, which stands for Cancel. A failed ASSERT leaves this function
// but not the test that called it, so the caller's later checks still run and may fail as well.
void typeIntoTheValueDialog(const Typed& t, bool save) {
    cases::ValueDialogModel dialog = cases::ValueDialogModel::open();
    ASSERT_EQ(dialog.enterAmount(cases::AmountBox::Value, t.value), cases::Entry::Accepted);
    ASSERT_EQ(dialog.enterAmount(cases::AmountBox::Vat, t.vat), cases::Entry::Accepted);
    dialog.tickOnePercent(t.onePercent);
    // Rate and days may come back with a result other than Accepted as long as they are not
    // refused, whereas the two amounts above must be accepted outright.
    ASSERT_NE(dialog.enterRate(t.rate), cases::Entry::Refused);
    ASSERT_NE(dialog.enterDays(t.days), cases::Entry::Refused);
    if (save) {
        ASSERT_TRUE(dialog.save().saved());
    }
}

// For each set of figures and each form the box goes through three states: the case amount while
// nothing is stored, the same after a cancelled dialog, and the dialog's net after a saved one.
// The last part checks that saving the form does not disturb those stored amounts.
TEST_F(InspectionsTest, TheAmountsFollowTheValueDialogAndAreTheCaseAmountUntilItIsSaved) {
    start();
    struct Case {
        const char* what;
        int vatMode;
        Typed typed;
        const char *tax, *penalty, *net;
    };
    // The net is value plus VAT, less tax and penalty: 1,002.34 + 70.16 - 10.02 - 2.15 = 1,060.33,
    // and 10,000.00 + 700.00 - 100.00 - 53.50 = 10,546.50. Without tax, 0.20 % of 10,000.00 for 10
    // days is 200.00, which leaves 9,800.00.
    const Case cases[] = {
        // 1,072.50 at 0.20 % for a day is 2.145: 2.15; 1 % of 1,002.34 is 10.02.
        {"a half rounded away, prices with VAT",
         1,
         {Decimal("1002.34"), Decimal("70.16"), true, Decimal("0.20"), 1},
         "10.02",
         "2.15",
         "1060.33"},
        // 10,700.00 at 0.10 % for 5 days is 53.50; 1 % of 10,000.00 is 100.00.
        {"VAT on top",
         2,
         {Decimal("10000.00"), Decimal("700.00"), true, Decimal("0.10"), 5},
         "100.00",
         "53.50",
         "10546.50"},
        {"no tax",
         2,
         {Decimal("10000.00"), Decimal("0.00"), false, Decimal("0.20"), 10},
         "0.00",
         "200.00",
         "9800.00"},
    };
    for (const Case& c : cases)
        for (const DocumentDef* def :
             {&inspections::f2rub1(), &inspections::f2rub2(), &inspections::f2rub3()}) {
            SCOPED_TRACE(std::string(c.what) + " " + def->name.toStdString());
            // Set before the case is made and the form opened, so that the form and caseAmount()
            // work in the same mode.
            s->dta(58) = c.vatMode;
            prepare(Kind::Purchase);
            DocumentModel& m = open(*def);
            // Type 1 shows the amount to pay in a box named payable, the other two in net; both
            // must end up equal to the stored rub5.
            const char* payableBox = def == &inspections::f2rub1() ? "payable" : "net";
            EXPECT_EQ(m.numberOf(QString::fromLatin1(payableBox)), caseAmount());
            // Cancelled: the boxes as they were.
            host.onValueDialog = [&] { typeIntoTheValueDialog(c.typed, false); };
            ASSERT_EQ(m.press(QStringLiteral("value_dialog")), Outcome::Done);
            EXPECT_EQ(m.numberOf(QString::fromLatin1(payableBox)), caseAmount());
            host.onValueDialog = [&] { typeIntoTheValueDialog(c.typed, true); };
            ASSERT_EQ(m.press(QStringLiteral("value_dialog")), Outcome::Done);
            EXPECT_EQ(m.numberOf(QString::fromLatin1(payableBox)), Decimal(c.net));
            // Type 1 has boxes for the lateness and the fine, while types 2 and 3 show the
            // dialog's figures in full. The penalty is thus read from fine in one and from penalty
            // in the other, and both are saved as rub4.
            if (def == &inspections::f2rub1()) {
                EXPECT_EQ(m.numberOf(QStringLiteral("late_days")), Decimal(c.typed.days));
                EXPECT_EQ(m.numberOf(QStringLiteral("late_rate")), c.typed.rate);
                EXPECT_EQ(m.numberOf(QStringLiteral("fine")), Decimal(c.penalty));
            } else {
                EXPECT_EQ(m.numberOf(QStringLiteral("goods_value")), c.typed.value);
                EXPECT_EQ(m.numberOf(QStringLiteral("goods_vat")), c.typed.vat);
                EXPECT_EQ(m.numberOf(QStringLiteral("tax")), Decimal(c.tax));
                EXPECT_EQ(m.numberOf(QStringLiteral("days")), Decimal(c.typed.days));
                EXPECT_EQ(m.numberOf(QStringLiteral("rate")), c.typed.rate);
                EXPECT_EQ(m.numberOf(QStringLiteral("penalty")), Decimal(c.penalty));
            }
            // The callback holds references to this round's loop variables, so it is taken away
            // before they go out of scope and a later press could call it.
            host.onValueDialog = nullptr;
            // The save keeps what the dialog stored.
            ASSERT_EQ(saveAll(), Outcome::Done);
            EXPECT_EQ(field("rub5").toNumber(), Decimal(c.net));
            EXPECT_EQ(field("rub4").toNumber(), Decimal(c.penalty));
            EXPECT_EQ(field("paseedy").toNumber(), Decimal(c.tax));
        }
}

// Prints right after a plain save, with no value dialog, in both VAT modes. The amount must fall
// back to the case amount on paper while the stored rub5 stays zero, so the fallback is computed
// and not written.
TEST_F(InspectionsTest, AFreshCasesType1PrintPaysTheCaseAmountInFiguresAndWords) {
    start();
    for (const int vatMode : {1, 2}) {
        SCOPED_TRACE(vatMode);
        s->dta(58) = vatMode;
        prepare(Kind::Purchase);
        DocumentModel& m = open(inspections::f2rub1());
        ASSERT_EQ(saveAll(), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        const Decimal amount = caseAmount();
        // Guards the checks below: with a case amount of zero, a print that paid nothing would
        // match both the figures and the words.
        ASSERT_GT(amount, Decimal(0));
        EXPECT_EQ(p.dta[29].toText(), tmon(amount).trimmed());
        EXPECT_EQ(p.dta[30].toText(), formnum(amount));
        EXPECT_NE(p.dta[29].toText(), tmon(Decimal(0)).trimmed());
        // The save left the value dialog's fields alone.
        EXPECT_EQ(field("rub5").toNumber(), Decimal(0));
    }
}

TEST_F(InspectionsTest, TheReportsSlotsAndLayoutFollowThePrintPageAndTheArrangementChosen) {
    start();
    struct Case {
        const DocumentDef* def;
        bool append;
        int arrangement; // chosen on page 2; the request memo stored 2
        QString layout;
        bool second, third; // inspector rows handed
    };
    // Without the memo the first layout of the kind is used whatever the arrangement, and the type
    // 2 hire form then prints on type 1's re2rubj1. With it, arrangement 1 takes the layout ending
    // in 2 and the others the one ending in 3. Two rows are handed for arrangement 3, three for 2
    // and 4.
    const Case cases[] = {
        {&inspections::f2rub1(), true, 1, "re2rub2", false, false},
        {&inspections::f2rub1(), false, 3, "re2rub1", true, false},
        {&inspections::f2rubj1(), true, 4, "re2rubj3", true, true},
        {&inspections::f2rub2(), true, 3, "re2rub23", true, false},
        {&inspections::f2rubj2(), true, 1, "re2rubj22", false, false},
        {&inspections::f2rubj2(), false, 2, "re2rubj1", true, true},
    };
    // An inspector slot is 90 characters wide, 30 for the rank and 60 for the name; a row that is
    // not printed is handed over as blanks of the full width, not as an empty text.
    const QString blank(90, u' ');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        const bool hire = c.def == &inspections::f2rubj1() || c.def == &inspections::f2rubj2();
        prepare(hire ? Kind::Hire : Kind::Purchase);
        DocumentModel& m = open(*c.def);
        ASSERT_TRUE(m.set(QStringLiteral("arrangement"), Decimal(c.arrangement)));
        ASSERT_TRUE(m.set(QStringLiteral("report_to"), QStringLiteral("โรงเรียนบ้านหนองบัวศักดิ์สิทธิ์")));
        ASSERT_EQ(saveAll(), Outcome::Done);
        ASSERT_TRUE(m.set(QStringLiteral("append_memo"), Decimal(c.append ? 1 : 0)));
        ASSERT_TRUE(m.set(QStringLiteral("wording"), Decimal(2)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, c.layout);
        EXPECT_EQ(p.dta[10].toNumber(), Decimal(c.arrangement));
        EXPECT_EQ(p.dta[20].toNumber(), Decimal(2));
        // Skips the 30 characters of the rank to reach the name. The first inspector is handed in
        // all arrangements, so just the second and third slots are compared with blanks.
        EXPECT_EQ(p.dta[21].toText().mid(30).trimmed(), QStringLiteral("นางกาญจนา ใจงาม"));
        EXPECT_EQ(p.dta[22].toText() == blank, !c.second);
        EXPECT_EQ(p.dta[41].toText() == blank, !c.third);
        // The director's school: dta(43) on a purchase, dta(9) on a hire (whose dta(8) is the buyer).
        EXPECT_EQ(p.dta[hire ? 9 : 43].toText(), QStringLiteral("โรงเรียนบ้านหนองบัวศักดิ์สิทธิ์"));
        EXPECT_EQ(p.dta[hire ? 8 : 9].toText(), s->school);
        if (!hire) {
            EXPECT_EQ(p.dta[42].toText(), QStringLiteral("ร้านศักดิ์ชัยพาณิชย์"));
        }
    }
}

// Covers both sides of one rule of the type 2 save: amounts already stored by the dialog win over
// the older ones on screen, but when none are stored, the ones on screen are written.
TEST_F(InspectionsTest, AValueDialogSavedWhileAType2FormIsOpenIsKeptByItsSave) {
    start();
    prepare(Kind::Purchase);
    DocumentModel& m = open(inspections::f2rub2());
    EXPECT_EQ(m.numberOf(QStringLiteral("net")), caseAmount());
    // Meanwhile, another window saves the dialog; this form still shows the receipt's figures.
    typeIntoTheValueDialog({Decimal("10000.00"), Decimal("700.00"), true, Decimal("0.10"), 5}, true);
    // The form still holds the case amount as its net. Writing it back would lose the tax of
    // 100.00, the 5 late days and the net of 10,546.50 that the dialog has just stored.
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(storedSlice("goods_value").trimmed(), QStringLiteral("10000.00"));
    EXPECT_EQ(field("paseedy").toNumber(), Decimal("100.00"));
    EXPECT_EQ(field("rub2").toNumber(), Decimal(5));
    EXPECT_EQ(field("rub5").toNumber(), Decimal("10546.50"));

    // Never saved: the figures the form showed become the stored ones.
    prepare(Kind::Purchase);
    // The returned model is not needed: opening the form is what puts it in place for saveAll().
    open(inspections::f2rub2());
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(field("rub5").toNumber(), caseAmount());
    EXPECT_FALSE(storedSlice("goods_value").trimmed().isEmpty());
}

// The settings are one string: the mode, then the wording where the form has it, then a digit for
// each flag, filled with blanks to 40. A new flag or choice shifts the digits behind it, so
// strings already stored would restore differently.
TEST_F(InspectionsTest, PrintSettingsDigitForDigit) {
    start();
    for (const Form& f : forms()) {
        SCOPED_TRACE(f.def->name.toStdString());
        prepare(f.kind);
        DocumentModel& m = open(*f.def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        const bool wording = type1or2(f.def);
        ASSERT_TRUE(m.set(QStringLiteral("mode"), Decimal(3)));
        if (wording) {
            ASSERT_TRUE(m.set(QStringLiteral("wording"), Decimal(2)));
        }
        m.setFlag(2, false);
        // Flags count from 1 and the string from 0, so flag 2 is position 1 and flag 32 of 33 is
        // position 31. The VAT box, the last flag, stays on, which shows that the end of the
        // string is not shifted by one.
        m.setFlag(f.flags - 1, false);
        // Keeping the settings asks for a confirmation; the answer has to be queued before the
        // press.
        s.desktop.messages.answers.push_back(Answer::Ok);
        ASSERT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done);
        QString flags(f.flags, u'1');
        flags[1] = u'0';
        flags[f.flags - 2] = u'0';
        // For the first form this is 3, 2 and then 33 flags beginning 101 and ending 101, 35
        // digits in all, so 5 blanks follow in the stored field.
        const QString digits = QStringLiteral("3") + (wording ? QStringLiteral("2") : QString()) + flags;
        ASSERT_EQ(digits.size(), f.digits);
        const QString field = QStringLiteral("p_") + f.def->name.mid(2);
        EXPECT_EQ(s->work()[QStringLiteral("address")].curValue(field).toText(),
                  digits + QString(40 - f.digits, u' '));
        // Restored at the next opening, digit for digit.
        DocumentModel& again = open(*f.def);
        EXPECT_EQ(again.optionOf(QStringLiteral("mode")), 3);
        if (wording) {
            EXPECT_EQ(again.optionOf(QStringLiteral("wording")), 2);
        }
        EXPECT_EQ(again.flagDigits(), flags);
        // The print-none choice clears every flag, the VAT box with them.
        ASSERT_EQ(again.press(QStringLiteral("print_none")), Outcome::Done);
        EXPECT_EQ(again.flagDigits(), QString(f.flags, u'0'));
        // A short string: the positions behind it restore as 0.
        setAddress({{field, QStringLiteral("1")}});
        DocumentModel& shortly = open(*f.def);
        EXPECT_EQ(shortly.optionOf(QStringLiteral("mode")), 1);
        EXPECT_EQ(shortly.flagDigits(), QString(f.flags, u'0'));
    }
}

// Repeats the same steps for a purchase and a hire, because the one form serves both and words its
// first print choice by the kind of case.
TEST_F(InspectionsTest, Type3PrintsItsAmountsAndTheInspectorAsShownWordedByTheCase) {
    start();
    for (const Kind kind : {Kind::Purchase, Kind::Hire}) {
        SCOPED_TRACE(int(kind));
        prepare(kind);
        writeSlices({{"inspector1_rank", QStringLiteral("ว่าที่ร้อยตรี")}});
        DocumentModel& m = open(inspections::f2rub3());
        EXPECT_EQ(m.options(*m.def().box(QStringLiteral("print_choice"))).first(),
                  kind == Kind::Hire ? QStringLiteral("พิมพ์ใบตรวจรับการจัดจ้าง ^M")
                                     : QStringLiteral("พิมพ์ใบตรวจรับการจัดซื้อ ^M"));
        host.onValueDialog = [] {
            typeIntoTheValueDialog({Decimal("2500.00"), Decimal("0.00"), false, Decimal("0.20"), 0}, true);
        };
        ASSERT_EQ(m.press(QStringLiteral("value_dialog")), Outcome::Done);
        host.onValueDialog = nullptr;
        const QString typed = QStringLiteral("นายสมศักดิ์ ตรวจแทน");
        ASSERT_TRUE(m.set(QStringLiteral("inspector_name"), typed));
        ASSERT_EQ(saveAll(), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, QStringLiteral("re2rub4"));
        EXPECT_EQ(p.dta[20].toText(), QStringLiteral("2,500.00"));
        EXPECT_EQ(p.dta[21].toText(), QStringLiteral("0.00"));
        // The name typed on the form replaces the stored one in the slot while the rank still
        // comes from the request memo, each padded to its own width of 30 and 60.
        EXPECT_EQ(p.dta[41].toText(), padded(QStringLiteral("ว่าที่ร้อยตรี"), 30) + padded(typed, 60));
        // Printed, never stored: the request memo's inspector at the next opening.
        EXPECT_EQ(storedSlice("inspector1_name").trimmed(), QStringLiteral("นางกาญจนา ใจงาม"));
        EXPECT_EQ(open(inspections::f2rub3()).textOf(QStringLiteral("inspector_name")).trimmed(),
                  QStringLiteral("นางกาญจนา ใจงาม"));
    }
}

// The rules for type 3: blanks around the parts are dropped, a number alone stands without a
// slash, and a book without a number gives nothing. The function and the box it fills are both
// checked, so the two cannot drift apart.
TEST_F(InspectionsTest, Type3InvoiceNumberFromTheReceiptsBookAndNumber) {
    start();
    prepare(Kind::Hire);
    struct Case {
        QString book, number, expected;
    };
    // The two parts and the slash come to 20 + 1 + 20 = 41 characters, one more than the 40 kept,
    // so the last 9 is cut off.
    const QString longBook = QString(20, u'8'), longNumber = QString(20, u'9');
    const Case cases[] = {
        {QStringLiteral(" 7 "), QStringLiteral(" 123 "), QStringLiteral("7/123")},
        {QString(), QStringLiteral("123"), QStringLiteral("123")},
        {QStringLiteral("7"), QString(), QString()},
        {QString(), QString(), QString()},
        {longBook, longNumber, (longBook + u'/' + longNumber).left(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + "|" + c.number.toStdString());
        writeCaseFields({{QStringLiteral("bookno"), c.book}, {QStringLiteral("lagti"), c.number}});
        EXPECT_EQ(inspections::invoiceNumber(cases::CaseRow::of(master1())), c.expected);
        EXPECT_EQ(open(inspections::f2rub3()).textOf(QStringLiteral("invoice_number")).trimmed(), c.expected);
    }
    // Types 1 and 2 join what there is.
    writeCaseFields({{QStringLiteral("bookno"), QStringLiteral("7")}, {QStringLiteral("lagti"), QString()}});
    // Unlike invoiceNumber(), which gives nothing for a book alone, this keeps the book and the
    // slash.
    EXPECT_EQ(inspections::deliveryLetter(cases::CaseRow::of(master1())), QStringLiteral("7/"));
}

TEST_F(InspectionsTest, ACancelledPickerLeavesAWholePositionAsItWas) {
    start();
    // The text is 60 + 11 = 71 characters, one more than the box holds, so the box ends up full to
    // its 70. Any shortening by the picker would then show.
    const QString position = QString(60, u'ก') + QStringLiteral("ผู้อำนวยการ");
    ASSERT_EQ(position.size(), 71);
    for (const auto& [def, picker, box] :
         {std::tuple{&inspections::f2rub1(), "director_staff", "director_pos1"},
          std::tuple{&inspections::f2rub3(), "endorser_staff", "endorser_pos"}}) {
        SCOPED_TRACE(picker);
        prepare(Kind::Purchase);
        DocumentModel& m = open(*def);
        ASSERT_TRUE(m.set(QString::fromLatin1(box), position));
        const QString before = m.textOf(QString::fromLatin1(box));
        ASSERT_EQ(before, position.left(70));
        // With nobody queued the picker returns no choice, which is how a cancel is played here.
        // What press() returns is not checked; what counts is that the position stays whole.
        host.people.clear();
        m.press(QString::fromLatin1(picker));
        EXPECT_EQ(m.textOf(QString::fromLatin1(box)), before);
    }
}

} // namespace
} // namespace mrv::test
