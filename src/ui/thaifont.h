#pragma once
// The program's Thai face, and the room a line of Thai takes in a font: a Thai consonant carries an
// upper vowel with a tone mark above it, or a lower vowel below, and a face's declared ascent and
// descent do not always cover such a stack.
#include <QFont>

namespace mrv {

// The face every window is drawn in: the Thai face the program ships, at the size its forms are laid
// out for (one-line boxes, grid rows and buttons all take their height from it).
QFont programFont();

// Above and below the baseline, in pixels, the larger of the font's own ascent/descent and the ink
// of the tallest and deepest Thai stacks.
struct ThaiLine {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
ThaiLine thaiLine(const QFont& font);

} // namespace mrv
