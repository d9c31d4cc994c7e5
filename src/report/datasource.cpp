/*
 * Keeps tables in memory and answers fields from each table's current row, moved by firstRow,
 * nextRow or setCurrent. The setters lower table, field and variable names before storing them,
 * while the lookups during a print take names as given, so these must already be lower case. An
 * index outside the rows means the table stands at its end, where fields answer blanks shaped
 * after the first row. Unknown names answer an empty optional; a dta slot outside 1..62 throws.
 */
#include "report/datasource.h"

#include <stdexcept>

namespace mrv::report {

namespace {

// The blank value of a field of the same kind, for a table standing at its end.
db::Value blankLike(const db::Value& v) {
    switch (v.kind()) {
    case db::Value::Kind::Logical:
        return false;
    case db::Value::Kind::Text:
        // As many blanks as the sample text has characters, so the padded width stays: a
        // 5-character text gives 5 blanks.
        return QString(v.toText().size(), u' ');
    case db::Value::Kind::Number:
        return Decimal(0);
    case db::Value::Kind::Date:
        return QDate();
    }
    return {};
}

} // namespace

void DataSource::addName(QStringList& names, const std::optional<db::Value>& value) {
    if (!value || !value->isText()) return;
    const QString name = value->toText().trimmed();
    // Compared after trimming, so a name padded in the table and the same name unpadded in the
    // variable are listed once.
    if (!name.isEmpty() && !names.contains(name)) names << name;
}

QStringList DataSource::knownNames() const {
    QStringList names;
    addName(names, field(QStringLiteral("kaddress"), QStringLiteral("schoolname")));
    addName(names, variable(QStringLiteral("school")));
    return names;
}

MemoryDataSource::MemoryDataSource() {
    // The block as start-up leaves it: logical false everywhere, slot 30 a single blank.
    dta_[29] = QStringLiteral(" ");
}

void MemoryDataSource::setRows(const QString& table, std::vector<Row> rows) {
    Table& t = tables_[table.toLower()];
    t.rows.clear();
    for (Row& row : rows) {
        Row lowered;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            lowered.insert(it.key().toLower(), it.value());
        t.rows.push_back(std::move(lowered));
    }
    t.current = 0;
}

void MemoryDataSource::setCurrent(const QString& table, int index) {
    auto it = tables_.find(table.toLower());
    if (it == tables_.end()) throw std::out_of_range("no such table");
    // Not checked against the row count: with 3 rows, index 3 puts the table at its end.
    it->current = index;
}

int MemoryDataSource::current(const QString& table) const {
    auto it = tables_.find(table.toLower());
    return it == tables_.end() ? -1 : it->current;
}

void MemoryDataSource::setDta(int slot, db::Value value) {
    if (slot < 1 || slot > 62) throw std::out_of_range("dta slot out of range");
    dta_[slot - 1] = std::move(value);
}

void MemoryDataSource::setVariable(const QString& name, db::Value value) {
    variables_.insert(name.toLower(), std::move(value));
}

std::optional<db::Value> MemoryDataSource::field(const QString& table, const QString& name) const {
    auto it = tables_.find(table);
    if (it == tables_.end()) return std::nullopt;
    const Table& t = *it;
    if (t.current >= 0 && t.current < int(t.rows.size())) {
        auto f = t.rows[t.current].find(name);
        // A row without the field answers empty even if other rows have it; the blank value is
        // only for a table at its end.
        if (f == t.rows[t.current].end()) return std::nullopt;
        return *f;
    }
    // At the end: the blank value, known from the first row's field.
    if (t.rows.empty()) return std::nullopt;
    auto f = t.rows.front().find(name);
    if (f == t.rows.front().end()) return std::nullopt;
    return blankLike(*f);
}

bool MemoryDataSource::firstRow(const QString& table) {
    auto it = tables_.find(table);
    if (it == tables_.end()) return false;
    it->current = 0;
    return !it->rows.empty();
}

bool MemoryDataSource::nextRow(const QString& table) {
    auto it = tables_.find(table);
    if (it == tables_.end()) return false;
    // Stops at the row count, so further calls stay at the end: with 2 rows the index goes 0, 1,
    // 2, 2 and the answers are true, false, false.
    if (it->current < int(it->rows.size())) ++it->current;
    return it->current < int(it->rows.size());
}

db::Value MemoryDataSource::dta(int slot) const {
    if (slot < 1 || slot > 62) throw std::out_of_range("dta slot out of range");
    return dta_[slot - 1];
}

std::optional<db::Value> MemoryDataSource::variable(const QString& name) const {
    auto it = variables_.find(name);
    if (it == variables_.end()) return std::nullopt;
    return *it;
}

} // namespace mrv::report
