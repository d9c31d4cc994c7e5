#pragma once
// The annual check's discrepancy list (menu 302) on this machine's own list: rows added (F5),
// deleted with the numbers above closing up (F7) and cleared after two questions (F4); each cell is
// written as it is left; F9 opens the print form.
#include "catalogue/discrepancy.h"
#include "ui/form.h"

class QPushButton;

namespace mrv {
class MasterGrid;
}

namespace mrv::catalogue {

void openFchk102();

class fchk102 : public Form {
    Q_OBJECT
public:
    explicit fchk102(QWidget* parent = nullptr);

    DiscrepancyList& list() { return list_; }
    MasterGrid* grid() const { return grid_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    // At opening and on return from the print form: the list from its first row.
    void activate();

private:
    void focus(DiscrepancyList::Focus where);
    void showButtons();
    void add();
    void removeCurrent();
    void clear();
    void openPrint();

    DiscrepancyList list_;
    MasterGrid* grid_ = nullptr;
    QPushButton *add_, *delete_, *clear_, *print_, *close_, *help_;
};

} // namespace mrv::catalogue
