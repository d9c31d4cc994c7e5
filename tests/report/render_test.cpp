// Layouts laid out over data and written to PDF, read back with poppler.
#include "report/engine.h"
#include "report_support.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;
using Row = MemoryDataSource::Row;

// The print buffer as the allocation summary print fills it.
QString signatureLine(const QString& rank, const QString& name, const QString& position) {
    // A blank rank leaves the bare word without a trailing blank, so the dots follow it directly.
    QString sig =
        rank.trimmed().isEmpty() ? QStringLiteral("ลงชื่อ") : QStringLiteral("ลงชื่อ ") + rank.trimmed();
    // Dots fill the text up to column 55. A longer text is not cut here and would push the rest to
    // the right. Otherwise the position takes columns 55 to 114, cut or padded to 60, and the
    // opening bracket of the name stands at 115.
    sig = sig.leftJustified(55, u'.');
    return sig + pad(position.trimmed(), 60) + QStringLiteral("( ") + name.trimmed() + QStringLiteral(" )");
}
// Sets each figure to the right of its own 14 columns, without separators: "125000.00" has 9
// characters and gets 5 blanks before it. Three figures make 42 columns, so behind a 25-column
// source name they start at 25, 39 and 53.
QString amounts(std::initializer_list<const char*> figures) {
    QString s;
    for (const char* f : figures)
        s += padLeft(QString::fromLatin1(f), 14);
    return s;
}

// Takes pairs of line number and text, so that a test names just the lines it fills.
Row bufferRow(const std::vector<std::pair<int, QString>>& lines) {
    Row row;
    // Every field from ln0 to ln100 exists and is 250 blanks wide before the given lines replace
    // theirs. An unfilled line is therefore blank text, not a missing field.
    for (int i = 0; i <= 100; ++i)
        row.insert(QStringLiteral("ln%1").arg(i), QString(250, u' '));
    for (const auto& [n, text] : lines)
        row.insert(QStringLiteral("ln%1").arg(n), pad(text, 250));
    return row;
}

class AllocationSummary : public ::testing::Test {
protected:
    // The three dta texts and the school name are data of the heading. The first test looks for
    // them in the printed page ahead of the figures.
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
        data.setVariable(QStringLiteral("school"), QStringLiteral("โรงเรียนบ้านหนองบัววิทยาคม"));
        data.setDta(11, QStringLiteral("กลุ่มบริหารงบประมาณ"));
        data.setDta(16, QStringLiteral("รวมทุกงาน/โครงการ"));
        data.setDta(34, QStringLiteral("1 ตุลาคม 2560"));
    }
    // The layout comes from the repository's reports folder, while the PDF goes to the temporary
    // one. The prtemp1 row must be set before this is called.
    QString print() {
        const QString pdf = dir.filePath(QStringLiteral("rejad101.pdf"));
        ReportEngine engine(data, reportsFolder());
        engine.writePdf({QStringLiteral("rejad101"), QStringLiteral("prtemp1")}, pdf);
        return pdf;
    }
    // The folder is deleted with the fixture, PDF included, which is why a copy is taken for
    // viewing before the test ends.
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(AllocationSummary, PrintsNamedSourcesTotalsAndSignersInOrder) {
    data.setRow(
        QStringLiteral("prtemp1"),
        bufferRow(
            {{0, amounts({"125000.00", "48250.50", "76749.50"})},
             {1, pad(QStringLiteral("เงินอุดหนุนรายหัว"), 25) + amounts({"100000.00", "40000.00", "60000.00"})},
             {2, pad(QStringLiteral("เงินรายได้สถานศึกษา"), 25) + amounts({"25000.00", "8250.50", "16749.50"})},
             {11, signatureLine({}, QStringLiteral("นายสมชาย ใจดี"), QStringLiteral("หัวหน้างานพัสดุ"))},
             {12, signatureLine(QStringLiteral("ว่าที่ร้อยตรี"), QStringLiteral("สมหญิง รักเรียน"),
                                QStringLiteral("เจ้าหน้าที่การเงิน"))}}));
    const QString pdf = print();
    EXPECT_EQ(pdfPages(pdf), 1);

    const QString text = pdfText(pdf);
    // This is the order of drawing, not of the buffer: signatureLine puts the position before the
    // name, yet the page is expected to give the name first and the position under it.
    const QStringList expected = {
        QStringLiteral("สรุปการใช้งบจัดสรร"),  QStringLiteral("โรงเรียนบ้านหนองบัววิทยาคม"),
        QStringLiteral("กลุ่มบริหารงบประมาณ"), QStringLiteral("รวมทุกงาน/โครงการ"),
        QStringLiteral("1 ตุลาคม 2560"),     QStringLiteral("เงินอุดหนุนรายหัว"),
        QStringLiteral("100,000.00"),       QStringLiteral("40,000.00"),
        QStringLiteral("60,000.00"),        QStringLiteral("เงินรายได้สถานศึกษา"),
        QStringLiteral("25,000.00"),        QStringLiteral("8,250.50"),
        QStringLiteral("16,749.50"),        QStringLiteral("รวมทั้งสิ้น"),
        QStringLiteral("125,000.00"),       QStringLiteral("48,250.50"),
        QStringLiteral("76,749.50"),        QStringLiteral("( นายสมชาย ใจดี )"),
        QStringLiteral("หัวหน้างานพัสดุ"),      QStringLiteral("ลงชื่อ ว่าที่ร้อยตรี"),
        QStringLiteral("( สมหญิง รักเรียน )"), QStringLiteral("เจ้าหน้าที่การเงิน")};
    qsizetype at = 0;
    for (const QString& e : expected) {
        const qsizetype found = text.indexOf(e, at);
        // Stops at the first miss, since the -1 would give a wrong starting point for the texts
        // after it.
        ASSERT_GE(found, 0) << "missing or out of order: " << e.toStdString() << "\n" << text.toStdString();
        // Searching on from the end of the last match checks the order. It also keeps short
        // figures apart from longer ones: "8,250.50" is part of the total "48,250.50" too, but is
        // looked for right after its source's name and so met first in its own row.
        at = found + e.size();
    }

    // On the page, each source's three figures stand on its own line, in the allocated/used/remaining
    // columns.
    const QStringList lines = pdfLayoutText(pdf).split(u'\n');
    // Answers the first line holding the text, or an empty string, which then fails the pattern
    // below.
    auto lineWith = [&](const QString& s) {
        for (const QString& l : lines)
            if (l.contains(s)) return l;
        return QString();
    };
    const QString first = lineWith(QStringLiteral("100,000.00"));
    // Only white space may stand between the figures, in any amount, so the check does not depend
    // on the column widths.
    EXPECT_TRUE(
        first.contains(QRegularExpression(QStringLiteral("100,000\\.00\\s+40,000\\.00\\s+60,000\\.00"))))
        << first.toStdString();
    const QString total = lineWith(QStringLiteral("125,000.00"));
    EXPECT_TRUE(
        total.contains(QRegularExpression(QStringLiteral("125,000\\.00\\s+48,250\\.50\\s+76,749\\.50"))))
        << total.toStdString();
    EXPECT_LT(lines.indexOf(first), lines.indexOf(total));

    keepForViewing(pdf, QStringLiteral("report_rejad101"));
}

