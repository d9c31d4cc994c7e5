// Bands over the rows of a table: page breaks, carried-forward totals, groups, repeats, barcodes, wrap.
#include "report/barcode.h"
#include "report/engine.h"
#include "report_support.h"
#include "support/ink.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <set>

namespace mrv::report {
namespace {

using namespace testing;
using Row = MemoryDataSource::Row;

class Bands : public LayoutPrints {};

// Where an operation's place begins on its page: a text's first line, a box's or a line's top.
double opTopOf(const Op& op) {
    if (const auto* t = std::get_if<TextOp>(&op)) return t->origin.y() + t->block->lines.front().top;
    if (const auto* r = std::get_if<RectOp>(&op)) return r->rect.top();
    if (const auto* l = std::get_if<LineOp>(&op)) return std::min(l->line.y1(), l->line.y2());
    return 0;
}

const char* kList = R"j({
  "page": {"margins": {"left": 20, "right": 20, "top": 20, "bottom": 20}},
  "totals": [{"name": "carried", "expr": "typd12.amount"},
             {"name": "onpage", "expr": "typd12.amount", "reset": "page"}],
  "title": {"height": 12, "items": [{"type": "label", "text": "บัญชีวัสดุ", "font": {"size": 20, "bold": true}}]},
  "pageHeader": {"height": 10, "when": "page() > 1", "items": [
      {"type": "field", "expr": "'ยอดยกมา ' + formnum(total('carried'))"}]},
  "detail": {"height": 10, "items": [
      {"type": "field", "w": 100, "expr": "typd12.name"},
      {"type": "field", "x": 100, "w": 70, "align": "right", "expr": "formnum(typd12.amount)"}]},
  "pageFooter": {"height": 10, "items": [
      {"type": "field", "w": 100, "expr": "iif(lastpage(), 'รวมทั้งสิ้น ', 'ยอดยกไป ') + formnum(total('carried'))"},
      {"type": "field", "x": 100, "w": 70, "expr": "'หน้า ' + alltrim(str(page())) + ' รวม ' + formnum(total('onpage'))"}]}
})j";

TEST_F(Bands, DetailRowsFlowOverPagesWithCarriedForwardTotals) {
    write("relist", kList);
    std::vector<Row> rows;
    for (int i = 1; i <= 50; ++i)
        rows.push_back({{QStringLiteral("name"), QStringLiteral("วัสดุ %1").arg(i)},
                        {QStringLiteral("amount"), Decimal(10 * i)}});
    data.setRows(QStringLiteral("typd12"), rows);
    data.setCurrent(QStringLiteral("typd12"),
                    7); // the print starts from the first row, wherever the table stood

    const Document d = render("relist", "typd12", true);
    // 247 mm between the top margin and the footer: title 12 + 23 rows on page 1, header 10 + 23 rows next.
    ASSERT_EQ(d.pages.size(), 3u);
    const QStringList p1 = texts(d, 0), p2 = texts(d, 1), p3 = texts(d, 2);
    EXPECT_EQ(p1.first(), QStringLiteral("บัญชีวัสดุ"));
    EXPECT_EQ(p1.at(1), QStringLiteral("วัสดุ 1"));
    EXPECT_TRUE(p1.contains(QStringLiteral("วัสดุ 23")));
    EXPECT_TRUE(p1.contains(QStringLiteral("ยอดยกไป 2,760.00")));
    EXPECT_EQ(p2.first(), QStringLiteral("ยอดยกมา 2,760.00"));
    EXPECT_EQ(p2.at(1), QStringLiteral("วัสดุ 24"));
    EXPECT_TRUE(p2.contains(QStringLiteral("ยอดยกไป 10,810.00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("หน้า 2 รวม 8,050.00")));
    EXPECT_EQ(p3.first(), QStringLiteral("ยอดยกมา 10,810.00"));
    EXPECT_TRUE(p3.contains(QStringLiteral("วัสดุ 50")));
    EXPECT_TRUE(p3.contains(QStringLiteral("รวมทั้งสิ้น 12,750.00")));
    EXPECT_FALSE(p3.contains(QStringLiteral("ยอดยกไป 12,750.00")));

    // The footer stands at the foot of every page, above the bottom margin.
    const auto foot1 = whereDrawn(d, 0, QStringLiteral("ยอดยกไป 2,760.00"));
    const auto foot3 = whereDrawn(d, 2, QStringLiteral("รวมทั้งสิ้น 12,750.00"));
    ASSERT_TRUE(foot1 && foot3);
    EXPECT_NEAR(foot1->y(), mm(297 - 20 - 10), 1);
    EXPECT_NEAR(foot3->y(), foot1->y(), 1);

    // And so it reads in the PDF.
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ReportEngine(data, dir.path()).writePdf({QStringLiteral("relist"), QStringLiteral("typd12"), true}, pdf);
    EXPECT_EQ(pdfPages(pdf), 3);
    const QString text = pdfLayoutText(pdf);
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("ยอดยกไป 10,810\\.00\\s+หน้า 2 รวม 8,050\\.00"))));
}

TEST_F(Bands, OneRecordPrintUsesTheCurrentRowOnce) {
    write("relist", kList);
    data.setRows(QStringLiteral("typd12"),
                 {{{QStringLiteral("name"), QStringLiteral("แรก")}, {QStringLiteral("amount"), 1}},
                  {{QStringLiteral("name"), QStringLiteral("สอง")}, {QStringLiteral("amount"), 2}}});
    data.setCurrent(QStringLiteral("typd12"), 1);
    const Document d = render("relist", "typd12", false);
    ASSERT_EQ(d.pages.size(), 1u);
    const QStringList p = texts(d, 0);
    EXPECT_TRUE(p.contains(QStringLiteral("สอง")));
    EXPECT_FALSE(p.contains(QStringLiteral("แรก")));
    EXPECT_TRUE(p.contains(QStringLiteral("รวมทั้งสิ้น 2.00")));
    EXPECT_EQ(data.current(QStringLiteral("typd12")), 1);
}

TEST_F(Bands, EmptyTableStillPrintsItsTitleAndTotals) {
    write("relist", kList);
    data.setRows(QStringLiteral("typd12"), {});
    const Document d = render("relist", "typd12", true);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(texts(d, 0), (QStringList{QStringLiteral("บัญชีวัสดุ"), QStringLiteral("รวมทั้งสิ้น 0.00"),
                                        QStringLiteral("หน้า 1 รวม 0.00")}));
}

