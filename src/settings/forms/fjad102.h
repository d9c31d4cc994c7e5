#pragma once
// The budget departments of the year (menu code 110): their names, and the amounts each was
// allocated and has used per source, as the sums of its live projects. Deleted departments and
// projects stay visible here (and in the forms opened from here) for their recall.
#include "db/decimal.h"
#include "ui/form.h"

class QPushButton;

namespace mrv {
class MasterGrid;
class PageFrame;
class txtbackground;
} // namespace mrv

namespace mrv::settings {

namespace alloc {
class AmountPanel;
}

class fjad102 : public Form {
    Q_OBJECT
public:
    explicit fjad102(QWidget* parent = nullptr);
    ~fjad102() override;

    MasterGrid* grid() const { return grid_; }
    alloc::AmountPanel* panel() const { return panel_; }
    PageFrame* pages() const { return pages_; }
    txtbackground* nameShown() const { return name_; }
    txtbackground* numberShown() const { return number_; }
    QPushButton* projectsButton() const { return projects_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* recallButton() const { return recall_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* endButton() const { return end_; }

private:
    // The opening: the sums rebuilt, the labels set, the first department pointed.
    void opening();
    // Each activation: the grid unfiltered and refreshed, the panel filled, the grid focused.
    void activate();
    void refreshPanel();
    void rename(qint64 recno, const QString& after);
    void addDepartment();
    void deleteDepartment();
    void recallDepartment();
    void openProjects();
    void print();
    void end();

    PageFrame* pages_;
    MasterGrid* grid_;
    alloc::AmountPanel* panel_;
    txtbackground *name_, *number_;
    QPushButton *projects_, *add_, *delete_, *recall_, *print_, *end_, *help_;
};

} // namespace mrv::settings
