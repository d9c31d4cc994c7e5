// A one-line text that would run past its box (a long item name on a receipt line, a director's
// position under his signature) is set smaller to stay inside it, but never below its floor (12 pt
// in a sentence, 9 pt in a cell): past that it wraps onto more lines, at the largest size that holds
// it in the fewest, and says how far it reaches below its box.
#include "report/linebreak.h"
#include "report/textlayout.h"
#include "report_support.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

const QString kSchool = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");
// Near the 50 characters a receipt line holds.
const QString kLongItem = QStringLiteral("กระดาษถ่ายเอกสาร ขนาด A4 หนา 80 แกรม 500 แผ่น/รีม");

struct Case {
    const char* what;
    QString text;
    double widthMm;
    bool shrink;
    double floorPt;
    int lines;
    double leastPt, mostPt;  // the size it is set in
    bool inside;             // every line ends inside the width
    bool belowFloor = false; // a stretch that may not break set below the floor to hold it
};

class Shrink : public ::testing::TestWithParam<Case> {};

TEST_P(Shrink, SetSmallerDownToItsFloorThenWraps) {
    const Case& c = GetParam();
    registerSystemThaiFonts();
    FontStyle style;
    style.size = 16;
    const QFont font = makeFont(style);
    const QStringList names{kSchool};
    TextOptions o;
    o.width = mm(c.widthMm);
    o.shrink = c.shrink;
    o.floorPt = c.floorPt;
    o.names = &names;
    const auto block = layoutText(c.text, font, o);
    ASSERT_EQ(block->paragraphs.size(), 1u);
    EXPECT_EQ(int(block->lines.size()), c.lines) << c.what;
    const double pt = block->paragraphs.front()->font().pixelSize() / kUnitsPerPoint;
    EXPECT_GE(pt, c.leastPt - 0.05) << c.what;
    EXPECT_LE(pt, c.mostPt + 0.05) << c.what;
    double right = 0;
    for (const auto& line : block->lines)
        right = std::max(right, line.left + line.width);
    EXPECT_EQ(right <= o.width + 0.01, c.inside) << c.what << ": " << right << " of " << o.width;
    EXPECT_EQ(block->unbroken, c.belowFloor) << c.what;
    // What it adds below its one line: the lines after the first.
    const double pitch = c.lines > 1 ? block->lines[1].top - block->lines[0].top : 0;
    EXPECT_NEAR(block->grown, (c.lines - 1) * pitch, 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Values, Shrink,
    ::testing::Values(
        Case{"a short item keeps its size", QStringLiteral("ปากกาลูกลื่น"), 74, true, 12, 1, 16, 16, true},
        Case{"a long item shrinks into its column", kLongItem, 100, true, 12, 1, 12, 15.9, true},
        Case{"without shrink it runs past", kLongItem, 74, false, 12, 1, 16, 16, false},
        Case{"past the floor it wraps", kLongItem, 74, true, 12, 2, 12, 16, true},
        Case{"a cell goes down to 9 pt", kLongItem, 80, true, 9, 1, 9, 11.9, true},
        Case{"a cell too narrow even then wraps", kLongItem, 45, true, 9, 2, 9, 16, true},
        // The school's name is wider than the line even at the floor: it breaks at its blank, its
        // first piece whole on a line of its own, the title before it on the first.
        Case{"the director's position takes a line for its title", QStringLiteral("ผู้อำนวยการ") + kSchool, 90,
             true, 12, 3, 12, 16, true},
        // A number cannot wrap: too wide for its cell even at the floor, it alone goes below.
        Case{"an amount wider than its cell at the floor", QStringLiteral("9,999,999,999.99"), 20, true, 9, 1,
             16 * kUnbrokenLeast, 8.9, true, true}));

// The position's second line holds the school's name whole: the size is the largest at which the
// name fits a line, not a larger one that would break it.
TEST(Shrink, APositionKeepsTheSchoolsNameWholeOnItsSecondLine) {
    registerSystemThaiFonts();
    FontStyle style;
    style.size = 16;
    const QStringList names{kSchool};
    TextOptions o;
    o.width = mm(110);
    o.shrink = true;
    o.align = HAlign::Center;
    o.names = &names;
    const auto block = layoutText(QStringLiteral("ผู้อำนวยการ") + kSchool, makeFont(style), o);
    ASSERT_EQ(block->paragraphs.front()->lineCount(), 2);
    EXPECT_EQ(lineText(*block->paragraphs.front(), 0), QStringLiteral("ผู้อำนวยการ"));
    EXPECT_EQ(lineText(*block->paragraphs.front(), 1), kSchool);
    EXPECT_LT(block->paragraphs.front()->font().pixelSize(), makeFont(style).pixelSize())
        << "at its own size the name would not fit the line";
    // Centred under the name, both lines.
    for (const TextLineInfo& l : block->lines)
        EXPECT_NEAR(l.left + l.width / 2, o.width / 2, 1);
}

// A table cell of three 12 pt lines holds four lines at its 9 pt floor without growing: the sizes are
// whole units, and four 9 pt lines come out a hair taller than three 12 pt ones.
TEST(Shrink, ACellOfThreeLinesHoldsFourAtItsFloor) {
    registerSystemThaiFonts();
    FontStyle style;
    style.size = 12;
    TextOptions o;
    o.width = mm(40);
    o.shrink = true;
    o.wrap = true;
    o.maxLines = 3;
    o.fillHeight = true;
    o.floorPt = 9;
    const auto block =
        layoutText(QStringLiteral("นายสมชาย\nใจดี 10\nนางสมหญิง\nรักเรียน 12"), makeFont(style), o);
    EXPECT_EQ(block->lines.size(), 4u);
    EXPECT_NEAR(block->paragraphs.front()->font().pixelSize() / kUnitsPerPoint, 9, 0.05);
    EXPECT_EQ(block->grown, 0);
}

} // namespace
} // namespace mrv::report
