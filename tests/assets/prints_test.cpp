// The asset prints rendered to PDF: every layout prints what its form hands over, and the unit labels'
// barcodes read back as the unit numbers.
#include "assets/calculator.h"
#include "assets/card.h"
#include "assets/crossyear.h"
#include "assets/details.h"
#include "assets/netvalue.h"
#include "assets/perunit.h"
#include "assets/register.h"
#include "assets/units.h"

#include <QProcess>
#include <QRegularExpression>

#include <set>

#include "assets/print_fixture.h"
#include "support/inkleft.h"

namespace mrv::test {
namespace {

// The tests share one pattern: post or enter assets, place the cursors, print to a PDF under tmp,
// then read that file back, so a check covers what reached the page and not just the print's
// return value.
class AssetPrints : public AssetPrintTest {
protected:
    // The stem ties a print to its reading back. Two prints compared within one test need
    // different stems, or the second would take the first one's path.
    QString pdf(const QString& stem) const { return tmp.filePath(stem + QStringLiteral(".pdf")); }
    // Drops every whitespace character, since blanks and line breaks in extracted PDF text depend
    // on the layout. An expected text must therefore be written without blanks: "ระยะเวลา8เดือน"
    // can match, the same words with spaces never could. Neighbouring columns run together too, so
    // number formats are checked on the unflattened text instead.
    static QString flat(const QString& file) {
        QString s = report::testing::pdfText(file);
        s.remove(QRegularExpression(QStringLiteral("\\s")));
        return s;
    }
};

// Returns a set, so the order in which the codes are found and repeated readings of one code do
// not matter, while a missing or an extra code still breaks an equality check.
std::set<QString> decoded(const QString& pdfFile, const QString& stem) {
    const QString png = report::testing::pdfToPng(pdfFile, 1, stem, 300);
    EXPECT_FALSE(png.isEmpty());
    QProcess p;
    // With --raw the tool writes the bare data, one code to a line, without the symbology name in
    // front, which would otherwise be part of each string compared.
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    // False when zbarimg cannot be started or is still running after 60 seconds. The empty set
    // then fails the callers' comparisons, so the tool is a requirement of these tests and its
    // absence does not skip them.
    if (!p.waitForFinished(60000)) return {};
    std::set<QString> out;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        out.insert(l.trimmed());
    return out;
}

// Sixteen units at 15 to a page make two pages, the smallest case that shows a full first page and
// the overflow left off it.
TEST_F(AssetPrints, TheUnitLabelsReadBackAsTheUnitNumbers) {
    {
        // The scope ends the transaction before the posting below, which refers to the new case as
        // number 2.
        auto tx = s->database()->transaction();
        addCase(*s->database(), {{kPrinter, 1, QStringLiteral("เครื่องพิมพ์เลเซอร์ขาวดำความเร็วสูง"), Decimal(16),
                                  Decimal(16), Decimal(4500), " 5"}});
        tx.commit();
    }
    ASSERT_EQ(postCase(2, example()), posting::PostOutcome::Posted);
    // The link is the case in six digits and the line in five: 000002 and 00001. Listing the units
    // comes after this because it works on the asset the cursor stands on.
    standOnAsset(QStringLiteral("00000200001"));
    ASSERT_EQ(assets::listAssetUnits(), 2);
    assets::UnitPrint p;
    p.labels = true;
    ASSERT_TRUE(assets::printUnits(p, PrintTarget::Pdf, pdf("labels")));
    std::set<QString> want;
    // Units 1 to 15 only: the sixteenth, 2/1/16/63, belongs to the second page, and finding it
    // here would fail the equality.
    for (int i = 1; i <= 15; ++i)
        want.insert(QStringLiteral("2/1/%1/63").arg(i));
    EXPECT_EQ(decoded(pdf("labels"), tmp.filePath("labels")), want);
    EXPECT_EQ(report::testing::pdfPages(pdf("labels")), 1);
    report::testing::keepForViewing(pdf("labels"), "/tmp/assets/repd402");
    p.labels = false;
    ASSERT_TRUE(assets::printUnits(p, PrintTarget::Pdf, pdf("units")));
    // The list prints the number with the school's prefix in front, whereas the barcode holds the
    // number alone. Unit 15 is the last of the page, so finding it shows the page is filled to its
    // end.
    EXPECT_TRUE(flat(pdf("units")).contains(QStringLiteral("รร2/1/15/63")));
    report::testing::keepForViewing(pdf("units"), "/tmp/assets/repd401");
}

TEST_F(AssetPrints, TheRegistersPrintsShowTheirData) {
    PageCheck check(inkPass());
    postFirstCase();
    // A life of 13 years from 16 January 2020 counts 8 months in the first fiscal year (February
    // to September), then twelve full years and a last 4 months: 14 lines, one more than the 13
    // flagged for a sheet below. That is what brings in the second sheet.
    ASSERT_TRUE(addByHand(entry(QDate(2020, 1, 16), QStringLiteral("13"), Decimal(13000))));
    // The list.
    assets::sortList(1);
    ASSERT_TRUE(assets::printList(1, PrintTarget::Pdf, pdf("list")));
    EXPECT_TRUE(flat(pdf("list")).contains(QStringLiteral("เครื่องคอมพิวเตอร์เก่า")));
    EXPECT_TRUE(flat(pdf("list")).contains(QStringLiteral("00000100002")));
    report::testing::keepForViewing(pdf("list"), "/tmp/assets/resub102");
    // The card of the hand-made asset, both sheets, the back page and the pictures.
    standOnAsset(QStringLiteral("00000000001"));
    // Null means no edits to the card itself. The second argument is a repair entry, and its text
    // is looked for on the back page further down, so this call has to come before the prints.
    const std::optional<assets::CardBuffer> card = assets::storeCardAndBuild(
        nullptr, {QStringLiteral("1"), QStringLiteral("5 ส.ค. 2563"), QStringLiteral("เปลี่ยนพัดลม"),
                  QStringLiteral("450.00"), QString()});
    ASSERT_TRUE(card);
    assets::CardSettings c;
    c.affiliation = QStringLiteral("สำนักงานเขตพื้นที่การศึกษา");
    c.unit = kTestSchool;
    // Taken from the built card and not set by hand, so the "1/2" expected on sheet 1 also depends
    // on the schedule having been found too long for one sheet.
    c.secondSheet = card->secondSheet;
    c.flags = assets::sheetFlags(true, true, std::vector<bool>(13, true), nullptr);
    ASSERT_EQ(assets::printCard(assets::CardPrint::Sheet1, c, PrintTarget::Pdf, pdf("sheet1")),
              assets::Printed::Printed);
    EXPECT_TRUE(flat(pdf("sheet1")).contains(QStringLiteral("ระยะเวลา8เดือน")));
    EXPECT_TRUE(flat(pdf("sheet1")).contains(QStringLiteral("1/2")));
    ASSERT_EQ(assets::printCard(assets::CardPrint::Sheet2, c, PrintTarget::Pdf, pdf("sheet2")),
              assets::Printed::Printed);
    EXPECT_TRUE(flat(pdf("sheet2")).contains(QStringLiteral("13ปี-เดือน")));
    // The flags are particular to each kind of print and are replaced before the back page and
    // again before the pictures; the other settings carry over.
    c.flags = QStringLiteral("1");
    ASSERT_EQ(assets::printCard(assets::CardPrint::Back, c, PrintTarget::Pdf, pdf("back")),
              assets::Printed::Printed);
    EXPECT_TRUE(flat(pdf("back")).contains(QStringLiteral("เปลี่ยนพัดลม")));
    c.flags = assets::pictureFlags(true, true, true, true, true, true, true, false, false);
    ASSERT_EQ(assets::printCard(assets::CardPrint::Pictures, c, PrintTarget::Pdf, pdf("pictures")),
              assets::Printed::Printed);
    for (const char* n : {"sheet1", "sheet2", "back", "pictures"})
        check.expect(QString::fromLatin1(n), size_t(report::testing::pdfPages(pdf(n))), 1);
    for (const char* n : {"sheet1", "sheet2", "back", "pictures"})
        report::testing::keepForViewing(
            pdf(n), QStringLiteral("/tmp/assets/card_%1").arg(QString::fromLatin1(n)).toStdString().c_str());
}

TEST_F(AssetPrints, TheReportsAndTheCalculatorPrint) {
    postFirstCase();
    // Years are of the Buddhist era, 543 ahead: 2563 is the fiscal year ending 30 September 2020.
    // The same year at both ends gives a report on one year.
    const assets::ReportBuilt b = assets::buildCrossYear(1, 2563, 2563);
    ASSERT_TRUE(assets::printCrossYearPage(1, b.title, 1, PrintTarget::Pdf, pdf("report")));
    EXPECT_TRUE(flat(pdf("report")).contains(QStringLiteral("รายงานทรัพย์สินที่ขึ้นบัญชีประจำปีงบประมาณพ.ศ.2563")));
    EXPECT_TRUE(flat(pdf("report")).contains(QStringLiteral("เครื่องคอมพิวเตอร์ตั้งโต๊ะ")));
    report::testing::keepForViewing(pdf("report"), "/tmp/assets/resub104");
    // Amounts with thousands commas, as every other print has them; none in plain digits.
    const QRegularExpression plain(QStringLiteral("(?<![\\d,])\\d{4,}\\.\\d\\d"));
    // Read unflattened on purpose: with the blanks gone, a 1 in one column and 500.00 in the next
    // would join into 1500.00 and look like an amount without its comma.
    const QString report = report::testing::pdfText(pdf("report"));
    // Needed beside the check for plain digits, which a page with no amounts at all would also
    // pass.
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("\\d,\\d{3}\\.\\d\\d"))))
        << report.toStdString();
    EXPECT_FALSE(report.contains(plain)) << report.toStdString();
    const assets::Calculation c =
        assets::calculate(Decimal(60000), QStringLiteral(" 5"), QDate(2018, 10, 20), 2562);
    ASSERT_TRUE(assets::printCalculator(
        c.rows, {2562, Decimal(1), Decimal(60000), Decimal(60000), QStringLiteral(" 5"), QDate(2018, 10, 20)},
        PrintTarget::Pdf, pdf("calculator")));
    // The 5 is the life handed in; the 11 are the months from November 2018 to September 2019, the
    // month of 20 October itself not being counted.
    EXPECT_TRUE(flat(pdf("calculator")).contains(QStringLiteral("5ปี11เดือน")));
    const QString calculator = report::testing::pdfText(pdf("calculator"));
    EXPECT_TRUE(calculator.contains(QStringLiteral("60,000.00"))) << calculator.toStdString();
    EXPECT_FALSE(calculator.contains(plain)) << calculator.toStdString();
    report::testing::keepForViewing(pdf("calculator"), "/tmp/assets/resub106");
    assets::NetValueReport n = assets::netValueDefaults();
    n.buildingsCount = QStringLiteral("3");
    n.buildingsNet = QStringLiteral("1,250,000.00");
    ASSERT_TRUE(assets::printNetValue(n, PrintTarget::Pdf, pdf("netvalue")));
    EXPECT_TRUE(flat(pdf("netvalue")).contains(QStringLiteral("1,250,000.00")));
    report::testing::keepForViewing(pdf("netvalue"), "/tmp/assets/resub105");
    // The per-unit registers.
    s->work()[QStringLiteral("namebu")].go(2);
    // Takes whoever the namebu cursor stands on, hence the move to record 2 just before. The id is
    // a value of its own, 12 here, not the record number.
    const assets::Chosen who = assets::chooseCurrent(assets::PerUnitBy::Person);
    EXPECT_EQ(who.id, 12);
    ASSERT_TRUE(assets::printPerUnit(assets::PerUnitBy::Person, 2, who, false, false, PrintTarget::Pdf,
                                     pdf("person")));
    EXPECT_TRUE(flat(pdf("person")).contains(QStringLiteral("รร1/2/3/63")));
    // Only the last flag differs from the print above: it turns the barcodes on for the same three
    // units.
    ASSERT_TRUE(assets::printPerUnit(assets::PerUnitBy::Person, 2, who, false, true, PrintTarget::Pdf,
                                     pdf("personbars")));
    EXPECT_EQ(decoded(pdf("personbars"), tmp.filePath("personbars")),
              (std::set<QString>{"1/2/1/63", "1/2/2/63", "1/2/3/63"}));
    report::testing::keepForViewing(pdf("person"), "/tmp/assets/resub107");
    report::testing::keepForViewing(pdf("personbars"), "/tmp/assets/resub108");
}

