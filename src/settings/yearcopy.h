#pragma once
// Copying a master list from another fiscal year: the source rows, in record order, overwrite the
// working year's rows one by one, all fields; rows the working year lacks are appended, rows beyond
// the source's count stay.
#include <QString>

#include <vector>

namespace mrv::db {
class TableDef;
}

namespace mrv::settings {

// A number field of another year table that names a row of the copied list by its number (idno).
struct NumberedBy {
    const db::TableDef& table;
    QString field;
};

// What a copy works on and how it speaks of it: "บุคลากร", "เจ้าหน้าที่พัสดุ".
struct YearCopy {
    const db::TableDef& table; // a year table, open in the working set under its own name
    QString what;
    std::vector<NumberedBy> namedBy = {}; // where the working year keeps the list's numbers
};

// After the chooser has run (dta(4) the year or 0): refuses the working year itself, asks, warns
// when the working year already names rows of the list by number, copies.
void copyAfterChoice(const YearCopy& copy);

// Whether a row of the working year's tables names a row of the list by its number: the copy
// would make that number name whoever holds the row afterwards.
bool workingYearUsesNumbers(const YearCopy& copy);

// The copy of year `fromYear` (60..99, not the working year) into the working year, holding both
// tables whole (in the engine's lock order) while it writes; a passing notice tells it is done.
void copyFromYear(const YearCopy& copy, int fromYear);

// Another year's folder attached for the time of a copy, under its own year, and detached again
// (also when the copy fails) unless it was attached before.
class BorrowedYear {
public:
    explicit BorrowedYear(int yy);
    ~BorrowedYear();
    BorrowedYear(const BorrowedYear&) = delete;
    BorrowedYear& operator=(const BorrowedYear&) = delete;

private:
    int yy_;
    bool mine_ = false;
};

} // namespace mrv::settings
