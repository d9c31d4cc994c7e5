// A one-line text that would run past its column (a long item name on a receipt line) is set smaller to
// stay inside it; a text that fits keeps its size, and the smallest size is a floor.
#include "report/textlayout.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

struct Case {
    const char* what;
    const char* text;
    double widthMm;
    bool shrink;
    bool fits;      // every line ends inside the width
    bool keepsSize; // set in the item's own size
};

class Shrink : public ::testing::TestWithParam<Case> {};

TEST_P(Shrink, LineStaysInsideItsWidth) {
    const Case c = GetParam();
    FontStyle style;
    style.family = QStringLiteral("Laksaman");
    style.size = 12;
    const QFont font = makeFont(style);
    TextOptions o;
    o.width = mm(c.widthMm);
    o.shrink = c.shrink;
    const auto block = layoutText(QString::fromUtf8(c.text), font, o);
    ASSERT_EQ(block->paragraphs.size(), 1u);
    double right = 0;
    for (const auto& line : block->lines)
        right = std::max(right, line.left + line.width);
    EXPECT_EQ(right <= o.width + 0.01, c.fits) << c.what << ": " << right << " of " << o.width;
    const int px = block->paragraphs.front()->font().pixelSize();
    EXPECT_EQ(px == font.pixelSize(), c.keepsSize) << c.what;
    EXPECT_GE(px, int(std::ceil(font.pixelSize() * kMinShrink))) << c.what;
    EXPECT_EQ(block->lines.size(), 1u) << c.what << ": a shrinking text never wraps";
}

// Near the 50 characters a receipt line holds.
const char* const kLongItem = "กระดาษถ่ายเอกสาร ขนาด A4 หนา 80 แกรม 500 แผ่น/รีม";

INSTANTIATE_TEST_SUITE_P(
    Items, Shrink,
    ::testing::Values(Case{"a short item keeps its size", "ปากกาลูกลื่น", 74, true, true, true},
                      Case{"a long item shrinks into its column", kLongItem, 74, true, true, false},
                      Case{"without shrink it runs past", kLongItem, 74, false, false, true},
                      Case{"the floor holds in a narrow column", kLongItem, 20, true, false, false}));

} // namespace
} // namespace mrv::report
