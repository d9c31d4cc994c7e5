// Every layout of the request memos and attachments printed to PDF through its form for a case with long
// Thai texts and three signers, and read back: the amount in Thai words, the Buddhist-era dates, the
// signers' names and positions, on the pages the document takes. The PDFs and their first pages as PNG
// images stay in the temporary folder named MRV_KEEP_PRINTS, when set, for looking at them.
#include "docfixture.h"

#include "core/thaitext.h"
#include "support/inkleft.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// The texts are long so that a box or a printed line which cuts its text shows up when the PDF is
// read back.
const QString kPurpose = QStringLiteral("ใช้ในการจัดการเรียนการสอนกลุ่มสาระการเรียนรู้วิทยาศาสตร์และเทคโนโลยี");
const QString kPlan = QStringLiteral("แผนงานยุทธศาสตร์การพัฒนาคุณภาพการศึกษาขั้นพื้นฐานและการเรียนรู้ตลอดชีพ");
const QString kProject = QStringLiteral("โครงการพัฒนาห้องปฏิบัติการวิทยาศาสตร์และสื่อการเรียนรู้ดิจิทัลโรงเรียน");
const QString kCause = QStringLiteral("อุปกรณ์เดิมชำรุดตามอายุการใช้งานและไม่พอต่อจำนวนนักเรียนที่เพิ่มขึ้น");
const QString kWork = QStringLiteral("ซ่อมแซมหลังคาและรางระบายน้ำฝนอาคารเรียนหลังที่ 2 พร้อมทาสีโครงเหล็ก");
const QString kStory =
    QStringLiteral("จัดซื้อวัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการสำหรับการเรียนการสอนนักเรียนชั้นมัธยมศึกษาตอนต้น");
// This amount differs from the 50000 and 12500 that fillMemo puts in the other two sums, so its
// Thai words on a page tell which of the three was printed.
const Decimal kAsked("12345.50");

