#pragma once
// The balances at 30 September (menu 301): every consumable kind with what its account says is in
// store, 35 kinds a page through rechk101 in the chosen print mode, with the question to go on after
// every full page. On the way the year's movements are numbered and their balances stored.
#include "core/printlayout.h"
#include "ui/form.h"

class QPushButton;

namespace mrv::catalogue {

class PrintModeBox;

void openFchk101();

class fchk101 : public Form {
    Q_OBJECT
public:
    explicit fchk101(QWidget* parent = nullptr);

    PrintModeBox* modes() const { return modes_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    // F8: the listing, the form hidden meanwhile (page n of a PDF target goes to <pdfStem>-<n>.pdf).
    bool print(PrintTarget target = PrintTarget::Preview, const QString& pdfStem = {});

private:
    PrintModeBox* modes_;
    QPushButton *paper_, *print_, *close_, *help_;
};

} // namespace mrv::catalogue