TEST_F(Bands, GroupsOpenAndCloseWithTheirOwnTotals) {
    write("regroup", R"j({
      "groups": [{"name": "dept", "expr": "typd12.dept",
                  "header": {"height": 8, "items": [{"type": "field", "expr": "'หน่วยงาน ' + group('dept')"}]},
                  "footer": {"height": 8, "items": [
                      {"type": "field", "expr": "'รวม ' + group('dept') + ' ' + formnum(total('sub'))"}]}}],
      "totals": [{"name": "sub", "expr": "typd12.amount", "reset": "dept"},
                 {"name": "all", "expr": "typd12.amount"}],
      "detail": {"height": 8, "items": [{"type": "field", "expr": "typd12.name"}]},
      "summary": {"height": 8, "items": [{"type": "field", "expr": "'ทั้งสิ้น ' + formnum(total('all'))"}]}
    })j");
    auto row = [](const char* dept, const char* name, int amount) {
        return Row{{QStringLiteral("dept"), QString::fromUtf8(dept)},
                   {QStringLiteral("name"), QString::fromUtf8(name)},
                   {QStringLiteral("amount"), amount}};
    };
    data.setRows(QStringLiteral("typd12"),
                 {row("วิชาการ", "ก", 10), row("วิชาการ", "ข", 20), row("บุคคล", "ค", 5)});
    const Document d = render("regroup", "typd12", true);
    EXPECT_EQ(texts(d, 0), (QStringList{QStringLiteral("หน่วยงาน วิชาการ"), QStringLiteral("ก"),
                                        QStringLiteral("ข"), QStringLiteral("รวม วิชาการ 30.00"),
                                        QStringLiteral("หน่วยงาน บุคคล"), QStringLiteral("ค"),
                                        QStringLiteral("รวม บุคคล 5.00"), QStringLiteral("ทั้งสิ้น 35.00")}));
}

TEST_F(Bands, LabelSheetOfThirtyFromTheBuffer) {
    // Barcode labels: 30 to a sheet, 3 across, from prtemp1.ln1..ln30; blank lines take no label.
    write("relabels", R"j({
      "page": {"margins": {"left": 0, "right": 0, "top": 0, "bottom": 0}},
      "detail": {"height": 297, "items": [
        {"type": "repeat", "var": "k", "from": 1, "count": 30, "across": 3, "dx": 70, "dy": 29.7,
         "skip": "empty(line(k))", "items": [
           {"type": "barcode", "x": 5, "y": 3, "w": 60, "h": 15, "expr": "cut(line(k), 1, 13)",
            "font": {"size": 10}},
           {"type": "field", "x": 5, "y": 19, "w": 60, "h": 8, "expr": "cut(line(k), 77, 50)",
            "font": {"size": 12}}]}]}
    })j");
    Row buffer;
    for (int i = 0; i <= 100; ++i)
        buffer.insert(QStringLiteral("ln%1").arg(i), QString(250, u' '));
    for (int i = 1; i <= 29; ++i) {
        const QString code =
            QStringLiteral("1%1%2").arg(i, 5, 10, QLatin1Char('0')).arg(7, 7, 10, QLatin1Char('0'));
        buffer.insert(QStringLiteral("ln%1").arg(i),
                      pad(code + QStringLiteral("1") + padLeft(QString::number(i), 5) +
                              padLeft(QStringLiteral("7"), 7) + pad(QStringLiteral("วัสดุสำนักงาน"), 50) +
                              QStringLiteral("กระดาษ A4 ชนิด %1").arg(i),
                          250));
    }
    data.setRow(QStringLiteral("prtemp1"), buffer);
    const Document d = render("relabels", "prtemp1", false);
    ASSERT_EQ(d.pages.size(), 1u);
    std::vector<QRectF> symbols;
    for (const Op& op : d.pages[0].ops)
        if (const auto* bars = std::get_if<BarsOp>(&op)) {
            QRectF all;
            for (const QRectF& r : bars->bars)
                all = all.united(r);
            symbols.push_back(all);
        }
    ASSERT_EQ(symbols.size(), 29u);
    // Label 5 is the middle of the second row; label 29 the middle of the last row.
    EXPECT_NEAR(symbols[4].left(), mm(70 + 5), 1);
    EXPECT_NEAR(symbols[4].top(), mm(29.7 + 3), 1);
    EXPECT_NEAR(symbols[28].top(), mm(9 * 29.7 + 3), 1);
    for (const QRectF& s : symbols)
        EXPECT_LE(s.width(), mm(60) + 1);
    // The human-readable code stands under its bars; the kind's name under that.
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("1000050000007")));
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("กระดาษ A4 ชนิด 29")));
}

TEST_F(Bands, BarcodeSymbologiesAndDataTheyCannotHold) {
    const BarcodeResult a = encodeBarcode(Symbology::Code128, QStringLiteral("1000050000007"));
    const BarcodeResult b = encodeBarcode(Symbology::Code128, QStringLiteral("1000050000008"));
    const BarcodeResult c = encodeBarcode(Symbology::Code39, QStringLiteral("MRV-404"));
    ASSERT_TRUE(a.error.isEmpty() && b.error.isEmpty() && c.error.isEmpty());
    EXPECT_GT(a.bars.size(), 15u);
    EXPECT_GT(c.bars.size(), 15u);
    // Different data, different bars.
    bool differs = a.bars.size() != b.bars.size();
    for (size_t i = 0; !differs && i < a.bars.size(); ++i)
        differs = a.bars[i] != b.bars[i];
    EXPECT_TRUE(differs);
    for (const QRectF& r : a.bars)
        EXPECT_TRUE(QRectF(0, 0, 1, 1).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r));

    EXPECT_FALSE(encodeBarcode(Symbology::Code39, QStringLiteral("รหัส")).error.isEmpty());
    write("rebar", R"j({"detail": {"height": 20, "items": [
        {"type": "barcode", "name": "code", "w": 50, "h": 15, "symbology": "code128", "expr": "'วัสดุ'"}]}})j");
    data.setRow(QStringLiteral("prtemp1"), {});
    try {
        render("rebar", "prtemp1", false);
        FAIL() << "Thai text in a Code 128 barcode was printed";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.item(), QStringLiteral("code"));
    }
}

