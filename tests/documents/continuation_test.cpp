// The continuation sheets printed through a declaration, as each of their callers prints them: a
// case of 60 lines gives three sheets, each in the print buffer and the slots the layout reads, and
// re2buy2 prints them with the brought-forward and carried-forward rows and the case's totals in
// Thai words on the last. The PDFs and their pages as PNG images stay in MRV_KEEP_PRINTS when set.
#include "docfixture.h"

#include "core/thaitext.h"
#include "documents/continuation.h"
#include "documents/rules.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;
namespace sheets = documents::continuation;

// A caller of the sheets with nothing else: its save/print page chooses the sheet.
const DocumentDef& fsheets() {
    static const DocumentDef d = [] {
        DocumentDef d;
        d.name = QStringLiteral("fsheets");
        d.title = QStringLiteral("ใบต่อ");
        d.pages = {{QStringLiteral("หน้า 1 F2")},
                   {QStringLiteral("บันทึก / พิมพ์ F3"), &kinds::continuationPage()}};
        d.add(parts::caseIdBox(0));
        const BoxRef mode = d.add(parts::printModeBox(1));
        const BoxRef vat = d.add(parts::checkBox("vat_box", 1, QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม"), 1));
        const sheets::PageBoxes boxes = sheets::addPageBoxes(d, 1);
        d.flag(0, Anchor::words(QStringLiteral("หัว")));
        d.prints = {
            sheets::printPath({.boxes = boxes,
                               .heading = sheets::Heading::PurchaseOrder,
                               .vatLines = [vat](const Context& c) { return c.form.optionOf(vat) == 1; },
                               .values = {{5, PrintSlot::Phase::Before, rules::printMode(mode)},
                                          {6, PrintSlot::Phase::Before, rules::flags()}}})};
        return d;
    }();
    return d;
}

class ContinuationPrintTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
        prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    }
    QString keep;
};

TEST_F(ContinuationPrintTest, SixtyLinesPrintOnThreeSheets) {
    start();
    installLayouts();
    newCaseWithLines(Kind::Purchase, 60);
    writeCaseFields({{QStringLiteral("ran"), QStringLiteral("ห้างหุ้นส่วนจำกัด ศักดิ์สิทธิ์พาณิชย์")}});
    DocumentModel& m = open(fsheets());
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(m.numberOf(QStringLiteral("sheets")), Decimal(3));

    const bool inside = field("kidpasee").toNumber() == Decimal(1);
    // Line i's amount: 2 x 100 i (VAT on top) or 2 x 107 i (VAT inside).
    const int perLine = inside ? 214 : 200;
    const Decimal total = field(inside ? "total7sum" : "totalsum").toNumber();
    struct Case {
        int page;
        int broughtForward; // the sum of i over the earlier sheets' lines
        const char *first, *last;
    };
    for (const Case& c : {Case{1, 0, "รายการที่ 1", "รายการที่ 28"}, Case{2, 406, "รายการที่ 29", "รายการที่ 56"},
                          Case{3, 1596, "รายการที่ 57", "รายการที่ 60"}}) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(c.page)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, QStringLiteral("re2buy2"));
        EXPECT_EQ(p.job.table, QStringLiteral("prtemp1"));
        EXPECT_EQ(p.dta[19].toText(), QStringLiteral("%1/3").arg(c.page));
        EXPECT_EQ(p.dta[28].toNumber(), Decimal(1));
        EXPECT_EQ(p.dta[5].toNumber(), Decimal(2));
        EXPECT_EQ(p.dta[6].toText(), QStringLiteral("1"));
        EXPECT_EQ(p.dta[23].toNumber(), Decimal(1));
        const int firstRow = c.page == 1 ? 0 : 1;
        EXPECT_EQ(p.buffer[firstRow].mid(5, 50).trimmed(), QString::fromUtf8(c.first));
        const Decimal carried = Decimal(perLine * (c.page == 1 ? 406 : 1596)); // lines 1-28, 1-56
        if (c.page > 1) {
            EXPECT_TRUE(p.buffer[0].contains(QStringLiteral("ยอดยกมา")));
            EXPECT_EQ(p.buffer[0].mid(125, 20).trimmed(), formnum(Decimal(perLine * c.broughtForward)));
        }
        if (c.page < 3) {
            EXPECT_EQ(p.dta[inside ? 14 : 25].toNumber(), carried);
            EXPECT_TRUE(p.dta[15].toText().isEmpty());
        } else {
            EXPECT_EQ(p.dta[14].toNumber(), total);
            EXPECT_EQ(p.dta[15].toText(), u'(' + tmon(total).trimmed() + u')');
        }
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        EXPECT_EQ(report::testing::pdfPages(p.pdf), 1);
        for (const QString& t :
             {QStringLiteral("ใบต่อใบสั่งซื้อ"), QString::fromUtf8(c.first), QString::fromUtf8(c.last),
              QStringLiteral("หน้า%1/3").arg(c.page), QStringLiteral("ห้างหุ้นส่วนจำกัดศักดิ์สิทธิ์พาณิชย์"),
              formnum(c.page < 3 ? p.dta[14].toNumber() : total)})
            EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("ยอดยกมา")), c.page > 1);
        EXPECT_EQ(text.contains(QStringLiteral("ยอดยกไป")), c.page < 3);
        if (c.page == 3) {
            EXPECT_TRUE(text.contains(squeezed(p.dta[15].toText())));
        }
        report::testing::pdfToPng(p.pdf, 1,
                                  QDir(prints.pdfFolder).filePath(QStringLiteral("re2buy2_p%1").arg(c.page)));
    }

    // The VAT lines off: the carried total without its split.
    ASSERT_TRUE(m.set(QStringLiteral("vat_box"), Decimal(0)));
    ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(1)));
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[16].toText(), QStringLiteral("ยอดยกไป"));
    EXPECT_EQ(prints.last().dta[23].toNumber(), Decimal(0));
    EXPECT_TRUE(prints.last().dta[27].toText().isEmpty());
}

TEST_F(ContinuationPrintTest, TheSheetToPrintStaysWithinTheSheets) {
    start();
    newCaseWithLines(Kind::Purchase, 57);
    DocumentModel& m = open(fsheets());
    ASSERT_EQ(saveAll(), Outcome::Done);
    struct Typed {
        int typed, kept;
    };
    for (const Typed t : {Typed{0, 1}, Typed{4, 1}, Typed{3, 3}, Typed{2, 2}}) {
        ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(t.typed)));
        m.leave(QStringLiteral("sheet"));
        EXPECT_EQ(m.numberOf(QStringLiteral("sheet")), Decimal(t.kept)) << t.typed;
    }
}

} // namespace
} // namespace mrv::test
