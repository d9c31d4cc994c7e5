// The receipt editor as its form drives it: the line actions a case allows, barcode entry and its
// resolution, the first-line question, the code change, the pointed line's kind panel, the exit
// test, the close, and the header and vendor.
#include "receipt/editor.h"

#include "cases/casewriter.h"
#include "data/kaddress.h"
#include "data/ran.h"
#include "db/cursor.h"

#include "receiptfixture.h"

namespace mrv::test {
namespace {

using namespace receipt;
using cases::ButtonState;

TEST(EditorTest, TheLineActionsFollowTheKindTheCharacterAndWhetherTheCaseHasLines) {
    const QString A = QStringLiteral("มีรหัสโอน เมื่อโอนลงทะเบียน จะสร้างทะเบียนคุมต่างๆ ให้");
    const QString R = QStringLiteral("เลือกไม่ได้ เพราะซ่อมครุภัณฑ์เก่า ไม่ต้องมีรหัสโอน");
    const QString N = QStringLiteral("ไม่มีรหัสโอน เมื่อโอนลงทะเบียน จะไม่สร้างทะเบียนคุมต่างๆ ให้");
    const QString E = QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใบเสร็จ");
    // An enabled action may still carry a tooltip, as onA does, so each state pairs the flag with
    // the text. A disabled one gives its reason: R for a repair, E for a case without lines.
    const ButtonState on{true, {}}, onA{true, A}, offR{false, R}, offE{false, E};
    struct Case {
        const char *typebj, *typenewold;
        int orderline;
        std::array<ButtonState, 7> expected; // F3..F9, F6 left out below
    };
    const ButtonState f5Purchase{false, QStringLiteral("เลือกไม่ได้ เพราะซื้อของใหม่ ต้องมีรหัสโอน")};
    const ButtonState f5MakeNew{false, QStringLiteral("เลือกไม่ได้ เพราะจ้างทำของใหม่ ต้องมีรหัสโอน")};
    // Going from 0 lines to 1 changes F7 to F9 of a purchase from offE to on. For a repair only F9
    // changes: F7 and F8 keep the repair's reason even with 2 lines. The last two rows pass typebj
    // with trailing blanks, and the states must come out all the same.
    const Case cases[] = {
        {"จัดซื้อ", "ซื้อของใหม่", 0, {onA, onA, f5Purchase, {}, offE, offE, offE}},
        {"จัดซื้อ", "ซื้อของใหม่", 1, {onA, onA, f5Purchase, {}, on, on, on}},
        {"จัดจ้าง", "จ้างทำของใหม่", 1, {onA, onA, f5MakeNew, {}, on, on, on}},
        {"จัดจ้าง", "ซ่อมครุภัณฑ์เก่า", 0, {offR, offR, on, {}, offR, offR, offE}},
        {"จัดจ้าง", "ซ่อมครุภัณฑ์เก่า", 2, {offR, offR, on, {}, offR, offR, on}},
        {"บริจาค ", "", 0, {onA, onA, {true, N}, {}, offE, offE, offE}},
        {"อื่นๆ  ", "", 1, {onA, onA, {true, N}, {}, on, on, on}},
    };
    for (const Case& c : cases) {
        const auto got =
            actionStates(cases::CaseRow::of({{QStringLiteral("typebj"), QString::fromUtf8(c.typebj)},
                                             {QStringLiteral("typenewold"), QString::fromUtf8(c.typenewold)},
                                             {QStringLiteral("orderline"), c.orderline}}));
        // The array starts at F3, so index i is key F(i + 3): 0 is F3 and 6 is F9. Index 3, F6,
        // holds only a placeholder in the table and is checked apart from it.
        for (size_t i : {0, 1, 2, 4, 5, 6})
            EXPECT_EQ(got[i], c.expected[i])
                << c.typebj << c.typenewold << " " << c.orderline << " F" << i + 3;
        EXPECT_TRUE(got[3].enabled); // F6 always, with its own tooltip
        EXPECT_TRUE(got[3].tooltip.startsWith(QStringLiteral("คำอธิบาย จำนวนเงิน(รวม) เป็น 0")));
    }
    // The caption adds "/จ้างเหมา" to the repair type, and trims the blanks around n_bab before it
    // goes into the brackets.
    EXPECT_EQ(editorCaption(QStringLiteral("67"),
                            cases::CaseRow::of({{QStringLiteral("typebj"), QStringLiteral("จัดจ้าง")},
                                                {QStringLiteral("typenewold"), QStringLiteral("ซ่อมครุภัณฑ์เก่า")},
                                                {QStringLiteral("bab"), QStringLiteral("อื่นๆ")},
                                                {QStringLiteral("n_bab"), QStringLiteral("  วิธีพิเศษ ")},
                                                {QStringLiteral("idno"), 12}})),
              QStringLiteral("[ ปีงบประมาณ 67 ] เพิ่ม/ลบ/แก้ไข ใบเสร็จ เป็นใบเสร็จของจัดจ้าง "
                             "(ซ่อมครุภัณฑ์เก่า/จ้างเหมา) อื่นๆ (วิธีพิเศษ) รหัสใบเสร็จ 12"));
}

// Gives each test an editor on a newly opened case, with a record of the forms it opens. Tests
// that need existing lines seed them after openEditor, then call setCounters and reopen before
// they point at a line.
class ReceiptEditorTest : public ReceiptTest {
protected:
    // Order matters here: the case and the catalogue rows exist before the editor is built and
    // opened on them. The callback notes each form name in opened and lets child answer for the
    // form; with no child set, the answer is false.
    ReceiptEditor& openEditor(const cases::NewCaseChoice& kind = purchase()) {
        openCase(kind);
        catalogue();
        cat = std::make_unique<TableCatalogue>(*s->database(), kYear);
        editor = std::make_unique<ReceiptEditor>(*cat, [this](const QString& form) {
            opened << form;
            return child ? child(form) : false;
        });
        // This has to be EXPECT: ASSERT_EQ leaves the function with a plain return, which does not
        // compile in one that returns a reference.
        EXPECT_EQ(editor->open(), Step::Done);
        return *editor;
    }
    const Message& lastMessage() { return s.desktop.messages.last(); }
    size_t messages() { return s.desktop.messages.shown.size(); }

