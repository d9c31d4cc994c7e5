#pragma once
// The withdrawal of a posting: the posted receipt shown read-only but for the line notes, and the
// button that frees every register row the posting wrote. The hub opens it on a posted case:
//     posting::fbi108();
#include "posting/forms/caseform.h"

class QPushButton;

namespace mrv::cases {
class ReceiptPanel;
}

namespace mrv::posting {

void fbi108();

namespace ui {

class fbi108 : public CaseForm {
    Q_OBJECT
public:
    explicit fbi108(QWidget* parent = nullptr);

    cases::ReceiptPanel* panel() const { return panel_; }
    QPushButton* withdrawButton() const { return withdraw_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void refresh() override;

private:
    void withdrawPosting();

    cases::ReceiptPanel* panel_;
    QPushButton *withdraw_, *close_;
};

} // namespace ui

} // namespace mrv::posting
