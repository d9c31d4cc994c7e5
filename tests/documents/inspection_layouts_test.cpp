// Every inspection report layout printed to PDF through its form, for a case of 3 lines and one of 60
// lines with three inspectors and long Thai texts, and read back: the inspectors by the arrangement,
// the amount payable in figures and in words, the Buddhist-era dates, the signers; the continuation
// list's three sheets of the 60 lines. The PDFs and their pages as PNG images stay in the folder named
// MRV_KEEP_PRINTS, when set, for looking at them.
#include "docfixture.h"

#include "cases/totals.h"
#include "core/thaitext.h"
#include "documents/inspections/inspections.h"
#include "support/inkleft.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

const QString kBought = QStringLiteral("วัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการสำหรับการเรียนการสอนพื้นฐาน");
const QString kSeller = QStringLiteral("ห้างหุ้นส่วนจำกัด ศักดิ์ชัยพัฒนาการค้าและบริการ");
const QString kInspectors[3] = {QStringLiteral("นางกาญจนา ใจงาม"), QStringLiteral("นายศักดิ์สิทธิ์ พื้นฐานดี"),
                                QStringLiteral("นางสาวปราณี ปฏิบัติดี")};

class InspectionLayoutsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
        prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    }
    // A case as the earlier documents left it: the consideration report's subject, the order, the
    // committee the request memo named.
    void prepare(Kind kind, int lines, int arrangement) {
        newCaseWithLines(kind, lines);
        writeCaseFields({{QStringLiteral("anu2"), kBought},
                         {QStringLiteral("ran"), kSeller},
                         {QStringLiteral("typekamkan"), Decimal(arrangement)},
                         {QStringLiteral("daysb1"), QDate(2024, 2, 10)},
                         {QStringLiteral("n_dmob"), Decimal(30)},
                         {QStringLiteral("daypasadu1"), QDate(2024, 3, 12)}});
        writeSlices({{"buy_number", QStringLiteral("15/2567")},
                     {"inspector1_rank", QStringLiteral("ว่าที่ร้อยตรี")},
                     {"inspector1_name", kInspectors[0]},
                     {"inspector2_name", kInspectors[1]},
                     {"inspector3_name", kInspectors[2]},
                     {"anu3_extra_name", kAdmin3}});
    }
    QString keep;
};

