// The purchase and hire orders through their model: the orderer each form shows and stores, the
// due date and the penalty's baht per day worked out from the boxes, the stored print settings digit
// for digit, the continuation choice by the line count, and the slots and item area of the order
// print. Another machine's request memo saved while an order is open keeps its slices.
#include "docfixture.h"

#include "core/thaitext.h"
#include "db/cursor.h"
#include "db/filter.h"
#include "documents/orders/orders.h"
#include "support/peer.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Adds one helper to DocumentTest. The tests below build a case with it or with newCaseWithLines,
// open a form on that case, drive the boxes as a user would and then read the stored fields,
// slices or captured prints back.
class OrdersTest : public DocumentTest {
protected:
    // The kind follows from the form's name: f2jan1 and f2jan2 get a hire case, every other form a
    // purchase. The returned number is the case's id, by which the last test finds the case's rows
    // in master2.
    qint64 caseFor(const DocumentDef& d, int lines) {
        return newCaseWithLines(d.name.startsWith(QLatin1String("f2jan")) ? Kind::Hire : Kind::Purchase,
                                lines);
    }
};

TEST_F(OrdersTest, TheOrdererEachFormShowsAndStores) {
    start();
    struct Case {
        const DocumentDef* def;
        bool acting;
        // pos2 is compared only for f2buy2 and f2jan2. The type-1 rows leave it empty, because for
        // them the stored second line has to come out blank whatever it held.
        QString name, pos1, pos2;
    };
    // The type-1 forms expect the head officer, the type-2 forms the director. Only the f2jan2 row
    // is acting, so it alone expects a text in both position lines.
    const Case cases[] = {
        {&orders::f2buy1(), false, kHeadOfficer, QStringLiteral("หัวหน้าเจ้าหน้าที่"), {}},
        {&orders::f2jan1(), false, kHeadOfficer, QStringLiteral("หัวหน้าเจ้าหน้าที่"), {}},
        {&orders::f2buy2(), false, kDirector, kDirectorPosition, {}},
        {&orders::f2jan2(), true, kDirector, kActing1, kActing2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        // padmin1 is 2 for an acting director and 1 otherwise. It is written before the form
        // opens, because the orderer is checked straight after opening, with nothing typed.
        setAddress({{QStringLiteral("padmin1"), Decimal(c.acting ? 2 : 1)}});
        caseFor(*c.def, 2);
        // The second line a type-1 save must blank, as a type-2 form stored it.
        writeSlices({{"buy_orderer_pos2", QStringLiteral("บรรทัดที่สองของผู้สั่งเดิม")}});
        DocumentModel& m = open(*c.def);
        EXPECT_EQ(m.textOf(QStringLiteral("orderer_name")).trimmed(), c.name);
        EXPECT_EQ(m.textOf(QStringLiteral("orderer_pos1")).trimmed(), c.pos1);
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(storedSlice("buy_orderer_name").trimmed(), c.name);
        EXPECT_EQ(storedSlice("buy_orderer_pos1").trimmed(), c.pos1);
        // The definitions are told apart by address, which relies on each declaration function
        // returning the same object at every call. For a type-1 form the expected text is empty,
        // so the second line planted before opening must be gone after the save.
        const bool type2 = c.def == &orders::f2buy2() || c.def == &orders::f2jan2();
        EXPECT_EQ(storedSlice("buy_orderer_pos2").trimmed(), type2 ? c.pos2 : QString());
        // Both hire forms share one title, while the purchase titles carry their type number. That
        // is why only f2buy1 and f2buy2 are told apart here.
        EXPECT_EQ(m.titleLine(),
                  QStringLiteral("[ ปีงบประมาณ 67 ] ") +
                      (c.def->name == QLatin1String("f2buy1") ? QStringLiteral("ใบสั่งซื้อ แบบที่ 1")
                       : c.def->name == QLatin1String("f2buy2") ? QStringLiteral("ใบสั่งซื้อ แบบที่ 2")
                                                                : QStringLiteral("ใบสั่งจ้าง")));
    }
    // A type-2 form replaces a stored head of supplies with further words; a person of its own stays.
    setAddress({{QStringLiteral("padmin1"), Decimal(1)}});
    // The loop's last row left padmin1 at 2, so it was put back to 1 just above. The new case
    // keeps the orderer stored by that row out of the checks that follow.
    newCaseWithLines(Kind::Purchase, 1);
    // The stored position is the head officer's title with one more word attached. A comparison
    // with the exact title would miss it and go on showing the stored name instead of the
    // director's.
    writeSlices({{"buy_orderer_name", QStringLiteral("นายใหม่ มาแทน")},
                 {"buy_orderer_pos1", QStringLiteral("หัวหน้าเจ้าหน้าที่พัสดุ")}});
    EXPECT_EQ(open(orders::f2buy2()).textOf(QStringLiteral("orderer_name")).trimmed(), kDirector);
    // Only the position is rewritten; the name stored above stays. The same name is therefore
    // dropped with one position and kept with the other, which shows that the position decides.
    writeSlices({{"buy_orderer_pos1", QStringLiteral("รองผู้อำนวยการ")}});
    EXPECT_EQ(open(orders::f2buy2()).textOf(QStringLiteral("orderer_name")).trimmed(),
              QStringLiteral("นายใหม่ มาแทน"));
}

TEST_F(OrdersTest, DueDatePenaltyAndTelephone) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    // The request's days (w_day, 15) and the order's own days (n_dmob, 0) differ on purpose, so
    // the checks can tell which of them feeds the days box and which the due date. The total of
    // 575.00 is the base for the penalty further down.
    writeCaseFields({{QStringLiteral("w_day"), Decimal(15)},
                     {QStringLiteral("n_dmob"), Decimal(0)},
                     {QStringLiteral("daysb1"), QDate(2024, 3, 1)},
                     {QStringLiteral("totalsum"), Decimal("575.00")},
                     {QStringLiteral("total7sum"), Decimal("575.00")}});
    DocumentModel& m = open(orders::f2buy1());
    // Stored days 0: the request's 15 show; the due date is the order date plus the stored 0.
    EXPECT_EQ(m.numberOf(QStringLiteral("n_dmob")), Decimal(15));
    // On opening, the days box and the due date disagree: the box shows 15, but the date is still
    // 1 March + 0. They come together only when the days box is left.
    EXPECT_EQ(m.dateOf(QStringLiteral("due_date")), QDate(2024, 3, 1));
    // leave() does the recalculation, not set(): 1 March + 15 days gives 16 March.
    m.leave(QStringLiteral("n_dmob"));
    EXPECT_EQ(m.dateOf(QStringLiteral("due_date")), QDate(2024, 3, 16));
    // A typed due date stands until the order date is left again.
    ASSERT_TRUE(m.set(QStringLiteral("due_date"), QDate(2024, 4, 30)));
    // Setting the order date alone must not touch the typed 30 April. The check between set() and
    // leave() would fail if the due date were recalculated as soon as a value changes.
    ASSERT_TRUE(m.set(QStringLiteral("daysb1"), QDate(2024, 3, 10)));
    EXPECT_EQ(m.dateOf(QStringLiteral("due_date")), QDate(2024, 4, 30));
    // Leaving the order date overwrites the typed due date: 10 March + 15 days is 25 March.
    m.leave(QStringLiteral("daysb1"));
    EXPECT_EQ(m.dateOf(QStringLiteral("due_date")), QDate(2024, 3, 25));
    // The order date's link list leaves it; its server-date button moves it.
    ASSERT_EQ(m.pickLink(QStringLiteral("link_date"), 1), Outcome::Done);
    // The picked link puts 4 February into the order date, yet the due date keeps 25 March. Had
    // the pick counted as leaving the box, it would have become 19 February.
    EXPECT_EQ(m.dateOf(QStringLiteral("daysb1")), QDate(2024, 2, 4));
    EXPECT_EQ(m.dateOf(QStringLiteral("due_date")), QDate(2024, 3, 25));
    // The button sets the order date and recalculates in one step. From 17 May, 14 days reach the
    // end of the month and the fifteenth is 1 June.
    ASSERT_EQ(m.press(QStringLiteral("daysb1_server")), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("due_date")), QDate(2024, 6, 1)); // 17 May + 15

    // 0.10 % a day of 575.00 is 0.575: 0.58 (and 0.20 % of 550.25 is 1.10).
    for (const auto& [percent, amount, perDay] :
         {std::tuple{"0.10", "575.00", "0.58"}, {"0.20", "550.25", "1.10"}})
        EXPECT_EQ(orders::penaltyPerDay(Decimal(percent), Decimal(amount)), Decimal(perDay));
    // The fixed-rate option keeps the percent and baht closed, and their values stay.
    EXPECT_FALSE(m.set(QStringLiteral("c_prub"), Decimal("0.10")));
    // A refused set() leaves the box as it was, so the percent still shows 0.20 and not the 0.10
    // just tried.
    EXPECT_EQ(m.numberOf(QStringLiteral("c_prub")), Decimal("0.20"));
    // Option 2 has to be chosen first: the same set() of 0.10 that was refused a moment ago is
    // accepted once the option has opened the box.
    ASSERT_TRUE(m.set(QStringLiteral("n_prub"), Decimal(2)));
    ASSERT_TRUE(m.set(QStringLiteral("c_prub"), Decimal("0.10")));
    // Leaving the percent works out the baht from the stored total: 575.00 x 0.10 / 100 = 0.575,
    // kept with two decimals as 0.58.
    m.leave(QStringLiteral("c_prub"));
    EXPECT_EQ(m.numberOf(QStringLiteral("prubsb")), Decimal("0.58"));
    // Both boxes are open now, so these refusals come from the size of the values and not from the
    // option. The stored 0.10 and 0.58 checked after the save show that neither attempt changed
    // its box.
    EXPECT_FALSE(m.set(QStringLiteral("c_prub"), Decimal("10.00")));
    EXPECT_FALSE(m.set(QStringLiteral("prubsb"), Decimal("1000000000.00")));

    // The telephone takes the 20 characters the record keeps.
    ASSERT_TRUE(m.set(QStringLiteral("tel1"), QStringLiteral("043-123456 ต่อ 1234 หรือ 081-9999999")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // left(20) counts UTF-16 units, so the tone mark in ต่อ takes a place of its own. The cut
    // falls just after "1234 ", so the expected text ends in a space and must not be trimmed
    // before comparing.
    EXPECT_EQ(storedText("tel1"), QStringLiteral("043-123456 ต่อ 1234 หรือ 081-9999999").left(20));
    EXPECT_EQ(storedText("c_prub"), QStringLiteral("0.10"));
    EXPECT_EQ(field("prubsb").toNumber(), Decimal("0.58"));
    // The save replaces the stored 0 with the 15 the box showed, although nobody typed it. The
    // request's days become the order's own days here.
    EXPECT_EQ(field("n_dmob").toNumber(), Decimal(15));
    // The slice holds the date as day/month/year with a two-digit Common Era year, so 1 June 2024
    // reads 01/06/24 and not the Buddhist-era year used in the printed texts.
    EXPECT_EQ(storedSlice("buy_due_date"), QStringLiteral("01/06/24"));

    // A hire's two baht boxes hold one amount; the chosen option's is stored.
    newCaseWithLines(Kind::Hire, 1);
    // On a hire, option 2 opens the second baht box. Leaving it copies the 500 into prubsb, the
    // box that has a field of the same name, and that field is where the amount is looked for
    // after the save.
    DocumentModel& h = open(orders::f2jan1());
    ASSERT_TRUE(h.set(QStringLiteral("n_prub"), Decimal(2)));
    ASSERT_TRUE(h.set(QStringLiteral("prubsb2"), Decimal(500)));
    h.leave(QStringLiteral("prubsb2"));
    EXPECT_EQ(h.numberOf(QStringLiteral("prubsb")), Decimal(500));
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(field("prubsb").toNumber(), Decimal(500));
    EXPECT_EQ(field("n_prub").toNumber(), Decimal(2));
}

// Each form is tried with both options against the same stored penalty. A box must report itself
// open or closed, accept or refuse a value accordingly, and keep the case's stored value through a
// save when it was closed.
TEST_F(OrdersTest, ThePenaltyOptionOpensOnlyItsOwnBoxesAndAClosedBoxKeepsItsStoredValue) {
    start();
    struct Open {
        // A pointer to the declaration function rather than to its result, so the definition is
        // fetched inside the loop.
        const DocumentDef& (*form)();
        int option;
        bool percent, baht, baht2; // prubsb2 exists on the hire forms only
    };
    // On a purchase, option 1 closes percent and baht and option 2 opens both. On a hire, each
    // option has its own baht box: option 1 opens prubsb alone, option 2 the percent with prubsb2.
    const Open cases[] = {
        {orders::f2buy1, 1, false, false, false}, {orders::f2buy1, 2, true, true, false},
        {orders::f2buy2, 1, false, false, false}, {orders::f2buy2, 2, true, true, false},
        {orders::f2jan1, 1, false, true, false},  {orders::f2jan1, 2, true, false, true},
        {orders::f2jan2, 1, false, true, false},  {orders::f2jan2, 2, true, false, true},
    };
    for (const Open& c : cases) {
        const DocumentDef& def = c.form();
        SCOPED_TRACE(def.name.toStdString() + " option " + std::to_string(c.option));
        caseFor(def, 1);
        // The stored values (0.50 and 12.25) differ from the ones typed below (0.30 and 40.00), so
        // the field read after the save tells whether it was written or left alone.
        writeCaseFields({{QStringLiteral("c_prub"), QStringLiteral("0.50")},
                         {QStringLiteral("prubsb"), Decimal("12.25")}});
        DocumentModel& m = open(def);
        // The option comes first, because it decides which of the following set() calls are
        // accepted.
        ASSERT_TRUE(m.set(QStringLiteral("n_prub"), Decimal(c.option)));
        EXPECT_EQ(m.enabled(QStringLiteral("c_prub")), c.percent);
        EXPECT_EQ(m.enabled(QStringLiteral("prubsb")), c.baht);
        // set() returns whether the box took the value, so the same flag serves for both checks: a
        // closed box must refuse what an open one accepts.
        EXPECT_EQ(m.set(QStringLiteral("c_prub"), Decimal("0.30")), c.percent);
        EXPECT_EQ(m.set(QStringLiteral("prubsb"), Decimal("40.00")), c.baht);
        // The purchase forms declare no prubsb2, so the box is looked up before it is used.
        if (def.box(QStringLiteral("prubsb2"))) {
            EXPECT_EQ(m.enabled(QStringLiteral("prubsb2")), c.baht2);
            EXPECT_EQ(m.set(QStringLiteral("prubsb2"), Decimal("40.00")), c.baht2);
        }
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(storedText("c_prub"), c.percent ? QStringLiteral("0.30") : QStringLiteral("0.50"));
        // Both baht boxes end in the one field prubsb. For a hire with option 2, prubsb itself
        // refused the 40.00 and prubsb2 took it, yet 40.00 must be stored even though this test
        // never calls leave(). With both closed, the old 12.25 remains.
        EXPECT_EQ(field("prubsb").toNumber(), c.baht || c.baht2 ? Decimal("40.00") : Decimal("12.25"));
    }
}

TEST_F(OrdersTest, PrintSettingsDigitForDigitAndTheContinuationChoice) {
    start();
    // Five lines still fit on the order itself. The case of six further down is the first that
    // offers the continuation sheets.
    newCaseWithLines(Kind::Purchase, 5);
    DocumentModel& m = open(orders::f2buy1());
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(m.choices(QStringLiteral("print_choice")), std::vector<int>{1}); // 5 lines: no sheets
    EXPECT_FALSE(m.set(QStringLiteral("print_choice"), Decimal(2)));
    // A fresh year: form and data, the first emblem, the VAT lines and all 27 flags.
    EXPECT_EQ(m.optionOf(QStringLiteral("mode")), 2);
    EXPECT_EQ(m.optionOf(QStringLiteral("emblem")), 1);
    EXPECT_EQ(m.optionOf(QStringLiteral("vat_box")), 1);
    EXPECT_EQ(m.flagDigits(), QString(27, u'1'));

    // Each value is moved away from the one the form opened with, so every digit checked below was
    // written by this test and not left over from the defaults.
    ASSERT_TRUE(m.set(QStringLiteral("mode"), Decimal(1)));
    ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(5)));
    ASSERT_TRUE(m.set(QStringLiteral("vat_box"), Decimal(0)));
    m.setFlag(2, false);
    m.setFlag(20, false);
    // The answer is queued before the press, because press() runs through to its outcome without
    // returning to the test in between.
    s.desktop.messages.answers.push_back(Answer::Ok);
    ASSERT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done);
    // The settings string is read one character per setting: mode 1, emblem 5, VAT box 0, then the
    // 27 flags counted from 1, then ten blanks, 40 characters in all. Flags 2 and 20 were cleared,
    // so the zeros stand at the second place of the group of 19 and at the first place of the
    // group of 8.
    const QString stored = s->work()[QStringLiteral("address")].curValue(QStringLiteral("p_buy1")).toText();
    EXPECT_EQ(stored, QStringLiteral("150") + QStringLiteral("1011111111111111111") +
                          QStringLiteral("01111111") + QString(10, u' '));
    // Another type's settings are its own.
    EXPECT_EQ(open(orders::f2buy2()).optionOf(QStringLiteral("mode")), 2);

    // Blanks and other characters restore as 0.
    setAddress({{QStringLiteral("p_buy1"), QStringLiteral(" x1") + QString(27, u'1')}});
    // The string starts with a blank, an x and a 1. The first two restore as 0 for mode and
    // emblem, while the 1 in third place still reaches the VAT box, so a bad character does not
    // shift the ones after it.
    DocumentModel& again = open(orders::f2buy1());
    EXPECT_EQ(again.optionOf(QStringLiteral("mode")), 0);
    EXPECT_EQ(again.optionOf(QStringLiteral("emblem")), 0);
    EXPECT_EQ(again.optionOf(QStringLiteral("vat_box")), 1);

    // 6 lines: the sheets are offered, one of them; the print-none choice clears the VAT box too.
    newCaseWithLines(Kind::Purchase, 6);
    DocumentModel& six = open(orders::f2buy1());
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces. The single-element list above has no comma and
    // does without.
    EXPECT_EQ(six.choices(QStringLiteral("print_choice")), (std::vector<int>{1, 2}));
    EXPECT_EQ(six.numberOf(QStringLiteral("sheets")), Decimal(1));
    ASSERT_EQ(six.press(QStringLiteral("print_none")), Outcome::Done);
    EXPECT_EQ(six.flagDigits(), QString(27, u'0'));
    EXPECT_EQ(six.optionOf(QStringLiteral("vat_box")), 0);
    // A hire's print-none leaves the VAT box.
    newCaseWithLines(Kind::Hire, 6);
    DocumentModel& hire = open(orders::f2jan2());
    // The box is set to 1 first, so the check after the press does not depend on the value the
    // form opened with.
    ASSERT_TRUE(hire.set(QStringLiteral("vat_box"), Decimal(1)));
    ASSERT_EQ(hire.press(QStringLiteral("print_none")), Outcome::Done);
    EXPECT_EQ(hire.optionOf(QStringLiteral("vat_box")), 1);
}

