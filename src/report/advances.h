#pragma once
// Where each character of a paragraph starts, from advances of single characters kept per font: a
// paragraph too long for its line is broken on these before it is shaped, so it is shaped once, in
// its lines. Only for texts of Thai, digits, blanks and punctuation that the font holds itself (no
// pair of them is kerned); the lines set from them are checked against the shaped widths all the same.
#include <QFont>
#include <QString>

#include <optional>
#include <vector>

namespace mrv::report {

// x of the start of each character and of the end (size() + 1 values); none when a character is one
// the font lacks or may shape otherwise than alone (a Latin letter, a surrogate, a control).
std::optional<std::vector<double>> characterStarts(const QString& text, const QFont& font);

} // namespace mrv::report
