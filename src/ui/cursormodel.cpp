/*
 * Shows the records of a shared cursor as table rows, through a second cursor, reader_, so that
 * scrolling does not move the shared one. Rows are read when first asked for, by walking reader_
 * to them, and cached by row number, with rowOfRecno_ leading back from record to row. at_ is the
 * row reader_ stands on, or -1 when unknown. Order, filter and the row count are taken over in
 * reload(), so it must run again after they change.
 */
#include "ui/cursormodel.h"

#include "db/database.h"

#include <algorithm>
#include <cstdlib>

namespace mrv {

// tips_ is sized from columns_ after the move, so columns_ has to be initialised first.
CursorModel::CursorModel(db::Cursor& shared, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), shared_(shared), columns_(std::move(columns)), tips_(columns_.size()) {
    reload();
}

CursorModel::~CursorModel() = default;

void CursorModel::reload() {
    beginResetModel();
    db::Table& t = shared_.table();
    reader_ = std::make_unique<db::Cursor>(t.database().table(t.def(), t.year()));
    reader_->setShowDeleted(shared_.showsDeleted());
    reader_->setOrder(shared_.order());
    reader_->setFilter(shared_.filter());
    // A shared cursor that reads just some fields passes that limit on by name; one that reads
    // them all needs no list.
    if (int(shared_.fieldsRead().size()) < shared_.def().fieldCount()) {
        QStringList fields;
        for (const int f : shared_.fieldsRead())
            fields << shared_.def().field(f).name;
        reader_->setFields(fields);
    }
    // Both caches are keyed to row numbers of the previous order and filter, so they go together
    // with the reader's position and the marker.
    rows_.clear();
    rowOfRecno_.clear();
    at_ = -1;
    count_ = int(reader_->count());
    marked_ = -1;
    endResetModel();
}

// A column's display function takes precedence over its plain field value.
QString CursorModel::cellText(const db::Cursor& c, int column) const {
    const GridColumn& col = columns_[size_t(column)];
    if (col.display) return col.display(c);
    return gridText(c.value(col.field));
}

CursorModel::Row CursorModel::readRow() const {
    Row r;
    r.recno = reader_->recno();
    for (int c = 0; c < int(columns_.size()); ++c) {
        r.texts << cellText(*reader_, c);
        const GridColumn& col = columns_[size_t(c)];
        r.numbers.push_back(col.number ? *col.number : reader_->value(col.field).isNumber());
    }
    return r;
}

// The reader must already stand on the record of row r, as nothing here moves it.
void CursorModel::take(int r) const {
    at_ = r;
    Row row = readRow();
    rowOfRecno_[row.recno] = r;
    rows_[r] = std::move(row);
}

// Gives null for a row out of range or no longer reachable. The pointer leads into the cache, so
// it must not be kept across reload().
const CursorModel::Row* CursorModel::row(int r) const {
    if (r < 0 || r >= count_) return nullptr;
    if (auto it = rows_.find(r); it != rows_.end()) return &it->second;
    // Walk from the nearest place known: the top, the bottom, or the reader's own row.
    const int fromTop = r, fromBottom = count_ - 1 - r, fromHere = at_ < 0 ? count_ : std::abs(r - at_);
    // With 1000 rows, the reader at 400 and r = 700, the distances are 700 from the top, 299 from
    // the bottom and 300 from here, so the walk starts at row 999. An unknown position counts as
    // count_, which is more than any distance from the top, and so forces a start from an end.
    if (fromHere > fromTop || fromHere > fromBottom) {
        const bool top = fromTop <= fromBottom;
        if (!(top ? reader_->top() : reader_->bottom())) return nullptr;
        take(top ? 0 : count_ - 1);
    }
    while (at_ != r) {
        const bool forward = at_ < r;
        if (!(forward ? reader_->next() : reader_->prev())) {
            at_ = -1; // the table changed under the view: the next reload counts it again
            return nullptr;
        }
        // Rows passed on the way are cached too. One already cached is not read again, but at_
        // must still follow the reader.
        const int here = forward ? at_ + 1 : at_ - 1;
        if (auto it = rows_.find(here); it != rows_.end())
            at_ = here;
        else
            take(here);
    }
    return &rows_.at(r);
}

qint64 CursorModel::recnoAt(int r) const {
    const Row* row = this->row(r);
    return row ? row->recno : 0;
}

int CursorModel::rowOf(qint64 recno) const {
    if (recno <= 0 || count_ == 0) return -1;
    if (auto it = rowOfRecno_.find(recno); it != rowOfRecno_.end()) return it->second;
    // The first and the last row are where a list is most often gone to.
    for (const int end : {0, count_ - 1})
        if (recnoAt(end) == recno) return end;
    // A separate cursor asks whether the record is in view, so reader_ and at_ stay in step.
    db::Cursor probe(shared_.table().database().table(shared_.def(), shared_.table().year()));
    probe.setShowDeleted(reader_->showsDeleted());
    probe.setFilter(reader_->filter() && db::Filter::recnoIn(recno, recno));
    if (!probe.top()) return -1; // not in view
    if (reader_->order().isEmpty()) {
        // Stored order: the row is the number of the records before it in view.
        probe.setFilter(reader_->filter() && db::Filter::recnoIn(1, recno - 1));
        // If records 3, 5 and 9 pass the filter, record 9 has two before it within 1 to 8 and is
        // row 2.
        return int(probe.count());
    }
    // A tag order: searched from both ends at once, in ever longer runs, so a record near either end
    // is found without reading the middle.
    int lo = 0, hi = count_ - 1;
    // With 1000 rows the first pass tries 0 to 31 and 999 down to 968, the next 32 to 95 and 967
    // down to 904. The clamps to hi and lo keep the runs from overlapping.
    for (int run = 32; lo <= hi; run *= 2) {
        for (const int end = std::min(hi, lo + run - 1); lo <= end; ++lo)
            if (recnoAt(lo) == recno) return lo;
        for (const int end = std::max(lo, hi - run + 1); hi >= end; --hi)
            if (recnoAt(hi) == recno) return hi;
    }
    return -1;
}

// A row not in the cache needs nothing, since it will be read fresh when asked for. The row keeps
// its place until reload(), even if its key now sorts elsewhere.
void CursorModel::refreshRow(int r) {
    auto it = rows_.find(r);
    if (it == rows_.end() || !reader_->go(it->second.recno)) return;
    take(r);
    // An edited key may move the record in the view's order: later walks start from either end.
    at_ = -1;
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

// Repaints just the headers of the old and new row; a row outside the table, such as -1, clears
// the marker.
void CursorModel::markRow(int r) {
    const int before = marked_;
    marked_ = r;
    if (before >= 0 && before < count_) emit headerDataChanged(Qt::Vertical, before, before);
    if (r >= 0 && r < count_) emit headerDataChanged(Qt::Vertical, r, r);
}

void CursorModel::setHeaderToolTip(int column, const QString& tip) {
    tips_[size_t(column)] = tip;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int CursorModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int CursorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CursorModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Other roles are turned away before row() is called, so they cost no reading of records.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole) return {};
    const Row* r = row(index.row());
    if (!r) return {};
    if (role == Qt::TextAlignmentRole)
        return r->numbers[size_t(index.column())] ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                  : QVariant();
    return r->texts.value(index.column());
}

QVariant CursorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The record marker of the current row.
        if (role == Qt::DisplayRole) return section == marked_ ? QStringLiteral("▶") : QString();
        return {};
    }
    if (section < 0 || section >= int(columns_.size())) return {};
    if (role == Qt::DisplayRole) return columns_[size_t(section)].header;
    if (role == Qt::ToolTipRole && !tips_[size_t(section)].isEmpty()) return tips_[size_t(section)];
    return {};
}

Qt::ItemFlags CursorModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (columns_[size_t(index.column())].editable) f |= Qt::ItemIsEditable;
    return f;
}

// The model writes nothing itself: it announces the text through edited, then rereads the row, so
// that the cell shows what a directly connected receiver has stored rather than what was typed.
bool CursorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    emit edited(index.row(), index.column(), value.toString());
    refreshRow(index.row());
    return true;
}

} // namespace mrv
