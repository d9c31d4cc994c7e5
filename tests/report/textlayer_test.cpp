// The PDF's text layer: what pdftotext (copying, searching) reads from a print is the Thai that was typed,
// every mark and cluster whole; and the PDF's pages are the pages the preview and the printer paint.
#include "core/thaitext.h"
#include "report/engine.h"
#include "report_support.h"
#include "support/noncharacters.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;
using Row = MemoryDataSource::Row;

// Words whose marks stack, lower or join: tone marks over upper vowels, sara am, ญ and ฐ without their
// lower parts, thanthakhat, marks under the line.
const QStringList kWords = {
    QStringLiteral("ผู้อำนวยการ"), QStringLiteral("เจ้าหน้าที่พัสดุ"), QStringLiteral("กระดาษถ่ายเอกสาร"),
    QStringLiteral("น้ำดื่ม"),      QStringLiteral("ที่เย็บกระดาษ"), QStringLiteral("ปั๊มน้ำ"),
    QStringLiteral("กตัญญู"),      QStringLiteral("ฐานรองจอ"),   QStringLiteral("คอมพิวเตอร์"),
    QStringLiteral("ซึ่งชำรุด"),    QStringLiteral("ฎีกาเบิกจ่าย"),  QStringLiteral("ค่าเบี้ยเลี้ยง"),
    QStringLiteral("ฤดูฝน"),      QStringLiteral("ชั้นวางของ"),   QStringLiteral("หมึกพิมพ์สีดำ"),
};