TEST_F(InspectionLayoutsTest, EveryLayoutPrintsTheReportWithItsInspectorsAmountsDatesAndSigners) {
    start();
    installLayouts();
    struct Case {
        const DocumentDef* def;
        Kind kind;
        int arrangement;
        bool append;
        QString layout;
        int inspectors; // the rows printed
        QStringList texts;
    };
    const QString order = QStringLiteral("15/2567");
    const QString inspected = QStringLiteral("12 มีนาคม 2567");
    const Case cases[] = {
        {&inspections::f2rub1(),
         Kind::Purchase,
         2,
         false,
         "re2rub1",
         3,
         {QStringLiteral("ประธานกรรมการ"), kSeller}},
        {&inspections::f2rub1(), Kind::Purchase, 1, true, "re2rub2", 1, {kDirector, kOfficer, kHeadOfficer}},
        {&inspections::f2rub1(), Kind::Purchase, 4, true, "re2rub3", 3, {kDirectorPosition, kOfficer}},
        {&inspections::f2rubj1(), Kind::Hire, 3, false, "re2rubj1", 2, {QStringLiteral("ผู้รับจ้าง")}},
        {&inspections::f2rubj1(), Kind::Hire, 1, true, "re2rubj2", 1, {kDirector, kHeadOfficer}},
        {&inspections::f2rubj1(), Kind::Hire, 2, true, "re2rubj3", 3, {QStringLiteral("กรรมการ"), kOfficer}},
        {&inspections::f2rub2(),
         Kind::Purchase,
         1,
         true,
         "re2rub22",
         1,
         {kDirector, QStringLiteral("ภาษีเงินได้")}},
        {&inspections::f2rub2(), Kind::Purchase, 2, true, "re2rub23", 3, {QStringLiteral("อนุมัติ")}},
        {&inspections::f2rubj2(), Kind::Hire, 1, true, "re2rubj22", 1, {kDirector}},
        {&inspections::f2rubj2(), Kind::Hire, 4, true, "re2rubj23", 3, {QStringLiteral("อนุมัติ")}},
        {&inspections::f2rub3(),
         Kind::Purchase,
         1,
         false,
         "re2rub4",
         1,
         {QStringLiteral("ใบตรวจรับการจัดซื้อ"), kAdmin3, kDirector, kOfficer, kHeadOfficer}},
        {&inspections::f2rub3(),
         Kind::Hire,
         1,
         false,
         "re2rub4",
         1,
         {QStringLiteral("ใบตรวจรับการจัดจ้าง"), kAdmin3}},
    };
    for (const int lines : {3, 60})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.layout.toStdString() + " " + std::to_string(lines));
            prepare(c.kind, lines, c.arrangement);
            DocumentModel& m = open(*c.def);
            ASSERT_EQ(saveAll(), Outcome::Done);
            if (c.def->box(QStringLiteral("append_memo"))) {
                ASSERT_TRUE(m.set(QStringLiteral("append_memo"), Decimal(c.append ? 1 : 0)));
            }
            ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
            const CapturedPrints::Print& p = prints.last();
            ASSERT_EQ(p.job.layout, c.layout);
            const QString text = squeezed(report::testing::pdfText(p.pdf));
            const cases::CaseRow row = cases::CaseRow::of(master1());
            const Decimal amount = cases::caseAmount(row.totals(), row.kidpasee());
            QStringList expected = c.texts;
            expected << formnum(amount) << QStringLiteral("4 กุมภาพันธ์ 2567");
            if (c.def != &inspections::f2rub3())
                expected << tmon(amount).trimmed() << order << kBought << inspected;
            for (int n = 0; n < 3; ++n)
                if (n < c.inspectors)
                    expected << kInspectors[n];
                else
                    EXPECT_FALSE(text.contains(squeezed(kInspectors[n]))) << kInspectors[n].toStdString();
            for (const QString& t : expected)
                EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
            const int pages = report::testing::pdfPages(p.pdf);
            for (int page = 1; !keep.isEmpty() && page <= pages; ++page)
                report::testing::pdfToPng(
                    p.pdf, page,
                    QDir(prints.pdfFolder)
                        .filePath(c.layout + QStringLiteral("_%1_p%2").arg(lines).arg(page)));
        }
}

// The place, the buyer or contractor and the director reported to: a value of ordinary length stays on
// its line, so the one-page report keeps its three inspectors on the page; one of the 200 characters
// the boxes take prints whole on a second line.
TEST_F(InspectionLayoutsTest, LongPlaceBuyerAndAddresseePrintWholeAndOrdinaryOnesKeepThePage) {
    PageCheck check(inkPass());
    start();
    installLayouts();
    for (const auto& [def, kind, layout] : {std::tuple{&inspections::f2rub1(), Kind::Purchase, "re2rub1"},
                                            std::tuple{&inspections::f2rubj1(), Kind::Hire, "re2rubj1"}})
        for (const int chars : {80, 200}) {
            SCOPED_TRACE(std::string(layout) + " " + std::to_string(chars));
            prepare(kind, 3, 2);
            DocumentModel& m = open(*def);
            QStringList values;
            for (const char* box : {"place", "buyer", "report_to"}) {
                values << longThai(chars, int(values.size()) * 5);
                ASSERT_TRUE(m.set(QString::fromLatin1(box), values.back()));
            }
            ASSERT_EQ(saveAll(), Outcome::Done);
            ASSERT_TRUE(m.set(QStringLiteral("append_memo"), Decimal(0))); // the report on its own
            ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
            const CapturedPrints::Print& p = prints.last();
            ASSERT_EQ(p.job.layout, QLatin1String(layout));
            const QString text = squeezed(report::testing::pdfText(p.pdf));
            for (const QString& v : values)
                EXPECT_TRUE(text.contains(squeezed(v))) << v.toStdString();
            for (const QString& inspector : kInspectors)
                EXPECT_TRUE(text.contains(squeezed(inspector))) << inspector.toStdString();
            if (chars == 80) {
                check.expect(p.job.layout, size_t(report::testing::pdfPages(p.pdf)), 1);
            }
        }
}

