// Pages that continue a print: the count of its pages in their labels ("หน้า 2/3" wherever the label
// stands, each page band reading what it read on its own page, a form's sheet counted on from the
// sheet it hands), a list's title and heads on every page, and a table's ruled rows carried on, its
// blank rows giving way first.
#include "report/engine.h"
#include "report_support.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;
using Row = MemoryDataSource::Row;

class ContinuedPages : public LayoutPrints {};

// 50 rows of 10 mm: three pages. The footer reads the count, its page's own totals and the row the
// page ended before; the header of the later pages the count as well.
TEST_F(ContinuedPages, EveryPageLabelCountsThePagesOfThePrint) {
    write("relist", R"j({
      "page": {"margins": {"left": 20, "right": 20, "top": 20, "bottom": 20}},
      "totals": [{"name": "carried", "expr": "typd12.amount"},
                 {"name": "onpage", "expr": "typd12.amount", "reset": "page"}],
      "title": {"height": 12, "items": [{"type": "label", "text": "บัญชีวัสดุ"}]},
      "pageHeader": {"height": 10, "when": "page() > 1", "items": [
          {"type": "field", "w": 170, "align": "right",
           "expr": "'หน้า ' + alltrim(str(page())) + '/' + alltrim(str(pages()))"}]},
      "detail": {"height": 10, "items": [{"type": "field", "w": 100, "expr": "typd12.name"}]},
      "pageFooter": {"height": 10, "items": [
          {"type": "field", "w": 120,
           "expr": "iif(lastpage(), 'รวมทั้งสิ้น ', 'ยอดยกไป ') + formnum(total('carried')) + ' รวม ' + formnum(total('onpage')) + ' ถึง ' + alltrim(typd12.name)"},
          {"type": "field", "x": 120, "w": 50, "align": "right",
           "expr": "'หน้า ' + alltrim(str(page())) + '/' + alltrim(str(pages()))"},
          {"type": "label", "x": 120, "w": 50, "y": 5, "text": "ต่อหน้าถัดไป", "when": "page() < pages()"}]}
    })j");
    std::vector<Row> rows;
    for (int i = 1; i <= 50; ++i)
        rows.push_back({{QStringLiteral("name"), QStringLiteral("วัสดุ %1").arg(i)},
                        {QStringLiteral("amount"), Decimal(10 * i)}});
    data.setRows(QStringLiteral("typd12"), rows);

    const Document d = render("relist", "typd12", true);
    ASSERT_EQ(d.pages.size(), 3u);
    const QStringList p1 = texts(d, 0), p2 = texts(d, 1), p3 = texts(d, 2);
    EXPECT_TRUE(p1.contains(QStringLiteral("หน้า 1/3")));
    EXPECT_TRUE(p1.contains(QStringLiteral("ยอดยกไป 2,760.00 รวม 2,760.00 ถึง วัสดุ 24")));
    EXPECT_TRUE(p1.contains(QStringLiteral("ต่อหน้าถัดไป")));
    EXPECT_EQ(p2.first(), QStringLiteral("หน้า 2/3"));
    EXPECT_EQ(p2.count(QStringLiteral("หน้า 2/3")), 2);
    EXPECT_TRUE(p2.contains(QStringLiteral("ยอดยกไป 10,810.00 รวม 8,050.00 ถึง วัสดุ 47")));
    EXPECT_TRUE(p2.contains(QStringLiteral("ต่อหน้าถัดไป")));
    EXPECT_EQ(p3.first(), QStringLiteral("หน้า 3/3"));
    EXPECT_TRUE(p3.contains(QStringLiteral("รวมทั้งสิ้น 12,750.00 รวม 1,940.00 ถึง")));
    EXPECT_FALSE(p3.contains(QStringLiteral("ต่อหน้าถัดไป")));
    // None keeps the count of the pages laid out before it.
    const QRegularExpression label(QStringLiteral("^หน้า \\d+/\\d+$"));
    for (const QStringList& p : {p1, p2, p3})
        for (const QString& t : p)
            if (label.match(t).hasMatch()) {
                EXPECT_TRUE(t.endsWith(QStringLiteral("/3"))) << t.toStdString();
            }

    // And so the PDF reads.
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ReportEngine(data, dir.path()).writePdf({QStringLiteral("relist"), QStringLiteral("typd12"), true}, pdf);
    const QString text = pdfLayoutText(pdf);
    for (const char* label : {"หน้า 1/3", "หน้า 2/3", "หน้า 3/3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
}

// A sheet a form prints by itself ("2/3") that runs onto a second page: its pages count on from the
// sheet, in the title as in the page header; without a sheet the print's own pages count.
TEST_F(ContinuedPages, ASheetsPagesCountOnFromTheSheetTheFormHands) {
    write("resheet", R"j({
      "page": {"margins": {"left": 20, "right": 20, "top": 20, "bottom": 20}},
      "title": {"height": 10, "items": [
          {"type": "field", "name": "title_label", "w": 170, "align": "right",
           "expr": "'หน้า ' + alltrim(str(page(dta(19)))) + '/' + alltrim(str(pages(dta(19))))"}]},
      "pageHeader": {"height": 10, "when": "page() > 1", "items": [
          {"type": "field", "w": 170, "align": "center", "expr": "'- ' + alltrim(str(page(dta(19)))) + ' -'"}]},
      "detail": {"height": 10, "items": [
          {"type": "repeat", "var": "k", "from": 1, "count": 30, "dy": 10, "stretch": true, "items": [
              {"type": "field", "w": 100, "expr": "'แถว ' + alltrim(str(k))"}]}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    struct Case {
        db::Value sheet;
        QStringList labels; // page 1's in the title, page 2's in its header
    };
    const Case cases[] = {
        {QStringLiteral("2/3"), {QStringLiteral("หน้า 2/4"), QStringLiteral("- 3 -")}},
        {QStringLiteral("หน้า 1/1"), {QStringLiteral("หน้า 1/2"), QStringLiteral("- 2 -")}},
        {QStringLiteral("   "), {QStringLiteral("หน้า 1/2"), QStringLiteral("- 2 -")}},
        {db::Value(false), {QStringLiteral("หน้า 1/2"), QStringLiteral("- 2 -")}}, // an unset slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(displayText(c.sheet).toStdString());
        data.setDta(19, c.sheet);
        const Document d = render("resheet", "prtemp1", false);
        ASSERT_EQ(d.pages.size(), 2u);
        EXPECT_EQ(texts(d, 0).first(), c.labels[0]);
        EXPECT_EQ(texts(d, 1).first(), c.labels[1]);
    }
}

// The count is known only once the print is laid out: a band that pages past it cannot read it.
TEST_F(ContinuedPages, OnlyThePageBandsReadTheCount) {
    write("rebody", R"j({"detail": {"height": 10, "items": [
        {"type": "field", "name": "count", "w": 100, "expr": "'จำนวน ' + str(pages()) + ' หน้า'"}]}})j");
    data.setRow(QStringLiteral("prtemp1"), {});
    try {
        render("rebody", "prtemp1", false);
        FAIL() << "the detail read the count of the pages";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.item(), QStringLiteral("count"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("pages()"))) << e.message().toStdString();
    }
}

