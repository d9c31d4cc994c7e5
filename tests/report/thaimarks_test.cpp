// Thai on the printed page: a dotted line stands below the lower vowels and tails of its value, the
// line under it stands clear of it while the page has room, and the dots give way where it has none.
#include "report/engine.h"
#include "report/textlayout.h"
#include "report_support.h"
#include "support/ink.h"

#include <QTemporaryDir>
#include <QTextLayout>

#include <tuple>

#include <gmock/gmock.h>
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

// Two value lines on the memos' 7.4 mm grid, each with a dotted line of its own, the stacked marks of
// the lower line reaching the upper line's dots: the lower line stands lower while its page has the
// room, and only a page that has none keeps it and lets the dots give way.
TEST_F(DottedLines, TheLineUnderADottedLineStandsClearOfItWhileThePageHasRoom) {
    data.setDta(1, kDeep);
    data.setDta(2, kTall);
    const QByteArray lines = R"j(
        {"type": "field", "name": "upper", "x": 0, "y": 0, "w": 160, "h": 7, "expr": "dta(1)", "valign": "baseline"},
        {"type": "line", "name": "upper_dots", "x": 0, "y": 9.4, "w": 160, "h": 0, "style": "dot", "width": 0.18},
        {"type": "field", "name": "lower", "x": 0, "y": 7.4, "w": 160, "h": 7, "expr": "dta(2)", "valign": "baseline"},
        {"type": "line", "name": "lower_dots", "x": 0, "y": 16.8, "w": 160, "h": 0, "style": "dot", "width": 0.18})j";
    struct Case {
        const char* what;
        QByteArray more;
        bool room;
    };
    // A rule at the page's foot leaves it no room below its ink.
    for (const Case& c :
         {Case{"a page with room", "", true},
          Case{"a full page", R"j(, {"type": "line", "name": "foot", "x": 0, "y": 266.8, "w": 160, "h": 0})j",
               false}}) {
        SCOPED_TRACE(c.what);
        const Document doc = render(lines + c.more);
        ASSERT_EQ(doc.pages.size(), 1u);
        int upperPieces = 0, lowerPieces = 0;
        double lowerBaseline = 0;
        for (const Op& op : doc.pages[0].ops) {
            if (const auto* l = std::get_if<LineOp>(&op); l && l->style == LineStyle::Dot)
                (l->item == u"upper_dots" ? upperPieces : lowerPieces)++;
            if (const auto* t = std::get_if<TextOp>(&op); t && t->item == u"lower")
                lowerBaseline = t->origin.y() + t->block->lines.front().baseline;
        }
        // Drawn where the layout puts it: 10 mm of top margin, 7.4 + 7 mm down the band.
        const double laid = mm(10 + 7.4 + 7);
        if (c.room) {
            EXPECT_EQ(upperPieces, 1) << "the dots gave way on a page with room";
            EXPECT_GT(lowerBaseline, laid + mm(0.3));
            EXPECT_TRUE(doc.pages[0].gaveWay.empty());
        } else {
            EXPECT_GT(upperPieces, 1) << "the tall marks under the upper line leave no gap in its dots";
            EXPECT_NEAR(lowerBaseline, laid, mm(0.1));
            EXPECT_FALSE(doc.pages[0].gaveWay.empty());
        }
        EXPECT_EQ(lowerPieces, 1) << "nothing reaches the lower line's dots";
        const auto found = test::ink::clashes(doc);
        EXPECT_TRUE(found.empty()) << test::ink::describe(found).toStdString();
        if (!c.room) {
            // The same page with room left: the check finds the dots that gave way.
            Document roomy = doc;
            roomy.pages[0].room = mm(20);
            EXPECT_THAT(test::ink::describe(test::ink::clashes(roomy)).toStdString(),
                        ::testing::HasSubstr("upper_dots gives way"));
        }
    }
}