// The type 3 note's four signers stand two to a row: each block, its heading and its date leave the
// print by their own flags, and the others stay.
TEST_F(InspectionLayoutsTest, EachSignerOfTheType3NoteAndItsDateLeaveByTheirOwnFlags) {
    start();
    installLayouts();
    prepare(Kind::Purchase, 3, 1);
    DocumentModel& m = open(inspections::f2rub3());
    ASSERT_EQ(saveAll(), Outcome::Done);
    const auto printed = [&] {
        EXPECT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        EXPECT_EQ(prints.last().job.layout, QStringLiteral("re2rub4"));
        return squeezed(report::testing::pdfText(prints.last().pdf));
    };
    const QString dated = squeezed(QStringLiteral("วันที่"));
    const QString all = printed();
    EXPECT_EQ(report::testing::pdfPages(prints.last().pdf), 1);
    const struct {
        int block, date;
        QString name, heading;
    } signers[] = {{25, 26, kOfficer, {}},
                   {27, 28, kHeadOfficer, {}},
                   {29, 30, kAdmin3, QStringLiteral("เห็นชอบ")},
                   {31, 32, kDirector, QStringLiteral("อนุมัติ")}};
    for (const auto& left : signers) {
        SCOPED_TRACE(left.block);
        m.setFlag(left.block, false);
        const QString text = printed();
        for (const auto& s : signers) {
            EXPECT_EQ(text.contains(squeezed(s.name)), &s != &left) << s.name.toStdString();
            // อนุมัติ stands in the proposal too.
            if (!s.heading.isEmpty()) {
                EXPECT_EQ(text.count(squeezed(s.heading)), all.count(squeezed(s.heading)) - (&s == &left))
                    << s.heading.toStdString();
            }
        }
        EXPECT_EQ(text.count(dated), all.count(dated));
        m.setFlag(left.block, true);
        m.setFlag(left.date, false);
        const QString undated = printed();
        EXPECT_EQ(undated.count(dated), all.count(dated) - 1);
        EXPECT_TRUE(undated.contains(squeezed(left.name)));
        m.setFlag(left.date, true);
    }
    // The value dialog's withholding caption stands on its one line, the note on its page.
    writeSlices({{"tax_label", QStringLiteral("ภาษี ณ ที่จ่าย")}});
    InkPrints ink;
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    ASSERT_FALSE(ink.prints.empty());
    const report::Document& d = ink.prints.back().document;
    EXPECT_EQ(d.pages.size(), 1u);
    size_t captions = 0;
    for (const report::Op& op : d.pages.front().ops)
        if (const auto* t = std::get_if<report::TextOp>(&op); t && t->item == QStringLiteral("tax_name")) {
            ++captions;
            EXPECT_EQ(t->block->lines.size(), 1u);
        }
    EXPECT_EQ(captions, 1u);
}

TEST_F(InspectionLayoutsTest, TheContinuationListPrintsTheLinesOfEachSheetUnderTheInspectionHeading) {
    start();
    installLayouts();
    prepare(Kind::Purchase, 60, 2);
    DocumentModel& m = open(inspections::f2rub2());
    ASSERT_EQ(saveAll(), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(2)));
    for (int sheet = 1; sheet <= 3; ++sheet) {
        SCOPED_TRACE(sheet);
        ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(sheet)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        ASSERT_EQ(p.job.layout, QStringLiteral("re2buy2"));
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        EXPECT_TRUE(text.contains(squeezed(QStringLiteral("ใบต่อใบตรวจรับพัสดุ"))));
        EXPECT_TRUE(text.contains(QStringLiteral("%1/3").arg(sheet)));
        EXPECT_EQ(text.contains(squeezed(QStringLiteral("ยอดยกมา"))), sheet > 1);
        // A report has no number of its own: the sheet is headed by its title and the day's date,
        // never by the case id under its screen label.
        EXPECT_FALSE(text.contains(squeezed(QStringLiteral("รหัสใบเสร็จ"))));
        EXPECT_TRUE(text.contains(squeezed(QStringLiteral("ลงวันที่") + datetoc(s->services.clock->today()))));
        if (!keep.isEmpty())
            report::testing::pdfToPng(
                p.pdf, 1,
                QDir(prints.pdfFolder).filePath(QStringLiteral("re2buy2_inspection_p%1").arg(sheet)));
    }
}

} // namespace
} // namespace mrv::test
