#pragma once
// The search dialogs of the catalogue and of the goods barcodes: the type search (ftb102), the kind
// search within the current type (ftb103) and the goods search (fsinka102), one window over the
// rules' SearchRun (catalogue/search.h). The list narrows at every change of the typed text; a
// click on a cell, or Enter in the list, chooses and leaves the row current; "ยกเลิก Esc" puts back
// the row current at the opening. No close box.
#include "catalogue/search.h"

#include "ui/form.h"

#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtdata;
} // namespace mrv

namespace mrv::catalogue {

class SearchDialog : public Form {
    Q_OBJECT
public:
    explicit SearchDialog(const SearchDef& def, QWidget* parent = nullptr);
    ~SearchDialog() override;

    SearchRun& run() { return *run_; }
    MasterGrid* grid() const { return grid_; }
    int option() const { return option_; }
    QRadioButton* optionButton(int i) const { return options_[size_t(i)]; }
    txtdata* searchBox(int i) const { return boxes_[size_t(i)]; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* cancelButton() const { return cancel_; }

    // An option chosen (a click or its key): the base rows on the first, its box emptied, shown
    // alone and focused.
    void setOption(int option);
    // A click on a row of the list, or Enter in it.
    void chooseRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    SearchDef def_;
    std::unique_ptr<SearchRun> run_;
    MasterGrid* grid_ = nullptr;
    std::vector<QRadioButton*> options_;
    std::vector<txtdata*> boxes_;
    QPushButton *first_ = nullptr, *last_ = nullptr, *cancel_ = nullptr;
    int option_ = 0;
};

// Runs a search dialog modally; true when a row was chosen.
bool runSearch(const SearchDef& def);

} // namespace mrv::catalogue
