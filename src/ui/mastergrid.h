#pragma once
// The grid of a master list (departments, shops, personnel, officers, accounts): the rows of a
// cursor in its order and filter, a record marker on the current row, the cursor kept on the
// highlighted row. An edited cell is handed to the form when it is left; the form stores it (an
// unchanged value is discarded) and the grid shows what the table then holds.
#include "core/fieldtext.h"
#include "db/cursor.h"

#include <QTableWidget>

#include <functional>
#include <vector>

namespace mrv {

struct GridColumn {
    QString header;
    QString field;
    bool editable = false;
    int width = 0; // pixels; 0 = as the header needs
    // The text shown; by default the field's value (text trimmed at the right, numbers plain, dates
    // dd/MM/yyyy+543).
    std::function<QString(const db::Cursor&)> display;
};

// The position of a field's column; -1 when none shows it.
int columnOf(const std::vector<GridColumn>& columns, const QString& field);

class MasterGrid : public QTableWidget {
    Q_OBJECT
public:
    MasterGrid(db::Cursor& cursor, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    // Reads the rows again (after an append, a delete or another machine's change), keeping the
    // current record when it is still in view.
    void reload();
    qint64 currentRecno() const;
    // Highlights a record (and moves the cursor there); false when it is not in the grid.
    bool setCurrentRecno(qint64 recno);
    int rowOf(qint64 recno) const;
    db::Cursor& cursor() { return cursor_; }
    // The text a column shows for the cursor's current row.
    QString cellText(int column) const;

signals:
    // The highlighted row moved; the cursor stands on it.
    void rowChanged(qint64 recno);
    // A cell was left with a text other than it had; the cursor stands on the cell's row.
    void cellEdited(qint64 recno, const QString& field, const QString& before, const QString& after);
    // A cell got the focus (the focus step: forms keep its value in dta(4)).
    void cellEntered(qint64 recno, const QString& field, const QString& value);

private:
    void fillRow(int row);
    void onCurrentChanged(int row, int column, int prevRow, int prevColumn);
    void onItemChanged(QTableWidgetItem* item);

    db::Cursor& cursor_;
    std::vector<GridColumn> columns_;
    std::vector<qint64> recnos_;
    bool loading_ = false;
};

} // namespace mrv