TEST_F(AllocationSummary, BlankSourceLinesTakeNoRowAndAbsentSignersNoBlock) {
    // Sources 1 and 3 named, 2 not; only the fourth signer row ticked (it moved up to line 11).
    data.setRow(QStringLiteral("prtemp1"),
                bufferRow({{0, amounts({"300.00", "0.00", "300.00"})},
                           {1, pad(QStringLiteral("แหล่งที่หนึ่ง"), 25) + amounts({"100.00", "0.00", "100.00"})},
                           {3, pad(QStringLiteral("แหล่งที่สาม"), 25) + amounts({"200.00", "0.00", "200.00"})},
                           {11, signatureLine(QStringLiteral("นาง"), QStringLiteral("มาลี ศรีสุข"),
                                              QStringLiteral("เจ้าหน้าที่การเงิน"))}}));
    // The laid-out document is used here because it gives exact positions, which extracted PDF
    // text does not. whereDrawn compares whole texts, so the names must be drawn without their
    // padding to 25 columns.
    ReportEngine engine(data, reportsFolder());
    const Document doc = engine.render({QStringLiteral("rejad101"), QStringLiteral("prtemp1")});
    const auto first = whereDrawn(doc, 0, QStringLiteral("แหล่งที่หนึ่ง"));
    const auto third = whereDrawn(doc, 0, QStringLiteral("แหล่งที่สาม"));
    const auto total = whereDrawn(doc, 0, QStringLiteral("รวมทั้งสิ้น"));
    // The positions are dereferenced next, so all three must have been found. With rows 9 mm
    // apart, an empty row kept for source 2 would put source 3 about 18 mm below source 1.
    ASSERT_TRUE(first && third && total);
    // Source 3 takes the row right under source 1, and the totals row comes right after it.
    EXPECT_NEAR(third->y() - first->y(), mm(9), mm(0.2));
    EXPECT_NEAR(total->y() - third->y(), mm(9), mm(0.2)); // bold: its own ascent
    EXPECT_TRUE(whereDrawn(doc, 0, QStringLiteral("300.00")));

    const QString text = pdfText(print());
    // The word opens every signature line, so one occurrence means one signer block.
    EXPECT_EQ(text.count(QStringLiteral("ลงชื่อ")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("( มาลี ศรีสุข )")));
}

} // namespace
} // namespace mrv::report
