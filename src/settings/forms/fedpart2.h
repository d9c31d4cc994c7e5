#pragma once
// The department-officer chooser: the departments with the chosen year's supplies officer and head
// of the highlighted one. Closing is always a choice (callers call fedpart2() from
// settings/picker.h): kgroup stays on the highlighted department and group on its row of the year.
#include "ui/form.h"

#include <vector>

class QLabel;
class QPushButton;

namespace mrv {
class MasterGrid;
class txtbackground;
} // namespace mrv

namespace mrv::settings {

class fedpart2Dialog : public Form {
    Q_OBJECT
public:
    explicit fedpart2Dialog(QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    txtbackground* departmentName() const { return partBox_; }
    // The six read-only officer boxes by field (sadmin, admin, padmin, shadmin, hadmin, phadmin).
    txtbackground* officerBox(const QString& field) const;
    QLabel* yearLabel() const { return yearLabel_; }
    QPushButton* chooseButton() const { return choose_; }

private:
    void showOfficers();

    MasterGrid* grid_;
    txtbackground* partBox_;
    std::vector<std::pair<QString, txtbackground*>> officers_;
    QLabel* yearLabel_;
    QPushButton* choose_;
};

} // namespace mrv::settings
