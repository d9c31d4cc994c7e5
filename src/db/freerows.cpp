/*
 * Takes and frees rows in tables that mark a free row with "*" in `del` as well as with the
 * deleted mark. Both directions first demand the whole table's lock, because the list of free rows
 * and the count of matching rows are read in one step and relied on in later ones.
 */
#include "db/freerows.h"

#include "db/cursor.h"
#include "db/database.h"

#include <stdexcept>

namespace mrv::db {

namespace {

const QString kDel = QStringLiteral("del");

void requireTableLock(const Table& t, const char* what) {
    if (!t.holdsTable())
        throw std::logic_error(std::string(what) + " without the whole lock of " +
                               t.def().name().toStdString());
}

Cursor cursorOn(Table& t) {
    return Cursor(t.database().table(t.def(), t.year()));
}

} // namespace

// With free rows 3 and 7, the first take writes row 3, the second row 7, and the third appends.
qint64 FreeRows::take(const Assignments& entry) {
    requireTableLock(*table_, "a row taken");
    if (!loaded_) {
        free_ = table_->recnos(Filter::eq(kDel, QStringLiteral("*")) && Filter::deleted(true), true);
        loaded_ = true;
    }
    Assignments row;
    row.reserve(entry.size() + 1);
    row.emplace_back(kDel, QStringLiteral(" "));
    // A `del` in the entry is left out, whatever its case, so the row is written as live.
    for (const auto& f : entry)
        if (f.first.size() != kDel.size() || f.first.compare(kDel, Qt::CaseInsensitive) != 0)
            row.push_back(f);
    if (next_ >= free_.size()) return table_->append(row);
    const qint64 recno = free_[next_++];
    table_->write(recno, row, false);
    return recno;
}

Assignments neutralValues(const TableDef& def, const QDate& today, const Assignments& exceptions) {
    Assignments out;
    out.reserve(size_t(def.fieldCount()));
    for (const FieldDef& f : def.fields()) {
        Value v;
        switch (f.type) {
        case FieldType::Text:
        case FieldType::Memo:
            v = QString();
            break;
        case FieldType::Number:
            v = Decimal();
            break;
        case FieldType::Date:
            v = today;
            break;
        case FieldType::Logical:
            v = false;
            break;
        }
        if (f.name.compare(kDel, Qt::CaseInsensitive) == 0) v = QStringLiteral("*");
        // Applied last, so an exception wins over the type's value and even over the "*".
        for (const auto& [name, value] : exceptions)
            if (name.compare(f.name, Qt::CaseInsensitive) == 0) v = value;
        out.emplace_back(f.name, v);
    }
    return out;
}

// `which` must not ask for live rows itself: joined with deleted(true) below, it would then select
// nothing to blank.
qint64 freeRows(Table& table, const Filter& which, const Assignments& neutral) {
    requireTableLock(table, "rows freed");
    Cursor c = cursorOn(table);
    c.setFilter(which);
    const qint64 n = c.count();
    if (n == 0) return 0;
    // Marked first, while the rows still answer to `which`; then blanked, marked rows included.
    table.deleteWhere(which);
    table.updateWhere(neutral, which && Filter::deleted(true), true);
    return n;
}

} // namespace mrv::db
