// The count of the pages a print has, in the labels of its page bands: "หน้า 2/3" wherever the label
// stands (title, page header, page footer), each page band reading what it read on its own page, and
// the pages of a form's sheet counted on from the sheet the form hands.
#include "report/engine.h"
#include "report_support.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;
using Row = MemoryDataSource::Row;

class PageCount : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
    }
    void write(const char* name, const char* json) {
        writeLayout(dir.path(), QLatin1String(name), QByteArray(json));
    }
    Document render(const char* name, const char* table, bool allRows) {
        return ReportEngine(data, dir.path()).render({QLatin1String(name), QLatin1String(table), allRows});
    }
    static QStringList texts(const Document& d, size_t page) {
        QStringList out;
        for (const DrawnText& t : drawnTexts(d, page))
            out << t.text;
        return out;
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

// 50 rows of 10 mm: three pages. The footer reads the count, its page's own totals and the row the
// page ended before; the header of the later pages the count as well.
TEST_F(PageCount, EveryPageLabelCountsThePagesOfThePrint) {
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
            if (label.match(t).hasMatch()) EXPECT_TRUE(t.endsWith(QStringLiteral("/3"))) << t.toStdString();

    // And so the PDF reads.
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ReportEngine(data, dir.path()).writePdf({QStringLiteral("relist"), QStringLiteral("typd12"), true}, pdf);
    const QString text = pdfLayoutText(pdf);
    for (const char* label : {"หน้า 1/3", "หน้า 2/3", "หน้า 3/3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
}

// A sheet a form prints by itself ("2/3") that runs onto a second page: its pages count on from the
// sheet, in the title as in the page header; without a sheet the print's own pages count.
TEST_F(PageCount, ASheetsPagesCountOnFromTheSheetTheFormHands) {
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
TEST_F(PageCount, OnlyThePageBandsReadTheCount) {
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

} // namespace
} // namespace mrv::report