// Prints a case through each of the four order forms and checks the captured job before any page
// is drawn: the layout's name, the numbered text slots and the fixed-width rows of the item area.
TEST_F(OrdersTest, TheOrderPrintsSlotsAndItemArea) {
    start();
    struct Case {
        const char* what;
        const DocumentDef* def;
        int lines;
        bool explanation; // one of the lines is an explanation
        // Written into the case after its lines exist and before the form opens, so they stand in
        // for what earlier work on the case stored.
        db::Assignments stored;
        QString school;
        // Slot number and wanted text. A slot that holds a number is compared by value, so "10700"
        // stands for 10700.00 as well.
        std::vector<std::pair<int, QString>> expected;
    };
    const QString c5 = QStringLiteral("5. สงวนสิทธิ์ค่าปรับกรณีส่งมอบเกินกำหนด โดยคิดค่าปรับเป็นรายวัน ในอัตราร้อยละ ");
    // Slot 8 shows the daily amount without a thousands separator (12345.6 becomes 12345.60),
    // whereas the hire's slot 30 has one (1,500.00). With option 1 a purchase prints 0.20 although
    // 0.50 is stored. Slot 9 names only the kind of institution, taken from the start of the
    // school's name. The order of the rows matters: the last one must follow a hire that printed a
    // percent.
    const Case cases[] = {
        {"purchase, option 2",
         &orders::f2buy1(),
         2,
         false,
         {{QStringLiteral("n_prub"), Decimal(2)},
          {QStringLiteral("c_prub"), QStringLiteral("0.20")},
          {QStringLiteral("prubsb"), Decimal("12345.6")}},
         QStringLiteral("โรงเรียนบ้านหนองบัว"),
         {{8, c5 + QStringLiteral("0.20 วันละ 12345.60 บาท ของราคาสิ่งของที่ยังไม่ได้รับมอบ")},
          {9, QStringLiteral("6. โรงเรียนสงวนสิทธิ์ที่จะไม่รับมอบถ้าปรากฏว่าสินค้านั้นมีลักษณะไม่ตรงตามรายการที่ระบุไว้ในใบสั่งซื้อ")},
          {13, QStringLiteral("2")}}},
        {"purchase, option 1 prints the fixed rate",
         &orders::f2buy2(),
         2,
         false,
         {{QStringLiteral("n_prub"), Decimal(1)}, {QStringLiteral("c_prub"), QStringLiteral("0.50")}},
         QStringLiteral("มหาวิทยาลัยราชภัฏขอนแก่น"),
         {{8, c5 + QStringLiteral("0.20 ของราคาสิ่งของที่ยังไม่ได้รับมอบ")},
          {9, QStringLiteral(
                  "6. มหาวิทยาลัยสงวนสิทธิ์ที่จะไม่รับมอบถ้าปรากฏว่าสินค้านั้นมีลักษณะไม่ตรงตามรายการที่ระบุไว้ในใบสั่งซื้อ")}}},
        {"hire, option 2",
         &orders::f2jan2(),
         6,
         true,
         {{QStringLiteral("n_prub"), Decimal(2)},
          {QStringLiteral("c_prub"), QStringLiteral("0.10")},
          {QStringLiteral("prubsb"), Decimal(1500)},
          {QStringLiteral("kidpasee"), Decimal(2)},
          {QStringLiteral("totalsum"), Decimal("10700.00")},
          {QStringLiteral("total"), Decimal("10000.00")},
          {QStringLiteral("totalvat"), Decimal("700.00")}},
         QStringLiteral("ศูนย์การศึกษาพิเศษเขต 3"),
         {{9, QStringLiteral(
                  "6. ศูนย์การศึกษาพิเศษสงวนสิทธิ์ที่จะไม่รับมอบถ้าปรากฏว่าสินค้านั้นมีลักษณะไม่ตรงตามรายการที่ระบุไว้ในใบสั่งจ้าง")},
          {13, QStringLiteral("2")},
          {30, QStringLiteral("1,500.00")},
          {31, QStringLiteral("หนึ่งพันห้าร้อยบาทถ้วน")},
          {32, QStringLiteral("2")},
          {33, QStringLiteral("0.10")},
          {14, QStringLiteral("10700")},
          {25, QStringLiteral("10000")},
          {24, QStringLiteral("700")},
          {27, QStringLiteral("(ราคาไม่รวมภาษี)")},
          {15, QStringLiteral("(หนึ่งหมื่นเจ็ดร้อยบาทถ้วน)")}}},
        // After the hire above: the percent it printed does not stay in the slot.
        {"hire type 1, option 1: no percent",
         &orders::f2jan1(),
         1,
         false,
         {{QStringLiteral("n_prub"), Decimal(1)}, {QStringLiteral("c_prub"), QStringLiteral("0.10")}},
         QStringLiteral("โรงเรียนบ้านหนองบัว"),
         {{32, QStringLiteral("1")}, {33, QString()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->school = c.school;
        // The explanation is added as a line of its own, so one line fewer is created first. The
        // hire row thus has five numbered lines and six in all, and the two counts are stored
        // separately.
        const qint64 id = caseFor(*c.def, c.explanation ? c.lines - 1 : c.lines);
        if (c.explanation) {
            explanationLine(id);
            storeCounts(c.lines - 1, c.lines);
        }
        writeCaseFields(c.stored);
        DocumentModel& m = open(*c.def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        // The digit in a layout's name is not the form's type: the type-2 forms print re2buy3 and
        // re2jan3, and re2buy2 is the continuation sheet. at() throws for a form that is not
        // listed, which fails the test instead of comparing with an empty name.
        const std::map<QString, QString> layouts = {{QStringLiteral("f2buy1"), QStringLiteral("re2buy1")},
                                                    {QStringLiteral("f2buy2"), QStringLiteral("re2buy3")},
                                                    {QStringLiteral("f2jan1"), QStringLiteral("re2jan1")},
                                                    {QStringLiteral("f2jan2"), QStringLiteral("re2jan3")}};
        EXPECT_EQ(p.job.layout, layouts.at(c.def->name));
        for (const auto& [slot, want] : c.expected) {
            // Text slots are compared exactly and untrimmed, so a stray blank in slot 33 would
            // fail the row that expects no percent.
            const db::Value& got = p.dta[size_t(slot)];
            if (got.isNumber())
                EXPECT_EQ(got.toNumber(), Decimal(want)) << "dta(" << slot << ")";
            else
                EXPECT_EQ(got.toText(), want) << "dta(" << slot << ")";
        }
        EXPECT_EQ(p.dta[36].toText().trimmed(), QStringLiteral("ร้านสมใจการค้า"));
        EXPECT_EQ(p.dta[37].toText().trimmed(), c.school);
        // The explanation counts towards the limit: five numbered lines would print in place, but
        // with the sixth the item area shrinks to one summary row.
        if (c.lines > orders::kInlineLines) {
            // The summary line: one sheet, the numbered lines, the case total.
            EXPECT_EQ(p.buffer[1].mid(5, 50).trimmed(), QStringLiteral("ตามรายการที่แนบ 1 หน้า"));
            // The rows have fixed columns: the description takes 50 characters from 5, the
            // quantity 20 from 55 and the amount 20 from 125. Subtracting one and expecting
            // 10,700.00 holds because the hire with the explanation is the only row that gets
            // here.
            EXPECT_EQ(p.buffer[1].mid(55, 20).trimmed(), QString::number(c.lines - 1));
            EXPECT_EQ(p.buffer[1].mid(125, 20).trimmed(), QStringLiteral("10,700.00"));
            EXPECT_TRUE(p.buffer[2].trimmed().isEmpty());
        } else {
            // Rows are counted from 1, so with two lines the second stands in buffer[2] and
            // buffer[3] must be blank. Row 0 is unused in both branches.
            EXPECT_EQ(p.buffer[c.lines].mid(5, 50).trimmed(), QStringLiteral("รายการที่ %1").arg(c.lines));
            EXPECT_TRUE(p.buffer[c.lines + 1].trimmed().isEmpty());
        }
        EXPECT_TRUE(p.buffer[0].trimmed().isEmpty());
    }
}

TEST_F(OrdersTest, AnotherMachinesRequestMemoSavedMeanwhileAndThisOrderBothStay) {
    const QString theirs = QStringLiteral("นางสาวอรุณี ตรวจละเอียด");
    // The peer gets its work before start() but can do it only once the case's id arrives, since
    // the case does not exist yet. It builds a host and a print catcher of its own, because the
    // fixture's belong to the order opened here.
    Peer other([&](Peer::Channel& ch) {
        return onTheCaseSent(ch, [&] {
            ScriptedHost host;
            CapturedPrints prints;
            DocumentModel memo(requests::f2nob1(), cases::caseContext(), host, prints);
            if (memo.open() != Outcome::Done) return false;
            memo.set(QStringLiteral("head_name"), theirs);
            memo.set(QStringLiteral("nonote"), QStringLiteral("ศธ 04002/321"));
            // The memo makes no separate call to save. Showing page 2 is its last step, and the
            // values it set are found stored below, so turning the page is what writes them.
            return memo.showPage(2) == Outcome::Done;
        });
    });
    start();
    const qint64 id = newCaseWithLines(Kind::Purchase, 2);
    // The order is opened and typed into before the peer is told to start, so what it read of the
    // case is older than the memo's save. Opened later, it would already hold the peer's values
    // and the test would prove nothing.
    DocumentModel& order = open(orders::f2buy1());
    ASSERT_TRUE(order.set(QStringLiteral("buy_number"), QStringLiteral("15/2567")));
    ASSERT_TRUE(order.set(QStringLiteral("due_date"), QDate(2024, 3, 9)));
    other.send(std::to_string(id));
    // Waiting for the reply puts the peer's save before this one. The order then saves last, which
    // is when it could overwrite the memo's slices with what it had read earlier.
    ASSERT_EQ(other.receive(), "saved");
    ASSERT_EQ(saveAll(), Outcome::Done);
    // c_re1 holds the order's due date and the request memo's head officer side by side.
    EXPECT_EQ(storedSlice("nob_head_name").trimmed(), theirs);
    EXPECT_EQ(storedSlice("buy_due_date"), QStringLiteral("09/03/24"));
    EXPECT_EQ(storedText("nonote").trimmed(), QStringLiteral("ศธ 04002/321"));
    EXPECT_EQ(storedSlice("buy_number").trimmed(), QStringLiteral("15/2567"));
    EXPECT_EQ(other.wait(), 0);
}

// Every order layout, with its lines (5) and with the summary line (60 lines) and one of its sheets,
// printed to PDF and read back; the pages stay in MRV_KEEP_PRINTS when set.
TEST_F(OrdersTest, EveryOrderLayoutPrintsItsCase) {
    const QString keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
    // With a folder set, the prints are drawn to PDF files whose text and pages can be read back,
    // not only captured as slots and rows.
    prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    start();
    installLayouts();
    s->school = QStringLiteral("โรงเรียนบ้านหนองบัวศักดิ์สิทธิ์วิทยาคม");
    const QString seller = QStringLiteral("ห้างหุ้นส่วนจำกัด กาญจนาพัฒนาพื้นฐานการศึกษา");
    // The forms come from the declared list, so an order form added there is printed here without
    // a change to this test.
    for (const DocumentDef* d : orders::declarations())
        for (int lines : {5, 60}) {
            SCOPED_TRACE(d->name.toStdString() + " " + std::to_string(lines));
            caseFor(*d, lines);
            writeCaseFields(
                {{QStringLiteral("ran"), seller}, {QStringLiteral("buy"), QStringLiteral("QT-2567/015")}});
            writeSlices({{"vendor_address1", QStringLiteral("99/9 หมู่ 4 ถนนมิตรภาพ ตำบลในเมือง")},
                         {"bank_name", QStringLiteral("ธนาคารกรุงไทย")},
                         {"sale_signer_name", QStringLiteral("นายศักดิ์ชัย ปฏิบัติดี")}});
            DocumentModel& m = open(*d);
            ASSERT_TRUE(m.set(QStringLiteral("buy_number"), QStringLiteral("15/2567")));
            ASSERT_EQ(saveAll(), Outcome::Done);
            ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
            // Text read back from a PDF need not keep the spacing it was printed with, so both
            // sides are squeezed before they are compared.
            const QString order = squeezed(report::testing::pdfText(prints.last().pdf));
            EXPECT_EQ(report::testing::pdfPages(prints.last().pdf), 1);
            const bool hire = d->name.startsWith(QLatin1String("f2jan"));
            // The last two texts are taken from the print's own slots, the amount in words and the
            // sixth condition. They check that what was handed to the layout reaches the page in
            // full, not what it says.
            QStringList expected = {hire ? QStringLiteral("ใบสั่งจ้าง") : QStringLiteral("ใบสั่งซื้อ"),
                                    seller,
                                    s->school,
                                    QStringLiteral("15/2567"),
                                    QStringLiteral("QT-2567/015"),
                                    QStringLiteral("นายศักดิ์ชัย ปฏิบัติดี"),
                                    prints.last().dta[15].toText(),
                                    prints.last().dta[9].toText()};
            // Written without spaces because the page text is squeezed. Five lines end with the
            // fifth in place, while 60 lines leave a summary that announces three sheets.
            expected << (lines == 5 ? QStringLiteral("รายการที่5") : QStringLiteral("ตามรายการที่แนบ3หน้า"));
            for (const QString& t : expected)
                EXPECT_TRUE(order.contains(squeezed(t))) << t.toStdString();
            report::testing::pdfToPng(
                prints.last().pdf, 1,
                QDir(prints.pdfFolder).filePath(d->name + QStringLiteral("_%1").arg(lines)));
            // Five lines offer no continuation sheets, so the choice set below would be refused.
            if (lines == 5) continue;
            ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(2)));
            // The middle one of three sheets is chosen because it carries both totals, the one
            // brought forward and the one carried on.
            ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(2)));
            ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
            // Purchases and hires share this sheet layout; only the heading checked below differs.
            EXPECT_EQ(prints.last().job.layout, QStringLiteral("re2buy2"));
            const QString sheet = squeezed(report::testing::pdfText(prints.last().pdf));
            for (const QString& t :
                 {hire ? QStringLiteral("ใบต่อใบสั่งจ้าง") : QStringLiteral("ใบต่อใบสั่งซื้อ"),
                  QStringLiteral("15/2567"), QStringLiteral("ยอดยกมา"), QStringLiteral("รายการที่56"),
                  QStringLiteral("ยอดยกไป"), QStringLiteral("หน้า2/3")})
                EXPECT_TRUE(sheet.contains(t)) << t.toStdString();
        }
}

