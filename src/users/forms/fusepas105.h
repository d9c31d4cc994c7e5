#pragma once
// The who-is-working form: this machine's working mode and folders, every account with its in-use
// mark, and the release of a stale mark with the administrator password.
#include "ui/form.h"
#include "users/forms/focuswatch.h"

#include <vector>

class QPushButton;
class QTableWidget;

namespace mrv::users {

class MachineBlock;

void fusepas105();

namespace ui {

class fusepas105 : public Form {
    Q_OBJECT
public:
    explicit fusepas105(QWidget* parent = nullptr);

    QTableWidget* list() const { return list_; }
    int rowCount() const { return int(recnos_.size()); }
    int pointedRow() const { return pointed_; }
    void pointAt(int row);
    MachineBlock* machineBlock() const { return machine_; }
    QPushButton* releaseButton() const { return release_; }
    QPushButton* closeButton() const { return close_; }

private:
    void fill();
    void point(int row);
    void releasePointed();

    MachineBlock* machine_;
    QTableWidget* list_;
    std::vector<qint64> recnos_;
    int pointed_ = 0;
    QPushButton *release_, *close_, *help_;
    bool pointing_ = false;
    FocusWatch focusWatch_; // last: it ends before the widgets go
};

} // namespace ui

} // namespace mrv::users
