// The payment-approval memo and the disbursement memo through their models: the payment breakdown
// as each shows, prints and stores it, the value dialog, the defaults of a new case, the cited
// dates of the order, the link lists, the payee's picker, the contract kind, the options and the
// stored print settings with the digit the forms keep unseen.
#include "approvalfixture.h"

#include "core/thaitext.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// The day a new case's date boxes are compared with. In the memos' cited texts it reads "4
// กุมภาพันธ์ 2567", the year being 2024 + 543, so a change here must be carried into those
// literals too.
const QDate kStart(2024, 2, 4);
const QString kFinance = QStringLiteral("นางสาวเพ็ญศรี การเงินดี");
const QString kNoBlanks = QString();

class PaymentMemoTest : public ApprovalTest {
protected:
    // Hides the base fixture's start and calls it first, then puts the finance officer's rank and
    // name into the school's settings. The finance boxes of both memos take their defaults from
    // these two values.
    void start() {
        ApprovalTest::start();
        setAddress(
            {{QStringLiteral("snhmoney"), QStringLiteral("นางสาว")}, {QStringLiteral("nhmoney"), kFinance}});
    }
    // Brings a cited date to 21 characters, the full width in which the date boxes and the stored
    // slice are compared; an unpadded literal would not match them.
    QString cited(const QString& text) { return padded(text, 21); }
};

