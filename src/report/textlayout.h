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

// How far the ink of a wrapped line's last mark may reach past its advance, mm: a stretch fits a
// line when its advance and this do.
constexpr double kLineInkMm = 0.4;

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
    double dots = 0; // set with dotted lines: from the baseline down to the middle of its dotted line
};

// A set paragraph's lines as a block holds them: all of its layout's lines, or those of one part of a
// text parted over pages. The parts share the paragraph's layout, so that parting shapes nothing.
class SetLines {
public:
    explicit SetLines(std::shared_ptr<QTextLayout> layout);
    SetLines(std::shared_ptr<const QTextLayout> layout, int from, int count);

    int lineCount() const { return count_; }
    QTextLine lineAt(int i) const { return layout_->lineAt(from_ + i); }
    QFont font() const { return layout_->font(); }
    QTextOption textOption() const { return layout_->textOption(); }
    // The text of its lines, with the separators that end them but its last.
    QString text() const;
    QRectF boundingRect() const;
    void draw(class QPainter* painter, const QPointF& origin) const;
    // The layout its lines belong to: their textStart() counts in its text().
    const QTextLayout& layout() const { return *layout_; }
    // Its lines from `from` on, `count` of them (counting its own lines).
    SetLines part(int from, int count) const;

private:
    bool whole() const;

    std::shared_ptr<const QTextLayout> layout_;
    int from_ = 0, count_ = 0;
};

// A paragraph-wise laid-out text, ready to draw at any origin.
struct TextBlock {
    std::vector<std::unique_ptr<SetLines>> paragraphs;
    std::vector<TextLineInfo> lines; // at least one, also for an empty text
    double height = 0;
    double descent = 0;
    double width = 0; // the width its lines were set in (units)
    double pitch = 0; // from one line's slot to the next (units)
    // How much lower its last line stands than its slot: lines whose ink would meet the line above
    // (or that line's dotted line) stand lower by as much as that takes (units).
    double spread = 0;
    // How far its lines reach below the lines its box holds: a text that does not fit them at its
    // least size takes more (units; 0 when it keeps to them).
    double grown = 0;
    // Set below its floor: a stretch that may not break (a number, a date) is wider than its line
    // at the floor, and cannot wrap.
    bool unbroken = false;
    // A cell set from the floor in place of its smaller given size: how much lower its first baseline
    // stands in the block than the given size's did (a baseline-aligned text keeps the given size's
    // line tops), and how much lower still the block stands so that its marks reach no higher than the
    // given size's (both in `grown`'s units; the second adds to what the text grew).
    double deeper = 0, lowered = 0;

    void draw(class QPainter& painter, const QPointF& origin) const;
    // The text as it was typed: its paragraphs joined by "\n", without the ends of wrapped lines.
    QString text() const;
    // The box of each glyph's ink (a tone mark or vowel is a glyph of its own) drawn at origin, line
    // by line with the line's baseline and the top of its letters.
    struct InkLine {
        double baseline = 0, lettersTop = 0;
        std::vector<QRectF> glyphs;
    };
    std::vector<InkLine> inkLines(const QPointF& origin) const;
    std::vector<QRectF> glyphBoxes(const QPointF& origin) const;
    // ... of its line `line` alone (of `lines`; none for an empty paragraph's).
    std::vector<QRectF> lineGlyphs(size_t line, const QPointF& origin) const;
};

// A line of a set paragraph as it was typed: the line separators that end the lines of a wrapped
// paragraph (QChar::LineSeparator) are not part of its text.
QString lineText(const SetLines& paragraph, int line);

struct TextOptions {
    double width = 0; // units
    HAlign align = HAlign::Left;
    bool wrap = false;
    double indent = 0; // first line of each paragraph, units
    double lineSpacing = 1.0;
    // A text too wide for its line (without wrap) or needing more lines than maxLines (with wrap) is
    // set smaller, down to floorPt; one that does not fit even then wraps at the largest size that
    // holds it in the fewest lines, and `grown` says how far it reaches below its lines.
    bool shrink = false;
    int maxLines = 0;
    double floorPt = 12; // never below the text's own size
    // A list's or a table's cell: one the layout sets below kCellFloorPt keeps that size only while it
    // holds its value whole in its box (no shrinking, no more lines); else it is set from kCellFloorPt.
    bool cell = false;
    // With wrap, shrink and maxLines: before it takes more lines, a text may stand on the lines of a
    // smaller size (down to the floor) in the height of maxLines lines of the given size (a table cell).
    bool fillHeight = false;
    double minPitch = 0; // the least distance from a line's baseline to the next one's, units
    // Each line has a dotted fill line under it, below its lower vowels and tails; the next line's
    // marks stay clear of it.
    bool dotted = false;
    // Proper names that every line keeps whole where they appear in the text (the school's name),
    // besides those marked with markWhole().
    const QStringList* names = nullptr;
};

// The least size a shrinking text takes in a document's sentences, heads and signer blocks, and in a
// list's or a table's cell (points); below it a text wraps.
inline constexpr double kSentenceFloorPt = 12;
inline constexpr double kCellFloorPt = 9;
// The least share of its given size a stretch that may not break is set in below the floor.
inline constexpr double kUnbrokenLeast = 0.35;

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
// The least blank between the letters and marks of neighbouring lines of text, mm: no more than it
// takes for them not to touch, so lines set close stand apart no further than they must.
inline constexpr double kLetterGapMm = 0.1;
// Where the dotted line under a line of text stands, from the baseline to the dots' middle: below
// every lower vowel and tail of the line, with a gap (units).
double dotDrop(const QFont& font);
// The pitch of lines with dotted lines under them: the next line's upper vowels and tone marks stay
// clear of the dots above it (units); a line whose marks stack higher stands lower (TextBlock::spread).
// Layouts place a line under a dotted one this far below it.
double dottedPitch(const QFont& font);

// How far a glyph of a line must move down for its ink to keep kLetterGapMm clear of a glyph of a line
// above it (units; 0 or less: clear): only glyphs side by side, within the gap, can meet. The face's
// own meeting is let be: at a pitch tighter than the face's line height, a mark over the letters of
// the lower line (an upper vowel, a tone mark) may meet what hangs under the baseline of the upper
// line (a lower vowel, the tail of ญ ฐ ฏ), never its letters. The lines' baselines and the top of the
// lower line's letters tell them apart.
double clearBelow(const QRectF& above, double aboveBaseline, const QRectF& below, double belowLetters);
// ... of a dotted line above it (its middle at y, from x0 to x1, its pen `width`).
double clearBelowDots(double y, double x0, double x1, double width, const QRectF& below);

// Lays out a text: "\n" starts a new paragraph; with wrap, lines end where the line-breaking rule
// lets them (report/linebreak.h): between words, never inside a number, a date or a name that fits.
std::shared_ptr<TextBlock> layoutText(const QString& text, const QFont& font, const TextOptions& options);

// A set text parted before its line `at` (counting every paragraph's lines): the lines before and
// the lines from there on, each line where it stood (a page break inside a paragraph).
std::pair<std::shared_ptr<TextBlock>, std::shared_ptr<TextBlock>> splitBlock(const TextBlock& block,
                                                                             size_t at);
// A set text with its lines from `from` on (counting every paragraph's lines) standing `by` lower.
std::shared_ptr<TextBlock> linesLower(const TextBlock& block, size_t from, double by);

// The lines a text wraps into at a width in millimetres (what a wrapping field prints).
QStringList wrapLines(const QString& text, const FontStyle& font, double widthMm);

} // namespace mrv::report
