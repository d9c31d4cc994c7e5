// The small-purchase and staff-payment documents printed as a school fills them in: one case with long
// Thai texts (stacked tone marks, lower vowels) taken through the documents in the order of a
// purchase, every layout printed to PDF and read back (amounts, amounts in words, Buddhist-era dates,
// signers), and every element flag of a form leaving out of its layout what its check box stands by.
// The PDFs and their pages as PNG images (110 and 300 dpi) stay in MRV_KEEP_PRINTS when set.
#include "docfixture.h"

#include "core/thaitext.h"
#include "documents/advances/advances.h"
#include "documents/small_purchase/frame.h"
#include "documents/small_purchase/smallpurchase.h"
#include "report/engine.h"
#include "report/sessionsource.h"
#include "support/inkleft.h"

#include <QProcess>
#include <QRegularExpression>

#include <set>

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// These constants serve twice: fillTheCase types them into the forms, and the tests look for the
// same constants in the print. Changing one here changes both sides together, but a longer text
// can push a layout onto another page and upset the page counts in the cases below.
const QString kPurpose = QStringLiteral("ใช้ในการจัดการเรียนการสอนกลุ่มสาระการเรียนรู้วิทยาศาสตร์และเทคโนโลยี");
const QString kPlan = QStringLiteral("แผนงานพัฒนาคุณภาพการศึกษาขั้นพื้นฐานตามมาตรฐานการศึกษาของสถานศึกษา");
const QString kProject = QStringLiteral("โครงการพัฒนาห้องปฏิบัติการวิทยาศาสตร์และสื่อการเรียนรู้ดิจิทัล");
const QString kCause = QStringLiteral("วัสดุเดิมหมดและชำรุดตามอายุการใช้งาน ไม่พอต่อจำนวนนักเรียนที่เพิ่มขึ้น");
const QString kDepartment = QStringLiteral("กลุ่มสาระการเรียนรู้วิทยาศาสตร์และเทคโนโลยี");
const QString kRespRank = QStringLiteral("ว่าที่ร้อยตรี");
const QString kRespName = QStringLiteral("นายศักดิ์ชัย พื้นฐานดี");
const QString kRespPos = QStringLiteral("ครูชำนาญการพิเศษ");
const QString kBorrower = QStringLiteral("นางกาญจนา ปฏิบัติดีเลิศ");
const QString kBorrowerPos = QStringLiteral("ครูชำนาญการ วิทยฐานะครูชำนาญการพิเศษ");
const QString kFinance = QStringLiteral("นางสาวฤดี ภู่ระหงษ์");
const QString kSeller = QStringLiteral("ห้างหุ้นส่วนจำกัด กาญจนาพัฒนาพื้นฐานการศึกษา");
const QString kSchool = QStringLiteral("โรงเรียนบ้านหนองบัวศักดิ์สิทธิ์วิทยาคม");

// The seller's details as the summary's attachment takes them.
const std::pair<const char*, QString> kSellerDetails[] = {
    {"seller_address1", QStringLiteral("99/9 หมู่ 4 ถนนมิตรภาพ ตำบลในเมือง")},
    {"seller_address2", QStringLiteral("อำเภอเมืองขอนแก่น จังหวัดขอนแก่น 40000")},
    {"tel1", QStringLiteral("043-123456")},
    {"idpasee", QStringLiteral("0403556001234")},
    {"account", QStringLiteral("123-4-56789-0")},
    {"account_name", QStringLiteral("หจก. กาญจนาพัฒนาพื้นฐาน")},
    {"bank", QStringLiteral("ธนาคารกรุงไทย")},
    {"branch", QStringLiteral("สาขาถนนศรีจันทร์")},
    {"order_no", QStringLiteral("12/2567")},
};

// Item names of 50 characters at most, as a receipt holds them.
const QStringList kItems = {
    QStringLiteral("กระดาษถ่ายเอกสาร ขนาด A4 หนา 80 แกรม"),
    QStringLiteral("ปากกาลูกลื่นหมึกน้ำเงิน ขนาดหัว 0.5 มิลลิเมตร"),
    QStringLiteral("บีกเกอร์แก้วทนความร้อน ขนาด 250 มิลลิลิตร"),
    QStringLiteral("หลอดทดลองแก้ว ขนาด 16 x 150 มิลลิเมตร"),
    QStringLiteral("กล้องจุลทรรศน์ชนิดเลนส์ประกอบ สำหรับนักเรียน"),
    QStringLiteral("สารละลายฟีนอล์ฟทาลีน ความเข้มข้นร้อยละ 1"),
    QStringLiteral("เทอร์โมมิเตอร์ปรอท ช่วงวัด -10 ถึง 110 องศา"),
    QStringLiteral("ถุงมือยางกันสารเคมี ขนาดกลาง (คู่)"),
};

