#pragma once
// The search pickers through which forms choose a row of a master table: a department (fedpart1),
// a shop (fran102), a supplies officer (fperson3), a signer or a committee member (fnamebu2,
// fnamebu3), and the pickers of later subsystems, all built on one framework.
//
// Calling a picker
//   if (settings::fedpart1()) { ... }            // true: the user chose a row
//   db::Cursor& kgroup = session().work()["kgroup"];
//   kgroup.number("idno"), kgroup.text("part")  // the chosen row, or after a cancel the row current before
//
// The contract every picker keeps:
// - It works on a table of the working set (by alias), open with any row current. It takes no
//   arguments; any pending edit of that table is thrown away as it opens (the table is read unbuffered).
// - While it is open it lists the rows the table's deleted setting lets through (a form that shows
//   deleted rows sees them in the picker too), in the table's order, and filters them as the user types:
//   the typed text is only ever a bound value of a db::Filter, never part of a statement.
// - A choice (a click on, or Enter in, a column that chooses) leaves the table without filter on the
//   chosen row and answers true; a cancel ("ยกเลิก Esc") leaves it without filter on the row that was
//   current when the picker opened (at its end, when it stood there) and answers false.
// - dta(4) is overwritten: it holds the record number the table is left on.
// - The person pickers also fill the person buffer dta(45) on a choice (see PersonBuffer); a cancel
//   leaves dta(45) exactly as the caller loaded it.
//
// Person pickers: load the buffer, call, take the pieces back by position. choosePerson() does all
// three for a form's boxes and leaves every box as it was after a cancel.
//
// A new picker is a PickerDef (table, caption, columns, search modes, hint lines, and what a choice
// hands back) run by runPicker(). Tests and callers' tests can answer the next pickers without a
// dialog (scriptPicker), through the same steps the dialog takes.
#include "settings/pickers.h"
#include "ui/picker.h"

class QLineEdit;

namespace mrv::settings {

// ---------------------------------------------------------------------------------------------
// The pickers

// Departments (kgroup). Callers read idno, part and yopart of the current kgroup row.
bool fedpart1();
// Shops (ran). Lists deleted shops only while the shop form shows them.
bool fran102();
// Supplies officers of the chosen year (namepas): rank, name and position into dta(45).
bool fperson3();
// Signers of the chosen year (namebu): rank, name and the signing position (point, or yopoint when
// chosen in the short-position column) into dta(45).
bool fnamebu2();
// Committee members (namebu): rank, name and the official position (wpoint, or yowpoint) into dta(45).
bool fnamebu3();
// The department-officer chooser (kgroup and the chosen year's group): always a choice, no cancel.
// Afterwards kgroup stands on the highlighted department and group on that department's row of the
// year (at its end, blank fields, when the year has none). Declared here for callers; the form is
// settings/fedpart2.h.
void fedpart2();
// The project picker (boko); dta(4) holds the record number boko is left on.
void fjad104();

// A form's person boxes; any may be absent (a caller that takes only rank and name).
struct PersonBoxes {
    QLineEdit* rank = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* position = nullptr;
};
// Loads dta(45) from the boxes, runs the person picker and, on a choice, puts the pieces back into
// them (without trailing blanks). After a cancel every box is exactly as it was. True on a choice.
bool choosePerson(const std::function<bool()>& picker, const PersonBoxes& boxes);

// The window and the modal run are the framework's (ui/picker.h).
using mrv::Picker;
using mrv::runPicker;

} // namespace mrv::settings