TEST_F(Bands, StretchingTextPushesWhatFollows) {
    write("restretch", R"j({
      "detail": {"height": 10, "items": [
          {"type": "field", "w": 60, "h": 8, "wrap": true, "stretch": true, "expr": "dta(13)"}]},
      "summary": {"height": 10, "items": [{"type": "label", "text": "ท้าย"}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    data.setDta(13, QStringLiteral("สั้น"));
    const double shortAt = whereDrawn(render("restretch", "prtemp1", false), 0, QStringLiteral("ท้าย"))->y();
    QString longText;
    for (int i = 0; i < 12; ++i)
        longText += QStringLiteral("การจัดซื้อวัสดุสำนักงาน");
    data.setDta(13, longText);
    const Document d = render("restretch", "prtemp1", false);
    const double longAt = whereDrawn(d, 0, QStringLiteral("ท้าย"))->y();
    const QStringList lines = wrapLines(longText, FontStyle{}, 60);
    ASSERT_GT(lines.size(), 3);
    EXPECT_GT(longAt - shortAt, mm(8) * (lines.size() - 2));
}

// A shop's or a person's name read from a field that holds names is kept whole on a line, wherever
// the sentence around it puts it, as a name marked whole() is; the same text from a plain field may
// end a line inside it.
TEST_F(Bands, ANameReadFromANameFieldStaysWholeOnItsLine) {
    const QString shop = QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์");
    data.setRow(QStringLiteral("master1"), {{QStringLiteral("working"), pad(shop, 70)}});
    data.setRow(QStringLiteral("prtemp1"), {});
    const QFontMetricsF fm(makeFont(FontStyle{}));
    // Line ends inside the name over a sweep of widths at which it fits a line.
    const auto inside = [&] {
        int found = 0;
        for (int w = 40; w <= 150; w += 2) {
            write("rename", QStringLiteral(R"j({"detail": {"height": 10, "items": [
              {"type": "field", "w": %1, "h": 8, "wrap": true, "stretch": true,
               "expr": "'อนุมัติจ่ายเงินให้แก่ ' + alltrim(master1.working) + ' เป็นเงินทั้งสิ้น'"}]}})j")
                                .arg(w)
                                .toUtf8()
                                .constData());
            if (fm.horizontalAdvance(shop) + mm(kLineInkMm) > mm(w)) continue;
            const Document d = render("rename", "prtemp1", false);
            for (const Op& op : d.pages.at(0).ops)
                if (const auto* t = std::get_if<TextOp>(&op)) {
                    const SetLines& p = *t->block->paragraphs.front();
                    const QString text = p.text().remove(QChar(QChar::LineSeparator));
                    const qsizetype from = text.indexOf(shop);
                    qsizetype at = 0;
                    for (int i = 0; i + 1 < p.lineCount(); ++i)
                        if ((at += lineText(p, i).size()) > from && at < from + shop.size()) ++found;
                }
        }
        return found;
    };
    EXPECT_GT(inside(), 0) << "a plain field: the sweep reaches widths that break the name";
    data.setKeptWhole(QStringLiteral("master1"), {QStringLiteral("working")});
    EXPECT_EQ(inside(), 0);
}