// Runs the five sets of figures through both memos and follows the same amounts from screen to
// store to print. The expected values are worked out first from the table or the receipt, so the
// checks after them are shared by both memos.
TEST_F(PaymentMemoTest, TheBreakdownAsEachMemoShowsPrintsAndStoresIt) {
    start();
    // Expected amounts as literals. A null has two meanings below: goods, VAT and requested fall
    // back to the receipt's totals and net to the requested sum, while tax, penalty and deductions
    // fall back to zero.
    struct Figures {
        const char *goods, *vat, *requested, *tax, *penalty, *deductions, *net;
    };
    struct Case {
        const char* what;
        int vatMode;
        const char *goods, *vat, *tax, *penalty; // the value dialog's; goods nullptr: never saved
        QString label;
        Figures shown; // nullptr: the receipt's totals of the VAT mode
    };
    // In the third row the requested sum is 1000.00 + 70.00 = 1070.00, the penalty 1070.00 × 0.001
    // × 20 = 21.40, the deductions 10.00 + 21.40 = 31.40 and the net 1070.00 - 31.40 = 1038.60.
    // The first row has a tax of 10.00 and a penalty of 5.00 in the store but expects neither to
    // count, since goods was never saved. The last row keeps a saved zero apart from a missing
    // value: it must show zeros, not the receipt's totals.
    const Case cases[] = {
        {"never saved, VAT on top", 2, nullptr, nullptr, "10.00", "5.00", {}, {}},
        {"never saved, prices with VAT", 1, nullptr, nullptr, "0", "0", {}, {}},
        {"1 % and a penalty of 0.10 % a day for 20 days",
         2,
         "1000.00",
         "70.00",
         "10.00",
         "21.40",
         QStringLiteral("ภาษี ณ ที่จ่าย"),
         {"1000.00", "70.00", "1070.00", "10.00", "21.40", "31.40", "1038.60"}},
        {"saved without VAT",
         1,
         "500.00",
         nullptr,
         "5.00",
         "0",
         {},
         {"500.00", "0", "500.00", "5.00", "0", "5.00", "495.00"}},
        {"saved as 0.00", 2, "0.00", "0.00", "0", "0", {}, {"0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const DocumentDef* def : {&approvals::f2anujay1(), &approvals::f2sab1()})
        for (const Case& c : cases) {
            SCOPED_TRACE(def->name.toStdString() + ": " + c.what);
            // A fresh case for each pairing of memo and figures, because saving the
            // payment-approval memo overwrites the stored net and would otherwise reach the next
            // round.
            newCaseWithLines(Kind::Purchase, 2);
            writeCaseFields({{QStringLiteral("kidpasee"), c.vatMode}});
            // The last argument is a stored net that fits none of the rows. A memo that showed the
            // stored net instead of working it out from the other figures would show 999.99 and
            // fail.
            storeValueDialog(c.goods, c.vat, c.tax, c.penalty, c.label, "999.99");
            const bool inside = c.vatMode == 1;
            // Reads a receipt total from the field that belongs to the case's VAT mode: mode 1
            // takes the total7 fields, the other mode the plain ones.
            auto total = [&](const char* plain, const char* seven) {
                return field(inside ? seven : plain).toNumber();
            };
            const Figures f = c.shown;
            // A literal wins over the receipt, and the test is for null, not for zero, so "0" in
            // the last row stays a zero.
            const Decimal goods = f.goods ? Decimal(f.goods) : total("total", "total7");
            const Decimal vat = f.vat ? Decimal(f.vat) : total("totalvat", "total7vat");
            const Decimal requested = f.requested ? Decimal(f.requested) : total("totalsum", "total7sum");
            // No receipt total stands behind these figures, so a row that names none expects zero
            // even where the store holds a tax and a penalty.
            const Decimal tax(f.tax ? f.tax : "0"), penalty(f.penalty ? f.penalty : "0");
            const Decimal deductions(f.deductions ? f.deductions : "0");
            const Decimal net = f.net ? Decimal(f.net) : requested;
            // Guards against a hollow pass: if the receipt's totals were zero, the never-saved
            // rows would compare zero with zero. The row saved as 0.00 gets through because it
            // names its requested sum itself.
            ASSERT_FALSE(requested.isZero() && !f.requested); // the receipt has totals to show

            DocumentModel& m = openForm(*def);
            // pay_amount and requested are two boxes for one figure, the sum before deductions;
            // the deductions lower only the net.
            const std::pair<const char*, Decimal> shown[] = {
                {"pay_amount", requested},  {"goods", goods}, {"vat", vat},
                {"requested", requested},   {"tax", tax},     {"penalty", penalty},
                {"deductions", deductions}, {"net", net}};
            for (const auto& [box, v] : shown)
                EXPECT_EQ(m.numberOf(QString::fromLatin1(box)), v) << box;
            const Box& taxBox = *def->box(QStringLiteral("tax"));
            // The dialog's label replaces the usual wording of the tax line, and the full stop
            // after it proves that the whole label was used and not just a beginning.
            EXPECT_TRUE(m.label(taxBox).startsWith(
                (c.label.isEmpty() ? QStringLiteral("ภาษีเงินได้") : c.label) + u'.'));
            // The net in words, in brackets, is looked for on the payment-approval memo alone; for
            // both memos the printed words are checked further down.
            if (def == &approvals::f2anujay1()) {
                EXPECT_EQ(m.textOf(QStringLiteral("net_words")).trimmed(), u'(' + tmon(net) + u')');
            }
            // The page-1 amounts are the case amount whatever the dialog stored.
            const char* pageOne = def == &approvals::f2anujay1() ? "amount" : "cited_amount";
            // In the third row the breakdown asks for 1070.00 while this box must still show the
            // receipt's own total.
            EXPECT_EQ(m.numberOf(QString::fromLatin1(pageOne)), total("totalsum", "total7sum"));

            ASSERT_EQ(saveForm(), Outcome::Done);
            // The payment-approval memo stores the net; the disbursement memo writes none of the figures.
            EXPECT_EQ(field("rub5"), db::Value(def == &approvals::f2anujay1() ? net : Decimal("999.99")));
            ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
            const CapturedPrints::Print& p = prints.last();
            // The print slot takes the label as the dialog stored it, without the default wording
            // that the screen puts in its place.
            EXPECT_EQ(p.dta[13], db::Value(c.label));
            // Slots 14 and 16 to 21 carry formatted amounts, not numbers, hence formnum on the
            // expected side. Slots 15 and 22, checked after the loop, hold the requested sum and
            // the net in words.
            const std::pair<int, Decimal> printed[] = {{14, requested},  {16, goods}, {17, vat},
                                                       {18, deductions}, {19, tax},   {20, penalty},
                                                       {21, net}};
            for (const auto& [slot, v] : printed)
                EXPECT_EQ(p.dta[size_t(slot)], db::Value(formnum(v))) << slot;
            EXPECT_EQ(p.dta[15], db::Value(tmon(requested)));
            EXPECT_EQ(p.dta[22], db::Value(tmon(net)));
        }
}

// Shows that the breakdown boxes refuse typing and that the same open model picks up new figures
// once the value dialog has run, without being opened again.
TEST_F(PaymentMemoTest, TheValueDialogIsTheOnlyEditorAndItsFiguresComeBackIntoTheBreakdown) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    for (const DocumentDef* def : {&approvals::f2anujay1(), &approvals::f2sab1()}) {
        SCOPED_TRACE(def->name.toStdString());
        // Puts the case back to never saved. Both memos share one case, and without this the
        // second round would start with the 1000.00 stored by the first.
        storeValueDialog(nullptr, nullptr, "0", "0");
        DocumentModel& m = openForm(*def);
        // A refused set returns false. Goods and tax are inputs of the dialog and net is a result,
        // yet none of them can be changed from the memo.
        for (const char* box : {"goods", "net", "tax", "pay_amount"})
            EXPECT_FALSE(m.set(QString::fromLatin1(box), Decimal("1.00"))) << box;
        // Taken before the dialog runs, so that the last check can prove the page-1 amount did not
        // move along with the breakdown.
        const Decimal pageOne =
            m.numberOf(QString::fromLatin1(def == &approvals::f2anujay1() ? "amount" : "cited_amount"));
        // Plays the user's part: while the button press is being handled, the hook stores a full
        // set of figures. The model then has to read them back, giving deductions of 31.40 and a
        // net of 1070.00 - 31.40 = 1038.60.
        approvalHost.onValueDialog = [this] {
            storeValueDialog("1000.00", "70.00", "10.00", "21.40", QStringLiteral("ภาษี ณ ที่จ่าย"), "1038.60");
        };
        EXPECT_EQ(m.press(QStringLiteral("value_dialog")), Outcome::Done);
        // Emptied once the press is over, so the figures are stored by this one press and by
        // nothing later in the round.
        approvalHost.onValueDialog = {};
        EXPECT_EQ(m.numberOf(QStringLiteral("net")), Decimal("1038.60"));
        EXPECT_EQ(m.numberOf(QStringLiteral("deductions")), Decimal("31.40"));
        EXPECT_TRUE(m.label(*def->box(QStringLiteral("tax"))).startsWith(QStringLiteral("ภาษี ณ ที่จ่าย.")));
        EXPECT_EQ(m.numberOf(QString::fromLatin1(def == &approvals::f2anujay1() ? "amount" : "cited_amount")),
                  pageOne);
    }
}

// Opens both memos on an untouched case, compares their boxes with defaults drawn from the
// settings, the vendor and the dates, then saves and checks what reached the store. At the end a
// setting is changed to show that a stored value wins over a default.
TEST_F(PaymentMemoTest, ANewCaseOpensWithTheDefaultsOfTheSettingsAndTheOtherDocuments) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    const QString vendor = padded(QStringLiteral("ร้านสมใจการค้า"), 70);
    struct Shown {
        const char* box;
        db::Value value;
    };
    // Texts are given at the full width of their box, blanks included, because the model's value
    // is compared as it stands. An empty box is therefore a run of blanks, for example 25 of them
    // for a number, and not an empty string.
    const std::pair<const DocumentDef*, std::vector<Shown>> forms[] = {
        {&approvals::f2anujay1(),
         {{"jay_number", padded({}, 25)},
          {"buy_number", padded({}, 25)},
          {"jay_goods", padded({}, 70)},
          {"addressee", padded(kDirectorPosition, 70)},
          {"vendor", vendor},
          {"working", vendor},
          {"order_date", cited(QStringLiteral("4 กุมภาพันธ์ 2567"))},
          {"due_date", cited(QStringLiteral("4 กุมภาพันธ์ 2567"))}, // n_dmob 0: the order date
          {"delivery_letter", cited(QStringLiteral("4 กุมภาพันธ์ 2567"))},
          {"correct_since", cited(QStringLiteral("4 กุมภาพันธ์ 2567"))},
          {"finance_rank", padded(QStringLiteral("นางสาว"), 30)},
          {"finance_name", padded(kFinance, 60)},
          {"extra_rank", padded({}, 30)}, // the creation stored the name and position, not the rank
          {"extra_name", padded(kAdmin3, 60)},
          {"extra_pos", padded(kAdmin4, 70)},
          {"heading", padded(QStringLiteral("ความเห็นของผู้บริหารสถานศึกษา"), 70)},
          {"director_name", padded(kDirector, 60)},
          {"director_pos1", padded(kDirectorPosition, 70)},
          {"director_pos2", padded({}, 70)},
          {"d_jay1", kStart},
          {"d_jay4", kStart},
          {"passage", Decimal(1)},
          {"tax_wording", Decimal(1)}}},
        {&approvals::f2sab1(),
         {{"sab_number", padded({}, 25)},
          {"addressee", padded(kDirectorPosition, 70)},
          {"approved_item", padded(QStringLiteral("ซื้อ"), 78)}, // "ซื้อ" and the blank subject
          {"contract_buy", Decimal(2)},                        // casebj 1 at the creation: the order
          {"vendor_from", vendor},
          {"vendor_now", vendor},
          {"payee_now", vendor},
          {"working", vendor},
          {"sab_officer_name", padded(kOfficer, 60)},
          {"sab_head_name", padded(kHeadOfficer, 60)},
          {"finance_name", padded(kFinance, 60)},
          {"finance_head_rank", padded(QStringLiteral("นาย"), 30)},
          {"finance_head_name", padded(kAdmin3, 60)},
          {"extra_name", padded(kAdmin3, 60)},
          {"extra_pos", padded(kAdmin4, 70)},
          {"director_name", padded(kDirector, 60)},
          {"d_song", kStart},
          {"arrangement", Decimal(1)},
          {"signer_names", Decimal(1)}}},
    };
    // The order of the two entries counts: the payment-approval memo is saved before the
    // disbursement memo opens, so the second set of defaults has to hold with the first memo
    // already stored.
    for (const auto& [def, defaults] : forms) {
        SCOPED_TRACE(def->name.toStdString());
        DocumentModel& m = openForm(*def);
        for (const Shown& d : defaults)
            EXPECT_EQ(m.value(QString::fromLatin1(d.box)), d.value) << d.box;
        // One digit per flag, 34 for the disbursement memo and 29 for the payment-approval memo,
        // with all of them switched on in a new case.
        EXPECT_EQ(m.flagDigits(), QString(def == &approvals::f2sab1() ? 34 : 29, u'1'));
        ASSERT_EQ(saveForm(), Outcome::Done);
    }
    EXPECT_EQ(storedSlice("jay_order_date_th"), cited(QStringLiteral("4 กุมภาพันธ์ 2567")));
    EXPECT_EQ(storedSlice("jay_finance_name"), padded(kFinance, 60));
    EXPECT_EQ(storedSlice("jay_heading"), padded(QStringLiteral("ความเห็นของผู้บริหารสถานศึกษา"), 70));
    EXPECT_EQ(storedSlice("sab_approved_text"), padded(QStringLiteral("ซื้อ"), 78));
    EXPECT_EQ(storedSlice("sab_finance_head_name"), padded(kAdmin3, 60));
    // The box showed 2 for the order, but the store keeps 1: the choice on the screen and the
    // stored kind are numbered differently, and an untouched save must bring back the original
    // number.
    EXPECT_EQ(field("casebj"), db::Value(Decimal(1)));
    EXPECT_EQ(field("working"), db::Value(QStringLiteral("ร้านสมใจการค้า").leftJustified(70)));

    // The school then names another finance officer: what was stored shows.
    setAddress({{QStringLiteral("nhmoney"), QStringLiteral("นายใหม่ การเงิน")}});
    // The first save stored the finance officer's name with the memo, so the new name in the
    // settings must not replace it when the memo is opened again.
    DocumentModel& again = openForm(approvals::f2anujay1());
    EXPECT_EQ(again.textOf(QStringLiteral("finance_name")), padded(kFinance, 60));
}

// Follows the due date through its sources in order of rank: the text the memo stored, then the
// order's own due date, then the order date plus the days. One case is reused, with its fields
// rewritten in every round.
TEST_F(PaymentMemoTest, TheOrdersDueDateIsItsSliceOrItsDateAndDaysAndAStoredTextStays) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    struct Case {
        const char* what;
        int days;
        // dueSlice goes into the order's own due date and storedText into the memo's; an empty one
        // lets the next source decide.
        QString dueSlice, storedText;
        QString shown;
    };
    // 1 October 2024 plus 30 days is 31 October, written with the year 2024 + 543 = 2567. In the
    // third row the 30 days are still set, yet the order's "15/11/24" wins and is read as 15
    // November 2024. In the last row a free text is shown as it is, with no attempt to read a date
    // from it.
    const Case cases[] = {
        {"30 days from 1 October 2024", 30, {}, {}, QStringLiteral("31 ตุลาคม 2567")},
        {"no days: the order date", 0, {}, {}, QStringLiteral("1 ตุลาคม 2567")},
        {"the order's own due date", 30, QStringLiteral("15/11/24"), {}, QStringLiteral("15 พฤศจิกายน 2567")},
        {"a text the memo stored", 30, {}, QStringLiteral("ภายใน 30 วัน"), QStringLiteral("ภายใน 30 วัน")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeCaseFields({{QStringLiteral("daysb1"), QDate(2024, 10, 1)}, {QStringLiteral("n_dmob"), c.days}});
        // Both slices are written even when empty; otherwise the due date of the third round would
        // still be in place in the fourth.
        writeSlices({{"buy_due_date", c.dueSlice}, {"jay_due_date_th", c.storedText}});
        DocumentModel& m = openForm(approvals::f2anujay1());
        EXPECT_EQ(m.textOf(QStringLiteral("due_date")), cited(c.shown));
        // The list offers the stored text while there is one, else the order's.
        ASSERT_TRUE(m.set(QStringLiteral("due_date"), QStringLiteral("พิมพ์เอง")));
        // The box was overwritten just before, so the expected text can only come back through the
        // pick.
        m.openLink(QStringLiteral("link_due"));
        EXPECT_EQ(m.pickLink(QStringLiteral("link_due"), 1), Outcome::Done);
        EXPECT_EQ(m.textOf(QStringLiteral("due_date")), cited(c.shown));
        EXPECT_EQ(m.textOf(QStringLiteral("order_date")), cited(QStringLiteral("1 ตุลาคม 2567")));
    }
}

// Gives the request, the result report, the order and the inspection report values that differ
// from one another, then picks them from the list that fills the whole memo. A wrong source for a
// box therefore shows up as a wrong number, name or date.
TEST_F(PaymentMemoTest, TheMemoWideListsCopyEachDocumentAndBlankSignersGiveTheDefaults) {
    start();
    newCaseWithLines(Kind::Hire, 1);
    storeRequestMemo();
    // The blanks around the book and receipt numbers are deliberate: the disbursement memo has to
    // trim both before joining them with a slash. The joined text is too long for its box, so the
    // digits 98765432 drop out of the expected value.
    writeCaseFields({{QStringLiteral("daysb1"), QDate(2024, 2, 10)},
                     {QStringLiteral("dayrub1"), QDate(2024, 3, 1)},
                     {QStringLiteral("d_anu"), QDate(2024, 2, 9)},
                     {QStringLiteral("rub5"), Decimal("1200.00")},
                     {QStringLiteral("bookno"), QStringLiteral("  เล่มที่ 12345678  ")},
                     {QStringLiteral("lagti"), QStringLiteral(" เลขที่ 98765432 ")}});
    writeSlices({{"buy_number", QStringLiteral("ใบสั่งจ้าง 5/2567")},
                 {"rub_receipt_number", QStringLiteral("ตรวจรับ 8/2567")},
                 {"anu_number", QStringLiteral("รายงานผล 3/2567")},
                 {"nob_hire_work", QStringLiteral("ซ่อมหลังคาอาคารเรียน")},
                 {"rub_director_name", QString()}}); // the inspection report names no director yet
    struct Check {
        const char* box;
        db::Value value;
    };
    struct Row {
        const DocumentDef* def;
        int row;
        std::vector<Check> checks;
    };
    // Row 2 brings the request, 3 the result report, 4 the order and 5 the inspection report; row
    // 1 of the disbursement memo brings the receipt. With the order, one number fills both the
    // memo number and the contract number, and daylong takes the order date. Where the inspection
    // report has no director, the names come from the defaults.
    const Row rows[] = {
        {&approvals::f2anujay1(),
         2,
         {{"jay_number", padded(QStringLiteral("ศธ 04002/123"), 25)},
          {"jay_goods", padded(QStringLiteral("ซ่อมหลังคาอาคารเรียน"), 70)}, // a hire: the request's work
          {"goods_echo", padded(QStringLiteral("ซ่อมหลังคาอาคารเรียน"), 70)},
          {"amount", Decimal("12345.50")},
          {"extra_name", padded(QStringLiteral("นางกาญจนา พื้นฐานดี"), 60)},
          {"d_jay3", QDate(2024, 2, 8)},
          {"director_name", padded(kRequestDirector, 60)},
          {"d_jay4", QDate(2024, 2, 7)}}},
        {&approvals::f2anujay1(),
         3,
         {{"jay_number", padded(QStringLiteral("รายงานผล 3/2567"), 25)}, {"d_jay1", QDate(2024, 2, 9)}}},
        {&approvals::f2anujay1(),
         4,
         {{"buy_number", padded(QStringLiteral("ใบสั่งจ้าง 5/2567"), 25)},
          {"order_date", cited(QStringLiteral("10 กุมภาพันธ์ 2567"))},
          {"d_jay1", QDate(2024, 2, 10)}}},
        {&approvals::f2anujay1(),
         5,
         {{"jay_number", padded(QStringLiteral("ตรวจรับ 8/2567"), 25)},
          {"amount", Decimal("1200.00")},
          {"addressee", padded(kDirectorPosition, 70)}, // its addressee blank: the settings'
          {"director_name", padded(kDirector, 60)},     // no director named: the defaults
          {"extra_name", padded(kAdmin3, 60)}}},
        {&approvals::f2sab1(),
         1,
         {{"lagti5", padded(QStringLiteral("เล่มที่ 12345678/เลขที"), 20)}, {"d_song", field("daybj")}}},
        {&approvals::f2sab1(),
         2,
         {{"approved_item", padded(QStringLiteral("จ้าง") + kStory, 78)},
          {"sab_officer_name", padded(QStringLiteral("นางปฏิมา ปฏิบัติดี"), 60)},
          {"director_name", padded(kRequestDirector, 60)},
          {"d_sab2", QDate(2024, 2, 7)}}},
        {&approvals::f2sab1(),
         4,
         {{"sab_number", padded(QStringLiteral("ใบสั่งจ้าง 5/2567"), 25)},
          {"sab_contract_number", padded(QStringLiteral("ใบสั่งจ้าง 5/2567"), 25)},
          {"daylong", QDate(2024, 2, 10)}}},
        {&approvals::f2sab1(),
         5,
         {{"daykrob1", QDate(2024, 3, 1)},
          {"sab_officer_name", padded(kOfficer, 60)},
          {"director_name", padded(kDirector, 60)}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.def->name.toStdString() + " row " + std::to_string(r.row));
        // Opened anew for each row and never saved here, so a box filled by one pick cannot make
        // the check of the next row pass.
        DocumentModel& m = openForm(*r.def);
        EXPECT_EQ(m.openLink(QStringLiteral("link_all")).size(), r.def == &approvals::f2sab1() ? 6u : 5u);
        EXPECT_EQ(m.pickLink(QStringLiteral("link_all"), r.row), Outcome::Done);
        for (const Check& c : r.checks)
            EXPECT_EQ(m.value(QString::fromLatin1(c.box)), c.value) << c.box;
    }
}

// Takes the payee through a cancelled pick, a completed pick and the button that puts the vendor
// back, on both memos.
TEST_F(PaymentMemoTest, ThePayeePickerJoinsRankAndNameAndACancelKeepsThePayee) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    for (const DocumentDef* def : {&approvals::f2anujay1(), &approvals::f2sab1()}) {
        SCOPED_TRACE(def->name.toStdString());
        DocumentModel& m = openForm(*def);
        // 65 characters fit the payee box of 70 but not the picker's name of 60, so the cut
        // becomes visible: the picker gets the first 60, while the box must keep all 65 after the
        // cancel.
        const QString payee = QString(65, u'ข');
        ASSERT_TRUE(m.set(QStringLiteral("working"), payee));
        // With no person queued the picker ends as a cancel. The second memo's round relies on the
        // person queued in the first having been used up by its pick.
        EXPECT_EQ(m.press(QStringLiteral("payee_pick")), Outcome::Nothing);
        EXPECT_EQ(m.textOf(QStringLiteral("working")), padded(payee, 70));
        // The picker was handed the payee's first 60 characters as a name, nothing else.
        EXPECT_EQ(approvalHost.handedBuffers.back(),
                  QString(30, u' ') + QString(60, u'ข') + QString(60, u' '));
        const QString name = QStringLiteral("นางกาญจนา ศักดิ์ศรีพื้นฐาน ปฏิบัติการดีเยี่ยม"); // 40 characters
        approvalHost.people.push_back(Person{QStringLiteral("ดร."), name, QStringLiteral("ครู")});
        EXPECT_EQ(m.press(QStringLiteral("payee_pick")), Outcome::Done);
        // Rank and name are joined without a blank between them, and the person's position is left
        // out.
        EXPECT_EQ(m.textOf(QStringLiteral("working")), padded(QStringLiteral("ดร.") + name, 70));
        EXPECT_EQ(m.press(QStringLiteral("payee_vendor")), Outcome::Done);
        EXPECT_EQ(m.textOf(QStringLiteral("working")).trimmed(), QStringLiteral("ร้านสมใจการค้า"));
    }
}

// Uses a hire with an inspection committee to check the wording that depends on the kind of case,
// then the buttons and options, and last the print slots that are derived from options and flags.
TEST_F(PaymentMemoTest, OptionsWordingAndSlotsOfThePaymentApprovalMemo) {
    start();
    newCaseWithLines(Kind::Hire, 1);
    // Makes the case one with a committee; the label of correct_since below has to name the
    // committee.
    writeCaseFields({{QStringLiteral("typekamkan"), 2}});
    DocumentModel& m = openForm(approvals::f2anujay1());
    EXPECT_EQ(
        m.caption(),
        QStringLiteral("[ ปีงบประมาณ 67 ] ขออนุมัติจ่ายเงิน รหัสใบเสร็จ %1").arg(field("idno").toNumber().toInt64()));
    EXPECT_EQ(m.label(*m.def().box(QStringLiteral("jay_goods"))), QStringLiteral("เป็นผู้รับจ้าง (จัดทำ,ซ่อม)"));
    EXPECT_EQ(m.label(*m.def().box(QStringLiteral("buy_number"))), QStringLiteral("ตามใบสั่งจ้างเลขที่"));
    EXPECT_TRUE(m.label(*m.def().box(QStringLiteral("correct_since")))
                    .startsWith(QStringLiteral("คณะกรรมการตรวจรับพัสดุ")));
    ASSERT_TRUE(m.set(QStringLiteral("heading"), QStringLiteral("อื่น")));
    ASSERT_TRUE(m.set(QStringLiteral("passage"), Decimal(2)));
    EXPECT_EQ(m.textOf(QStringLiteral("heading")),
              padded(QStringLiteral("อื่น"), 70)); // the passage changes nothing else
    EXPECT_EQ(m.press(QStringLiteral("heading_executive")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("heading")), padded(QStringLiteral("ความเห็นของผู้บริหาร"), 70));
    ASSERT_TRUE(m.set(QStringLiteral("jay_goods"), QStringLiteral("  ซ่อมประตู  ")));
    // Leaving the box is the step that carries its text into goods_echo. The comparison trims the
    // echo, so it says nothing about the blanks around it.
    m.leave(QStringLiteral("jay_goods"));
    EXPECT_EQ(m.textOf(QStringLiteral("goods_echo")).trimmed(), QStringLiteral("ซ่อมประตู"));
    // Picks the school's own picture, which is missing here, so slot 8 of the print below holds 5
    // and not the chosen 4.
    ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(4)));
    ASSERT_EQ(saveForm(), Outcome::Done);
    struct Case {
        std::vector<int> cleared;
        int slot40;
    };
    // Slot 40 is 1 while flag 25 or flag 26 is on and drops to 0 when both are off; clearing
    // either one alone leaves it at 1.
    for (const Case& c : {Case{{}, 1}, Case{{25}, 1}, Case{{26}, 1}, Case{{25, 26}, 0}}) {
        // Sets all 29 flags in each round, counted from 1, so that a flag cleared for one case is
        // on again for the next.
        for (int n = 1; n <= 29; ++n)
            m.setFlag(n, std::find(c.cleared.begin(), c.cleared.end(), n) == c.cleared.end());
        ASSERT_EQ(m.print(PrintTarget::Printer), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.dta[40], db::Value(Decimal(c.slot40)));
        EXPECT_EQ(p.dta[28], db::Value(Decimal(2)));
        EXPECT_EQ(p.dta[8], db::Value(Decimal(5))); // the school's picture missing
        EXPECT_EQ(p.dta[9], db::Value(padded(QStringLiteral("ร้านสมใจการค้า"), 70)));
        EXPECT_EQ(p.dta[6].toText().size(), 29);
    }
}

