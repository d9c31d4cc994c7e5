#pragma once
// The 38 menu rights of an account: one "1" (may open) or "0" (may not) per rights index in
// login.menupass. Some positions are gated by the administrator password instead (never read), some
// belong to entries everyone has.
#include <QString>

#include <array>

namespace mrv::users {

constexpr int kRightsCount = 38;

enum class RightKind {
    Rights, // read by the rights gate
    Admin,  // behind the administrator password; the accounts form stores "0"
    All,    // everyone has it; the accounts form stores "1"
    Kept,   // everyone has it; the accounts form writes back the stored digit (the exit entry)
};

struct RightEntry {
    QString caption;  // check-box text without the shortcut
    QString shortcut; // menu shortcut, blank when none
    RightKind kind;
};

// Position n (1..38). Position 36 is the maker's web site, whose caption is a setting.
const RightEntry& rightEntry(int position);
// The check-box caption: the text with its shortcut set apart by blanks.
QString rightCaption(int position, const QString& webSiteCaption);

// Digit n of a rights string is "1"; a blank or short string reads as "0".
bool hasRight(const QString& menupass, int position);

// "1" everywhere except the administrator's positions: a new account and the control-level preset.
QString controlLevelRights();
// The control level without the own password change (3) and the backup (17).
QString keyInAndPrintRights();

using RightBoxes = std::array<bool, kRightsCount>; // box n at index n - 1

// The boxes as the accounts form shows a stored string: digit n ticks box n, then the
// administrator's boxes are unticked and 34 to 38 ticked whatever the row holds; 21 keeps its digit.
RightBoxes boxesOf(const QString& menupass);
// A preset: every box ticked, then the administrator's unticked (and 3 and 17 for key-in and print).
RightBoxes presetBoxes(bool keyInAndPrint);
// Boxes 1 to 38 in order, "1" for a ticked box and "0" for an unticked one.
QString rightsString(const RightBoxes& boxes);

} // namespace mrv::users