// The reporter's position prints as the school's executive mode shows it on the form: the one-line
// position, or the two lines of an acting director as the user left them, never the other mode's.
TEST_F(AssetPrints, TheReporterPrintsThePositionOfTheExecutiveMode) {
    const QString oneLine = QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว");
    const QString first = QStringLiteral("ครูชำนาญการพิเศษ"),
                  second = QStringLiteral("รักษาราชการแทนหัวหน้าสถานศึกษา");
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        db::Cursor& a = addressRow();
        a.table().write(a.recno(), {{QStringLiteral("padmin1"), Decimal(mode)},
                                    {QStringLiteral("admin2"), oneLine},
                                    {QStringLiteral("admin2_1"), QStringLiteral("รองผู้อำนวยการ")},
                                    {QStringLiteral("admin2_2"), QStringLiteral("รักษาราชการแทน")}});
        // The write went through the table, so the cursor has to reload its row before the
        // defaults are drawn from it.
        a.refresh();
        assets::NetValueReport n = assets::netValueDefaults();
        n.position1 = first; // as edited on the form
        n.position2 = second;
        const QString file = pdf(QStringLiteral("position%1").arg(mode));
        ASSERT_TRUE(assets::printNetValue(n, PrintTarget::Pdf, file));
        const QString text = flat(file);
        // Each comparison works both ways: the text must be there in its own mode and must be
        // absent in the other.
        EXPECT_EQ(text.contains(oneLine), mode == 1) << text.toStdString();
        EXPECT_EQ(text.contains(first), mode == 2) << text.toStdString();
        EXPECT_EQ(text.contains(second), mode == 2) << text.toStdString();
        // Only the first stored line can be tested this way. The second, รักษาราชการแทน, is also
        // the beginning of the edited second line and so rightly appears in mode 2.
        EXPECT_FALSE(text.contains(QStringLiteral("รองผู้อำนวยการ"))); // the stored lines were edited
        // In mode 1 neither line is printed, both searches give -1, and the comparison would fail,
        // so the order is checked in mode 2 alone.
        if (mode == 2) {
            EXPECT_LT(text.indexOf(first), text.indexOf(second));
        }
        report::testing::keepForViewing(file, QStringLiteral("assets/resub105-mode%1").arg(mode));
    }
}

} // namespace
} // namespace mrv::test
