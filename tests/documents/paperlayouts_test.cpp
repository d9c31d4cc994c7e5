// Every layout of the required-features stage, the award and the payment printed to PDF through its form
// for a case with long Thai names and texts, and read back: the wording of the document, the case's
// names, amounts in words and Buddhist-era dates, on the pages it takes. The PDFs and their pages as
// PNG images stay in the folder named MRV_KEEP_PRINTS, when set, for looking at them.
#include "docfixture.h"

#include "core/thaitext.h"
#include "documents/letters/letters.h"
#include "documents/specifications/specifications.h"
#include "support/inkleft.h"
#include "support/inkprints.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Written into each case's story field by the layout test, not typed into a form. A form that
// prints it has therefore taken it from the case.
const QString kStory =
    QStringLiteral("จัดซื้อวัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการสำหรับการเรียนการสอนนักเรียนชั้นมัธยมศึกษาตอนต้น");
// Typed as the drafter, the officer, a committee member or the payer, depending on the form, so
// one long name with stacked vowel and tone marks is tried in several signing places.
const QString kDrafter = QStringLiteral("นางกาญจนา ศักดิ์ปฏิบัติพื้นฐาน");
const QString kVendor = QStringLiteral("ห้างหุ้นส่วนจำกัด ศักดิ์ดีพาณิชย์การไฟฟ้าและวัสดุก่อสร้าง");

// Sends the prints to a folder as PDF files for both tests: the one named in MRV_KEEP_PRINTS, or
// the test's temporary folder when that is unset or empty.
class PaperLayoutsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
        prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    }
    QString keep;
};

