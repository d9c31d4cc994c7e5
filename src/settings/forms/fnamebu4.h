#pragma once
// The year chooser of the personnel copy; runFnamebu4 then runs the copy.
#include "settings/forms/yearcopy.h"

namespace mrv::settings {

class fnamebu4 : public YearCopyChooser {
    Q_OBJECT
public:
    explicit fnamebu4(QWidget* parent = nullptr);
};

// The chooser, then the copy of the chosen year's personnel (namebu) into the working year.
void runFnamebu4();
void copyPersonnel(int fromYear);

} // namespace mrv::settings
