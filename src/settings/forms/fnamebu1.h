#pragma once
// The year's personnel: a grid of namebu and four sample blocks showing the current person as each
// of the four choices prints them. Each edited box or cell is stored as it is left, under the row's
// lock after the row's write check; a person is added under the table's lock, never deleted.
#include "report/sessionsource.h"
#include "settings/forms/masterlist.h"
#include "settings/rowedit.h"
#include "ui/form.h"

#include <vector>

class QLabel;
class QPushButton;

namespace mrv {
class MasterGrid;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::settings {

// The list print: the title in dta(5), at most 15 persons from the current row of namebu on; the
// table is left on the last one printed, or on its first row when the print ran to the end.
bool printPersonnel(report::Target target, const QString& pdfFile = {});

class fnamebu1 : public Form {
    Q_OBJECT
public:
    explicit fnamebu1(QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    // Grid column of a field.
    static int columnOf(const QString& field);
    // The editable boxes of the sample blocks, by field (sname, name, wpoint, yowpoint, point, yopoint).
    txtdata* box(const QString& field) const;
    // The read-only repetitions of rank and name in blocks 2 to 4.
    txtbackground* repeatBox(int block) const { return repeats_[size_t(block - 2)]; }
    QLabel* heading() const { return heading_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* adviceButton() const { return advice_; }

private:
    // The leave step: store a changed value under the row's lock after the write check.
    void store(const QString& field, const QString& before, const QString& after, bool fromGrid);
    // The sample blocks from the current row.
    void redraw();
    void addPerson();
    void copyFromYear();
    void print();

    MasterGrid* grid_;
    std::vector<std::pair<QString, txtdata*>> boxes_;
    std::vector<txtbackground*> repeats_;
    QLabel* heading_;
    QPushButton *add_, *copy_, *print_, *close_, *help_, *advice_;
    // The row as it stood when a box or cell was entered.
    RowEdit edit_{QStringLiteral("namebu")};
};

} // namespace mrv::settings