// A position too long for its one line under a signature even at 12 pt takes a second line, centred;
// the date under the block moves down by that line. In a table, a row whose cell takes a second line
// at 9 pt grows: its frame stretches and the rows under it move down by as much.
TEST_F(Bands, ALineTooLongAtItsFloorTakesASecondLineAndMovesWhatIsBelow) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fragments")));
    writeLayout(dir.filePath(QStringLiteral("fragments")), QStringLiteral("sign"), R"j({
      "params": {"position": {}},
      "items": [
          {"type": "field", "name": "name", "w": 90, "h": 8, "expr": "'(นายวิทยา ศรีสว่างวงศ์)'", "align": "center",
           "valign": "baseline"},
          {"type": "field", "name": "position", "y": 8, "w": 90, "h": 8, "expr": "position", "align": "center",
           "valign": "baseline"}]})j");
    write("refloor", R"j({
      "title": {"height": 30, "items": [
          {"type": "use", "fragment": "sign", "x": 60, "with": {"position": "dta(13)"}},
          {"type": "field", "name": "date", "x": 60, "y": 17, "w": 90, "h": 8, "expr": "'วันที่ 5 มีนาคม 2567'",
           "align": "center", "valign": "baseline"}]},
      "detail": {"height": 20, "items": [
          {"type": "repeat", "from": 1, "count": 3, "dy": 6, "items": [
              {"type": "box", "name": "row", "w": 52, "h": 6},
              {"type": "field", "name": "cell", "x": 1, "w": 50, "h": 5, "valign": "baseline",
               "expr": "iif(k = 2, dta(14), 'ปากกา')", "font": {"size": 12}}]}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    const auto ops = [](const Document& d, const QString& item) {
        std::vector<const Op*> out;
        for (const Op& op : d.pages[0].ops)
            std::visit(
                [&](const auto& o) {
                    if (o.item.endsWith(item)) out.push_back(&op);
                },
                op);
        return out;
    };
    data.setDta(13, QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"));
    data.setDta(14, QStringLiteral("ปากกา"));
    const Document before = render("refloor", "prtemp1", false);
    data.setDta(13, QStringLiteral("ผู้อำนวยการโรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"));
    data.setDta(14, QStringLiteral("กระดาษถ่ายเอกสาร ขนาด A4 หนา 80 แกรม 500 แผ่น/รีม"));
    const Document after = render("refloor", "prtemp1", false);

    const auto* position = std::get_if<TextOp>(ops(after, QStringLiteral("position")).front());
    ASSERT_EQ(position->block->lines.size(), 2u);
    EXPECT_GE(position->block->paragraphs.front()->font().pixelSize(), std::lround(12 * kUnitsPerPoint));
    const double pitch = position->block->lines[1].top - position->block->lines[0].top;
    for (const TextLineInfo& l : position->block->lines)
        EXPECT_NEAR(position->origin.x() + l.left + l.width / 2, mm(30 + 60 + 45), mm(0.5)) << "centred";
    const auto y = [&](const Document& d, const QString& item, size_t i = 0) {
        return opTopOf(*ops(d, item).at(i));
    };
    EXPECT_NEAR(y(after, QStringLiteral("date")) - y(before, QStringLiteral("date")), pitch, 1);

    const auto* cell = std::get_if<TextOp>(ops(after, QStringLiteral("cell")).at(1));
    ASSERT_EQ(cell->block->lines.size(), 2u);
    EXPECT_GE(cell->block->paragraphs.front()->font().pixelSize(), std::lround(9 * kUnitsPerPoint));
    const double grown = cell->block->grown;
    EXPECT_GT(grown, 0);
    const auto* row = std::get_if<RectOp>(ops(after, QStringLiteral("row")).at(1));
    EXPECT_NEAR(row->rect.height(), mm(6) + grown, 1);
    const auto apart = [&](const Document& d, size_t i) {
        return y(d, QStringLiteral("row"), i) - y(d, QStringLiteral("row"), 0);
    };
    EXPECT_NEAR(apart(after, 1), apart(before, 1), 1);
    EXPECT_NEAR(apart(after, 2) - apart(before, 2), grown, 1);
}

// A body that runs over its page leaves the signer's block no room: the block goes to the next page
// with the last two lines of the body, never alone; a band that holds no signer goes alone.
TEST_F(Bands, ASignerMovedToANewPageTakesTheLastTwoLinesAlong) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fragments")));
    for (const char* signer : {"true", "false"}) {
        SCOPED_TRACE(signer);
        writeLayout(dir.filePath(QStringLiteral("fragments")), QStringLiteral("sign"),
                    QByteArray(R"j({"signer": )j") + signer + R"j(, "items": [
              {"type": "label", "name": "sign_label", "w": 14, "h": 8, "text": "ลงชื่อ"}]})j");
        write("recarry", R"j({
          "detail": {"height": 10, "items": [
              {"type": "field", "name": "body", "w": 160, "h": 8, "wrap": true, "stretch": true, "expr": "dta(13)"}]},
          "summary": {"height": 40, "items": [{"type": "use", "fragment": "sign", "x": 60, "y": 10}]}
        })j");
        data.setRow(QStringLiteral("prtemp1"), {});
        // Longer and longer, until the block no longer fits under the body on page 1.
        QString body;
        Document d;
        for (int words = 1; words < 400; words += 5) {
            body = QStringLiteral("การจัดซื้อวัสดุสำนักงาน ").repeated(words).trimmed();
            data.setDta(13, body);
            d = render("recarry", "prtemp1", false);
            if (d.pages.size() > 1) break;
        }
        ASSERT_EQ(d.pages.size(), 2u);
        std::vector<const TextOp*> second;
        QString bodyRead;
        for (size_t page = 0; page < 2; ++page)
            for (const Op& op : d.pages[page].ops)
                if (const auto* t = std::get_if<TextOp>(&op); t && t->item == QStringLiteral("body")) {
                    bodyRead += t->block->text();
                    if (page == 1) second.push_back(t);
                }
        const bool carries = QByteArray(signer) == "true";
        ASSERT_EQ(second.size(), carries ? 1u : 0u);
        EXPECT_EQ(bodyRead, body) << "the body read across both pages";
        const auto label = whereDrawn(d, 1, QStringLiteral("ลงชื่อ"));
        ASSERT_TRUE(label);
        if (carries) {
            EXPECT_EQ(second[0]->block->lines.size(), 2u);
            // At the top of the body of page 2 (clear of it by a millimetre), the block under them.
            EXPECT_NEAR(second[0]->origin.y() + second[0]->block->lines.front().top, mm(21), mm(0.5));
            EXPECT_GT(label->y(), second[0]->origin.y() + second[0]->block->lines.back().baseline);
        }
    }
}

