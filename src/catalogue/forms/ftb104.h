#pragma once
// The headings chooser of the print of all accounts: the affiliation and the unit heading of the
// cards, and one button "ตกลง   Esc" that hands both on (dta(9), dta(10)) and closes. There is no way
// out without them: closing the window does the same.
#include "catalogue/cardheadings.h"
#include "ui/form.h"

class QPushButton;

namespace mrv::catalogue {

class HeadingsPanel;

// Runs the chooser modally (the registry's opener).
void openFtb104();

class ftb104 : public Form {
    Q_OBJECT
public:
    explicit ftb104(QWidget* parent = nullptr);

    HeadingsPanel* headings() const { return panel_; }
    QPushButton* okButton() const { return ok_; }

    void reject() override;

private:
    HeadingsChooser chooser_;
    HeadingsPanel* panel_;
    QPushButton* ok_;
};

} // namespace mrv::catalogue