// The sheets read the case's lines once for the sheets printed one after another: a line changed
// between two prints of a sheet prints as it now stands.
TEST_F(OrdersTest, ASheetPrintedAgainShowsALineChangedSince) {
    prints.pdfFolder = tmp.path();
    start();
    installLayouts();
    const qint64 id = caseFor(orders::f2buy1(), 60);
    DocumentModel& m = open(orders::f2buy1());
    ASSERT_TRUE(m.set(QStringLiteral("buy_number"), QStringLiteral("15/2567")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(2)));
    ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(2)));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const QString changed = QStringLiteral("กระดาษถ่ายเอกสารแก้ไขแล้ว");
    // Guards the last check: the new wording must not be on the sheet before the line is changed.
    EXPECT_FALSE(squeezed(report::testing::pdfText(prints.last().pdf)).contains(changed));

    // The line is written straight to the table, past the open model, which gets no sign that its
    // case has changed.
    const auto lines = table(data::master2());
    db::Cursor c(lines);
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), db::Value(id)) &&
                db::Filter::eq(QStringLiteral("order"), db::Value(qint64(56))));
    // Without a matching row there would be no record to write to, so the test stops here rather
    // than change another one.
    ASSERT_TRUE(c.top());
    lines->write(c.recno(), {{QStringLiteral("raykan"), changed}});
    // The same model prints again with no box touched in between, so rows kept from the first
    // print would show the old wording.
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_TRUE(squeezed(report::testing::pdfText(prints.last().pdf)).contains(changed));
}

} // namespace
} // namespace mrv::test