// A list's title that heads every page stands above the page header on each, and what heads a page
// stays on it: the empty ruled rows that do not fit go on on the next page under its own heads.
TEST_F(ContinuedPages, AListsTitleAndHeadsHeadEveryPageOverItsRuledRows) {
    write("reruled", R"j({
      "page": {"margins": {"left": 20, "right": 20, "top": 20, "bottom": 20}},
      "title": {"height": 10, "everyPage": true, "items": [
          {"type": "label", "name": "heading", "w": 170, "text": "บัญชีรายการ"}]},
      "pageHeader": {"height": 10, "items": [
          {"type": "box", "name": "head_box", "w": 170, "h": 10},
          {"type": "label", "name": "head", "w": 170, "h": 10, "valign": "middle", "text": "รายการ"}]},
      "detail": {"height": 10, "items": [
          {"type": "repeat", "name": "rows", "var": "k", "from": 1, "count": 30, "dy": 10, "stretch": true,
           "items": [{"type": "box", "name": "row_box", "w": 170, "h": 10}]}]}
    })j");
    data.setRow(QStringLiteral("prtemp1"), {});
    const Document d = render("reruled", "prtemp1", false);
    // The heads and the 23 rows that fit under them, then the heads again and the other 7.
    ASSERT_EQ(d.pages.size(), 2u);
    size_t rows = 0;
    for (size_t p = 0; p < d.pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(texts(d, p), (QStringList{QStringLiteral("บัญชีรายการ"), QStringLiteral("รายการ")}));
        for (const Op& op : d.pages[p].ops)
            if (const auto* r = std::get_if<RectOp>(&op); r && r->item == u"row_box") {
                ++rows;
                EXPECT_GE(r->rect.top(), mm(40) - 1);
                EXPECT_LE(r->rect.bottom(), mm(297 - 20) + 1);
            }
    }
    EXPECT_EQ(rows, 30u);

    write("rebadevery", R"j({"pageHeader": {"height": 10, "everyPage": true, "items": []}})j");
    try {
        render("rebadevery", "prtemp1", false);
        FAIL() << "everyPage was taken on a page header";
    } catch (const LayoutError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("everyPage"))) << e.message().toStdString();
    }
}