    // Declared before editor, which is built on a reference to it. Members are destroyed in
    // reverse order, so the editor goes first and never outlives its catalogue.
    std::unique_ptr<TableCatalogue> cat;
    std::unique_ptr<ReceiptEditor> editor;
    QStringList opened;
    // A test sets this to act as the opened form: it can move the shared cursors, and its result
    // is what the editor gets back from the form.
    std::function<bool(const QString&)> child;
};

TEST_F(ReceiptEditorTest, ScannedCodesAddTheirLinesAndAnUnknownCodeOffersTheGoodsBarcodeForm) {
    ReceiptEditor& e = openEditor();
    // The arguments are the barcode, the code of its kind, the goods' own name and the unit. The
    // second barcode begins with 1, as a consumable kind's code does, so it tests that the lookup
    // goes on to the goods when no kind matches.
    goods("8850000000017", "1000010000001", QStringLiteral("กระดาษ Double A"), QStringLiteral("รีม"));
    goods("1999999999999", "3000100000002", QStringLiteral("เครื่องพิมพ์ HP"), QStringLiteral("เครื่อง"));
    goods("8850000000024", "1000010000009", QStringLiteral("ปากกาที่เลิกขาย"), QStringLiteral("ด้าม"));

    ASSERT_EQ(e.press(LineAction::ByBarcode), Step::Scanning);
    EXPECT_EQ(e.view().scan, ScanMode::NewLines);
    // Done is returned although nothing happens. The proof is the list of lines further down,
    // which has no explanation line.
    EXPECT_EQ(e.press(LineAction::Explanation), Step::Done); // every other input is locked meanwhile
    EXPECT_EQ(e.scan(QString()), Step::Scanning);            // an empty Enter keeps the entry open
    EXPECT_EQ(e.scan(QStringLiteral("1000010000001")), Step::Scanning); // a consumable kind
    EXPECT_EQ(e.scan(QStringLiteral("3000100000002")), Step::Scanning); // a durable kind
    EXPECT_EQ(e.scan(QStringLiteral("8850000000017")), Step::Scanning); // a goods barcode
    EXPECT_EQ(e.scan(QStringLiteral("1999999999999")), Step::Scanning); // begins with 1, no kind: goods
    EXPECT_EQ(e.scan(QStringLiteral("1000010000001")), Step::Scanning); // twice: two lines
    EXPECT_TRUE(s.desktop.messages.shown.empty()); // F3 asks nothing about the first line's VAT

    // A goods barcode whose kind the catalogue no longer has adds nothing and says so.
    EXPECT_EQ(e.scan(QStringLiteral("8850000000024")), Step::Scanning);
    EXPECT_EQ(lastMessage().text, notices::kKindMissing.text);
    // "01" is a code, not the end; not found, Cancel goes on scanning.
    s.desktop.messages.answers = {Answer::Cancel};
    EXPECT_EQ(e.scan(QStringLiteral("01")), Step::Scanning);
    EXPECT_EQ(lastMessage().text, notices::kNotFound.text);
    EXPECT_EQ(lastMessage().defaultButton, 1);
    EXPECT_TRUE(opened.isEmpty());

    const QStringList added = {"1:กระดาษถ่ายเอกสาร A4@1", "2:เครื่องพิมพ์เลเซอร์@2", "3:กระดาษ Double A@3",
                               "4:เครื่องพิมพ์ HP@4", "5:กระดาษถ่ายเอกสาร A4@5"};
    EXPECT_EQ(lines(), added);
    // The code stored is the kind's, also for records 3 and 4, which came from goods barcodes. The
    // life is two characters wide and compared untrimmed: two blanks for the consumable, " 0" for
    // the durable.
    const struct {
        qint64 recno;
        const char *code, *unit, *life;
    } want[] = {{1, "1000010000001", "รีม", "  "},
                {2, "3000100000002", "เครื่อง", " 0"},
                {3, "1000010000001", "รีม", "  "},
                {4, "3000100000002", "เครื่อง", " 0"}};
    for (const auto& w : want) {
        EXPECT_EQ(lineField(w.recno, "codeown").toText(), QString::fromLatin1(w.code));
        EXPECT_EQ(lineField(w.recno, "nameunit").toText().trimmed(), QString::fromUtf8(w.unit));
        EXPECT_EQ(lineField(w.recno, "y_sub").toText(), QString::fromLatin1(w.life));
        EXPECT_EQ(lineField(w.recno, "unit"), db::Value(Decimal(1)));
        EXPECT_EQ(lineField(w.recno, "perunit"), db::Value(Decimal(0)));
    }
    // Five codes were accepted. The empty Enter, the goods with a missing kind and the cancelled
    // unknown code must not have moved the counter.
    EXPECT_EQ(storedNumber(1, "order"), Decimal(5));

    // OK on an unknown code: the goods-barcode form, then scan it again.
    s.desktop.messages.answers = {Answer::Ok};
    // No child is set, so the form answers false. The entry ends all the same with the request to
    // scan again, and the code is not added by itself.
    EXPECT_EQ(e.scan(QStringLiteral("8859999999999")), Step::ScanEnded);
    EXPECT_EQ(opened, QStringList{"fsinka101"});
    // The unknown code is handed to the form through slot 54 of the session's dta, so the user
    // need not type it again.
    EXPECT_EQ(s->dta.text(54), QStringLiteral("8859999999999"));
    EXPECT_EQ(s->dta.number(56), Decimal(3));
    EXPECT_EQ(lastMessage().text, notices::kScanAgain.text);
    EXPECT_EQ(e.view().scan, ScanMode::None);
    EXPECT_TRUE(e.view().actions[6].enabled);

    ASSERT_EQ(e.press(LineAction::ByBarcode), Step::Scanning);
    // A lone "0" ends the entry and adds no line, unlike "01" above, which was looked up as a
    // code.
    EXPECT_EQ(e.scan(QStringLiteral("0")), Step::ScanEnded);
    EXPECT_EQ(lines(), added);
}

// Follows a donation from no lines to two and back to one. The question about the rate belongs to
// the first line only, because the rate can be edited only while the case has no lines.
TEST_F(ReceiptEditorTest, TheFirstLineAsksAboutTheRateAndTheLinesOfADonation) {
    ReceiptEditor& e = openEditor({cases::Kind::Donation, {}, {}, {}, {}});
    EXPECT_TRUE(e.view().rateEditable);
    s.desktop.messages.answers = {Answer::Cancel};
    // Cancel means the rate is to be corrected first: the editor sends the focus to the rate box
    // and adds nothing.
    EXPECT_EQ(e.press(LineAction::Uncoded), Step::FocusRate);
    EXPECT_EQ(lastMessage().title, notices::kFirstLine.title);
    EXPECT_EQ(lastMessage().defaultButton, 2);
    EXPECT_TRUE(lines().isEmpty());

    s.desktop.messages.answers = {Answer::Ok};
    ASSERT_EQ(e.press(LineAction::Explanation), Step::Done);
    EXPECT_FALSE(e.view().rateEditable); // an explanation line counts as a line
    EXPECT_TRUE(e.view().actions[4].enabled);
    // The count is taken before the second line is added, so that an unwanted question shows up as
    // a difference.
    const size_t asked = messages();
    ASSERT_EQ(e.press(LineAction::Uncoded), Step::Done);
    EXPECT_EQ(messages(), asked); // no question once the case has a line
    // The number in front is 0 for an explanation line, so the first item after it is number 1.
    // The number after @ counts both lines.
    EXPECT_EQ(lines(), (QStringList{"0:คำอธิบาย/ส่วนเพิ่มราคา/ส่วนลดราคา@1", "1:ชื่อสินค้า/รายการจ้าง@2"}));
    EXPECT_EQ(lineField(2, "unit"), db::Value(Decimal(0)));
    EXPECT_EQ(master2().recno(), 2); // the new line is the pointed one

    // F7 on a line without a code is refused; F9 asks, Cancel keeps the line.
    EXPECT_EQ(e.press(LineAction::CodeByBarcode), Step::Stays);
    EXPECT_EQ(lastMessage().text, notices::kNoTransferCode.text);
    s.desktop.messages.answers = {Answer::Cancel};
    // Delete returns Done for both answers, so only the list of lines tells whether the line went.
    EXPECT_EQ(e.press(LineAction::Delete), Step::Done);
    EXPECT_EQ(lines().size(), 2);
    s.desktop.messages.answers = {Answer::Ok};
    EXPECT_EQ(e.press(LineAction::Delete), Step::Done);
    EXPECT_EQ(lines(), QStringList{"0:คำอธิบาย/ส่วนเพิ่มราคา/ส่วนลดราคา@1"});
}

TEST_F(ReceiptEditorTest, ACodeChangeByBarcodeKeepsTheLinesPlaceAndStartsItsMoneyAgain) {
    ReceiptEditor& e = openEditor();
    line(1, 1, QStringLiteral("กระดาษ"), "1000010000001",
         {{QStringLiteral("unit"), Decimal(4)},
          {QStringLiteral("tsum"), Decimal(400)},
          {QStringLiteral("note"), QStringLiteral("ด่วน")}});
    line(1, 2, QStringLiteral("แฟ้ม"), "1000010000001", {{QStringLiteral("tsum"), Decimal(50)}});
    setCounters(2, 2);
    // Stores totals that match the seeded lines, 400 + 50 = 450. The total of 50 expected after
    // the code change then proves that the case was recomputed.
    ASSERT_TRUE(cases::storeTotals(master1(), table(data::master2())).saved());
    reopen();
    ASSERT_EQ(e.pointAt(1), Step::Done);
    EXPECT_EQ(e.view().pointed.kindName, QStringLiteral("กระดาษถ่ายเอกสาร A4"));
    ASSERT_EQ(e.press(LineAction::CodeByBarcode), Step::Scanning);
    EXPECT_EQ(e.scan(QStringLiteral("3000100000002")), Step::ScanEnded); // one scan ends it
    // The line takes the new kind's name and keeps place 1, and its neighbour is untouched.
    EXPECT_EQ(lines(), (QStringList{"1:เครื่องพิมพ์เลเซอร์@1", "2:แฟ้ม@2"}));
    EXPECT_EQ(lineField(1, "codeown").toText(), QStringLiteral("3000100000002"));
    EXPECT_EQ(lineField(1, "unit"), db::Value(Decimal(0)));
    EXPECT_EQ(lineField(1, "tsum"), db::Value(Decimal(0)));
    EXPECT_EQ(lineField(1, "note").toText().trimmed(), QString());
    EXPECT_EQ(lineField(1, "y_sub").toText(), QStringLiteral(" 0"));
    EXPECT_EQ(storedNumber(1, "total"), Decimal(50));
    EXPECT_EQ(storedNumber(1, "orderline"), Decimal(2));
    EXPECT_EQ(master2().recno(), 2); // on the case's last line
    // The editor's own write must renew the fingerprint it holds. With the old one, its next edit
    // would take this change for another machine's and close the editor.
    EXPECT_EQ(s->dta.text(cases::slot::kFingerprint), cases::storedFingerprint(master1()));

    // Whole units on a durable line: the old quantity stays, with the message of the VAT-on-top grid.
    ASSERT_EQ(e.pointAt(1), Step::Done);
    ASSERT_EQ(e.leaveNumber(MoneyCell::Price, Decimal(9000)), Step::Done);
    ASSERT_EQ(e.leaveNumber(MoneyCell::Quantity, Decimal(2)), Step::Done);
    // Done is returned for the refused 2.5 as well; the message and the stored values show the
    // refusal. The amount stays 2 × 9000 = 18000, and with the other line's 50 the case total is
    // 18050.
    EXPECT_EQ(e.leaveNumber(MoneyCell::Quantity, Decimal("2.5")), Step::Done);
    EXPECT_EQ(lastMessage().text, notices::kFractionG2.text);
    EXPECT_EQ(lineField(1, "unit"), db::Value(Decimal(2)));
    EXPECT_EQ(lineField(1, "tsum"), db::Value(Decimal(18000)));
    EXPECT_EQ(storedNumber(1, "total"), Decimal(18050));
}

TEST_F(ReceiptEditorTest, TheKindPanelOfThePointedLineAndTheSourceOfTheCase) {
    ReceiptEditor& e = openEditor();
    line(1, 1, QStringLiteral("กระดาษ"), "1000010000001", {{QStringLiteral("unit"), Decimal(2)}});
    line(1, 2, QStringLiteral("เครื่องพิมพ์"), "3000100000002", {{QStringLiteral("unit"), Decimal(1)}});
    // The code splits into 1, type 00001 and number 9999999. The type exists in the catalogue but
    // this number does not, which gives the missing kind tested at the end.
    line(1, 3, QStringLiteral("เลิกใช้"), "1000019999999");
    setCounters(3, 3);
    reopen();

    ASSERT_EQ(e.pointAt(1), Step::Done);
    // A copy of the panel as it is now. It does not follow later clicks, so the checks after them
    // read view() again.
    KindPanel p = e.view().panel;
    EXPECT_EQ(p.page, 1);
    EXPECT_EQ(p.size.trimmed(), QStringLiteral("80 แกรม"));
    EXPECT_EQ(p.broughtForward, Decimal(12));
    // Reference values are numbered from 1 but stored from index 0: number 3 is prices[2] and
    // number 9 is prices[8]. The pair is one price with and without VAT, 120.00 × 1.07 = 128.40.
    EXPECT_EQ(p.prices[2], Decimal("128.40"));
    EXPECT_EQ(p.prices[8], Decimal("120.00"));
    EXPECT_EQ(p.prices[1], Decimal(0)); // a blank slice
    EXPECT_EQ(p.red, 9);                // source 3, VAT on top
    EXPECT_EQ(e.view().pointed.typeName, QStringLiteral("วัสดุสำนักงาน"));

    // The red value clicked: 120.00 without VAT for the two reams.
    ASSERT_EQ(e.clickReference(9), Step::Done);
    // Two reams at 120.00 make 240, and with 7 % VAT 256.80.
    EXPECT_EQ(lineField(1, "ktsum"), db::Value(Decimal(240)));
    EXPECT_EQ(lineField(1, "ktsum7"), db::Value(Decimal("256.80")));

    ASSERT_EQ(e.chooseSource(5), Step::Done);
    EXPECT_EQ(e.view().sourceButton, QStringLiteral("ราคากลาง 5"));
    EXPECT_EQ(e.view().sourceLabel, QStringLiteral("ราคาที่เคยซื้อหลังสุดใน 2 ปีงบประมาณ(หน่วยละ) -> "));
    // The red number here is the source, plus 6 when VAT is on top: source 3 gave 9, source 5
    // gives 11, and source 5 with VAT inside gives 5.
    EXPECT_EQ(e.view().panel.red, 11);
    EXPECT_EQ(s->dta.number(cases::slot::kPriceSource), Decimal(5));
    ASSERT_EQ(e.chooseVatMode(cases::kVatInside), Step::Done);
    EXPECT_EQ(e.view().panel.red, 5);
    EXPECT_EQ(lineField(1, "ktsum"), db::Value(Decimal(240))); // neither changes a line

    // The right click on the item: the price history of the line's kind, back on the same line.
    child = [&](const QString&) {
        // Moves the shared master2 cursor away while the form is open, so the check for record 1
        // afterwards proves that the editor returns to its line.
        master2().go(3);
        return false;
    };
    ASSERT_EQ(e.rightClickItem(), Step::Done);
    EXPECT_EQ(opened, QStringList{"fbi111"});
    EXPECT_EQ(s->dta.text(7), QStringLiteral("1000010000001"));
    // The form gets the code in parts, each followed by its name: 1000010000001 is 1, type 00001
    // and kind 0000001.
    EXPECT_EQ(s->dta.text(9), QStringLiteral("00001วัสดุสำนักงาน"));
    EXPECT_EQ(s->dta.text(10), QStringLiteral("0000001กระดาษถ่ายเอกสาร A4"));
    EXPECT_EQ(master2().recno(), 1);
    child = nullptr;

    ASSERT_EQ(e.pointAt(2), Step::Done);
    // In these lines the page agrees with the first digit of the code: 3 here, and 1 for the other
    // two, even where the kind itself is missing.
    EXPECT_EQ(e.view().panel.page, 3);
    EXPECT_FALSE(e.view().panel.page1Enabled);
    EXPECT_EQ(e.view().panel.durableUnit.trimmed(), QStringLiteral("เครื่อง"));
    EXPECT_EQ(e.view().pointed.registerName, QStringLiteral("ทะเบียนครุภัณฑ์"));

    // A kind the catalogue no longer has: blank names and zeros; clicking a zero sets 0.
    ASSERT_EQ(e.pointAt(3), Step::Done);
    EXPECT_EQ(e.view().panel.page, 1);
    EXPECT_TRUE(e.view().panel.pricesFilled);
    EXPECT_EQ(e.view().panel.prices[4], Decimal(0));
    EXPECT_EQ(e.view().pointed.kindName, QString());
    // Pointing at a line whose kind is missing is silent, whereas scanning goods of a missing kind
    // gives a message.
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

// The exit test looks at the header before the lines: the coded line has quantity 0 from the
// start, yet the first attempt stops at the blank receipt number.
TEST_F(ReceiptEditorTest, EscTestsTheHeaderAndTheQuantitiesAndTheCloseSetsTheIssueQuantities) {
    ReceiptEditor& e = openEditor();
    const qint64 coded = line(1, 1, QStringLiteral("กระดาษ"), "1000010000001");
    // Has a quantity but no code, so that the close can be seen to treat it differently from the
    // coded line.
    const qint64 uncoded = line(1, 2, QStringLiteral("ค่าแรง"), "", {{QStringLiteral("unit"), Decimal(3)}});
    setCounters(2, 2);
    reopen();
    e.activate();
    ASSERT_EQ(e.leaveHeader(HeaderBox::Book, QStringLiteral("12")), Step::Done);
    ASSERT_EQ(e.leaveHeader(HeaderBox::Vendor, QStringLiteral("ร้านเครื่องเขียนไทย")), Step::Done);
    ASSERT_EQ(e.leaveHeader(HeaderBox::Address, QStringLiteral("1 ถนนสายหลัก")), Step::Done);
    ASSERT_EQ(e.leaveHeader(HeaderBox::Number, QString()), Step::Done); // a new case has "-"
    EXPECT_EQ(e.exit(), Step::Stays); // the number is blank, the book number is not
    EXPECT_EQ(lastMessage().text, notices::kIncomplete.text);
    ASSERT_EQ(e.leaveHeader(HeaderBox::Number, QStringLiteral("0045")), Step::Done);
    EXPECT_EQ(e.exit(), Step::FocusQuantity); // a coded line of quantity 0
    // The editor reports the offending line and also points at it, so the quantity typed next goes
    // into that line.
    EXPECT_EQ(e.quantityLine(), coded);
    EXPECT_EQ(master2().recno(), coded);
    EXPECT_FALSE(e.closed());

    ASSERT_EQ(e.leaveNumber(MoneyCell::Quantity, Decimal(5)), Step::Done);
    EXPECT_EQ(e.exit(), Step::Closed);
    EXPECT_TRUE(e.closed());
    // The close copies the quantity 5 of the coded line into unitout. The uncoded line gets 0
    // although its quantity is 3.
    EXPECT_EQ(lineField(coded, "unitout"), db::Value(Decimal(5)));
    EXPECT_EQ(lineField(uncoded, "unitout"), db::Value(Decimal(0)));
    EXPECT_EQ(storedText(1, "lagti"), QStringLiteral("0045"));
    EXPECT_EQ(storedText(1, "daybj_t"), QStringLiteral("04/02/2567"));
}

// When the case has changed under the editor, it must close without the usual step that sets the
// issue quantities.
TEST_F(ReceiptEditorTest, AnEditorClosedOnACaseChangedElsewhereLeavesItsIssueQuantities) {
    OtherMachine other(in, 2);
    ReceiptEditor& e = openEditor();
    // Quantity 5 and issue quantity 2 differ on purpose: a close that still copied the quantity
    // would turn the 2 into 5.
    const qint64 coded =
        line(1, 1, QStringLiteral("กระดาษ"), "1000010000001",
             {{QStringLiteral("unit"), Decimal(5)}, {QStringLiteral("unitout"), Decimal(2)}});
    setCounters(1, 1);
    reopen();
    ASSERT_EQ(e.activate(), Step::Done);
    // Posted on the other machine, which set the issue quantity its posting uses.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    EXPECT_EQ(e.pointAt(coded), Step::Closed);
    EXPECT_TRUE(e.closed());
    EXPECT_EQ(lastMessage().text, cases::notices::kCaseChanged.text); // the guard's own message
    EXPECT_EQ(lineField(coded, "unitout"), db::Value(Decimal(2)));
    // A closed editor answers Closed to later input and does nothing, so the line is still there.
    EXPECT_EQ(e.press(LineAction::Delete), Step::Closed);
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(ReceiptEditorTest, TheHeaderIsWrittenWholeWhenABoxChangesAndEveryTimeTheDateIsLeft) {
    OtherMachine other(in, 2);
    ReceiptEditor& e = openEditor();
    // The vendor changed by the other machine acts as a marker: it survives as long as this editor
    // writes no header, and is lost with the first write.
    other.write(QStringLiteral("master1"), kYear, 1,
                {{QStringLiteral("ran"), QStringLiteral("ร้านของอีกเครื่อง")}});
    ASSERT_EQ(e.leaveHeader(HeaderBox::Address, QString()), Step::Done); // unchanged: nothing written
    EXPECT_EQ(storedText(1, "ran"), QStringLiteral("ร้านของอีกเครื่อง"));

    // Years are typed in the Buddhist era, 543 ahead: 2567 is 2024, a leap year, so 29 February is
    // accepted. The year 2024 typed as such is refused, and so are 31 February and day 00.
    const struct {
        const char* typed;
        bool accepted;
    } dates[] = {{"15/03/2024", false}, {"31/02/2567", false}, {"00/01/2567", false}, {"29/02/2567", true}};
    for (const auto& d : dates) {
        const size_t before = messages();
        EXPECT_EQ(e.leaveDate(QString::fromLatin1(d.typed)), d.accepted ? Step::Done : Step::Stays)
            << d.typed;
        // A refused date shows exactly one message, an accepted one none.
        EXPECT_EQ(messages(), before + (d.accepted ? 0 : 1)) << d.typed;
    }
    EXPECT_EQ(lastMessage().text, notices::kBadDate.text);
    // Leaving the date writes the whole header from this screen, the other machine's vendor too.
    EXPECT_EQ(stored(1, "daybj"), db::Value(QDate(2024, 2, 29)));
    EXPECT_EQ(storedText(1, "daybj_t"), QStringLiteral("29/02/2567"));
    // This screen's vendor box is blank, and the blank was written along with the date.
    EXPECT_EQ(storedText(1, "ran"), QString());

    // The server date is shown, and stored only by the next header write.
    db::Cursor& kaddress = s->work()[QStringLiteral("kaddress")];
    kaddress.top();
    kaddress.replace(QStringLiteral("curentday"), QDate(2024, 5, 17));
    ASSERT_EQ(e.serverDate(), Step::Done);
    // The shown date has the Thai weekday letter, the month's name and the Buddhist year, 2024 +
    // 543 = 2567.
    EXPECT_EQ(e.view().dateText, QStringLiteral("ศ 17 พฤษภาคม 2567"));
    EXPECT_EQ(stored(1, "daybj"), db::Value(QDate(2024, 2, 29)));
    // Only the phone is changed here, but the header is written whole, so the server date on the
    // screen is stored with it.
    ASSERT_EQ(e.leaveHeader(HeaderBox::Phone, QStringLiteral("02-111-2222")), Step::Done);
    EXPECT_EQ(stored(1, "daybj"), db::Value(QDate(2024, 5, 17)));
}

TEST_F(ReceiptEditorTest, TheShopByPickerOrByBarcodeCopiesTheVendorsParticulars) {
    ReceiptEditor& e = openEditor();
    auto ran = s->database()->table(data::ran());
    // Appends a shop and returns its record number. The barcode is the number padded with zeros to
    // six digits, so 12 becomes 000012.
    auto shop = [&](int n, const QString& name, const QString& tel) {
        return ran->append({{QStringLiteral("idno"), n},
                            {QStringLiteral("bar1"), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))},
                            {QStringLiteral("ran"), name},
                            {QStringLiteral("add1"), QStringLiteral("ที่อยู่ของ ") + name},
                            {QStringLiteral("tel1"), tel},
                            {QStringLiteral("nsale"), QStringLiteral("นายสมชาย")},
                            {QStringLiteral("idbank"), QStringLiteral("123-4-56789-0")},
                            {QStringLiteral("bank"), QStringLiteral("ธนาคารกรุงไทย")}});
    };
    shop(12, QStringLiteral("ร้านสิบสอง"), QStringLiteral("02-000-0012"));
    const qint64 thirteen =
        shop(13, QStringLiteral("หจก.สิบสาม"), QStringLiteral("0812345678 ต่อ 1234 หรือ 5678"));
    ASSERT_EQ(e.leaveHeader(HeaderBox::Number, QStringLiteral("77")), Step::Done);

    child = [&](const QString& form) {
        EXPECT_EQ(form, QStringLiteral("fran102"));
        // The form gives its choice back by leaving the shared ran cursor on the shop and
        // returning true.
        s->work()[QStringLiteral("ran")].go(thirteen);
        return true;
    };
    ASSERT_EQ(e.pickShop(), Step::Done);
    EXPECT_EQ(storedText(1, "ran"), QStringLiteral("หจก.สิบสาม"));
    // The first 19 characters are 10 digits, a blank, the 3 of "ต่อ" with its tone mark, a blank
    // and 4 digits. The twentieth is a blank that does not show in the compared text.
    EXPECT_EQ(storedText(1, "tel1"), QStringLiteral("0812345678 ต่อ 1234")); // its first 20 characters
    EXPECT_EQ(storedText(1, "lagti"), QStringLiteral("77"));                // the number as shown
    // n_sale1 is one text of fixed columns: the seller's name fills the first 60 characters, and
    // the owner text made from the shop's name the next 70. The padding must stay, or the second
    // part would shift.
    EXPECT_EQ(stored(1, "n_sale1").toText(), QStringLiteral("นายสมชาย").leftJustified(60) +
                                                 QStringLiteral("เจ้าของหจก.สิบสาม").leftJustified(70));
    EXPECT_EQ(stored(1, "bank").toText().mid(90, 13), QStringLiteral("ธนาคารกรุงไทย"));

    ASSERT_EQ(e.shopByBarcode(), Step::Scanning);
    EXPECT_EQ(e.scan(QStringLiteral("12")), Step::Scanning); // the number alone is no shop's barcode
    EXPECT_EQ(e.scan(QStringLiteral("000012")), Step::ScanEnded);
    EXPECT_EQ(storedText(1, "ran"), QStringLiteral("ร้านสิบสอง"));
    // The barcode way replaces the vendor's name but leaves the owner column, from character 60
    // on, as the picker wrote it for the other shop.
    EXPECT_EQ(stored(1, "n_sale1").toText().mid(60).trimmed(), QStringLiteral("เจ้าของหจก.สิบสาม")); // kept
    EXPECT_EQ(s->work()[QStringLiteral("ran")].recno(), 1);
}

} // namespace
} // namespace mrv::test
