#pragma once
// The case viewer: the receipt of the current case read-only, for the items button of the document
// forms. A document form's items button runs its own case check and, while the case is unchanged,
// opens it in one line:
//     cases::f2a();
// The viewer checks the case again whenever it becomes active and whenever the focus enters a cell
// of its grid, and closes by itself when another machine changed the case (the document form stays
// open until its own next check). It writes nothing.
#include "cases/caseviewer.h"
#include "ui/form.h"

class QPushButton;

namespace mrv::cases {

class ReceiptPanel;

void f2a();

namespace ui {

class f2a : public Form {
    Q_OBJECT
public:
    explicit f2a(QWidget* parent = nullptr);

    ReceiptPanel* panel() const { return panel_; }
    QPushButton* closeButton() const { return close_; }
    // The case check and the view filled afresh; closes the viewer when the case changed.
    void activate();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    CaseViewerModel model_;
    ReceiptPanel* panel_;
    QPushButton* close_;
    bool activating_ = false;
    bool closing_ = false;
    bool centred_ = false;
};

} // namespace ui

} // namespace mrv::cases