// Loads the print settings from one string of digits, saves and prints with them, then writes them
// back with the keep button. The tax wording is hidden on the form, so a settings save could
// easily lose its digit.
TEST_F(PaymentMemoTest, AStoredDigitTheFormNeverShowsIsRestoredAndKeptByASettingsSave) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    struct Case {
        const char* field;
        const DocumentDef* def;
        QString stored;
        int emblem;
        QString layout;
    };
    // The option digits come first and the flags follow: 3 + 29 = 32 characters for p_anujay and 4
    // + 34 = 38 for p_sab. The second digit is the emblem, and the fourth of p_sab decides between
    // the layouts re2sab2 and re2sab1.
    const Case cases[] = {
        {"p_anujay", &approvals::f2anujay1(), QStringLiteral("252") + QString(29, u'1'), 5,
         QStringLiteral("re2anujay1")},
        {"p_sab", &approvals::f2sab1(), QStringLiteral("2321") + QString(34, u'1'), 3,
         QStringLiteral("re2sab2")},
        // A blank names digit leaves the option without a choice: the print without the names.
        {"p_sab", &approvals::f2sab1(), QStringLiteral("212 ") + QString(34, u'1'), 1,
         QStringLiteral("re2sab1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        setAddress({{QString::fromLatin1(c.field), c.stored}});
        DocumentModel& m = openForm(*c.def);
        EXPECT_EQ(m.optionOf(QStringLiteral("emblem")), c.emblem);
        // A new case starts with 1, so a 2 here can only have come from the stored digits.
        EXPECT_EQ(m.optionOf(QStringLiteral("tax_wording")), 2);
        EXPECT_FALSE(m.visible(QStringLiteral("tax_wording")));
        ASSERT_EQ(saveForm(), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        EXPECT_EQ(prints.last().job.layout, c.layout);
        // The answer has to be queued before the press, because keeping the settings asks for a
        // confirmation.
        s.desktop.messages.answers = {Answer::Ok};
        ASSERT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done);
        // The blank choice is written back as 0, so "212 " becomes "2120", and the rest of the 40
        // characters is filled with blanks: 8 after p_anujay and 2 after p_sab.
        const QString digits = QString(c.stored).replace(u' ', u'0');
        EXPECT_EQ(s->work()[QStringLiteral("address")].curValue(QString::fromLatin1(c.field)).toText(),
                  digits + QString(40 - digits.size(), u' '));
    }
}

// Checks the translation between the stored kind and the option on the screen in both directions,
// and that hiding the contract row neither clears its values nor keeps the date button from
// reaching it.
TEST_F(PaymentMemoTest, TheContractKindShowsAndStoresItsRowAndAHiddenRowKeepsItsValues) {
    start();
    struct Case {
        const char* what;
        Kind kind;
        int stored;
        int shown; // 1 agreement, 2 order, 3 contract
        int chosen, storedAfter;
    };
    // Stored 1, 2 and 3 show as options 2, 3 and 1, and a save turns them back. A stored 0 shows
    // as the agreement, option 1, and is saved as 3, so an untouched save still changes that
    // value.
    const Case cases[] = {
        {"a new purchase: the order", Kind::Purchase, 1, 2, 2, 1},
        {"an agreement", Kind::Purchase, 3, 1, 1, 3},
        {"a contract of a hire", Kind::Hire, 2, 3, 3, 2},
        {"no kind yet: the agreement, stored as such", Kind::Purchase, 0, 1, 1, 3},
        {"the order chosen for a hire", Kind::Hire, 3, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newCaseWithLines(c.kind, 1);
        // The date differs from the memo's, so the later comparison with d_sab1 proves that the
        // copy took place.
        writeCaseFields(
            {{QStringLiteral("casebj"), c.stored}, {QStringLiteral("daylong"), QDate(2024, 1, 5)}});
        writeSlices({{"sab_contract_number", QStringLiteral("สัญญาเลขที่ 9/2567")}});
        DocumentModel& m = openForm(approvals::f2sab1());
        // A hire and a purchase have separate boxes for the same choice, and the one that does not
        // fit the case is hidden.
        const QString box =
            c.kind == Kind::Hire ? QStringLiteral("contract_hire") : QStringLiteral("contract_buy");
        EXPECT_FALSE(m.visible(c.kind == Kind::Hire ? QStringLiteral("contract_buy")
                                                    : QStringLiteral("contract_hire")));
        EXPECT_EQ(m.optionOf(box), c.shown);
        ASSERT_TRUE(m.set(box, Decimal(c.chosen)));
        // The agreement has no written contract to cite, so choosing it hides the number, the date
        // and the parts that go with them; the order and the contract show them.
        const bool written = c.chosen != 1;
        for (const char* id : {"sab_contract_number", "daylong", "A10", "A11", "daylong_server"})
            EXPECT_EQ(m.visible(QString::fromLatin1(id)), written) << id;
        // Pressed in the agreement rounds too, where the contract date is hidden; the memo date
        // must reach daylong and d_sab2 there as well.
        ASSERT_EQ(m.press(QStringLiteral("copy_date")), Outcome::Done);
        ASSERT_EQ(saveForm(), Outcome::Done);
        EXPECT_EQ(field("casebj"), db::Value(Decimal(c.storedAfter)));
        // Hidden or not, the row is stored as it stands; the memo date copied into it.
        EXPECT_EQ(storedSlice("sab_contract_number").trimmed(), QStringLiteral("สัญญาเลขที่ 9/2567"));
        EXPECT_EQ(field("daylong"), field("d_sab1"));
        EXPECT_EQ(field("d_sab2"), field("d_sab1"));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        EXPECT_EQ(prints.last().dta[6].toText(), QString(34, u'1')); // flags 10 and 11 counted, hidden or not
    }
}

} // namespace
} // namespace mrv::test