bool hasPrivateUse(const QString& s) {
    return std::any_of(s.begin(), s.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

QString withoutBlanks(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// Every text the pages draw, line by line as the layout broke them, in drawing order.
QString laidOutText(const Document& d) {
    QString out;
    for (const Page& page : d.pages)
        for (const Op& op : page.ops)
            if (const auto* t = std::get_if<TextOp>(&op)) out += QString(t->block->text()).remove(u'\n');
    return out;
}

class TextLayer : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
    }
    QString pdf(ReportEngine& engine, const PrintRequest& r, const QString& stem) {
        const QString file = dir.filePath(stem + QStringLiteral(".pdf"));
        engine.writePdf(r, file);
        return file;
    }
    // The same pages painted by QPainter, as the preview and the printer paint them, into a PDF.
    QString painted(ReportEngine& engine, const PrintRequest& r, const QString& stem) {
        const QString file = dir.filePath(stem + QStringLiteral(".pdf"));
        const Document d = engine.render(r);
        QPdfWriter writer(file);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        EXPECT_TRUE(paint(d, writer));
        return file;
    }
    void memo() {
        data.setRow(QStringLiteral("master1"), {{QStringLiteral("idno"), 1}});
        MemoSlots memo;
        memo.agency = QStringLiteral("โรงเรียนบ้านน้ำขุ่นวิทยา อำเภอท่าอุเทน จังหวัดนครพนม");
        memo.subject = QStringLiteral("ขออนุมัติจัดซื้อน้ำดื่มและกระดาษถ่ายเอกสาร");
        memo.to = QStringLiteral("ผู้อำนวยการโรงเรียนบ้านน้ำขุ่นวิทยา");
        memo.body = QStringLiteral("ด้วยเจ้าหน้าที่พัสดุขอซื้อ ") + kWords.join(u' ') + u' ' + kWords.join(QString());
        memo.signer = QStringLiteral("นางสาวกตัญญู ฐานะดี");
        setMemoSlots(data, memo);
    }
    // A list of three pages, each row an item named with the words above.
    std::vector<QString> list() {
        writeLayout(dir.path(), QStringLiteral("relist"), R"j({
          "pageHeader": {"height": 10, "items": [{"type": "label", "text": "ทะเบียนคุมวัสดุ ที่ถ่ายโอนแล้ว", "align": "center"}]},
          "detail": {"height": 8, "items": [
            {"type": "field", "w": 12, "h": 7, "align": "right", "expr": "alltrim(str(typd12.no))"},
            {"type": "field", "x": 15, "w": 110, "h": 7, "expr": "typd12.name"},
            {"type": "field", "x": 125, "w": 35, "h": 7, "align": "right", "expr": "formnum(typd12.amount)"}]}
        })j");
        std::vector<Row> rows;
        std::vector<QString> names;
        for (int i = 0; i < 90; ++i) {
            names.push_back(kWords[i % kWords.size()] + u' ' + kWords[(i * 7 + 3) % kWords.size()]);
            rows.push_back({{QStringLiteral("no"), i + 1},
                            {QStringLiteral("name"), pad(names.back(), 60)},
                            {QStringLiteral("amount"), Decimal(i * 35) + Decimal("0.25")}});
        }
        data.setRows(QStringLiteral("typd12"), rows);
        return names;
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(TextLayer, MemoReadsBackAsTyped) {
    memo();
    ReportEngine engine(data, reportsFolder());
    const PrintRequest r{QStringLiteral("rememo"), QStringLiteral("master1")};
    const QString text = pdfText(pdf(engine, r, QStringLiteral("memo")));
    EXPECT_FALSE(hasPrivateUse(text));
    for (const QString& typed :
         {QStringLiteral("โรงเรียนบ้านน้ำขุ่นวิทยา อำเภอท่าอุเทน จังหวัดนครพนม"), QStringLiteral("ศธ 04002/123"),
          QStringLiteral("5 มีนาคม 2567"), QStringLiteral("ขออนุมัติจัดซื้อน้ำดื่มและกระดาษถ่ายเอกสาร"),
          QStringLiteral("ผู้อำนวยการโรงเรียนบ้านน้ำขุ่นวิทยา"),
          QStringLiteral("(หนึ่งหมื่นสองพันสามร้อยสี่สิบห้าบาทห้าสิบสตางค์)"), QStringLiteral("(นางสาวกตัญญู ฐานะดี)"),
          QStringLiteral("เจ้าหน้าที่พัสดุ")})
        EXPECT_TRUE(text.contains(typed)) << typed.toStdString() << "\n" << text.toStdString();
    // The whole page, the wrapped body included: every character as laid out, in order.
    EXPECT_EQ(withoutBlanks(text).toStdString(), withoutBlanks(laidOutText(engine.render(r))).toStdString());
}

// A NUL in a printed text aborted the program in the PDF target (Pango's assertion), a noncharacter or a
// lone surrogate failed the PDF: they print as nothing (a tab as a blank) on every target, and the rest
// of the text prints as it stands.
TEST_F(TextLayer, ControlCharactersNeverReachTheShaper) {
    writeLayout(dir.path(), QStringLiteral("recontrol"), R"j({
      "title": {"height": 20, "items": [{"type": "field", "w": 150, "h": 16, "wrap": true, "expr": "prtemp1.ln1"}]}})j");
    QString typed = QStringLiteral("กระดาษ");
    typed += QChar(0);
    typed += QStringLiteral("ถ่าย\x01\x1b\x7f");
    typed += QChar(0x85);
    typed += QChar(0xFFFE);
    typed += QStringLiteral("เอกสาร");
    typed += QChar(0xD800);
    typed += QStringLiteral("\tA4");
    typed += QChar(0xFFFF);
    typed += QStringLiteral("\r\nบรรทัดสอง");
    typed += QChar(0xDC00);
    data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), typed}});
    ReportEngine engine(data, dir.path());
    const PrintRequest r{QStringLiteral("recontrol"), QStringLiteral("prtemp1")};
    EXPECT_EQ(laidOutText(engine.render(r)), QStringLiteral("กระดาษถ่ายเอกสาร A4บรรทัดสอง"));
    const QString text = pdfText(pdf(engine, r, QStringLiteral("control")));
    EXPECT_TRUE(text.contains(QStringLiteral("กระดาษถ่ายเอกสาร A4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("บรรทัดสอง"))) << text.toStdString();
}

// A text stored before noncharacters were dropped prints without them: each of them failed the whole
// PDF ("เขียนไฟล์ ... ไม่ได้").
TEST_F(TextLayer, NoncharactersPrintAsNothing) {
    writeLayout(dir.path(), QStringLiteral("renonchar"), R"j({
      "title": {"height": 20, "items": [{"type": "field", "w": 150, "h": 16, "expr": "prtemp1.ln1"}]}})j");
    ReportEngine engine(data, dir.path());
    const PrintRequest r{QStringLiteral("renonchar"), QStringLiteral("prtemp1")};
    for (const char32_t u : mrv::test::noncharacters()) {
        SCOPED_TRACE(mrv::test::hex(u));
        const QString nc = mrv::test::ucs4(u);
        data.setRow(
            QStringLiteral("prtemp1"),
            {{QStringLiteral("ln1"), QStringLiteral("กระดาษ") + nc + QStringLiteral("ถ่ายเอกสาร") + nc}});
        EXPECT_EQ(laidOutText(engine.render(r)), QStringLiteral("กระดาษถ่ายเอกสาร"));
        const QString file = dir.filePath(QString::number(u, 16) + QStringLiteral(".pdf"));
        EXPECT_NO_THROW(engine.writePdf(r, file));
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("กระดาษถ่ายเอกสาร"))) << text.toStdString();
        EXPECT_FALSE(text.contains(nc));
    }
}