// Prints go through real PDF files here. One filling routine serves the memos and their
// attachments, since it skips the boxes a form lacks.
class LayoutsTest : public DocumentTest {
protected:
    // An unset variable and an empty one both read as an empty string, and the prints then go to
    // the test's own temporary folder.
    void SetUp() override {
        DocumentTest::SetUp();
        keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
        prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    }
    // The case's request memo as it was filled in: long texts, three inspectors, the signers.
    void fillMemo(DocumentModel& m) {
        // A box the form does not have is passed over in silence, but a box it has must accept the
        // value. A refusal is reported with the box name and the filling goes on.
        auto put = [&m](const char* box, const db::Value& v) {
            if (m.def().box(QString::fromLatin1(box))) {
                EXPECT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
            }
        };
        put("nonote", QStringLiteral("ศธ 04002/123"));
        // A date entered as 2024 is expected on paper as 2567, the Buddhist-era year being 543
        // higher.
        put("d_note", QDate(2024, 2, 4));
        put("dayb3", QDate(2024, 2, 6));
        put("buyfor", kPurpose);
        put("plan", kPlan);
        put("project", kProject);
        put("cause", kCause);
        put("details", QStringLiteral("ตามรายละเอียดตามบันทึกที่แนบ"));
        put("hire_work", kWork);
        put("story", kStory);
        put("sum1", Decimal("50000"));
        put("ksum2", Decimal("12500"));
        put("sum2", kAsked);
        put("w_day", Decimal(30));
        put("budget_source", QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"));
        put("transfer_no", QStringLiteral("2/2567"));
        // Row i of the box names goes with names[i], so the two arrays must keep the same order
        // and length.
        const char* inspectors[][3] = {{"insp1_rank", "insp1_name", "insp1_pos"},
                                       {"insp2_rank", "insp2_name", "insp2_pos"},
                                       {"insp3_rank", "insp3_name", "insp3_pos"}};
        const QString names[] = {QStringLiteral("นางกาญจนา ใจงาม"), QStringLiteral("นายสมพงษ์ รักเรียน"),
                                 QStringLiteral("นางสาวปราณี ดีเด่น")};
        for (int i = 0; i < 3; ++i) {
            // The names already begin with a title such as นาง or นาย, so the rank is emptied and
            // cannot add a second one in front.
            put(inspectors[i][0], QString());
            put(inspectors[i][1], names[i]);
            put(inspectors[i][2], QStringLiteral("ครูชำนาญการพิเศษ"));
        }
        // The box is looked up before its choices are asked for, and a form that offers a single
        // arrangement keeps the one it has.
        if (m.def().box(QStringLiteral("arrangement")) && m.choices(QStringLiteral("arrangement")).size() > 1)
            put("arrangement", Decimal(4));
    }

    QString keep;
};

TEST_F(LayoutsTest, EveryLayoutPrintsItsDocumentWithTheCasesWordsDatesAndSigners) {
    PageCheck check(inkPass());
    start();
    installLayouts();
    // One row is one print: the form, the kind and size of the case, and what must come out. A
    // form with several layouts has a row for each, told apart by its options.
    struct Case {
        const DocumentDef* def;
        Kind kind;
        int lines;
        std::vector<std::pair<const char*, db::Value>> options; // chosen on the print page
        QString layout;
        int pages;
        QStringList texts; // besides the signers
    };
    // The expected words come from tmon itself, so the test proves that the right amount reaches
    // the page, not that tmon spells it correctly.
    const QString words = tmon(kAsked);
    const QString memoDate = QStringLiteral("4 กุมภาพันธ์ 2567");
    const Case cases[] = {
        {&requests::f2nob1(),
         Kind::Purchase,
         3,
         {},
         "re2nob1_1",
         2,
         {words, memoDate, kPurpose, kPlan, kProject, kCause, QStringLiteral("กฎกระทรวง")}},
        {&requests::f2noj1(), Kind::Hire, 3, {}, "re2noj1_1", 2, {words, memoDate, kWork, kPlan}},
        {&requests::f2nob2(),
         Kind::Purchase,
         3,
         {},
         "re2nob2",
         2,
         {words, memoDate, QStringLiteral("ประธานกรรมการ")}},
        {&requests::f2noj2(), Kind::Hire, 3, {}, "re2noj2", 2, {words, tmon(Decimal(50000)), memoDate}},
        {&requests::f2nob3(),
         Kind::Purchase,
         5,
         {},
         "re2nob31",
         1,
         {memoDate, kStory, QStringLiteral("รายการที่ 5")}},
        {&requests::f2nob3(),
         Kind::Purchase,
         5,
         {{"print_choice", Decimal(2)}},
         "re2nob32",
         1,
         {words, tmon(Decimal(12500))}},
        {&requests::f2bj1(),
         Kind::Purchase,
         25,
         {{"page", Decimal(2)}},
         "re2bj11",
         1,
         {QStringLiteral("ยอดยกมา"), QStringLiteral("รายการที่ 25"), QStringLiteral("2/2")}},
        {&requests::f2bj1(),
         Kind::Purchase,
         25,
         {{"layout_option", Decimal(2)}},
         "re2bj12",
         1,
         {QStringLiteral("ยอดยกไป"), QStringLiteral("รายการที่ 20")}},
        {&requests::f2bj2(), Kind::Hire, 3, {}, "re2bj21", 1, {QStringLiteral("รายการที่ 3")}},
        {&requests::f2bj2(),
         Kind::Hire,
         3,
         {{"layout_option", Decimal(2)}},
         "re2bj22",
         1,
         {QStringLiteral("ศธ 04002/123"), memoDate}},
    };
    // Every row builds a new case, so nothing filled in or chosen for one layout reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        newCaseWithLines(c.kind, c.lines);
        // The request memo of the case comes first: the attachments start from its number and date.
        DocumentModel& memo = open(c.kind == Kind::Hire ? requests::f2noj1() : requests::f2nob1());
        fillMemo(memo);
        // The memo must be saved before the second form is opened, or an attachment would have no
        // stored number and date to start from.
        ASSERT_EQ(saveAll(), Outcome::Done);
        DocumentModel& m = open(*c.def);
        // The same values are put again under this form's own boxes. For the two memo rows that
        // open the first form again, this repeats the filling.
        fillMemo(m);
        ASSERT_EQ(saveAll(), Outcome::Done);
        // The print options are set after the save and just before the print, so they act on this
        // print without being part of what was saved.
        for (const auto& [box, v] : c.options)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        // A wrong layout stops the test here, because the texts expected below belong to this
        // layout alone.
        ASSERT_EQ(p.job.layout, c.layout);
        ASSERT_TRUE(QFile::exists(p.pdf));
        const QString text = report::testing::pdfText(p.pdf);
        check.expect(c.layout, size_t(report::testing::pdfPages(p.pdf)), size_t(c.pages));
        QStringList expected = c.texts;
        // The prefix takes in re2nob1_1, re2noj1_1, re2nob2, re2noj2 and re2nob32. It would also
        // match re2nob31, which is excluded since it is not checked for the full set of signers;
        // the re2bj layouts do not match.
        const bool memoPage =
            c.layout.startsWith(QLatin1String("re2no")) && c.layout != QLatin1String("re2nob31");
        if (memoPage)
            expected << kOfficer << kHeadOfficer << kAdmin3 << kAdmin4 << kDirector << kDirectorPosition
                     << QStringLiteral("นางกาญจนา ใจงาม") << QStringLiteral("ครูชำนาญการพิเศษ");
        // Forms are told apart by address, which works because the table holds pointers to the
        // same definition objects. Both layouts of this form must show the memo's date.
        if (c.def == &requests::f2bj1()) expected << kOfficer << kHeadOfficer << memoDate;
        if (c.def == &requests::f2bj2()) expected << kHeadOfficer << kDirector << kDirectorPosition;
        // Page text and expected text pass through the same squeezing before they are compared. A
        // missing text is reported and the remaining ones are still looked for.
        for (const QString& t : expected)
            EXPECT_TRUE(squeezed(text).contains(squeezed(t))) << t.toStdString();
        // The ministerial regulation is printed in its own spelling (the screen keeps the old one).
        EXPECT_FALSE(text.contains(QStringLiteral("กฏกระทรวง")));
        // Pages count from 1, so a two-page layout such as re2nob2 leaves re2nob2_p1 and
        // re2nob2_p2 beside the PDFs.
        for (int page = 1; page <= c.pages; ++page)
            report::testing::pdfToPng(
                p.pdf, page, QDir(prints.pdfFolder).filePath(c.layout + QStringLiteral("_p%1").arg(page)));
    }
}

} // namespace
} // namespace mrv::test
