#pragma once
// Copying a master list from another fiscal year: the chooser of forty year labels, then the copy.
// The source rows, in record order, overwrite the working year's rows one by one, all fields; rows
// the working year lacks are appended, rows beyond the source's count stay.
#include "ui/form.h"

#include <array>

class QPushButton;

namespace mrv::db {
class TableDef;
}

namespace mrv::settings {

// Forty year labels 60..99 and a cancel button: a click puts the year into dta(4), the cancel 0.
class YearCopyChooser : public Form {
    Q_OBJECT
public:
    YearCopyChooser(const QString& title, QWidget* parent);

    QPushButton* yearButton(int yy) const { return years_[size_t(yy - 60)]; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    std::array<QPushButton*, 40> years_{};
    QPushButton* cancel_ = nullptr;
};

// What a copy works on and how it speaks of it: "บุคลากร", "เจ้าหน้าที่พัสดุ".
struct YearCopy {
    const db::TableDef& table; // a year table, open in the working set under its own name
    QString what;
};

// After the chooser has run (dta(4) the year or 0): refuses the working year itself, asks, copies.
void copyAfterChoice(const YearCopy& copy);

// The copy of year `fromYear` (60..99, not the working year) into the working year, holding both
// tables whole (in the engine's lock order) while it writes; a passing notice tells it is done.
void copyFromYear(const YearCopy& copy, int fromYear);

} // namespace mrv::settings