// What belongs together stays together where a page breaks: a body in the title that grows until the
// page breaks, and under it a committee's members (each a group's header), an
// approval under a heading of one line after the memo's signer, an opinion with its signer, or (in one
// band too long for a page) a table's blank ruled rows and its kept totals. Page 2 opens with the last
// two lines of the body and every signer, or with the opinion alone, or with the table's last row
// over its totals; the ink check finds nothing parted.
TEST_F(Bands, APageBreakKeepsTogetherWhatBelongsTogether) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fragments")));
    writeLayout(dir.filePath(QStringLiteral("fragments")), QStringLiteral("sign"),
                R"j({"signer": true, "params": {"who": {}}, "items": [
          {"type": "label", "name": "sign_label", "w": 14, "h": 8, "text": "ลงชื่อ"},
          {"type": "field", "name": "signer_name", "x": 20, "y": 9, "w": 60, "h": 8, "expr": "who"}]})j");
    writeLayout(dir.filePath(QStringLiteral("fragments")), QStringLiteral("totals"),
                R"j({"keep": true, "items": [
          {"type": "label", "name": "total_label", "x": 100, "w": 30, "h": 7, "text": "รวมเป็นเงิน"},
          {"type": "field", "name": "total", "x": 130, "w": 30, "h": 7, "expr": "'1,000.00'"}]})j");
    const QByteArray body =
        R"j({"type": "field", "name": "body", "w": 160, "h": 8, "wrap": true, "stretch": true,
                                 "expr": "dta(13)"})j";
    const auto header = [](const char* name, const QByteArray& items) {
        return QByteArray(R"j({"name": ")j") + name +
               R"j(", "expr": "1", "header": {"height": 25, "items": [)j" + items + "]}}";
    };
    const auto signer = [](const char* who, double y) {
        return QByteArray(R"j({"type": "use", "fragment": "sign", "x": 60, "y": )j") + QByteArray::number(y) +
               R"j(, "with": {"who": "')j" + who + R"j('"}})j";
    };
    struct Case {
        const char* name;
        QByteArray layout;  // %BODY% stands for the body
        int bodyLines;      // of the body on page 2 (-1: none of its lines there)
        QStringList second; // texts page 2 holds
    };
    const Case cases[] = {
        {"a committee after a title",
         R"j({"title": {"height": 10, "items": [%BODY%]}, "groups": [)j" + header("g1", signer("ประธาน", 2)) +
             "," + header("g2", signer("กรรมการ", 2)) + "," + header("g3", signer("เลขานุการ", 2)) + "]}",
         2,
         {QStringLiteral("ประธาน"), QStringLiteral("กรรมการ"), QStringLiteral("เลขานุการ")}},
        {"an approval under a heading",
         R"j({"title": {"height": 10, "items": [%BODY%]}, "groups": [)j" +
             header("g1", signer("เจ้าหน้าที่", 2)) + "," +
             header("g2",
                    R"j({"type": "label", "name": "approve", "x": 60, "w": 60, "h": 8, "text": "อนุมัติ"},)j" +
                        signer("ผู้อำนวยการ", 9)) +
             "]}",
         2,
         {QStringLiteral("เจ้าหน้าที่"), QStringLiteral("อนุมัติ"), QStringLiteral("ผู้อำนวยการ")}},
        {"an opinion with its signer",
         R"j({"title": {"height": 10, "items": [%BODY%]}, "groups": [)j" +
             header(
                 "g1",
                 R"j({"type": "label", "name": "opinion", "w": 160, "h": 8, "text": "ความเห็นของเจ้าหน้าที่การเงิน"},
                              {"type": "label", "name": "opinion2", "y": 7.4, "w": 160, "h": 8, "text": "เห็นควรเบิกจ่าย"},)j" +
                     signer("การเงิน", 16)) +
             "]}",
         -1,
         {QStringLiteral("ความเห็นของเจ้าหน้าที่การเงิน"), QStringLiteral("การเงิน")}},
        {"totals under blank ruled rows",
         R"j({"page": {"margins": {"left": 30, "right": 20, "top": 10, "bottom": 20}},
              "title": {"height": 10, "items": [%BODY%]}, "detail": {"height": 262, "items": [
              {"type": "repeat", "from": 1, "count": 42, "dy": 6, "items": [
                  {"type": "box", "name": "cell", "w": 160, "h": 6},
                  {"type": "field", "name": "item", "x": 1, "w": 150, "h": 5, "expr": "iif(k < 20, 'รายการ', '')"}]},
              {"type": "use", "fragment": "totals", "y": 253}]}})j",
         -1,
         {QStringLiteral("รวมเป็นเงิน")}},
    };
    data.setRow(QStringLiteral("prtemp1"), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("rekeep", QByteArray(c.layout).replace("%BODY%", body).constData());
        QString text;
        Document d;
        for (int words = 1; words < 400 && d.pages.size() < 2; ++words) {
            text = QStringLiteral("การจัดซื้อวัสดุสำนักงาน ").repeated(words).trimmed();
            data.setDta(13, text);
            d = render("rekeep", "prtemp1", false);
        }
        ASSERT_EQ(d.pages.size(), 2u);
        EXPECT_TRUE(test::ink::partedAtBreaks(d).empty())
            << test::ink::describe(test::ink::partedAtBreaks(d)).toStdString();
        const QStringList second = texts(d, 1);
        for (const QString& t : c.second)
            EXPECT_TRUE(second.contains(t)) << t.toStdString() << " not on page 2";
        int lines = -1;
        for (const Op& op : d.pages[1].ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == QStringLiteral("body"))
                lines = int(t->block->lines.size());
        EXPECT_EQ(lines, c.bodyLines);
        if (c.second.contains(QStringLiteral("รวมเป็นเงิน"))) {
            // The totals stand under the table's last ruled row, carried whole.
            const auto total = whereDrawn(d, 1, QStringLiteral("รวมเป็นเงิน"));
            ASSERT_TRUE(total);
            const bool rowAbove =
                std::any_of(d.pages[1].ops.begin(), d.pages[1].ops.end(), [&](const Op& op) {
                    const auto* r = std::get_if<RectOp>(&op);
                    return r && r->rect.bottom() <= total->y() + mm(1) && r->rect.height() > mm(5.9);
                });
            EXPECT_TRUE(rowAbove);
        }
    }
}