// A form's table of ruled rows with its totals kept below it: where the page is short, the blank rows
// at its foot give way (the lowest first) before the totals move on; where every row is written, the
// rows the break carries go on under the table's heads.
TEST_F(ContinuedPages, ATablesBlankRowsGiveWayAndItsRowsGoOnUnderItsHeads) {
    const auto layout = [this](int written) {
        write("retable", QStringLiteral(R"j({
          "page": {"margins": {"left": 20, "right": 20, "top": 20, "bottom": 20}},
          "detail": {"height": 270, "items": [
              {"type": "box", "name": "head_box", "w": 170, "h": 10},
              {"type": "label", "name": "head", "w": 170, "h": 10, "valign": "middle", "text": "รายการ"},
              {"type": "repeat", "name": "rows", "var": "k", "y": 10, "heads": 10, "from": 1, "count": 25,
               "dy": 10, "items": [{"type": "box", "name": "row_box", "w": 170, "h": 10},
                                   {"type": "field", "name": "row", "w": 100, "h": 10, "valign": "middle",
                                    "expr": "iif(k <= %1, 'แถว ' + alltrim(str(k)), '')"}]},
              {"type": "label", "name": "total", "keep": true, "y": 262, "w": 100, "h": 8, "text": "รวมเป็นเงิน"}]}
        })j")
                             .arg(written)
                             .toUtf8()
                             .constData());
        data.setRow(QStringLiteral("prtemp1"), {});
        return render("retable", "prtemp1", false);
    };
    const auto rowBoxes = [](const Document& d, size_t page) {
        int n = 0;
        for (const Op& op : d.pages[page].ops)
            if (const auto* r = std::get_if<RectOp>(&op); r && r->item == u"row_box") ++n;
        return n;
    };
    {
        SCOPED_TRACE("ten rows written");
        const Document d = layout(10);
        ASSERT_EQ(d.pages.size(), 1u);
        // 270 mm on 257: two of the fifteen blank rows give way, the totals right under the rest.
        EXPECT_EQ(rowBoxes(d, 0), 23);
        EXPECT_EQ(texts(d, 0).last(), QStringLiteral("รวมเป็นเงิน"));
        for (const Op& op : d.pages[0].ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == u"total")
                EXPECT_LE(t->origin.y() + t->block->height, mm(297 - 20) + 1);
    }
    {
        SCOPED_TRACE("every row written");
        const Document d = layout(25);
        ASSERT_EQ(d.pages.size(), 2u);
        EXPECT_EQ(rowBoxes(d, 0) + rowBoxes(d, 1), 25);
        const QStringList second = texts(d, 1);
        ASSERT_GE(second.size(), 3);
        EXPECT_EQ(second.first(), QStringLiteral("รายการ"));
        EXPECT_EQ(second.last(), QStringLiteral("รวมเป็นเงิน"));
        EXPECT_EQ(second.at(1), QStringLiteral("แถว %1").arg(rowBoxes(d, 0) + 1));
    }
}

} // namespace
} // namespace mrv::report
