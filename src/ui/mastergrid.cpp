#include "ui/mastergrid.h"

#include "core/session.h"

#include <QHeaderView>

namespace mrv {

int columnOf(const std::vector<GridColumn>& columns, const QString& field) {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field == field) return int(i);
    return -1;
}

MasterGrid::MasterGrid(db::Cursor& cursor, std::vector<GridColumn> columns, QWidget* parent)
    : QTableWidget(parent), cursor_(cursor), columns_(std::move(columns)) {
    setColumnCount(int(columns_.size()));
    QStringList headers;
    for (const auto& c : columns_)
        headers << c.header;
    setHorizontalHeaderLabels(headers);
    for (int i = 0; i < int(columns_.size()); ++i)
        if (columns_[size_t(i)].width > 0) setColumnWidth(i, columns_[size_t(i)].width);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QTableWidget::currentCellChanged, this, &MasterGrid::onCurrentChanged);
    connect(this, &QTableWidget::itemChanged, this, &MasterGrid::onItemChanged);
    reload();
}

QString MasterGrid::cellText(int column) const {
    const GridColumn& c = columns_[size_t(column)];
    if (c.display) return c.display(cursor_);
    return gridText(cursor_.value(c.field));
}

void MasterGrid::fillRow(int row) {
    for (int col = 0; col < int(columns_.size()); ++col) {
        auto* item = new QTableWidgetItem(cellText(col));
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (columns_[size_t(col)].editable) f |= Qt::ItemIsEditable;
        item->setFlags(f);
        if (cursor_.value(columns_[size_t(col)].field).isNumber())
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, col, item);
    }
    // The record marker of the current row is the vertical header's arrow.
    setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
}

void MasterGrid::reload() {
    qint64 keep = cursor_.eof() ? 0 : cursor_.recno();
    loading_ = true;
    clearContents();
    recnos_.clear();
    std::vector<qint64> recs;
    for (bool ok = cursor_.top(); ok; ok = cursor_.next())
        recs.push_back(cursor_.recno());
    setRowCount(int(recs.size()));
    for (int r = 0; r < int(recs.size()); ++r) {
        cursor_.go(recs[size_t(r)]);
        recnos_.push_back(recs[size_t(r)]);
        fillRow(r);
    }
    loading_ = false;
    int row = keep ? rowOf(keep) : -1;
    if (row < 0 && !recnos_.empty()) row = 0;
    if (row >= 0) {
        cursor_.go(recnos_[size_t(row)]);
        loading_ = true;
        setCurrentCell(row, std::max(0, currentColumn()));
        loading_ = false;
        verticalHeaderItem(row)->setText(QStringLiteral("▶"));
    }
}

qint64 MasterGrid::currentRecno() const {
    int row = currentRow();
    return row >= 0 && row < int(recnos_.size()) ? recnos_[size_t(row)] : 0;
}

int MasterGrid::rowOf(qint64 recno) const {
    for (int i = 0; i < int(recnos_.size()); ++i)
        if (recnos_[size_t(i)] == recno) return i;
    return -1;
}

bool MasterGrid::setCurrentRecno(qint64 recno) {
    int row = rowOf(recno);
    if (row < 0) return false;
    setCurrentCell(row, std::max(0, currentColumn()));
    return true;
}

void MasterGrid::onCurrentChanged(int row, int column, int prevRow, int) {
    if (loading_) return;
    if (prevRow >= 0 && prevRow < rowCount() && verticalHeaderItem(prevRow))
        verticalHeaderItem(prevRow)->setText(QString());
    if (row < 0 || row >= int(recnos_.size())) return;
    if (verticalHeaderItem(row)) verticalHeaderItem(row)->setText(QStringLiteral("▶"));
    if (cursor_.modified()) cursor_.revert(); // nothing half-edited follows the user to another row
    cursor_.go(recnos_[size_t(row)]);
    if (row != prevRow) emit rowChanged(recnos_[size_t(row)]);
    if (column >= 0) {
        const GridColumn& c = columns_[size_t(column)];
        QString value = item(row, column) ? item(row, column)->text() : QString();
        if (hasSession()) session().dta(4) = value;
        emit cellEntered(recnos_[size_t(row)], c.field, value);
    }
}

void MasterGrid::onItemChanged(QTableWidgetItem* it) {
    if (loading_ || !it) return;
    int row = it->row(), col = it->column();
    if (row < 0 || row >= int(recnos_.size())) return;
    const GridColumn& c = columns_[size_t(col)];
    if (!c.editable) return;
    cursor_.go(recnos_[size_t(row)]);
    QString before = gridText(cursor_.value(c.field));
    QString after = it->text();
    if (after != before) emit cellEdited(recnos_[size_t(row)], c.field, before, after);
    // Show what the table holds now: the form stored the value, or refused and put it back.
    cursor_.go(recnos_[size_t(row)]);
    loading_ = true;
    for (int i = 0; i < int(columns_.size()); ++i)
        if (item(row, i)) item(row, i)->setText(cellText(i));
    loading_ = false;
}

} // namespace mrv