// A place on one dotted line beside its caption: it shrinks on that line while it can, down to its
// floor, and only a value too long for it even then takes more dotted lines across the body, moving
// what stands under it (in the band, in a fragment and after it, in the bands that follow) down by
// the lines it added; what stands beside it stays.
TEST_F(Bands, PushingTextTakesASecondLineOnlyWhenOneCannotHoldIt) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fragments")));
    writeLayout(dir.filePath(QStringLiteral("fragments")), QStringLiteral("place"), R"j({
      "params": {"value": {}},
      "items": [
          {"type": "field", "name": "place", "w": 160, "h": 7, "indent": 100, "expr": "value", "valign": "baseline",
           "wrap": true, "shrink": true, "lines": 2, "push": true, "dots": "under"},
          {"type": "label", "name": "beside", "w": 30, "h": 7, "text": "เขียนที่", "valign": "baseline"},
          {"type": "label", "name": "under", "y": 7.6, "w": 30, "h": 7, "text": "วันที่", "valign": "baseline"}]
    })j");
    write("repush", R"j({
      "title": {"height": 30, "items": [
          {"type": "use", "fragment": "place", "with": {"value": "dta(13)"}},
          {"type": "label", "name": "level", "x": 120, "w": 30, "h": 7, "text": "ระดับ", "valign": "baseline"},
          {"type": "label", "name": "after", "y": 16, "w": 30, "h": 7, "text": "ถัดไป", "valign": "baseline"}]},
      "summary": {"height": 10, "items": [{"type": "label", "text": "ท้าย"}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    const auto placed = [](const Document& d) -> const TextOp* {
        for (const Op& op : d.pages[0].ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == QStringLiteral("place.place"))
                return t;
        return nullptr;
    };
    const auto dottedUnder = [](const Document& d) { // each gives way to the marks: count their heights
        std::set<int> at;
        for (const Op& op : d.pages[0].ops)
            if (const auto* l = std::get_if<LineOp>(&op); l && l->style == LineStyle::Dot)
                at.insert(int(l->line.y1()));
        return int(at.size());
    };
    data.setDta(13, QStringLiteral("สั้น"));
    const Document shortOne = render("repush", "prtemp1", false);
    const double pitch = layoutText(QStringLiteral("ก"), makeFont(FontStyle{}), TextOptions{mm(30)})->height;
    const QString word = QStringLiteral("การจัดซื้อวัสดุสำนักงาน");
    struct Case {
        QString value;
        int lines;
        bool smaller;
    };
    // The caption leaves 60 mm of the first line: one word takes 52 mm at 16 pt, 39 mm at 12 pt.
    for (const Case& c : {Case{word, 1, false}, Case{word + QStringLiteral("ใหม่"), 1, true},
                          Case{word.repeated(2), 2, false}, Case{word.repeated(8), 3, true}}) {
        SCOPED_TRACE(c.value.toStdString());
        data.setDta(13, c.value);
        const Document d = render("repush", "prtemp1", false);
        const TextOp* place = placed(d);
        ASSERT_TRUE(place);
        EXPECT_EQ(int(place->block->lines.size()), c.lines);
        EXPECT_EQ(place->block->paragraphs.front()->font().pixelSize() < makeFont(FontStyle{}).pixelSize(),
                  c.smaller);
        EXPECT_GE(place->block->paragraphs.front()->font().pixelSize(), std::lround(12 * kUnitsPerPoint));
        EXPECT_EQ(dottedUnder(d), c.lines);
        const double moved =
            c.lines > 1 ? (place->block->lines[1].top - place->block->lines[0].top) * (c.lines - 1) : 0;
        if (c.lines > 1) {
            EXPECT_GE(moved, pitch * 0.75);
        }
        // What stands under it moves down by the lines it added, and all of it a little further where
        // the marks of its first line would reach the dotted line added above them.
        const auto under = [](const Document& doc) { return whereDrawn(doc, 0, QStringLiteral("วันที่")); };
        ASSERT_TRUE(under(shortOne) && under(d));
        const double cleared = under(d)->y() - under(shortOne)->y() - moved;
        EXPECT_GE(cleared, -1);
        EXPECT_LT(cleared, c.lines > 1 ? mm(2) : 1);
        for (const QString& text : {QStringLiteral("ถัดไป"), QStringLiteral("ท้าย"), QStringLiteral("เขียนที่"),
                                    QStringLiteral("ระดับ")}) {
            SCOPED_TRACE(text.toStdString());
            const bool beside = text == QStringLiteral("เขียนที่") || text == QStringLiteral("ระดับ");
            const auto before = whereDrawn(shortOne, 0, text);
            const auto now = whereDrawn(d, 0, text);
            ASSERT_TRUE(before && now);
            EXPECT_NEAR(now->y() - before->y(), beside ? 0 : moved + cleared, 1);
        }
    }
}

// A letterhead's name with its own floor: where the default floor would set it small on its one line,
// it keeps to the size of the address under it, wraps at its blanks, and the address moves down.
TEST_F(Bands, AFloorOfItsOwnHoldsAShrinkingTextAtItsSizeAndMakesItWrap) {
    const auto layout = [](const char* floor) {
        return QByteArray(R"j({"title": {"height": 20, "items": [
          {"type": "field", "name": "sender", "x": 73, "w": 87, "h": 8, "expr": "dta(13)", "valign": "baseline",
           "wrap": true, "push": true, "shrink": true)j") +
               floor + R"j(},
          {"type": "label", "name": "address", "x": 73, "y": 8, "w": 87, "h": 8, "text": "ที่อยู่", "valign": "baseline"}]}
        })j";
    };
    write("refloor1", layout("").constData());
    write("refloor2", layout(R"j(, "floor": 15.5)j").constData());
    data.setRow(QStringLiteral("prtemp1"), {});
    data.setDta(13, QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"));
    const auto sender = [](const Document& d) -> const TextOp* {
        for (const Op& op : d.pages[0].ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == QStringLiteral("sender")) return t;
        return nullptr;
    };
    const auto pt = [](const TextOp* t) {
        return t->block->paragraphs.front()->font().pixelSize() / kUnitsPerPoint;
    };
    const Document small = render("refloor1", "prtemp1", false);
    const Document held = render("refloor2", "prtemp1", false);
    const TextOp* before = sender(small);
    const TextOp* after = sender(held);
    ASSERT_TRUE(before && after);
    EXPECT_LT(pt(before), 15.5);
    EXPECT_GE(pt(after), 15.5 - 0.05);
    const SetLines& set = *after->block->paragraphs.front();
    QStringList parts;
    for (int i = 0; i < set.lineCount(); ++i)
        parts << set.layout().text().mid(set.lineAt(i).textStart(), set.lineAt(i).textLength()).trimmed();
    EXPECT_GE(parts.size(), 2);
    EXPECT_TRUE(parts.join(u'|').contains(QStringLiteral("เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์")))
        << parts.join(u'|').toStdString();
    const auto address = [](const Document& d) { return whereDrawn(d, 0, QStringLiteral("ที่อยู่")); };
    ASSERT_TRUE(address(small) && address(held));
    EXPECT_GT(address(held)->y() - address(small)->y(), mm(5));
}

