#pragma once
// Text set for print: fonts in the layout's units, Thai word wrap, line positions.
// Layout coordinates are hundredths of a millimetre, the same on every target.

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace mrv::report {

constexpr double kUnitsPerMm = 100.0;
constexpr double kUnitsPerPoint = 2540.0 / 72.0;

inline double mm(double v) {
    return v * kUnitsPerMm;
}

struct FontStyle {
    QString family = QStringLiteral("Laksaman");
    double size = 16; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double lineSpacing = 1.0; // times the font's own line height
};

enum class HAlign { Left, Center, Right, Justify };

// A font sized in layout units, unhinted so that its metrics do not depend on the target's resolution.
QFont makeFont(const FontStyle& style);

struct TextLineInfo {
    double top;      // top of the line's slot, from the block's top
    double baseline; // from the block's top
    double left;     // x of the first glyph, from the block's left
    double width;    // width of the set text
    bool first;      // the first line of its paragraph (indented)
};

// A paragraph-wise laid-out text, ready to draw at any origin.
struct TextBlock {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<TextLineInfo> lines; // at least one, also for an empty text
    double height = 0;
    double descent = 0;

    void draw(class QPainter& painter, const QPointF& origin) const;
    // The box of each glyph's ink (a tone mark or vowel is a glyph of its own) drawn at origin, line
    // by line with the line's baseline and the top of its letters.
    struct InkLine {
        double baseline = 0, lettersTop = 0;
        std::vector<QRectF> glyphs;
    };
    std::vector<InkLine> inkLines(const QPointF& origin) const;
    std::vector<QRectF> glyphBoxes(const QPointF& origin) const;
};

struct TextOptions {
    double width = 0; // units
    HAlign align = HAlign::Left;
    bool wrap = false;
    double indent = 0; // first line of each paragraph, units
    double lineSpacing = 1.0;
    // Without wrap: a paragraph wider than the width is set in a smaller size. With wrap and maxLines:
    // a text that needs more lines than maxLines is set smaller until it fits them.
    bool shrink = false;
    int maxLines = 0;
    // With wrap, shrink and maxLines: a text that needs more lines than maxLines even at the least size
    // takes the lines it needs on its own size's pitch, in the height of maxLines lines of the given
    // size (a box it cannot hold otherwise); without it such a text runs past the box.
    bool fillHeight = false;
    double minPitch = 0; // the least distance from a line's baseline to the next one's, units
};

// The smallest share of its size a shrinking text is set in; a longer text runs past its width.
inline constexpr double kMinShrink = 0.35;

// How far a face's Thai ink reaches from the baseline, from its own shaped glyphs at the font's size
// (units): above, the letters' tops, the highest single upper vowel or tone mark of everyday text
// (ิ ี ึ ื ั ่ ้), and a tone mark stacked on an upper vowel (ที่, ศักดิ์); below, the deepest lower
// vowel or tail (ู, ญ ฐ ฏ), which the face's descent holds.
struct MarkReach {
    double letters = 0, marks = 0, stacked = 0, below = 0;
};
MarkReach markReach(const QFont& font);

// The dotted fill line under a value: its pen and the distance between its dots, mm.
inline constexpr double kDotPenMm = 0.18;
inline constexpr double kDotSpacingMm = 0.9;
// Ink kept apart from other ink by at least this, mm.
inline constexpr double kInkGapMm = 0.15;
// Where the dotted line under a line of text stands, from the baseline to the dots' middle: below
// every lower vowel and tail of the line, with a gap (units).
double dotDrop(const QFont& font);
// The pitch of lines with dotted lines under them: the next line's marks stay clear of the dots
// above it (units). Layouts place a line under a dotted one this far below it.
double dottedPitch(const QFont& font);

// Lays out a text: "\n" starts a new paragraph; with wrap, lines break between Thai words (libthai
// through Qt) or, for a word wider than the line, anywhere between characters, but never between a
// clause word (ข้อ, มาตรา, พ.ศ.) and the number after it.
std::shared_ptr<TextBlock> layoutText(const QString& text, const QFont& font, const TextOptions& options);

// The text with the blanks that must not end a line (between a clause word and its number) made
// no-break blanks, character for character; a printed text layer reads them back as blanks.
QString keepClauseNumbers(const QString& text);

// The lines a text wraps into at a width in millimetres (what a wrapping field prints).
QStringList wrapLines(const QString& text, const FontStyle& font, double widthMm);

} // namespace mrv::report
