/*
 * Shows a cursor's rows through a CursorModel and keeps highlight and cursor on the same record. A
 * move reaches onCurrentChanged, which moves the cursor before it signals the form; a finished
 * edit reaches onEdited, which offers the form the old and new text and then reads the row again.
 * loading_ mutes both handlers while the grid moves its own highlight. committing_ and
 * reloadPending_ hold back a reload asked for during commitData until the editor is closed. The
 * cursor is held by reference and must outlive the grid.
 */
#include "ui/mastergrid.h"

#include "core/session.h"
#include "core/slots.h"
#include "ui/thaifont.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace mrv {

namespace {

// A cell's editor takes no more characters than the cell's field keeps.
class FieldWidthDelegate : public QStyledItemDelegate {
public:
    FieldWidthDelegate(const db::TableDef& def, const CursorModel& model, QObject* parent)
        : QStyledItemDelegate(parent), def_(def), model_(model) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = qobject_cast<QLineEdit*>(w);
        const int at = def_.fieldIndex(model_.columns()[size_t(index.column())].field);
        // No limit is set when the editor is not a line edit, the column's field is not in the
        // table, or the width is not positive.
        if (edit && at >= 0)
            if (const int width = typedWidth(def_.field(at)); width > 0) edit->setMaxLength(width);
        return w;
    }

private:
    // Both are references read each time an editor opens, so they must live as long as the
    // delegate.
    const db::TableDef& def_;
    const CursorModel& model_;
};

} // namespace

int columnOf(const std::vector<GridColumn>& columns, const QString& field) {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field == field) return int(i);
    return -1;
}

MasterGrid::MasterGrid(db::Cursor& cursor, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), cursor_(cursor) {
    model_ = new CursorModel(cursor_, std::move(columns), this);
    setModel(model_);
    setItemDelegate(new FieldWidthDelegate(cursor_.def(), *model_, this));
    // A width of 0 keeps the view's default.
    for (int i = 0; i < columnCount(); ++i)
        if (model_->columns()[size_t(i)].width > 0) setColumnWidth(i, model_->columns()[size_t(i)].width);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(thaiLine(font()).height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Connected only after setModel, which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &MasterGrid::onCurrentChanged);
    connect(model_, &CursorModel::edited, this, &MasterGrid::onEdited);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
    // The model has just counted the view: counting a long table again doubles its opening.
    placeCursor(cursor_.eof() ? 0 : cursor_.recno(), 0);
}

void MasterGrid::reload() {
    if (committing_) {
        reloadPending_ = true;
        return;
    }
    // Noted before the model reads again; 0 stands for no record to keep.
    const qint64 keep = cursor_.eof() ? 0 : cursor_.recno();
    loading_ = true;
    // The current column is -1 while no cell is current.
    const int column = std::max(0, currentColumn());
    model_->reload();
    loading_ = false;
    placeCursor(keep, column);
}

void MasterGrid::placeCursor(qint64 keep, int column) {
    // A record that left the view falls back to the first row.
    int row = keep ? rowOf(keep) : -1;
    if (row < 0 && rowCount() > 0) row = 0;
    if (row < 0) {
        cursor_.top(); // an empty view: the cursor at its end
        return;
    }
    // The cursor is moved here by hand because loading_ silences onCurrentChanged; the form
    // therefore gets no rowChanged for this placement.
    cursor_.go(model_->recnoAt(row));
    loading_ = true;
    setCurrentCell(row, column);
    loading_ = false;
    model_->markRow(row);
}