// "ตามที่ <school> ได้จัดซื้อ <goods>": the caption and the goods read on from where the school's name
// ends, on its last line, where they fit there, else from the start of the next line; what stands under
// them moves down by the lines they took; the school's dots stop before the caption. Printing on a
// pre-printed form (data only) puts the goods where the full print does.
TEST_F(Bands, ATextThatFollowsAnotherReadsOnWhereThatOneEnds) {
    write("refollow", R"j({
      "printMode": "dta(5)",
      "title": {"height": 30, "items": [
          {"type": "field", "name": "school", "w": 160, "h": 7, "indent": 40, "expr": "dta(13)",
           "valign": "baseline", "wrap": true, "shrink": true, "push": true, "dots": "under"},
          {"type": "label", "name": "caption", "after": "school", "x": 130, "w": 25, "h": 7,
           "text": "ได้จัดซื้อ", "valign": "baseline"},
          {"type": "field", "name": "goods", "after": "caption", "w": 160, "h": 7, "expr": "dta(14)",
           "valign": "baseline", "wrap": true, "shrink": true, "push": true, "dots": "under"},
          {"type": "label", "name": "under", "y": 7.6, "w": 30, "h": 7, "text": "จาก", "valign": "baseline"}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    const auto op = [](const Document& d, const char* item) -> const TextOp* {
        for (const Op& o : d.pages[0].ops)
            if (const auto* t = std::get_if<TextOp>(&o); t && t->item == QLatin1String(item)) return t;
        return nullptr;
    };
    const auto baseline = [](const TextOp* t, size_t line) {
        return t->origin.y() + t->block->lines[line].baseline;
    };
    const auto ends = [](const TextOp* t) {
        return t->origin.x() + t->block->lines.back().left + t->block->lines.back().width;
    };
    const QString school = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");
    data.setDta(5, 2);
    data.setDta(13, QStringLiteral("โรงเรียนบ้านนา"));
    data.setDta(14, QStringLiteral("วัสดุ"));
    const Document oneLine = render("refollow", "prtemp1", false);
    const double left = op(oneLine, "under")->origin.x();
    const double pitch = layoutText(QStringLiteral("ก"), makeFont(FontStyle{}), TextOptions{mm(30)})->height;
    struct Case {
        QString school;
        int schoolLines;
        int captionLine; // the line the caption stands on, from the school's first
        int underMoved;  // lines
    };
    const QString goods =
        QStringLiteral("วัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการสำหรับการเรียนการสอนพื้นฐาน ประจำภาคเรียนที่ 1");
    for (const Case& c :
         {Case{QStringLiteral("โรงเรียนบ้านนา"), 1, 0, 1}, Case{school, 1, 1, 2},
          Case{school + QStringLiteral(" สำนักงานเขตพื้นที่การศึกษา"), 2, 1, 2}, Case{QString(), 0, 0, 1}}) {
        SCOPED_TRACE(c.school.toStdString());
        data.setDta(13, c.school);
        data.setDta(14, goods);
        const Document d = render("refollow", "prtemp1", false);
        const TextOp* s = op(d, "school");
        const TextOp* caption = op(d, "caption");
        const TextOp* g = op(d, "goods");
        ASSERT_TRUE(caption && g && bool(s) == !c.school.isEmpty());
        const double firstLine = s ? baseline(s, 0) : baseline(op(oneLine, "school"), 0);
        if (s) {
            ASSERT_EQ(int(s->block->lines.size()), c.schoolLines);
        }
        EXPECT_NEAR(baseline(caption, 0), firstLine + c.captionLine * pitch, pitch / 4);
        const double captionX = caption->origin.x() + caption->block->lines.front().left;
        if (!s)
            EXPECT_NEAR(captionX, left + mm(130), mm(0.5)); // its own place on an empty form line
        else if (c.captionLine == c.schoolLines - 1)
            EXPECT_NEAR(captionX, ends(s) + mm(1.5), mm(1.5)); // a blank after the school's name
        else
            EXPECT_NEAR(captionX, left, mm(0.5));
        // The goods read on after the caption on its line, and wrap from the left edge.
        EXPECT_NEAR(baseline(g, 0), baseline(caption, 0), 1);
        EXPECT_GT(g->origin.x() + g->block->lines.front().left, ends(caption) + mm(0.5));
        ASSERT_GE(g->block->lines.size(), 2u);
        EXPECT_NEAR(g->origin.x() + g->block->lines[1].left, left, mm(0.5));
        EXPECT_NEAR(op(d, "under")->origin.y() - op(oneLine, "under")->origin.y(), c.underMoved * pitch,
                    pitch / 4);
        // No dotted line of the school's runs under the caption.
        for (const Op& o : d.pages[0].ops)
            if (const auto* l = std::get_if<LineOp>(&o); l && l->item == QLatin1String("school"))
                if (std::abs(l->line.y1() - baseline(caption, 0)) < pitch / 2) {
                    EXPECT_LT(l->line.x2(), captionX);
                }
        // Data only, onto a pre-printed form: the caption is not printed, the goods stand where they did.
        data.setDta(5, 1);
        const Document dataOnly = render("refollow", "prtemp1", false);
        data.setDta(5, 2);
        EXPECT_FALSE(op(dataOnly, "caption"));
        ASSERT_TRUE(op(dataOnly, "goods"));
        EXPECT_EQ(op(dataOnly, "goods")->origin, g->origin);
        EXPECT_EQ(op(dataOnly, "goods")->block->lines.front().left, g->block->lines.front().left);
    }
}

// A table cell of three lines that shrinks: a text too long for its lines stands on the lines of a
// smaller size in the cell's height, never below 9 pt; one too long even for that takes more lines,
// and the row grows with it (its rule moves down, its frame stretches, the next band follows).
TEST_F(Bands, AShrinkingCellTooLongForItsLinesGrowsItsRow) {
    write("recell", R"j({
      "detail": {"height": 18, "cells": true, "items": [
          {"type": "box", "name": "frame", "w": 40, "h": 18},
          {"type": "field", "name": "cell", "x": 1, "y": 1, "w": 38, "h": 16, "wrap": true, "shrink": true,
           "valign": "top", "expr": "dta(13)", "font": {"size": 12, "lineSpacing": 0.7}},
          {"type": "line", "name": "rule", "y": 18, "w": 40}]},
      "summary": {"height": 10, "items": [{"type": "label", "text": "ท้าย"}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    struct Case {
        const char* what;
        QString line; // each of the three
        bool smaller, grows;
    };
    // 38.7 mm at 12 pt, 29 mm at 9 pt.
    const QString word = QStringLiteral("ศักดิ์สิทธิ์กาญจนาภิเษก");
    for (const Case& c : {Case{"short lines", QStringLiteral("กาญจนาภิเษก"), false, false},
                          Case{"lines set smaller", word, true, false},
                          Case{"lines too long at the least size", word + u' ' + word, true, true}}) {
        SCOPED_TRACE(c.what);
        const QString& line = c.line;
        data.setDta(13, line + u'\n' + line + u'\n' + line);
        const Document d = render("recell", "prtemp1", false);
        const TextOp* cell = nullptr;
        const RectOp* frame = nullptr;
        const LineOp* rule = nullptr;
        for (const Op& op : d.pages[0].ops) {
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == QStringLiteral("cell")) cell = t;
            if (const auto* r = std::get_if<RectOp>(&op)) frame = r;
            if (const auto* l = std::get_if<LineOp>(&op)) rule = l;
        }
        ASSERT_TRUE(cell && frame && rule);
        EXPECT_GE(cell->block->paragraphs.front()->font().pixelSize(), std::lround(9 * kUnitsPerPoint));
        const double foot = cell->origin.y() + cell->block->height;
        EXPECT_EQ(foot > frame->rect.top() + mm(17.5), c.grows) << "below the cell's lines";
        EXPECT_EQ(cell->block->paragraphs.front()->font().pixelSize() < std::lround(12 * kUnitsPerPoint),
                  c.smaller);
        // The frame and the rule under the row reach past the text; what follows comes after them.
        EXPECT_GE(frame->rect.bottom(), foot);
        EXPECT_NEAR(rule->line.y1(), frame->rect.bottom(), 1);
        EXPECT_GE(whereDrawn(d, 0, QStringLiteral("ท้าย"))->y(), frame->rect.bottom() - 1);
    }
}

// A list designed at 7 pt keeps its size where a value fits its box; one that does not is set at 9 pt
// on as many lines as it takes, its marks no higher than the 7 pt ones reached, and the row grows.
TEST_F(Bands, ACellDesignedSmallTakesNinePointsWhereItsValueDoesNotFit) {
    write("resmall", R"j({
      "detail": {"height": 6.5, "items": [
          {"type": "line", "name": "top", "w": 60},
          {"type": "field", "name": "cell", "x": 1, "w": 40, "h": 3.6, "valign": "baseline", "expr": "dta(13)",
           "font": {"size": 7}},
          {"type": "field", "name": "under", "x": 1, "y": 3.6, "w": 40, "h": 2.9, "valign": "baseline",
           "expr": "'โทร. 043-123456'", "font": {"size": 7}},
          {"type": "line", "name": "foot", "y": 6.5, "w": 60}]},
      "summary": {"height": 10, "items": [{"type": "label", "text": "ท้าย"}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    const QString word = QStringLiteral("ศักดิ์สิทธิ์กาญจนาภิเษก");
    struct Case {
        const char* what;
        QString value;
        double pt;
        bool grows;
    };
    for (const Case& c : {Case{"a value that fits", word, 7, false},
                          Case{"one that does not", word + u' ' + word + u' ' + word, 9, true}}) {
        SCOPED_TRACE(c.what);
        data.setDta(13, c.value);
        const Document d = render("resmall", "prtemp1", true);
        const TextOp* cell = nullptr;
        const LineOp *top = nullptr, *foot = nullptr;
        for (const Op& op : d.pages[0].ops) {
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == QStringLiteral("cell")) cell = t;
            if (const auto* l = std::get_if<LineOp>(&op)) (l->item == QStringLiteral("top") ? top : foot) = l;
        }
        ASSERT_TRUE(cell && top && foot);
        EXPECT_TRUE(cell->cell);
        EXPECT_EQ(cell->givenPt, 7);
        EXPECT_EQ(cell->floorPt, kCellFloorPt);
        EXPECT_NEAR(cell->block->paragraphs.front()->font().pixelSize() / kUnitsPerPoint, c.pt, 0.05);
        EXPECT_EQ(cell->block->lines.size() > 1, c.grows);
        double inkTop = 1e9, inkFoot = 0;
        for (const QRectF& g : cell->block->glyphBoxes(cell->origin)) {
            inkTop = std::min(inkTop, g.top());
            inkFoot = std::max(inkFoot, g.bottom());
        }
        EXPECT_GT(inkTop, top->line.y1() + mm(0.1)) << "its marks stay under the row's rule";
        EXPECT_GT(foot->line.y1(), inkFoot) << "the rule under the row moves below its last line";
        EXPECT_EQ(foot->line.y1() > top->line.y1() + mm(7), c.grows);
        EXPECT_TRUE(test::ink::belowFloor(d).empty())
            << test::ink::describe(test::ink::belowFloor(d)).toStdString();
    }
}

TEST_F(Bands, DottedLinesFillEveryLineOfAnEmptyFormBox) {
    write("redots", R"j({
      "printMode": "dta(5)",
      "detail": {"height": 40, "items": [
          {"type": "label", "w": 30, "h": 8, "text": "เหตุผล"},
          {"type": "field", "name": "reason", "x": 30, "w": 130, "h": 27, "wrap": true, "dots": "under",
           "expr": "dta(13)", "font": {"lineSpacing": 1.0}},
          {"type": "field", "name": "tail", "y": 30, "w": 100, "h": 8, "dots": "after", "expr": "'ต่อท้าย'"}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    data.setDta(13, QStringLiteral("ชำรุด"));
    auto dotted = [](const Document& doc) {
        std::vector<QLineF> out;
        for (const Op& op : doc.pages[0].ops)
            if (const auto* l = std::get_if<LineOp>(&op))
                if (l->style == LineStyle::Dot) out.push_back(l->line);
        return out;
    };
    // One line of the font is the pitch of the dotted lines.
    const double pitch = layoutText(QStringLiteral("ก"), makeFont(FontStyle{}), TextOptions{mm(130)})->height;
    const int lineCount = int((mm(27) + 0.5) / pitch);
    ASSERT_GE(lineCount, 2);
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        data.setDta(5, mode);
        const Document d = render("redots", "prtemp1", false);
        const std::vector<QLineF> lines = dotted(d);
        ASSERT_EQ(int(lines.size()), lineCount + 1);
        for (int i = 0; i < lineCount; ++i) {
            EXPECT_NEAR(lines[i].x1(), mm(30 + 30), 1);
            EXPECT_NEAR(lines[i].x2(), mm(30 + 160), 1);
        }
        // "after": from past the value (none in mode 3) to the box's right edge.
        if (mode == 2)
            EXPECT_GT(lines.back().x1(), mm(30) + mm(8));
        else
            EXPECT_NEAR(lines.back().x1(), mm(30), 1);
        EXPECT_NEAR(lines.back().x2(), mm(30 + 100), 1);
        EXPECT_EQ(bool(whereDrawn(d, 0, QStringLiteral("ชำรุด"))), mode == 2);
    }
    data.setDta(5, 1);
    EXPECT_TRUE(dotted(render("redots", "prtemp1", false)).empty());
}

TEST(ThaiWrap, LongLineBreaksBetweenWords) {
    registerSystemThaiFonts();
    // Words that the dictionary cannot split further; the line has no blanks at all.
    const QStringList words = {QStringLiteral("โรงเรียน"), QStringLiteral("ของ"),    QStringLiteral("เรา"),
                               QStringLiteral("มี"),       QStringLiteral("นักเรียน"), QStringLiteral("มาก"),
                               QStringLiteral("และ"),     QStringLiteral("ครู"),     QStringLiteral("ทุก"),
                               QStringLiteral("คน"),      QStringLiteral("ต้องการ"), QStringLiteral("ซื้อ"),
                               QStringLiteral("กระดาษ"),  QStringLiteral("สำหรับ"),  QStringLiteral("ห้องสมุด")};
    QString text;
    QSet<qsizetype> boundaries;
    for (int round = 0; round < 4; ++round)
        for (const QString& w : words) {
            text += w;
            boundaries.insert(text.size());
        }
    const QStringList lines = wrapLines(text, FontStyle{}, 70);
    ASSERT_GE(lines.size(), 4);
    qsizetype at = 0;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        at += lines[i].size();
        EXPECT_TRUE(boundaries.contains(at))
            << "line " << i << " ends inside a word: " << lines[i].toStdString();
    }
    EXPECT_EQ(lines.join(QString()), text);
}

} // namespace
} // namespace mrv::report
