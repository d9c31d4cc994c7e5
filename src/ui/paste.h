#pragma once
// A paste into a one-line box keeps what the box may hold, as if it were typed: line ends and tabs
// (a copied spreadsheet cell ends in one) become one blank, a trailing one dropped; the characters no
// stored text keeps are dropped; each character the box's own rule refuses (a letter in a digits box,
// a character outside the code page) is left out; the box's length cuts the rest. Every line box of
// the program pastes so (the keys, the box's menu, the middle button, a dropped text), once the widget
// layer is installed.
#include <QString>

class QLineEdit;

namespace mrv {

// The pasted text on one line, without what no stored text keeps.
QString pastedLine(const QString& clip);

// The paste into the box at its cursor, over its selection.
void pasteInto(QLineEdit* box, const QString& clip);

// Every line box's pastes go through pasteInto (installed once, with the widget layer).
void installPasteRule();

} // namespace mrv
