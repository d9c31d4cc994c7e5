#pragma once
// In-place edits of master-list rows (officers, departments, personnel) stored under the row's lock
// after its write check.
#include "db/cursor.h"

#include <QString>

#include <vector>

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

} // namespace mrv::settings
