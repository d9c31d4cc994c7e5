// Every layout of the approval and payment memos printed to PDF through its form, for a case with a
// long Thai subject, the request memo's signers, a penalty and the 1 % tax, and read back: the
// amounts, the amounts in Thai words, the Buddhist-era dates and the signers. The PDFs and their
// pages as PNG images stay in the folder named MRV_KEEP_PRINTS, when set, for looking at them.
#include "approvalfixture.h"

#include "core/thaitext.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Written into the case field ran for each layout and searched for in each PDF, so no case has to
// list it among its own texts.
const QString kVendor = QStringLiteral("ห้างหุ้นส่วนจำกัด ศักดิ์ศรีวิทยาภัณฑ์และเครื่องเขียนพื้นฐานการศึกษา");
const QString kWork = QStringLiteral("วัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการเคมีสำหรับนักเรียนมัธยมศึกษา");

class ApprovalLayoutsTest : public ApprovalTest {
protected:
    void SetUp() override {
        ApprovalTest::SetUp();
        keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
        // An unset variable and an empty one both leave keep empty, and the prints then go to the
        // fixture's temporary folder. The PNG paths are built from this same folder, so images and
        // PDFs stay together.
        prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    }
    QString keep;
};

TEST_F(ApprovalLayoutsTest, EveryLayoutPrintsItsMemoWithTheAmountsWordsDatesAndSigners) {
    start();
    installLayouts();
    struct Case {
        const DocumentDef* def;
        Kind kind;
        std::vector<std::pair<const char*, db::Value>> boxes; // typed before the save
        QString layout;
        QStringList texts;
        // Filled by the last case alone: with signer_names at 2 it expects 45 dots in brackets,
        // and the two officers' names must be missing while the director is still printed.
        QStringList absent = {}; // names a layout leaves out
    };
    // 15 March 2024 in the Buddhist era: 2024 + 543 = 2567.
    const QString memoDate = QStringLiteral("15 มีนาคม 2567");
    const QString net = QStringLiteral("1,246.32"), netWords = tmon(Decimal("1246.32"));
    // The figures depend on each other: 1,200.00 + 84.00 = 1,284.00, then 12.00 + 25.68 = 37.68,
    // and 1,284.00 - 37.68 = 1,246.32. The 12.00 is 1 % of 1,200.00, the amount before the 84.00.
    // A new argument to storeValueDialog below means working these texts out again, both amounts
    // in words included.
    const QStringList breakdown = {QStringLiteral("1,200.00"),
                                   QStringLiteral("84.00"),
                                   QStringLiteral("1,284.00"),
                                   QStringLiteral("12.00"),
                                   QStringLiteral("25.68"),
                                   QStringLiteral("37.68"),
                                   net,
                                   netWords,
                                   tmon(Decimal("1284.00"))};
    // f2sab1 is listed twice because it prints through two layouts: re2sab2 for the purchase,
    // re2sab1 for the hire with signer_names at 2.
    const Case cases[] = {
        {&approvals::f2anu1(),
         Kind::Purchase,
         {{"anu_number", QStringLiteral("ศธ 04002/130")},
          {"d_anu", QDate(2024, 3, 15)},
          {"anu1", QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")},
          {"anu2", kWork},
          {"anu3", Decimal("12345.50")},
          {"d_anu1", QDate(2024, 4, 14)}},
         QStringLiteral("re2anu1"),
         {memoDate, QStringLiteral("14 เมษายน 2567"), QStringLiteral("12,345.50"), tmon(Decimal("12345.50")),
          kWork, QStringLiteral("ใบสั่งซื้อ"), kOfficer, kHeadOfficer}},
        {&approvals::f2anu2(),
         Kind::Hire,
         {{"d_anu", QDate(2024, 3, 15)},
          {"anu2", kWork},
          {"anu3", Decimal("12345.50")},
          {"director_date", QDate(2024, 3, 18)}},
         QStringLiteral("re2anu2"),
         {memoDate, QStringLiteral("18 มีนาคม 2567"), QStringLiteral("ใบสั่งจ้าง"), kOfficer, kHeadOfficer,
          kDirector, kDirectorPosition}},
        {&approvals::f2anujay1(),
         Kind::Purchase,
         {{"jay_number", QStringLiteral("ศธ 04002/140")},
          {"d_jay1", QDate(2024, 3, 15)},
          {"jay_goods", kWork}},
         QStringLiteral("re2anujay1"),
         breakdown + QStringList{memoDate, kWork, kDirector, kAdmin3, kAdmin4}},
        {&approvals::f2sab1(),
         Kind::Purchase,
         {{"sab_number", QStringLiteral("ศธ 04002/150")}, {"d_sab1", QDate(2024, 3, 15)}},
         QStringLiteral("re2sab2"),
         breakdown + QStringList{memoDate, kOfficer, kHeadOfficer, kDirector, kAdmin3}},
        {&approvals::f2sab1(),
         Kind::Hire,
         {{"sab_number", QStringLiteral("ศธ 04002/151")},
          {"d_sab1", QDate(2024, 3, 15)},
          {"signer_names", Decimal(2)}},
         QStringLiteral("re2sab1"),
         breakdown +
             QStringList{memoDate, kDirector, QStringLiteral("(") + QString(45, u'.') + QStringLiteral(")")},
         {kOfficer, kHeadOfficer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        newCaseWithLines(c.kind, 3);
        writeCaseFields({{QStringLiteral("ran"), kVendor}, {QStringLiteral("typekamkan"), 2}});
        storeRequestMemo();
        storeValueDialog("1200.00", "84.00", "12.00", "25.68", QStringLiteral("ภาษีเงินได้ 1 %"));
        // Opened once the case fields, the request memo and the amounts are stored, because the
        // form shows what the case holds at that moment.
        DocumentModel& m = openForm(*c.def);
        for (const auto& [box, v] : c.boxes)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        // A failed ASSERT leaves the whole test, so the remaining layouts are not tried either.
        // The text checks further down use EXPECT, which reports each missing text and still lets
        // the images be written.
        ASSERT_EQ(saveForm(), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        ASSERT_EQ(p.job.layout, c.layout);
        ASSERT_TRUE(QFile::exists(p.pdf));
        // The page text and the expected texts both go through squeezed, so they are compared in
        // the same form.
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        for (const QString& t : c.texts + QStringList{kVendor})
            EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
        for (const QString& t : c.absent)
            EXPECT_FALSE(text.contains(squeezed(t))) << t.toStdString();
        const int pages = report::testing::pdfPages(p.pdf);
        EXPECT_GE(pages, 1);
        // Pages count from 1. The layout in the name, as in re2sab1_p1, keeps one case's images
        // from replacing another's.
        for (int page = 1; page <= pages; ++page)
            report::testing::pdfToPng(
                p.pdf, page, QDir(prints.pdfFolder).filePath(c.layout + QStringLiteral("_p%1").arg(page)));
    }
}

} // namespace
} // namespace mrv::test