// The value a box holds as a layout prints it: a date in one of its Thai forms, an amount with its
// commas, a text trimmed.
QStringList printedForms(const DocumentModel& m, const Box& b) {
    // An empty list means there is no content to look for: a choice box, an invalid date or a
    // blank text. The flag test then checks only that something disappeared.
    const db::Value& v = m.value(b.id);
    if (b.kind->choice) return {};
    if (v.isDate()) {
        if (!v.toDate().isValid()) return {};
        // Layouts differ in which date form they print, so both are offered and the caller accepts
        // either one.
        return {datetocOrBlank(v.toDate()), datetocw(v.toDate()).trimmed()};
    }
    // An amount is offered with its commas and as the plain number, since a box such as a count
    // may be printed without formatting.
    if (v.isNumber()) return {formnum(v.toNumber()), v.toNumber().toString()};
    const QString t = v.toText().trimmed();
    return t.isEmpty() ? QStringList() : QStringList{t};
}

// The texts a layout draws from the print's data as it stands now, with the flag digits given.
std::multiset<QString> drawn(const QString& layout, const QString& table, const QString& flags) {
    // The flags travel through the session, not through render's arguments. The rest of the
    // session must still hold the data of a finished print, so print the form first. The digits
    // stay set after the call, and the next call overwrites them.
    session().dta(6) = flags;
    report::SessionSource source;
    report::ReportEngine engine(source);
    const report::Document doc = engine.render({layout, table});
    std::multiset<QString> out;
    // The texts of all the pages go into one multiset, so a text drawn twice counts twice. Blank
    // texts are dropped, as they would tell nothing in a comparison.
    for (size_t p = 0; p < doc.pages.size(); ++p)
        for (const report::testing::DrawnText& t : report::testing::drawnTexts(doc, p))
            if (!squeezed(t.text).isEmpty()) out.insert(squeezed(t.text));
    return out;
}

