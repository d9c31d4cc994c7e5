#pragma once
// The withdrawal of a posting: the posted receipt shown read-only but for the line notes, and the
// button that frees every register row the posting wrote. The hub opens it on a posted case:
//     posting::fbi108();
#include "ui/form.h"

class QPushButton;

namespace mrv::cases {
class ReceiptPanel;
}

namespace mrv::posting {

void fbi108();

namespace ui {

class fbi108 : public Form {
    Q_OBJECT
public:
    explicit fbi108(QWidget* parent = nullptr);

    cases::ReceiptPanel* panel() const { return panel_; }
    QPushButton* withdrawButton() const { return withdraw_; }
    QPushButton* closeButton() const { return close_; }
    // The refresh of an activation: the case checked and shown afresh; a changed case closes the form.
    void activate();

protected:
    bool event(QEvent* e) override;

private:
    void withdrawPosting();
    void closeLater();

    cases::ReceiptPanel* panel_;
    QPushButton *withdraw_, *close_;
    bool activating_ = false, closing_ = false;
};

} // namespace ui

} // namespace mrv::posting
