#pragma once
// The grid of a master list (departments, shops, personnel, officers, accounts, pickers, and the
// long lists to come): the rows of a cursor in its order and filter, read as they are shown
// (CursorModel), a record marker on the current row, the cursor kept on the highlighted row. An
// edited cell is handed to the form when it is left; the form stores it (an unchanged value is
// discarded) and the grid shows what the table then holds. A cell takes no more characters than its
// field keeps, and the key that left it (Tab, Shift+Tab) opens the next cell's edit whether or not
// the form reads the grid again while it stores.
#include "db/cursor.h"
#include "ui/cursormodel.h"

#include <QTableView>

#include <vector>

namespace mrv {

// The position of a field's column; -1 when none shows it.
int columnOf(const std::vector<GridColumn>& columns, const QString& field);

class MasterGrid : public QTableView {
    Q_OBJECT
public:
    MasterGrid(db::Cursor& cursor, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    // Reads the view again (after an append, a delete or another machine's change), keeping the
    // current record when it is still in view.
    void reload();
    qint64 currentRecno() const;
    // Highlights a record (and moves the cursor there); false when it is not in the grid.
    bool setCurrentRecno(qint64 recno);
    int rowOf(qint64 recno) const;
    db::Cursor& cursor() { return cursor_; }
    CursorModel* cursorModel() const { return model_; }

    int rowCount() const { return model_->rowCount(); }
    int columnCount() const { return model_->columnCount(); }
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int column);

    // What a cell shows, whether it takes typing, and an edit committed in it as the user's is.
    QString cellText(int row, int column) const;
    bool cellEditable(int row, int column) const;
    void editCell(int row, int column, const QString& text);
    QRect cellRect(int row, int column) const;
    QString headerText(int column) const;
    QString headerToolTip(int column) const;
    void setHeaderToolTip(int column, const QString& tip);
    // The text a column shows for the cursor's current row.
    QString currentText(int column) const;

protected:
    // A reload asked for while an edit is being handed over waits until its editor is closed: the
    // toolkit still holds that editor, and the key that closes it moves on from its cell.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

signals:
    // The highlighted row moved; the cursor stands on it.
    void rowChanged(qint64 recno);
    // A cell was left with a text other than it had; the cursor stands on the cell's row.
    void cellEdited(qint64 recno, const QString& field, const QString& before, const QString& after);
    // A cell got the focus (the focus step: forms keep its value in dta(4)).
    void cellEntered(qint64 recno, const QString& field, const QString& value);
    void cellClicked(int row, int column);

private:
    // Highlights the record `keep` when the view holds it, else the first row.
    void placeCursor(qint64 keep, int column);
    void onCurrentChanged(const QModelIndex& now, const QModelIndex& before);
    void onEdited(int row, int column, const QString& after);

    db::Cursor& cursor_;
    CursorModel* model_;
    bool loading_ = false;
    bool committing_ = false;
    bool reloadPending_ = false;
};

} // namespace mrv
