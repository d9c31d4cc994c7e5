#pragma once
// The year chooser: forty buttons for the fiscal years 60..99 and a cancel button. A click stores
// the year in dta(4) and closes the form with a choice; "ยกเลิก Esc" closes it without one.
#include "ui/form.h"

#include <array>

class QGridLayout;
class QPushButton;

namespace mrv {

// The forty year buttons 60..99 of a chooser, ten to a row, each with its span as tooltip: a
// click puts the year into dta(4) and accepts `form`. Flat buttons read as clickable labels.
QGridLayout* yearGrid(Form& form, std::array<QPushButton*, 40>& buttons, bool flat = false);

class fyngob : public Form {
    Q_OBJECT
public:
    explicit fyngob(QWidget* parent = nullptr);

    // The year button yy (60..99) and the cancel button, for tests and the key handler.
    QPushButton* yearButton(int yy) const { return years_[size_t(yy - 60)]; }
    QPushButton* cancelButton() const { return cancel_; }

    // The tooltip of year yy: the fiscal year's range, the first year's from 23 August.
    static QString yearTip(int yy);

private:
    std::array<QPushButton*, 40> years_{};
    QPushButton* cancel_ = nullptr;
};

// Runs the chooser; on a choice opens that year (openYear) and answers true. A cancel changes
// nothing and answers false. Expects usedata to have run.
bool chooseYear();

} // namespace mrv