TEST_F(TextLayer, ListReadsBackAsTypedAndEveryRowIsFoundBySearch) {
    const std::vector<QString> names = list();
    ReportEngine engine(data, dir.path());
    const PrintRequest r{QStringLiteral("relist"), QStringLiteral("typd12"), true};
    const QString file = pdf(engine, r, QStringLiteral("list"));
    EXPECT_EQ(pdfPages(file), 3);
    const QString text = pdfText(file);
    EXPECT_FALSE(hasPrivateUse(text));
    EXPECT_EQ(withoutBlanks(text).toStdString(), withoutBlanks(laidOutText(engine.render(r))).toStdString());

    // Each row is one line of the text; a search for a word finds every row that holds it.
    const QStringList lines = text.split(u'\n');
    for (const QString& word : {QStringLiteral("ถ่าย"), QStringLiteral("น้ำ"), QStringLiteral("ที่"),
                                QStringLiteral("ผู้อำนวยการ"), QStringLiteral("เจ้าหน้าที่พัสดุ")}) {
        SCOPED_TRACE(word.toStdString());
        const auto rows =
            std::count_if(names.begin(), names.end(), [&](const QString& n) { return n.contains(word); });
        const auto found = std::count_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.contains(word) && !l.contains(QStringLiteral("ทะเบียนคุมวัสดุ"));
        });
        EXPECT_GT(rows, 0);
        EXPECT_EQ(found, rows);
    }
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(lines.contains(QStringLiteral("%1 %2 %3")
                                       .arg(i + 1)
                                       .arg(names[i], formnum(Decimal(int(i) * 35) + Decimal("0.25")))))
            << names[i].toStdString();
}

// Dark pixels of one page that have no dark pixel within one pixel on the other.
double strayInk(const QImage& a, const QImage& b) {
    auto dark = [](const QImage& img, int x, int y, int level) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < level;
    };
    long ink = 0, stray = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!dark(a, x, y, 100)) continue;
            ++ink;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = dark(b, x + dx, y + dy, 200);
            stray += !near;
        }
    return ink ? double(stray) / double(ink) : 1.0;
}

TEST_F(TextLayer, PdfPagesAreThePaintedPages) {
    memo();
    QDir(dir.path()).mkpath(QStringLiteral("pictures"));
    QImage emblem(120, 150, QImage::Format_RGB32);
    emblem.fill(Qt::black);
    ASSERT_TRUE(emblem.save(dir.filePath(QStringLiteral("pictures/emblem_krut.png"))));
    data.setDta(10, 1);
    ReportEngine engine(data, reportsFolder());
    const PrintRequest r{QStringLiteral("rememo"), QStringLiteral("master1")};
    const QImage cairo(
        pdfToPng(pdf(engine, r, QStringLiteral("memo")), 1, dir.filePath(QStringLiteral("cairo"))));
    const QImage qt(
        pdfToPng(painted(engine, r, QStringLiteral("qt")), 1, dir.filePath(QStringLiteral("qt"))));
    ASSERT_FALSE(cairo.isNull());
    ASSERT_EQ(cairo.size(), qt.size());
    // Glyphs, dotted lines and the emblem stand in the same places, to within a pixel at 100 dpi.
    EXPECT_LT(strayInk(cairo, qt), 0.002);
    EXPECT_LT(strayInk(qt, cairo), 0.002);
    keepForViewing(dir.filePath(QStringLiteral("memo.pdf")), QStringLiteral("report_textlayer_memo"));
}

} // namespace
} // namespace mrv::report
