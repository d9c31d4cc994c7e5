#pragma once
// The year chooser of a master list's copy from another fiscal year (the copy: settings/yearcopy.h).
#include "settings/yearcopy.h"
#include "ui/form.h"

#include <array>

class QPushButton;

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

} // namespace mrv::settings