void MasterGrid::setCurrentCell(int row, int column) {
    const QModelIndex i = model_->index(row, column);
    if (!i.isValid()) return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

qint64 MasterGrid::currentRecno() const {
    const int row = currentRow();
    return row >= 0 && row < rowCount() ? model_->recnoAt(row) : 0;
}

int MasterGrid::rowOf(qint64 recno) const {
    return model_->rowOf(recno);
}

bool MasterGrid::setCurrentRecno(qint64 recno) {
    const int row = rowOf(recno);
    if (row < 0) return false;
    // Unlike placeCursor this runs with loading_ off, so onCurrentChanged moves the cursor and the
    // form is signalled.
    setCurrentCell(row, std::max(0, currentColumn()));
    return true;
}

QString MasterGrid::cellText(int row, int column) const {
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

bool MasterGrid::cellEditable(int row, int column) const {
    return model_->flags(model_->index(row, column)) & Qt::ItemIsEditable;
}

void MasterGrid::editCell(int row, int column, const QString& text) {
    // The model's setData is also what a delegate calls to commit, so no editor has to be opened.
    model_->setData(model_->index(row, column), text, Qt::EditRole);
}

QRect MasterGrid::cellRect(int row, int column) const {
    return visualRect(model_->index(row, column));
}

QString MasterGrid::headerText(int column) const {
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString MasterGrid::headerToolTip(int column) const {
    return model_->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
}

void MasterGrid::setHeaderToolTip(int column, const QString& tip) {
    model_->setHeaderToolTip(column, tip);
}

QString MasterGrid::currentText(int column) const {
    // Read from the cursor, not from a grid row.
    return model_->cellText(cursor_, column);
}

void MasterGrid::onCurrentChanged(const QModelIndex& now, const QModelIndex& before) {
    if (loading_) return;
    const int row = now.row();
    if (row < 0 || row >= rowCount()) return;
    model_->markRow(row);
    if (cursor_.modified()) cursor_.revert(); // nothing half-edited follows the user to another row
    const qint64 recno = model_->recnoAt(row);
    cursor_.go(recno);
    // A move within a row, say from row 3 column 1 to row 3 column 2, sends cellEntered but no
    // rowChanged.
    if (row != before.row()) emit rowChanged(recno);
    if (now.column() >= 0) {
        const QString value = cellText(row, now.column());
        if (hasSession()) session().dta(slot::kEntryValue) = value;
        emit cellEntered(recno, model_->columns()[size_t(now.column())].field, value);
    }
}

void MasterGrid::commitData(QWidget* editor) {
    // The form may call reload while it stores the value; with this flag up, reload only notes the
    // request.
    committing_ = true;
    QTableView::commitData(editor);
    committing_ = false;
    // The editor is closed right after its edit is handed over; should it not be, the reload still runs.
    if (reloadPending_)
        QTimer::singleShot(0, this, [this] {
            // closeEditor normally runs before this timer and has then served the request already.
            if (!reloadPending_) return;
            reloadPending_ = false;
            reload();
        });
}

void MasterGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!reloadPending_) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Lowered before the reload, so the queued timer finds nothing left to do.
    reloadPending_ = false;
    // No hint is passed on: the base class would otherwise move from the old cell before the rows
    // are read again.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    reload();
    // The move the closing key asked for, from the cell as the grid now shows it.
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem)
        return;
    // reload has put the highlight back on the kept record and column, so the step is counted from
    // there.
    const QModelIndex to =
        moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!to.isValid()) return;
    selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect);
    if (to.flags() & Qt::ItemIsEditable) edit(to);
}

void MasterGrid::onEdited(int row, int column, const QString& after) {
    if (loading_) return;
    const qint64 recno = model_->recnoAt(row);
    // Without a record number there is no row to store to.
    if (recno <= 0) return;
    const GridColumn& c = model_->columns()[size_t(column)];
    // The row as it was read when the user moved into it: a store's write check compares that with
    // the file, so another machine's change made meanwhile is found rather than read over.
    if (cursor_.eof() || cursor_.recno() != recno) cursor_.go(recno);
    // Both sides are compared as grid text: retyping "12" over a cell that reads "12" signals
    // nothing.
    const QString before = gridText(cursor_.value(c.field));
    if (after != before) emit cellEdited(recno, c.field, before, after);
    // The cell shows what the table holds now: the form stored the value, or refused and put it back.
    cursor_.go(recno);
}

} // namespace mrv