// A new case's memo as a new user prints it first, the signers' names not yet chosen: no signer's
// block is split between the pages, its date always with it.
TEST_F(PaperLayoutsTest, ANewCasesMemoKeepsEachSignersBlockWholeOnOnePage) {
    start();
    installLayouts();
    // Has to exist before the print, since it gathers the drawn documents as they are made. The
    // check that it holds exactly one comes before front() is used.
    InkPrints ink;
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = open(specifications::f2klang());
    for (const auto& [box, v] :
         {std::pair<const char*, db::Value>{"story", QStringLiteral("Science lab kit, 12 items")},
          {"budget", Decimal("12345.50")}}) {
        // Each box is set and then left, as when a user types and moves on, because leaving a box
        // is what runs the work that depends on its value.
        ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        m.leave(QString::fromLatin1(box));
    }
    ASSERT_EQ(saveAll(), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    ASSERT_EQ(ink.prints.size(), 1u);
    const report::Document& d = ink.prints.front().document;
    EXPECT_EQ(d.pages.size(), 2u);
    EXPECT_TRUE(ink::splitSigners(d).empty()) << ink::describe(ink::splitSigners(d)).toStdString();
    // The officer's date stands on the page of his signing line.
    const auto pageOf = [&d](const QString& item) {
        for (size_t p = 0; p < d.pages.size(); ++p)
            for (const report::Op& op : d.pages[p].ops)
                if (const auto* t = std::get_if<report::TextOp>(&op); t && t->item == item) return int(p);
        return -1;
    };
    // Two missing items would compare equal at -1. The next check, which wants the signing line on
    // index 1, the second page, rules that out.
    EXPECT_EQ(pageOf(QStringLiteral("officer_date")), pageOf(QStringLiteral("officer.sign_label")));
    // The deputy's approval, which page 1 has no room for, takes the officer and the head of supplies
    // beside each other under the closing, and the body's last lines, to page 2 with it.
    EXPECT_EQ(pageOf(QStringLiteral("officer.sign_label")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("head.sign_label")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("closing")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("agree_heading")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("agree.sign_label")), 1);
    EXPECT_TRUE(ink::partedAtBreaks(d).empty()) << ink::describe(ink::partedAtBreaks(d)).toStdString();
}

TEST_F(PaperLayoutsTest, EveryLayoutPrintsItsDocumentWithTheCasesThaiTexts) {
    // Collects the page counts reported for each layout in the loop, next to the count expected
    // for it.
    PageCheck check(inkPass());
    start();
    installLayouts();
    setAddress({{QStringLiteral("padmin1"), Decimal(2)}}); // an acting director: two position lines
    struct Case {
        const DocumentDef* def;
        Kind kind;
        int lines;
        std::vector<std::pair<const char*, db::Value>> boxes; // typed, then saved
        std::vector<std::pair<const char*, db::Value>> print; // chosen on the print page
        // Decides the path through the loop. With -1 the boxes are typed and saved before the
        // print; from 0 up that page is shown first, and the print follows with no save by the
        // test.
        int page = -1;                                        // the page printed from (-1: the save page)
        QString layout;
        QStringList texts;
        int pages = 1; // what the document takes for these values
    };
    // The printed form of the 48500.25 typed into several forms, with the thousands separator the
    // documents show.
    const QString amount = QStringLiteral("48,500.25");
    // Some expected texts are worked out by the form. In f2song1, 500 less 120.25 leaves 379.75,
    // and less the 400 asked for gives -20.25. Dates print in the Buddhist era, so 4 February 2024
    // ends in 2567. f2bj3 has 25 lines so that a second page exists to choose, and f4other1 comes
    // four times because each of its pages prints a layout of its own.
    const Case cases[] = {
        {&specifications::f2klang(),
         Kind::Purchase,
         2,
         {{"number", QStringLiteral("ศธ 04002/77")},
          {"budget", Decimal("48500.25")},
          {"drafter_name", kDrafter},
          {"drafter_pos", QStringLiteral("ครูชำนาญการพิเศษ")},
          {"memo_date", QDate(2024, 2, 4)}},
         {},
         -1,
         QStringLiteral("re2klang"),
         {QStringLiteral("บันทึกข้อความ"), QStringLiteral("ขออนุมัติแต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุ"),
          kStory, kDrafter, amount, tmon(Decimal("48500.25")), QStringLiteral("4 กุมภาพันธ์ 2567"), kDirector,
          kActing2, kAdmin3, kHeadOfficer, QStringLiteral("เห็นชอบ"), QStringLiteral("อนุมัติ")},
         2},
        {&specifications::f2chop(),
         Kind::Hire,
         2,
         {{"officer_name", kDrafter}, {"number", QStringLiteral("ศธ 04002/80")}},
         {},
         -1,
         QStringLiteral("re2chop"),
         {QStringLiteral("ของงานจ้าง"), kDrafter, QStringLiteral("ศธ 04002/80"), kStory, kDirector}},
        {&specifications::f2bogo06(),
         Kind::Purchase,
         2,
         {{"budget", Decimal("48500.25")},
          {"officer_name", kDrafter},
          {"project", QStringLiteral("โครงการพัฒนาห้องปฏิบัติการวิทยาศาสตร์")}},
         {},
         -1,
         QStringLiteral("re2bogo"),
         {QStringLiteral("แบบ บก.06"), amount, kDrafter, QStringLiteral("โครงการพัฒนาห้องปฏิบัติการวิทยาศาสตร์"),
          QStringLiteral("17 พฤษภาคม 2567")}},
        {&specifications::f2bj3(),
         Kind::Purchase,
         25,
         {},
         {{"page", Decimal(2)}},
         -1,
         QStringLiteral("re2bj3"),
         {QStringLiteral("ยอดยกมา"), QStringLiteral("รายการที่ 25"), QStringLiteral("2/2"),
          QStringLiteral("รวมราคากลางที่จะซื้อครั้งนี้")}},
        {&specifications::f2bj4(),
         Kind::Hire,
         3,
         {{"project_number", QStringLiteral("12/2567")}},
         {},
         -1,
         QStringLiteral("re2bj4"),
         {QStringLiteral("รายละเอียดแนบท้ายรายงานขอจ้าง"), QStringLiteral("12/2567"), kOfficer, kHeadOfficer,
          QStringLiteral("รายการที่ 3")}},
        {&specifications::f2tang(),
         Kind::Purchase,
         2,
         {{"number", QStringLiteral("45/2567")}, {"member1_name", kDrafter}},
         {},
         -1,
         QStringLiteral("re2tang"),
         {QStringLiteral("คำสั่ง") + kTestSchool, QStringLiteral("ที่  45/2567"),
          QStringLiteral("แต่งตั้งผู้ตรวจรับพัสดุ"), kDrafter, QStringLiteral("สั่ง ณ วันที่"), kDirector, kActing2}},
        {&letters::f2prakad1(),
         Kind::Purchase,
         3,
         {{"vendor", kVendor}, {"offer", Decimal("48500.25")}},
         {},
         -1,
         QStringLiteral("re2prak1"),
         {QStringLiteral("ประกาศผู้ชนะการเสนอราคาซื้อ"), kVendor, amount, tmon(Decimal("48500.25")), kDirector,
          QStringLiteral("พฤษภาคม")}},
        {&letters::f2song1(),
         Kind::Purchase,
         1,
         {{"allotted", Decimal("500")}, {"disbursed", Decimal("120.25")}, {"asked", Decimal("400")}},
         {},
         -1,
         QStringLiteral("re2song1"),
         {QStringLiteral("ขอเบิกเงินงบประมาณค่าซื้อ"), QStringLiteral("379.75"), QStringLiteral("-20.25"),
          kDirector, QStringLiteral("ขอแสดงความนับถือ")}},
        {&letters::f2qua1(),
         Kind::Purchase,
         13,
         {{"number", QStringLiteral("QT-018")}},
         {},
         -1,
         QStringLiteral("re2qua1"),
         {QStringLiteral("ใบเสนอราคา"), QStringLiteral("QT-018"), QStringLiteral("รายการที่ 13"),
          QStringLiteral("ผู้เสนอราคา"), QStringLiteral("ผู้ตกลงราคา")}},
        {&letters::f4other1(),
         Kind::Hire,
         1,
         {},
         {},
         0,
         QStringLiteral("reot1"),
         {QStringLiteral("ใบส่งมอบงานจ้าง"), QStringLiteral("ผู้รับจ้าง"), QStringLiteral("17 พฤษภาคม 2567")}},
        {&letters::f4other1(),
         Kind::Hire,
         1,
         {{"payee", kVendor}},
         {},
         1,
         QStringLiteral("reot2"),
         {QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย"), kVendor, QStringLiteral("ภาษีเงินได้บุคคลธรรมดา")}},
        {&letters::f4other1(),
         Kind::Hire,
         1,
         {},
         {},
         2,
         QStringLiteral("reot3"),
         {QStringLiteral("ใบสำคัญรับเงิน"), QStringLiteral("ห้าพันบาทถ้วน"), QStringLiteral("ผู้รับเงิน")}},
        {&letters::f4other1(),
         Kind::Hire,
         1,
         {{"name4", kDrafter}},
         {},
         3,
         QStringLiteral("reot4"),
         {QStringLiteral("ข้าพเจ้าได้จ่ายเงินส่วนตัวทดรองไปก่อนแล้ว"), kDrafter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        newCaseWithLines(c.kind, c.lines);
        // Every case gets the same story and vendor before its form opens, as if an earlier stage
        // had stored them.
        writeCaseFields({{QStringLiteral("story"), kStory}, {QStringLiteral("ran"), kVendor}});
        DocumentModel& m = open(*c.def);
        // The page is shown before the boxes are typed, so the values go in on the page that is
        // then printed.
        if (c.page >= 0) {
            ASSERT_EQ(m.showPage(c.page), Outcome::Done);
        }
        for (const auto& [box, v] : c.boxes) {
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
            m.leave(QString::fromLatin1(box));
        }
        // Saving comes after the boxes and before the print choices, which belong to the print and
        // not to the case.
        if (c.page < 0) {
            ASSERT_EQ(saveAll(), Outcome::Done);
        }
        // Only f2bj3 uses this, to ask for page 2 of its list. The choice is made after the save,
        // when the case's values are already stored.
        for (const auto& [box, v] : c.print)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        // A wrong layout ends the test here, because the wording and page counts below would be
        // compared with another document.
        ASSERT_EQ(p.job.layout, c.layout);
        ASSERT_TRUE(QFile::exists(p.pdf));
        // Spacing can change on the way through the PDF, so the page text and each expected text
        // are squeezed alike before the search.
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        for (const QString& t : c.texts)
            EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
        const int pages = report::testing::pdfPages(p.pdf);
        // The page count goes to the checker rather than a plain comparison, with what was printed
        // first and what the row expects second.
        check.expect(c.layout, size_t(pages), size_t(c.pages));
        // Pages are counted from 1 here. Each row has its own layout, so names such as re2klang_p1
        // and re2klang_p2 do not overwrite those of another row.
        for (int page = 1; page <= pages; ++page)
            report::testing::pdfToPng(
                p.pdf, page, QDir(prints.pdfFolder).filePath(c.layout + QStringLiteral("_p%1").arg(page)));
    }
}

} // namespace
} // namespace mrv::test
