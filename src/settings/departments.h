#pragma once
// The departments (kgroup, all years) and their officers of the chosen year (group): the rules of the
// departments form (code 107) and of its officer chooser. A department is added under both tables'
// locks, never removed; its names are edited in place, never left blank.
#include <QString>

#include <array>

namespace mrv::settings::departments {

// A department's officer boxes of the year, in the order the form and its chooser show them: the
// label, the rank field beside the name (none for a position) and the field.
struct OfficerRow {
    const char* label;
    const char* rank;
    const char* field;
};
extern const std::array<OfficerRow, 4> kOfficerRows;

// The year's group rows in step with kgroup: under the lock of kgroup and then of group, a blank row
// is appended to group for every department it lacks, each with its own record number as recno_id.
// Afterwards kgroup stands on its first department and group follows it.
void completeGroupRows();
// group on the row of kgroup's current department (tag groupnd1), at its end when there is none.
void followDepartment();

// A new department with the year's row for it (and for any department the year's rows lack), under
// both tables' locks; its record number, or 0 when the three-digit codes are used up.
qint64 addDepartment();
// A name cell left with `after` is stored unless it is unchanged (trailing blanks aside) or blank.
bool nameStored(const QString& before, const QString& after);

} // namespace mrv::settings::departments
