#pragma once
// A table model over an engine cursor: the rows of the cursor's view (its order, filter and deleted
// setting) as rows of the model, read only as they are shown. The model reads through a cursor of
// its own on the same table and fields, so the shared cursor keeps its row; it counts the rows once
// per reload and then walks to a row from the nearest place it knows (the top, the bottom, or the
// row it read last), keeping what it has read. A table of tens of thousands of rows opens and scrolls to its
// end without reading every row.
#include "core/fieldtext.h"
#include "db/cursor.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace mrv {

struct GridColumn {
    QString header;
    QString field;
    bool editable = false;
    int width = 0; // pixels; 0 = as the header needs
    // The text shown; by default the field's value (gridText).
    std::function<QString(const db::Cursor&)> display;
    // Aligned as a number; by default as the field's value is.
    std::optional<bool> number;
};

class CursorModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CursorModel(db::Cursor& shared, std::vector<GridColumn> columns, QObject* parent = nullptr);
    ~CursorModel() override;

    // The view taken anew from the shared cursor, and counted; nothing read yet.
    void reload();
    // The record of a row, read when needed; 0 for no row.
    qint64 recnoAt(int row) const;
    // The row of a record; -1 when the view does not hold it.
    int rowOf(qint64 recno) const;
    // The row read again as the table holds it now.
    void refreshRow(int row);
    // The row with the record marker; -1 for none.
    void markRow(int row);
    void setHeaderToolTip(int column, const QString& tip);
    const std::vector<GridColumn>& columns() const { return columns_; }
    // The text a column shows for the cursor's current row (any cursor on the table).
    QString cellText(const db::Cursor& c, int column) const;
    // How many rows the model has read since its last reload.
    int rowsRead() const { return int(rows_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit made in a cell (the delegate's commit): handed on as `edited`; the cell then shows what
    // the table holds.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void edited(int row, int column, const QString& text);

private:
    struct Row {
        qint64 recno = 0;
        QStringList texts;
        std::vector<bool> numbers;
    };
    const Row* row(int r) const;
    Row readRow() const;
    void take(int r) const;

    db::Cursor& shared_;
    std::vector<GridColumn> columns_;
    std::unique_ptr<db::Cursor> reader_;
    mutable std::map<int, Row> rows_;
    mutable std::unordered_map<qint64, int> rowOfRecno_;
    mutable int at_ = -1; // the row the reader stands on
    int count_ = 0;
    int marked_ = -1;
    std::vector<QString> tips_;
};

} // namespace mrv
