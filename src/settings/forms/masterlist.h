#pragma once
// Pieces the master-list forms share (officers, departments, shops): running a form that hides
// itself while it prints or copies, in-place edits stored under the row's lock after its write
// check, the print of one page of a list from the current row on, and another year's folder
// borrowed for a copy.
#include "core/fieldtext.h"
#include "db/cursor.h"
#include "report/sessionsource.h"

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QPushButton;
class QWidget;

namespace mrv {
class Form;
}

namespace mrv::settings {

// An in-place edit of one row of a working-set table whose write check (chk<table>) guards it.
// begin() takes the checked fields as the user sees them when a box or cell gets the focus;
// store() writes a changed value when it is left. The grid re-reads a row before it hands an
// edited cell over, so the starting point is kept here rather than in the cursor's old values.
class RowEdit {
public:
    explicit RowEdit(QString table);

    // The current row, read afresh, as the starting point (nothing when the table is at its end).
    void begin();
    qint64 recno() const { return recno_; }
    // Lock the row (waiting), and when nobody changed its checked fields since begin(), write the
    // value and release the row; otherwise throw the edit away, release the row, show the table's
    // write refusal and begin again from what is stored. True when the value was written.
    bool store(const QString& field, const db::Value& value);

private:
    db::Cursor& cursor() const;
    std::vector<db::Value> checked(const db::Cursor& c) const;

    QString table_;
    qint64 recno_ = 0;
    std::vector<db::Value> start_;
};

// Prints `layout` over at most `rows` rows of the working-set table `table` from its current row
// on (within the filter and deleted setting it has). `follow` runs after every move of the table
// while printing (a table related to it). Afterwards the table stands on the last row printed, or
// on its first row when the print ran to the end of the list. True when it printed.
bool printListPage(const QString& layout, const QString& table, int rows, report::Target target,
                   const QString& pdfFile = {}, const std::function<void()>& follow = {});

// Another year's folder attached for the time of a copy, under its own year, and detached again
// (also when the copy fails) unless it was attached before.
class BorrowedYear {
public:
    explicit BorrowedYear(int yy);
    ~BorrowedYear();
    BorrowedYear(const BorrowedYear&) = delete;
    BorrowedYear& operator=(const BorrowedYear&) = delete;

private:
    int yy_;
    bool mine_ = false;
};

// The help button of a form (a picture, tooltip "วิธีใช้", no tab stop): the help question at a
// manual's page and topic; disabled while no help is installed.
QPushButton* helpButton(Form* form, const QString& page, const QString& topic);

} // namespace mrv::settings
