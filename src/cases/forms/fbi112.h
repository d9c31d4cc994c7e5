#pragma once
// The copy of a receipt: a new receipt case of the year made from an older one with all its lines,
// the source chosen in fbi113. The case list opens it in one line and the hub on the new case when
// it answers true:
//     if (cases::fbi112()) ...   // master1 stands on the new case
// A refused lock leaves the form open with its message; nothing is written.
#include "cases/casecopy.h"
#include "ui/form.h"

class QLineEdit;
class QPushButton;

namespace mrv::cases {

class ReceiptPanel;

bool fbi112();

namespace ui {

class fbi112 : public Form {
    Q_OBJECT
public:
    explicit fbi112(QWidget* parent = nullptr);

    bool copied() const { return copied_; }
    QLineEdit* expectedIdBox() const { return expected_; }
    QLineEdit* sourceIdBox() const { return source_; }
    ReceiptPanel* panel() const { return panel_; }
    QPushButton* selectButton() const { return select_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The source shown afresh; a year without receipt cases says so and cancels.
    void activate();

protected:
    bool event(QEvent* e) override;
    void done(int r) override;

private:
    void showSource();
    void choose();
    void copy();

    CaseCopy model_;
    bool copied_ = false, closing_ = false, activating_ = false;
    QLineEdit *expected_, *source_;
    ReceiptPanel* panel_;
    QPushButton *select_, *ok_, *cancel_;
};

} // namespace ui

} // namespace mrv::cases
