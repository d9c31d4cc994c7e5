#pragma once
// The projects of one budget department (opened from the departments form on the pointed live
// department): their names and, per allocation source, the amounts allocated and used. Typed
// amounts are stored as each box is left; the department's sums follow at the close.
#include "db/decimal.h"
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace mrv {
class MasterGrid;
class txtbackground;
} // namespace mrv

namespace mrv::settings {

namespace alloc {
class AmountPanel;
}

class fjad105 : public Form {
    Q_OBJECT
public:
    explicit fjad105(QWidget* parent = nullptr);
    ~fjad105() override;

    QLabel* heading() const { return heading_; }
    MasterGrid* grid() const { return grid_; }
    alloc::AmountPanel* panel() const { return panel_; }
    txtbackground* departmentShown() const { return department_; }
    txtbackground* numberShown() const { return number_; }
    txtbackground* projectShown() const { return project_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* recallButton() const { return recall_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* endButton() const { return end_; }

private:
    void activate();
    void refreshPanel();
    void amountTyped(int n, bool used, const Decimal& value);
    void rename(qint64 recno, const QString& after);
    void addProject();
    void deleteProject();
    void recallProject();
    void print();
    void end();

    QLabel* heading_;
    MasterGrid* grid_;
    alloc::AmountPanel* panel_;
    txtbackground *department_, *number_, *project_;
    QPushButton *add_, *delete_, *recall_, *print_, *end_;
    qint64 departmentRecno_ = 0;
    qint64 idno_ = 0;
};

} // namespace mrv::settings
