#pragma once
// What the posting and the withdrawal forms share: the hub's case, checked with ChkBi each time the
// form becomes active (shown, back from a picker, the focus entering the line grid), a changed case
// closing the form; the receipt shown afresh in the form's panel. Moving the focus into the grid as
// part of that refresh starts no other.
#include "ui/form.h"

namespace mrv::cases {
class ReceiptPanel;
}

namespace mrv::posting::ui {

class CaseForm : public Form {
    Q_OBJECT
public:
    // The refresh of an activation.
    void activate();

protected:
    explicit CaseForm(QWidget* parent = nullptr) : Form(parent) {}
    // The form's own steps once the case was found unchanged.
    virtual void refresh() = 0;
    // The case's receipt in `panel`, by the hub's VAT rate, mode and reference-price source.
    static void showCase(cases::ReceiptPanel* panel);
    bool event(QEvent* e) override;
    // Closed once the event that got here is done with.
    void closeLater();
    bool closing_ = false;

private:
    bool activating_ = false;
};

} // namespace mrv::posting::ui
