/*
 * Refills export work tables, keeps the marks in get1 and turns rows into spreadsheet columns and
 * cells. RowReuse deletes the old rows first, then hands out record numbers from 1 up. The bulk
 * changes to marks and numbers commit their own transactions, while RowReuse opens none.
 * exportColumns and exportCells need the same field list, since cells match columns only by
 * position.
 */
#include "registers/worktable.h"

#include "db/database.h"
#include "db/error.h"

namespace mrv::registers {

db::Table& workTable(db::Database& db, const db::TableDef& def) {
    try {
        return *db.table(def);
    } catch (const db::DbError& e) {
        // Only a table that cannot be opened is created; other database errors go on to the
        // caller.
        if (e.condition() != db::condition::kCannotOpen) throw;
    }
    db.createTables(db::Folder::Local, 0, {&def});
    return *db.table(def);
}

RowReuse::RowReuse(db::Table& table, const db::Assignments& freed) : table_(table), rows_(table.reccount()) {
    if (!freed.empty()) table_.updateWhere(freed, {}, true);
    table_.deleteWhere({});
}

qint64 RowReuse::take(const db::Assignments& values) {
    const qint64 recno = next_++;
    // rows_ is the count from before the copy: with 3 rows, takes 1 to 3 overwrite and the 4th
    // appends.
    if (recno > rows_) return table_.append(values);
    table_.write(recno, values, false);
    return recno;
}

db::Filter markedRows() {
    return db::Filter::eq(QStringLiteral("get1"), kMark);
}

void toggleMark(db::Cursor& c) {
    if (c.eof()) return;
    setMark(c, c.text(QStringLiteral("get1")) != kMark);
}

void setMark(db::Cursor& c, bool marked) {
    if (c.eof()) return;
    c.revert();
    c.replace(QStringLiteral("get1"), marked ? kMark : kNoMark);
}

void markAll(db::Cursor& c, bool marked) {
    c.revert();
    auto tx = c.table().database().transaction();
    c.table().updateWhere({{QStringLiteral("get1"), marked ? kMark : kNoMark}}, {}, false);
    tx.commit();
    c.refresh();
}

qint64 markWhere(db::Cursor& c, const db::Filter& which) {
    c.revert();
    const db::Filter before = c.filter();
    // Replaces the cursor's own filter, so the count also covers matching rows it was not showing.
    c.setFilter(which);
    const qint64 n = c.count();
    auto tx = c.table().database().transaction();
    c.table().updateWhere({{QStringLiteral("get1"), kMark}}, which, false);
    tx.commit();
    c.setFilter(before);
    c.refresh();
    return n;
}

qint64 numberMarked(db::Cursor& c, const QString& tag) {
    c.revert();
    c.setFilter(markedRows());
    c.setOrder(tag);
    // Record numbers are gathered before the first write, so numbering cannot disturb the walk.
    std::vector<qint64> rows;
    for (bool ok = c.top(); ok; ok = c.next())
        rows.push_back(c.recno());
    auto tx = c.table().database().transaction();
    qint64 n = 0;
    for (qint64 recno : rows)
        c.table().write(recno, {{QStringLiteral("no"), ++n}});
    tx.commit();
    c.top();
    return n;
}

std::vector<SheetColumn> exportColumns(const std::vector<ExportField>& fields) {
    std::vector<SheetColumn> out;
    out.reserve(fields.size());
    for (const ExportField& f : fields)
        out.push_back({f.field.toUpper(), f.kind});
    return out;
}

std::vector<SheetCell> exportCells(const db::Cursor& c, const std::vector<ExportField>& fields) {
    std::vector<SheetCell> out;
    out.reserve(fields.size());
    for (const ExportField& f : fields) {
        const db::Value v = c.value(f.field);
        if (f.kind != ColumnKind::Whole) {
            out.emplace_back(v.toText());
            continue;
        }
        // A number kept as text ("    3") is written as the number it is.
        bool whole = !v.isText();
        // Text "    3" gives 3; empty text or "3a" fails to convert and stays text.
        qint64 n = whole ? v.toNumber().toInt64() : v.toText().trimmed().toLongLong(&whole);
        if (whole)
            out.emplace_back(n);
        else
            out.emplace_back(v.toText());
    }
    return out;
}

} // namespace mrv::registers
