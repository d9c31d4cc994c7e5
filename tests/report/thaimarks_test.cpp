// Thai on the printed page: a dotted line stands below the lower vowels and tails of its value, and
// gives way to the marks of the line under it.
#include "report/engine.h"
#include "report_support.h"
#include "support/ink.h"

#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

class DottedLines : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("x"), 1}});
    }
    Document render(const QByteArray& items) {
        writeLayout(dir.path(), QStringLiteral("remarks"),
                    R"j({"page": {"margins": {"left": 30, "right": 20, "top": 10, "bottom": 20}},
                         "font": {"family": "Laksaman", "size": 16, "lineSpacing": 0.793},
                         "detail": {"height": 60, "items": [)j" +
                        items + "]}}");
        ReportEngine engine(data, dir.path());
        return engine.render({QStringLiteral("remarks"), QStringLiteral("prtemp1")});
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

// Lower vowels and the tails of ญ ฐ ฏ, an upper vowel with a tone mark over it.
const QString kDeep = QStringLiteral("กาญจนา พื้นฐาน ปฏิบัติ ภูมิปัญญา ปู่ย่า");
const QString kTall = QStringLiteral("ศักดิ์สิทธิ์ ที่นี่ ปี๊บ ฟื้นฟู ชั้นปีที่");

TEST_F(DottedLines, TheDotsUnderAValueClearItsLowerVowelsAndTails) {
    data.setDta(1, kDeep);
    const Document doc = render(R"j({"type": "field", "name": "value", "x": 0, "y": 0, "w": 160, "h": 7,
                                     "expr": "dta(1)", "valign": "baseline", "dots": "under"})j");
    ASSERT_EQ(doc.pages.size(), 1u);
    double inkBottom = 0, dotsTop = 1e9;
    for (const Op& op : doc.pages[0].ops) {
        if (const auto* t = std::get_if<TextOp>(&op))
            for (const QRectF& g : t->block->glyphBoxes(t->origin))
                inkBottom = std::max(inkBottom, g.bottom());
        if (const auto* l = std::get_if<LineOp>(&op))
            dotsTop = std::min(dotsTop, l->line.y1() - l->width / 2);
    }
    ASSERT_GT(inkBottom, 0);
    EXPECT_GE(dotsTop - inkBottom, mm(kInkGapMm) - 1) << "the dots cut the value's lower vowels";
    EXPECT_TRUE(test::ink::clashes(doc).empty())
        << test::ink::describe(test::ink::clashes(doc)).toStdString();
}

TEST_F(DottedLines, ADottedLineGivesWayToTheStackedMarksOfTheLineUnderIt) {
    data.setDta(1, kDeep);
    data.setDta(2, kTall);
    // Two value lines on the memos' 7.4 mm grid, each with its dotted line of its own.
    const Document doc = render(R"j(
        {"type": "field", "name": "upper", "x": 0, "y": 0, "w": 160, "h": 7, "expr": "dta(1)", "valign": "baseline"},
        {"type": "line", "name": "upper_dots", "x": 0, "y": 9.4, "w": 160, "h": 0, "style": "dot", "width": 0.18},
        {"type": "field", "name": "lower", "x": 0, "y": 7.4, "w": 160, "h": 7, "expr": "dta(2)", "valign": "baseline"},
        {"type": "line", "name": "lower_dots", "x": 0, "y": 16.8, "w": 160, "h": 0, "style": "dot", "width": 0.18})j");
    ASSERT_EQ(doc.pages.size(), 1u);
    int upperPieces = 0, lowerPieces = 0;
    for (const Op& op : doc.pages[0].ops)
        if (const auto* l = std::get_if<LineOp>(&op))
            (l->item == u"upper_dots" ? upperPieces : lowerPieces)++;
    EXPECT_GT(upperPieces, 1) << "the tall marks under the upper line leave no gap in its dots";
    EXPECT_EQ(lowerPieces, 1) << "nothing reaches the lower line's dots";
    const auto found = test::ink::clashes(doc);
    EXPECT_TRUE(found.empty()) << test::ink::describe(found).toStdString();
}

} // namespace
} // namespace mrv::report
