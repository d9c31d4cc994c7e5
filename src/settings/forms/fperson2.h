#pragma once
// The year chooser of the supplies officers' copy; runFperson2 then runs the copy.
#include "settings/forms/yearcopy.h"

namespace mrv::settings {

class fperson2 : public YearCopyChooser {
    Q_OBJECT
public:
    explicit fperson2(QWidget* parent = nullptr);
};

// The chooser, then the copy of the chosen year's officers (namepas) into the working year.
void runFperson2();
void copyOfficers(int fromYear);

} // namespace mrv::settings
