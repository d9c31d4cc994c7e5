#pragma once
// The account view of one kind on the account snapshot its caller built (the catalogue form's F11,
// the case hub's F4): the kind's details, limits and brought-forward quantity, and every movement
// with its page, line and balance. Cells typed over are written into the snapshot at once and
// nothing is worked out again. From here the page print (F9) and the issue lists by department (F8)
// and by person (F4) open on the same snapshot.
#include "catalogue/accountview.h"
#include "ui/form.h"

class QPushButton;

namespace mrv {
class MasterGrid;
class txtbackground;
} // namespace mrv

namespace mrv::catalogue {

// Opens the view modally on the snapshot as it stands (the registry's opener).
void openFtb108();

class ftb108 : public Form {
    Q_OBJECT
public:
    explicit ftb108(QWidget* parent = nullptr);

    AccountView& view() { return view_; }
    MasterGrid* grid() const { return grid_; }
    // The header's boxes by the rules' names: "type", "kind", "typeName", "kindName", "size", "unit",
    // "place", "code", "highest", "lowest", "broughtForward".
    txtbackground* headerBox(const QString& name) const;
    QPushButton* printButton() const { return print_; }
    QPushButton* departmentButton() const { return department_; }
    QPushButton* personButton() const { return person_; }
    QPushButton* closeButton() const { return close_; }

    // The view became active again, or a cell was entered: redrawn from a valid row.
    void activate();

protected:
    bool event(QEvent* e) override;

private:
    void cellEdited(const QString& field, const QString& after);
    void openChild(const std::function<void()>& child);

    AccountView view_;
    MasterGrid* grid_ = nullptr;
    std::vector<std::pair<QString, txtbackground*>> header_;
    QPushButton *print_, *department_, *person_, *close_, *help_;
};

} // namespace mrv::catalogue
