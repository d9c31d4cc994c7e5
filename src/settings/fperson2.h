#pragma once
// The year chooser of the supplies officers' copy: forty year labels 60..99 and a cancel button.
// A click puts the year into dta(4), the cancel 0; runFperson2 then runs the copy.
#include "core/form.h"

#include <array>

class QPushButton;

namespace mrv::settings {

class fperson2 : public Form {
    Q_OBJECT
public:
    explicit fperson2(QWidget* parent = nullptr);

    QPushButton* yearButton(int yy) const { return years_[size_t(yy - 60)]; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    std::array<QPushButton*, 40> years_{};
    QPushButton* cancel_ = nullptr;
};

// The chooser, then the copy of the chosen year's officers into the working year: refused for the
// working year itself, asked before it runs, announced by a passing notice.
void runFperson2();

// The copy: under the whole-table locks of both years' namepas, the source rows in record order
// overwrite the working year's rows one by one, all seven fields; rows the working year lacks are
// appended, rows beyond the source's count stay.
void copyOfficers(int fromYear);

} // namespace mrv::settings
