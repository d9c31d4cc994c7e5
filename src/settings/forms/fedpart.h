#pragma once
// The departments (kgroup, all years) and their officers of the chosen year (group): the list with
// its names and abbreviations edited in place, and the year's supplies officer and head of the
// highlighted department. Every edit is stored as its cell or box is left, under the row's lock
// after the row's write check. A department is added under both tables' locks, never removed.
#include "report/sessionsource.h"
#include "settings/departments.h"
#include "settings/forms/masterlist.h"
#include "settings/rowedit.h"
#include "ui/form.h"
#include "ui/mastergrid.h"

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mrv {
class MasterGrid;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::settings {

// The columns of the departments list: number, barcode, name and abbreviation (the last two edited
// in place in the departments form).
const std::vector<GridColumn>& departmentColumns();

// The list print: the title in dta(5), at most 15 departments from the current one on, each with
// its officers of the year; afterwards the list stands on the last one printed, or on the first
// department when the print ran to the end.
bool printDepartments(report::Target target, const QString& pdfFile = {});

// The year area of the departments form and of its officer chooser: the year label, the department's
// name and its officer boxes in the order of kOfficerRows, each made by `box` (an entry box, or a
// read-only one).
QGroupBox* officerArea(QWidget* parent, QLabel* yearLabel, txtbackground* partBox,
                       const std::function<QWidget*(const QString& field, bool rank)>& box);

class fedpart : public Form {
    Q_OBJECT
public:
    explicit fedpart(QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    static int columnOf(const QString& field);
    // The year area: kgroup.part shown, and the six group boxes by field.
    txtbackground* departmentName() const { return partBox_; }
    txtdata* officerBox(const QString& field) const;
    QLabel* yearLabel() const { return yearLabel_; }
    QPushButton* searchButton() const { return search_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    // Each time the form becomes active (shown, back from the picker, after an add).
    void activate();

private:
    void showYearArea();
    void cellEntered(const QString& field, const QString& value);
    void cellEdited(const QString& field, const QString& after);
    void officerLeft(const QString& field, const QString& after);
    void addDepartment();
    void search();
    void print();

    MasterGrid* grid_;
    txtbackground* partBox_;
    std::vector<std::pair<QString, txtdata*>> officers_;
    QLabel* yearLabel_;
    QPushButton *search_, *add_, *print_, *close_, *help_;
    RowEdit department_{QStringLiteral("kgroup")};
    RowEdit officer_{QStringLiteral("group")};
    QString entered_; // the cell's value when it got the focus
};

} // namespace mrv::settings
