#pragma once
// The stored print settings of a document form: a digit string in its address.p_<document> field.
// Digit 1 is the print mode (1 data only, 2 form and data, 3 form only), then one digit per option
// control of the form in its order, then one 0/1 digit per element check box A1..An.
// p_f3_6b, the back page of the loan contract, has neither mode nor options: flags only.
#include <QString>

#include <vector>

namespace mrv {

struct PrintSettings {
    int mode = 0;             // a field without a mode digit leaves it 0
    std::vector<int> options; // 1..5 for option groups, 0/1 for check boxes
    std::vector<int> flags;   // 1 print the element, 0 leave it out
};

// False only for p_f3_6b.
bool hasModeDigit(const QString& field);

// The digits from position 1; the field's width pads the rest with blanks when it is stored.
// A value outside 0..9 is a programming fault (std::invalid_argument).
QString encodePrintSettings(const PrintSettings& s, bool withMode = true);
// Reads `options` option digits and `flags` flag digits after the mode digit; a blank (or any
// character other than a digit) reads as 0.
PrintSettings decodePrintSettings(const QString& text, int options, int flags, bool withMode = true);

// The settings stored in `field` of the year's settings row (work()["address"]).
PrintSettings restorePrintSettings(const QString& field, int options, int flags);
// Asks whether to keep the settings for next time; on OK writes them under the row's lock
// (waiting until granted). False when the user declines.
bool savePrintSettings(const QString& field, const PrintSettings& s);

} // namespace mrv
