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
};

// A paragraph-wise laid-out text, ready to draw at any origin.
struct TextBlock {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<TextLineInfo> lines; // at least one, also for an empty text
    double height = 0;
    double descent = 0;

    void draw(class QPainter& painter, const QPointF& origin) const;
};

struct TextOptions {
    double width = 0; // units
    HAlign align = HAlign::Left;
    bool wrap = false;
    double indent = 0; // first line of each paragraph, units
    double lineSpacing = 1.0;
    bool shrink = false; // without wrap: a paragraph wider than the width is set in a smaller size
};

// The smallest share of its size a shrinking text is set in; a longer text runs past its width.
inline constexpr double kMinShrink = 0.6;

// Lays out a text: "\n" starts a new paragraph; with wrap, lines break between Thai words (libthai
// through Qt) or, for a word wider than the line, anywhere between characters.
std::shared_ptr<TextBlock> layoutText(const QString& text, const QFont& font, const TextOptions& options);

// The lines a text wraps into at a width in millimetres (what a wrapping field prints).
QStringList wrapLines(const QString& text, const FontStyle& font, double widthMm);

} // namespace mrv::report