// The difference respects counts: a text that is twice in a and once in b stays once in the
// result. A flag that removes one of two equal texts is therefore still noticed. set_difference
// needs sorted input, which a multiset gives.
std::multiset<QString> minus(const std::multiset<QString>& a, const std::multiset<QString>& b) {
    std::multiset<QString> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

// Matches a part of a drawn text, because a layout may draw a value in one piece with its caption.
// Pass the part through squeezed first, since the texts from drawn have been through it.
bool anyContains(const std::multiset<QString>& texts, const QString& part) {
    return std::any_of(texts.begin(), texts.end(), [&part](const QString& t) { return t.contains(part); });
}

// A test calls begin first, then purchase, then fillTheCase where it needs the whole set of
// documents, and only then opens and prints a form. The captured prints collect in prints, and the
// helpers work on the current case.
class SmallPurchasePrints : public DocumentTest {
protected:
    // The base set-up runs first because the temporary folder it provides is the fallback for the
    // PDFs. With MRV_KEEP_PRINTS unset, keep is empty and keepPages does nothing.
    void SetUp() override {
        DocumentTest::SetUp();
        keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
        prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    }

    // A purchase of `lines` lines of the items above (quantity 2, unit x i baht a unit, unit7 x i with
    // VAT, the reference prices a tenth above) in the VAT mode given, at 7 %.
    qint64 purchase(int lines, int vatMode, const Decimal& unit = Decimal(100),
                    const Decimal& unit7 = Decimal(107)) {
        // Each call starts a new case, so a loop over several cases doesn't print values typed for
        // the one before.
        const qint64 id = newCase({Kind::Purchase, cases::Character::New, cases::Method::Specific, {}, {}});
        for (int i = 1; i <= lines; ++i) {
            // Prices grow with the line number, so sums are easy to work by hand: three lines at
            // the default unit come to 2 x 100 x (1 + 2 + 3) = 1,200.00 without VAT. Odd and even
            // lines take different item codes.
            db::Assignments line = fullCaseLine(id, i, QString::fromLatin1(i % 2 ? kPaperCode : kPrinterCode),
                                                unit * Decimal(i), unit7 * Decimal(i));
            for (auto& [name, value] : line)
                if (name == QLatin1String("raykan")) value = kItems[(i - 1) % kItems.size()];
            table(data::master2())->append(line);
        }
        // In kidpasee, 1 stands for prices with VAT inside and 2 for VAT added on top. caseAmount
        // reads the same field back to choose its total.
        writeCaseFields({{QStringLiteral("kidpasee"), vatMode},
                         {QStringLiteral("pasee"), Decimal(7)},
                         {QStringLiteral("ran"), kSeller},
                         {QStringLiteral("namepart"), kDepartment}});
        storeCounts(lines, lines);
        // The person written here as inspector1 is the one whose name and position the tests
        // expect on several forms, among them the memo and the loan contract.
        writeSlices(
            {{"inspector1_rank", kRespRank}, {"inspector1_name", kRespName}, {"inspector1_pos", kRespPos}});
        return id;
    }

    // Returns nothing because the ASSERT macros only work in a void function. A failed ASSERT
    // leaves put alone, so the caller carries on with its next box. The streamed box name tells
    // which entry failed.
    void put(DocumentModel& m, const char* box, const db::Value& v) {
        ASSERT_NE(m.def().box(QString::fromLatin1(box)), nullptr) << box;
        EXPECT_TRUE(m.set(QString::fromLatin1(box), v)) << m.def().name.toStdString() << " " << box;
    }

    // The documents of the case as the supplies office fills them in, each stored.
    void fillTheCase() {
        // Needs the purchase to be stored already: the amount is read from the case's totals and
        // then typed into several of the forms.
        const Decimal amount = caseAmount();
        // The order of the documents matters, because later forms print what earlier ones stored.
        // The contract number 15/2567 is expected on the settlement and the summary, and the
        // summary's number on its attachment.
        DocumentModel& memo = open(small_purchase::f3_1());
        put(memo, "nonote", QStringLiteral("ศธ 04002/123"));
        put(memo, "d_note", QDate(2024, 2, 5));
        put(memo, "buyfor", kPurpose);
        put(memo, "plan", kPlan);
        put(memo, "project", kProject);
        put(memo, "clause", QStringLiteral("3.2"));
        put(memo, "sum1", Decimal(50000));
        put(memo, "cause", kCause);
        put(memo, "sum2", amount);
        put(memo, "needed_date", QDate(2024, 2, 20));
        put(memo, "dayb1", QDate(2024, 2, 5));
        put(memo, "dayb2", QDate(2024, 2, 6));
        put(memo, "dayb3", QDate(2024, 2, 7));
        ASSERT_EQ(saveAll(), Outcome::Done);

        DocumentModel& reimbursement = open(advances::f3_3());
        put(reimbursement, "paid", amount);
        // put only sets the value; leaving the box is a separate step, as when someone tabs out of
        // it. The settlement's two amounts are entered the same way.
        reimbursement.leave(QStringLiteral("paid"));
        ASSERT_EQ(saveAll(), Outcome::Done);

        DocumentModel& advance = open(advances::f3_4());
        put(advance, "number", QStringLiteral("ศธ 04002/130"));
        put(advance, "request_date", QDate(2024, 2, 8));
        // The rank is put as an empty text on purpose: the borrower's title is already part of
        // kBorrower.
        put(advance, "borrower_rank", QString());
        put(advance, "borrower_name", kBorrower);
        put(advance, "borrower_pos", kBorrowerPos);
        put(advance, "borrower_date", QDate(2024, 2, 8));
        put(advance, "finance_date", QDate(2024, 2, 9));
        put(advance, "director_date", QDate(2024, 2, 9));
        ASSERT_EQ(saveAll(), Outcome::Done);

        DocumentModel& contract = open(advances::f3_6());
        // This number is looked for again on the settlement and on the summary, so change it there
        // as well.
        put(contract, "number", QStringLiteral("15/2567"));
        put(contract, "due_date", QDate(2024, 3, 10));
        put(contract, "addressee", kDirectorPosition);
        put(contract, "days", QStringLiteral("30"));
        put(contract, "borrower_date", QDate(2024, 2, 9));
        put(contract, "examiner_addressee", kDirectorPosition);
        put(contract, "examined", amount);
        put(contract, "approved", amount);
        put(contract, "received", amount);
        for (const char* day : {"examined_date", "approved_date", "received_date"})
            put(contract, day, QDate(2024, 2, 10));
        ASSERT_EQ(saveAll(), Outcome::Done);

        DocumentModel& settle = open(advances::f3_7());
        put(settle, "number", QStringLiteral("ศธ 04002/150"));
        put(settle, "memo_date", QDate(2024, 2, 28));
        // Evidence and cash left over are chosen to add up to the case's amount. With an amount of
        // 1,200.00 they would be 1,079.75 and 120.25. The column test relies on this when it looks
        // for the total below them.
        put(settle, "evidence", amount - Decimal(QStringLiteral("120.25")));
        settle.leave(QStringLiteral("evidence"));
        put(settle, "leftover", Decimal(QStringLiteral("120.25")));
        settle.leave(QStringLiteral("leftover"));
        put(settle, "evidence_no", QStringLiteral("บร 25/2567"));
        put(settle, "leftover_no", QStringLiteral("ร 31/2567"));
        put(settle, "evidence_date", QDate(2024, 2, 28));
        put(settle, "leftover_date", QDate(2024, 2, 29));
        ASSERT_EQ(saveAll(), Outcome::Done);

        DocumentModel& summary = open(small_purchase::f3_9());
        put(summary, "number", QStringLiteral("ศธ 04002/160"));
        put(summary, "report_date", QDate(2024, 3, 1));
        put(summary, "handover_date", QDate(2024, 2, 26));
        put(summary, "signer_date", QDate(2024, 3, 1));
        put(summary, "director_date", QDate(2024, 3, 4));
        ASSERT_EQ(saveAll(), Outcome::Done);

        // The seller's details come from the same table that the test later adds to the texts
        // expected on re3_10, so a new entry there is both typed in and checked.
        DocumentModel& attachment = open(small_purchase::f3_10());
        for (const auto& [box, v] : kSellerDetails)
            put(attachment, box, v);
        put(attachment, "daysb1", QDate(2024, 2, 20));
        ASSERT_EQ(saveAll(), Outcome::Done);
    }

    // With VAT inside the prices (mode 1) the amount is the total of the prices with VAT; in the
    // other mode it is totalsum. Both are read from the stored case, so call this after purchase.
    Decimal caseAmount() {
        return field(field("kidpasee").toNumber() == Decimal(1) ? "total7sum" : "totalsum").toNumber();
    }

    // The pages of a print as PNG files in the folder kept for looking at them.
    void keepPages(const CapturedPrints::Print& p, const QString& name, int pages) {
        // The page count is the one the case expects, not the one found in the PDF, so a page more
        // than expected gets no image. Page 1 of re3_1 is named re3_1_p1_110 and re3_1_p1_300.
        if (keep.isEmpty()) return;
        for (int page = 1; page <= pages; ++page)
            for (int dpi : {110, 300})
                report::testing::pdfToPng(
                    p.pdf, page,
                    QDir(keep).filePath(QStringLiteral("%1_p%2_%3").arg(name).arg(page).arg(dpi)), dpi);
    }

    // Call this before purchase: it starts the program and installs the layouts that print needs.
    // The finance officer set here is the name expected on the advance forms and the settlement.
    void begin() {
        start();
        installLayouts();
        s->school = kSchool;
        setAddress({{QStringLiteral("snhmoney"), QString()}, {QStringLiteral("nhmoney"), kFinance}});
    }

    QString keep;
};

TEST_F(SmallPurchasePrints, EveryLayoutPrintsTheCaseAsTheOfficeFilledItIn) {
    PageCheck check(inkPass());
    begin();
    struct Case {
        const DocumentDef* def;
        int lines;
        std::vector<std::pair<const char*, db::Value>> options; // chosen on the print page
        // The layout is what the print job must have chosen. The name also tells apart cases that
        // share a layout, such as the two pages of re3_2, and it names the failure trace and the
        // images.
        QString layout, name;
        int pages;
        QStringList texts;
        // Its values as long as its boxes take (the plan's 68 characters of 70): a page more is let pass.
        bool longest = false;
    };
    const QString memoDate = QStringLiteral("5 กุมภาพันธ์ 2567");
    const Case cases[] = {
        {&small_purchase::f3_1(),
         3,
         {},
         "re3_1",
         "re3_1",
         2,
         {memoDate, QStringLiteral("20 กุมภาพันธ์ 2567"), QStringLiteral("7 กุมภาพันธ์ 2567"), kPurpose, kPlan,
          kProject, kCause, kDepartment, kRespName, kRespPos, kOfficer, kHeadOfficer, kDirector,
          kDirectorPosition, QStringLiteral("50,000.00")}},
        {&small_purchase::f3_2(),
         25,
         {},
         "re3_2",
         "re3_2_page1",
         1,
         {memoDate, kPlan, kProject, kItems[0], QStringLiteral("ยอดยกไป"), QStringLiteral("หน้า 1/")},
         true},
        {&small_purchase::f3_2(),
         25,
         {{"page", Decimal(2)}},
         "re3_2",
         "re3_2_page2",
         1,
         {QStringLiteral("ยอดยกมา"), kItems[(21 - 1) % kItems.size()], kOfficer, QStringLiteral("หน้า 2/")},
         true},
        {&advances::f3_3(),
         3,
         {},
         "re3_3",
         "re3_3",
         2,
         {memoDate, kPlan, kProject, kSeller, kRespName, kFinance, kDirector, kDirectorPosition}},
        {&advances::f3_4(),
         3,
         {},
         "re3_4",
         "re3_4",
         2,
         {QStringLiteral("8 กุมภาพันธ์ 2567"), QStringLiteral("9 กุมภาพันธ์ 2567"), kPlan, kProject, kBorrower,
          kBorrowerPos, kFinance, kDirector, kDirectorPosition}},
        {&advances::f3_5(),
         3,
         {},
         "re3_5",
         "re3_5",
         1,
         {kRespName, kRespPos, kItems[2], QStringLiteral("1/1")}},
        {&advances::f3_6(),
         3,
         {},
         "re3_6",
         "re3_6",
         2,
         {QStringLiteral("15/2567"), QStringLiteral("10 มีนาคม 2567"), kRespName, kPlan, kProject, kSchool,
          kItems[2], kDirectorPosition, QStringLiteral("ที่ข้าพเจ้าพึงได้รับจากทางราชการ"),
          QStringLiteral("ได้ตรวจสอบแล้วเห็นสมควรอนุมัติให้ยืม")}},
        {&advances::f3_6(),
         30,
         {{"sheet_choice", Decimal(2)}, {"sheet", Decimal(2)}},
         "re2buy2",
         "re2buy2_f3_6",
         1,
         {QStringLiteral("15/2567"), QStringLiteral("ยอดยกมา"), QStringLiteral("2/2")}},
        {&advances::f3_7(),
         3,
         {},
         "re3_7",
         "re3_7",
         2,
         {QStringLiteral("28 กุมภาพันธ์ 2567"), QStringLiteral("15/2567"), QStringLiteral("บร 25/2567"),
          QStringLiteral("ร 31/2567"), QStringLiteral("120.25"), kBorrower, kFinance, kDirector}},
        {&advances::f3_8(), 3, {}, "re3_8", "re3_8", 1, {kBorrower, kBorrowerPos}},
        {&small_purchase::f3_9(),
         3,
         {},
         "re3_9",
         "re3_9",
         2,
         {QStringLiteral("1 มีนาคม 2567"), QStringLiteral("26 กุมภาพันธ์ 2567"), memoDate, kPlan, kProject,
          kSeller, QStringLiteral("15/2567"), QStringLiteral("บร 25/2567"), kBorrower, kDirector}},
        {&small_purchase::f3_10(),
         3,
         {},
         "re3_10",
         "re3_10",
         1,
         {QStringLiteral("ศธ 04002/160"), QStringLiteral("1 มีนาคม 2567"), QStringLiteral("20 กุมภาพันธ์ 2567"),
          kSeller, kSchool, kItems[2], kBorrower, kDirector}},
        {&small_purchase::f3_10(),
         30,
         {{"sheet_choice", Decimal(2)}},
         "re2buy2",
         "re2buy2_f3_10",
         1,
         {QStringLiteral("ศธ 04002/160"), QStringLiteral("ยอดยกไป"), QStringLiteral("1/2"), kItems[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Purchase and documents are made anew for each case, since the number of lines differs
        // and decides which sheets exist.
        purchase(c.lines, 2);
        fillTheCase();
        const Decimal amount = caseAmount();
        DocumentModel& m = open(*c.def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        // The page and sheet choices are set after the form has been stored and just before
        // printing, so that this print follows them.
        for (const auto& [box, v] : c.options)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        // The count is compared after printing because last() would otherwise hand back the print
        // of the case before when no new one was captured.
        const size_t before = prints.prints.size();
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        ASSERT_EQ(prints.prints.size(), before + 1) << s.desktop.messages.last().text.toStdString();
        const CapturedPrints::Print& p = prints.last();
        ASSERT_EQ(p.job.layout, c.layout);
        // The PDF's text and each expected text pass through the same squeezed call. Comparing a
        // raw text with a squeezed one could fail on spacing alone.
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        check.expect(c.layout, size_t(report::testing::pdfPages(p.pdf)), size_t(c.pages), c.longest);
        // A copy, because the seller's details, the amounts and the end of the sheet label are
        // added for this print. "หน้า 1/" becomes "หน้า 1/2" when the PDF has one page and "หน้า
        // 1/3" when it has two.
        QStringList expected = c.texts;
        if (c.layout == QLatin1String("re3_10"))
            for (const auto& [box, v] : kSellerDetails)
                expected << v;
        // The case's amount, in figures and in words, is expected on all layouts but three: the
        // continuation sheet, re3_8 and the first page of the line list. That list shows the
        // case's amount on its last page, which is why its page 2 is not left out here.
        if (c.layout != QLatin1String("re2buy2") && c.layout != QLatin1String("re3_8") &&
            c.name != "re3_2_page1")
            expected << formnum(amount) << tmon(amount).trimmed();
        // A sheet's label ("หน้า 1/") counts its case's two sheets and the pages this one ran onto.
        for (QString& t : expected)
            if (t.startsWith(QStringLiteral("หน้า ")) && t.endsWith(u'/'))
                t += QString::number(2 + report::testing::pdfPages(p.pdf) - 1);
        // EXPECT rather than ASSERT, so one run lists all the texts that are absent from a print.
        for (const QString& t : expected)
            EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
        keepPages(p, c.name, c.pages);
    }
}

// The settlement's evidence, cash left over and their total stand in one column, right-aligned: the
// figures end at one place, whatever their captions' lengths.
TEST_F(SmallPurchasePrints, TheSettlementsAmountsStandInOneColumn) {
    begin();
    purchase(3, 2);
    fillTheCase();
    const Decimal amount = caseAmount();
    DocumentModel& m = open(advances::f3_7());
    ASSERT_EQ(saveAll(), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print& p = prints.last();
    ASSERT_EQ(p.job.layout, QStringLiteral("re3_7"));
    // Each word of page 1 with where it ends, from poppler's word boxes.
    QProcess run;
    // Needs poppler's pdftotext on the path. The last argument "-" sends the result to standard
    // output, and only page 1 is read. If the program can't be started, waitForFinished returns
    // false and the test stops there.
    run.start(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
               QStringLiteral("1"), p.pdf, QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    struct Word {
        QString text;
        double right, top;
    };
    std::vector<Word> words;
    // The groups are yMin, xMax and the word, in that order, while Word wants text, right and top.
    // That is why they are read as 3, 2, 1 below. Changing the groups means changing that line
    // too.
    const QRegularExpression wordBox(QStringLiteral(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = wordBox.globalMatch(html); it.hasNext();) {
        const auto w = it.next();
        words.push_back({w.captured(3), w.captured(2).toDouble(), w.captured(1).toDouble()});
    }
    // Gives the topmost word with exactly this text that lies strictly below the given height; y
    // grows downwards. The result points into words, so the vector must not change afterwards.
    // Null means no such word.
    const auto find = [&](const QString& text, double below) -> const Word* {
        const Word* best = nullptr;
        for (const Word& w : words)
            if (w.text == text && w.top > below && (!best || w.top < best->top)) best = &w;
        return best;
    };
    // The three searches form a chain, each starting below the last hit. The case's amount may
    // also stand higher up on the page, and the chain keeps that one from being taken for the
    // total.
    const Word* evidence = find(formnum(amount - Decimal(QStringLiteral("120.25"))), 0);
    ASSERT_TRUE(evidence) << html.toStdString();
    const Word* leftover = find(QStringLiteral("120.25"), evidence->top);
    ASSERT_TRUE(leftover);
    const Word* total = find(formnum(amount), leftover->top);
    ASSERT_TRUE(total);
    // Right edges are compared, not left ones, as figures of different lengths start at different
    // places in a right-aligned column.
    EXPECT_NEAR(leftover->right, evidence->right, 1.0); // points
    EXPECT_NEAR(total->right, evidence->right, 1.0);
}

// The line list's flag 10 is the amount this time: clearing it leaves the page's VAT rows printed.
TEST_F(SmallPurchasePrints, TheLineListsAmountFlagLeavesTheVatRowsPrinted) {
    begin();
    purchase(3, 2);
    DocumentModel& m = open(small_purchase::f3_2());
    ASSERT_EQ(saveAll(), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print& p = prints.last();
    // One digit for each of the form's 14 flags. Flags count from 1 and digits from 0, so flag 10
    // is digits[9].
    QString digits(14, u'1');
    digits[9] = u'0';
    const std::multiset<QString> cleared = drawn(p.job.layout, p.job.table, digits);
    EXPECT_FALSE(anyContains(cleared, QStringLiteral("วงเงินที่ขอซื้อในครั้งนี้")));
    // count asks for a whole drawn text equal to the one given, unlike anyContains. The figures
    // follow from the purchase: 2 x 100 x (1 + 2 + 3) = 1,200.00, and 7 % of that is 84.00.
    for (const char* kept : {"มูลค่าสินค้า", "ภาษีมูลค่าเพิ่ม", "84.00", "1,200.00"})
        EXPECT_TRUE(cleared.count(QString::fromUtf8(kept))) << kept;
}

// The texts drawn on one line of a page (the same baseline), left to right.
QStringList lineOf(const report::Document& doc, const QString& label) {
    // Only the first page is searched, and the first text equal to the label, once trimmed, fixes
    // the line. When the label isn't found the list is empty.
    const std::vector<report::testing::DrawnText> texts = report::testing::drawnTexts(doc, 0);
    for (const report::testing::DrawnText& l : texts) {
        if (l.text.trimmed() != label) continue;
        // Keyed by the x position, which sorts the line from left to right. Two texts starting at
        // exactly the same x would leave only the later one. Heights may differ by less than 200
        // layout units and still count as one line.
        std::map<double, QString> row;
        for (const report::testing::DrawnText& t : texts)
            if (!t.text.trimmed().isEmpty() && std::abs(t.at.y() - l.at.y()) < 200)
                row[t.at.x()] = t.text.trimmed();
        QStringList out;
        for (const auto& [x, t] : row)
            out << t;
        return out;
    }
    return {};
}

// A page before the last carries the sums of the lines of the case's VAT mode, split by the case's
// rate, and the next page brings them forward: 20 lines of the line list, 28 of a continuation sheet.
// Lines of 93.50 x i baht a unit (100 x i with VAT), two of each, reference prices a tenth above:
// lines 1-20 come to 39,270.00 without VAT and 42,000.00 with it, lines 1-28 to 75,922.00 and
// 81,200.00; the splits below worked by hand at 7 %.
TEST_F(SmallPurchasePrints, PagesBeforeTheLastCarryTheSumsOfTheirLinesSplitByTheRate) {
    begin();
    const QString net = QStringLiteral("มูลค่าสินค้า"), vat = QStringLiteral("ภาษีมูลค่าเพิ่ม"),
                  total = QStringLiteral("รวมเป็นเงิน"), forward = QStringLiteral("ยอดยกมา"),
                  carried = QStringLiteral("(ยอดยกไป)");
    // Only the end of a line is compared, because other texts may stand to the left on the same
    // baseline.
    struct Row {
        QString label;
        QStringList tail; // the line's last texts, left to right
    };
    struct Case {
        const char* name;
        const DocumentDef* def;
        int vatMode;
        std::vector<std::pair<const char*, db::Value>> options;
        std::vector<Row> rows;
    };
    // With VAT inside, the sum is divided: 42,000.00 / 1.07 = 39,252.34, leaving 2,747.66 of VAT.
    // With VAT on top it is added: 7 % of 39,270.00 is 2,748.90, giving 42,018.90. The mark for
    // carrying forward stands by the total in the first mode and by the net sum in the second, and
    // that same figure opens the next page.
    const Case cases[] = {
        {"line list, VAT inside",
         &small_purchase::f3_2(),
         1,
         {},
         {{net, {net, "39,252.34", "43,177.57"}},
          {vat, {vat, "2,747.66", "3,022.43"}},
          {total, {carried, total, "42,000.00", "46,200.00"}}}},
        {"line list, VAT on top",
         &small_purchase::f3_2(),
         2,
         {},
         {{net, {carried, net, "39,270.00", "43,197.00"}},
          {vat, {vat, "2,748.90", "3,023.79"}},
          {total, {total, "42,018.90", "46,220.79"}}}},
        {"line list page 2, VAT inside",
         &small_purchase::f3_2(),
         1,
         {{"page", Decimal(2)}},
         {{forward, {forward, "42,000.00", "46,200.00"}}}},
        {"line list page 2, VAT on top",
         &small_purchase::f3_2(),
         2,
         {{"page", Decimal(2)}},
         {{forward, {forward, "39,270.00", "43,197.00"}}}},
        {"continuation, VAT inside",
         &small_purchase::f3_10(),
         1,
         {{"sheet_choice", Decimal(2)}},
         {{net, {net, "75,887.85"}}, {vat, {vat, "5,312.15"}}, {total, {carried, total, "81,200.00"}}}},
        {"continuation, VAT on top",
         &small_purchase::f3_10(),
         2,
         {{"sheet_choice", Decimal(2)}},
         {{net, {carried, net, "75,922.00"}}, {vat, {vat, "5,314.54"}}, {total, {total, "81,236.54"}}}},
        {"continuation sheet 2, VAT on top",
         &small_purchase::f3_10(),
         2,
         {{"sheet_choice", Decimal(2)}, {"sheet", Decimal(2)}},
         {{forward, {forward, "75,922.00"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 93.50 with 7 % added is 100.045, not 100, so the two price columns give different
        // totals: 42,000.00 against 42,018.90 for the first 20 lines. A page that summed the wrong
        // column would show it.
        purchase(30, c.vatMode, Decimal(QStringLiteral("93.50")), Decimal(100));
        DocumentModel& m = open(*c.def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        for (const auto& [box, v] : c.options)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        const size_t before = prints.prints.size();
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        ASSERT_EQ(prints.prints.size(), before + 1);
        const CapturedPrints::Print& p = prints.last();
        // The page is drawn again from the session data the print has just left, to get texts with
        // their positions. Printing or opening something else in between would change what is
        // drawn.
        report::SessionSource source;
        report::ReportEngine engine(source);
        const report::Document doc = engine.render({p.job.layout, p.job.table});
        for (const Row& r : c.rows) {
            const QStringList line = lineOf(doc, r.label);
            // Stops before mid would be given a negative start. This is also where a label that
            // isn't on the page shows up, since lineOf then returns an empty list.
            ASSERT_GE(line.size(), r.tail.size()) << r.label.toStdString();
            EXPECT_EQ(line.mid(line.size() - r.tail.size()), r.tail) << line.join(u'|').toStdString();
        }
    }
}

// A form and its layout: every flag's check box stands by a box or wording of the form, and clearing
// the flag leaves out of the print what the box holds (or the wording), and something in any case.
struct FlagCase {
    // A function to call rather than the definition itself, so the list of parameters holds only
    // addresses. The test body and the name generator each call it when they need the form.
    const DocumentDef& (*def)();
    std::vector<std::pair<const char*, db::Value>> options;
};

class SmallPurchaseFlags : public SmallPurchasePrints, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(SmallPurchaseFlags, EachFlagLeavesOutWhatItsCheckBoxStandsBy) {
    const DocumentDef& def = GetParam().def();
    begin();
    purchase(3, 2);
    fillTheCase();
    DocumentModel& m = open(def);
    ASSERT_EQ(saveAll(), Outcome::Done);
    for (const auto& [box, v] : GetParam().options)
        ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    ASSERT_FALSE(prints.prints.empty()) << s.desktop.messages.last().text.toStdString();
    // Taken as a copy, so the layout and table names stay the same through all the redraws below.
    const CapturedPrints::Print p = prints.last();
    const int n = int(def.flags.size());
    // A fresh print has all flags on, one digit for each flag of the form. If the lengths
    // differed, the positions used below would not match the flags.
    ASSERT_EQ(p.dta[6].toText(), QString(n, u'1'));

    // The full drawing is the yardstick for all flags. It is made by drawn as well, so the two
    // sides of each comparison differ only in the digits.
    const std::multiset<QString> all = drawn(p.job.layout, p.job.table, QString(n, u'1'));
    for (const Flag& f : def.flags) {
        SCOPED_TRACE(QStringLiteral("A%1 by %2").arg(f.number).arg(f.beside).toStdString());
        QString digits(n, u'1');
        // Clears one flag at a time, with the others left on. For a form of five flags, flag 3
        // gives 11011.
        digits[f.number - 1] = u'0';
        // What is left is what the full drawing has and the one without this flag lacks. It must
        // not be empty, or the flag would have no effect on the layout.
        const std::multiset<QString> left = minus(all, drawn(p.job.layout, p.job.table, digits));
        EXPECT_FALSE(left.empty());
        QStringList shown;
        // beside may name a box or a piece of the form's wording. For a box, the value it holds
        // now is what should disappear.
        if (const Box* b = def.box(f.beside)) shown = printedForms(m, *b);
        // Wording counts only if the layout prints it too, as a form can word a caption
        // differently from its print.
        for (const Text& t : def.texts)
            if (t.id == f.beside && anyContains(all, squeezed(t.text))) shown << t.text;
        // Nothing definite to look for, as with an empty box, a choice box or wording that isn't
        // printed. The check that something was left out has already been made.
        if (shown.isEmpty()) continue;
        const bool printed = std::any_of(shown.begin(), shown.end(),
                                         [&](const QString& s) { return anyContains(all, squeezed(s)); });
        // Checked apart from the next one, so that a failure tells a value that was not printed at
        // all from one the flag did not take away.
        EXPECT_TRUE(printed) << shown.join(u'|').toStdString();
        // One matching form is enough: a date printed in words will not be found in its short
        // form.
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& s) {
            return anyContains(left, squeezed(s));
        })) << shown.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, SmallPurchaseFlags,
                         ::testing::Values(FlagCase{&small_purchase::f3_1, {}},
                                           FlagCase{&small_purchase::f3_2, {}}, FlagCase{&advances::f3_3, {}},
                                           FlagCase{&advances::f3_4, {}}, FlagCase{&advances::f3_5, {}},
                                           FlagCase{&advances::f3_6, {}}, FlagCase{&advances::f3_7, {}},
                                           FlagCase{&advances::f3_8, {}}, FlagCase{&small_purchase::f3_9, {}},
                                           FlagCase{&small_purchase::f3_10, {}}),
                         [](const ::testing::TestParamInfo<FlagCase>& i) {
                             // The form's name becomes part of the test's name, so it must be
                             // unique among the forms listed and hold only letters, digits and
                             // underscores, as GoogleTest requires.
                             return i.param.def().name.toStdString();
                         });

} // namespace
} // namespace mrv::test