// A print of the data alone, on paper that carries the form, puts each value where the print of form
// and data does: the form's dotted lines, unprinted, still move the line under them.
TEST_F(DottedLines, ADataOnlyPrintPutsTheValuesWhereTheFormsDotsMovedThem) {
    data.setDta(2, kTall);
    writeLayout(dir.path(), QStringLiteral("remode"),
                R"j({"page": {"margins": {"left": 30, "right": 20, "top": 10, "bottom": 20}},
                     "font": {"family": "Laksaman", "size": 16, "lineSpacing": 0.793}, "printMode": "dta(5)",
                     "detail": {"height": 60, "items": [
          {"type": "label", "name": "caption", "x": 0, "y": 0, "w": 160, "h": 7, "text": "เรื่อง", "valign": "baseline"},
          {"type": "line", "name": "caption_dots", "x": 0, "y": 9.4, "w": 160, "h": 0, "style": "dot", "width": 0.18},
          {"type": "field", "name": "lower", "x": 0, "y": 7.4, "w": 160, "h": 7, "expr": "dta(2)",
           "valign": "baseline"}]}})j");
    const auto printed = [&](int mode) {
        data.setDta(5, mode);
        ReportEngine engine(data, dir.path());
        const Document d = engine.render({QStringLiteral("remode"), QStringLiteral("prtemp1")});
        double baseline = 0;
        int lines = 0, texts = 0;
        for (const Op& op : d.pages.at(0).ops) {
            if (const auto* t = std::get_if<TextOp>(&op)) {
                ++texts;
                if (t->item == u"lower") baseline = t->origin.y() + t->block->lines.front().baseline;
            }
            if (std::holds_alternative<LineOp>(op)) ++lines;
        }
        return std::tuple{baseline, lines, texts};
    };
    const auto [both, bothLines, bothTexts] = printed(2);
    const auto [alone, aloneLines, aloneTexts] = printed(1);
    EXPECT_GT(both, mm(10 + 7.4 + 7) + mm(0.3)) << "the value's marks did not move it clear of the dots";
    EXPECT_NEAR(alone, both, 1);
    EXPECT_EQ(bothLines, 1);
    EXPECT_EQ(aloneLines, 0) << "the form's dotted line printed on the form";
    EXPECT_EQ(bothTexts, 2);
    EXPECT_EQ(aloneTexts, 1) << "the form's wording printed on the form";
}

// The ink check lets what hangs under a line meet a mark over the letters of the line below (the
// face's own meeting at a tight pitch), never a digit or a letter: a tail of ญ on a 5 is a clash.
TEST(InkCheck, ATailUnderALineMeetsOnlyTheMarksOverTheNextLinesLetters) {
    registerSystemThaiFonts();
    const QFont font = makeFont(FontStyle{});
    const auto set = [&](const QString& text) { return layoutText(text, font, TextOptions{mm(60)}); };
    const auto upper = set(QStringLiteral("บัญญัติ"));
    // The lowest glyph of the upper line: a tail of ญ.
    QRectF tail;
    for (const QRectF& g : upper->glyphBoxes({}))
        if (g.bottom() > tail.bottom()) tail = g;
    ASSERT_GT(tail.bottom(), upper->lines.front().baseline + mm(0.5));
    struct Case {
        const char* what;
        QString lower;
        bool clash;
    };
    for (const Case& c : {Case{"a digit", QStringLiteral("5"), true},
                          Case{"a tone mark over an upper vowel", QStringLiteral("ที่"), false}}) {
        SCOPED_TRACE(c.what);
        const auto lower = set(c.lower);
        // The lower text's highest glyph, placed under the tail, reaching 0.3 mm into it.
        QRectF top(0, 1e9, 0, 0);
        for (const QRectF& g : lower->glyphBoxes({}))
            if (g.top() < top.top()) top = g;
        Document d;
        d.pages.emplace_back();
        TextOp a;
        a.block = upper;
        a.item = QStringLiteral("upper");
        a.serial = 1;
        TextOp b;
        b.block = lower;
        b.item = QStringLiteral("lower");
        b.serial = 2;
        b.origin = QPointF(tail.center().x() - top.center().x(), tail.bottom() - mm(0.3) - top.top());
        d.pages[0].ops = {a, b};
        EXPECT_EQ(!test::ink::clashes(d, {0, 0}).empty(), c.clash)
            << test::ink::describe(test::ink::clashes(d, {0, 0})).toStdString();
    }
}

} // namespace
} // namespace mrv::report
