#pragma once
// The year chooser of the personnel copy, and the copy itself: another year's personnel over the
// working year's rows, row for row in record order, appending where the working year has fewer.
#include "core/form.h"

#include <array>

class QPushButton;

namespace mrv::settings {

class fnamebu4 : public Form {
    Q_OBJECT
public:
    explicit fnamebu4(QWidget* parent = nullptr);

    QPushButton* yearButton(int yy) const { return years_[size_t(yy - 60)]; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    std::array<QPushButton*, 40> years_{};
    QPushButton* cancel_ = nullptr;
};

// Runs the chooser (dta(4) = the year chosen, 0 when cancelled) and then its closing step: the
// refusal of the working year itself, the question, and the copy.
void runFnamebu4();

// Copies the personnel of year `fromYear` (60..99, not the working year) into the working year's
// namebu, holding both tables whole (in the engine's lock order) while it writes.
void copyPersonnel(int fromYear);

} // namespace mrv::settings
