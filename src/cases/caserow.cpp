/*
 * Turns a master1 row into a detached value that later cursor moves do not change. The three
 * factories fill one vector of values from a cursor, from the stored record or from given
 * assignments, and each typed getter ends in at(), which maps a field name to its position. An
 * empty field list means the vector follows the table's own field order; otherwise the list says
 * which field each value belongs to.
 */
#include "cases/caserow.h"

#include "core/chkbi.h"
#include "data/master1.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/table.h"

#include <algorithm>
#include <stdexcept>

namespace mrv::cases {

CaseRow CaseRow::of(const db::Cursor& master1) {
    const db::TableDef& def = master1.def();
    const std::vector<int>& read = master1.fieldsRead();
    // Counts as whole when every field was read in ascending order, so a value's position equals
    // its field index. A full but reordered read keeps its list, or at() would return the wrong
    // fields.
    const bool whole = int(read.size()) == def.fieldCount() && std::is_sorted(read.begin(), read.end());
    std::vector<db::Value> values;
    values.reserve(read.size());
    for (int i : read)
        values.push_back(master1.value(i));
    // Record number 0 stands for no record, at end of file as well as for a row made from
    // assignments.
    return CaseRow(master1.eof() ? 0 : master1.recno(), std::move(values), whole ? std::vector<int>() : read);
}

std::optional<CaseRow> CaseRow::stored(db::Table& master1, qint64 recno) {
    std::vector<db::Value> values = master1.readRow(recno);
    if (values.empty()) return std::nullopt;
    return CaseRow(recno, std::move(values));
}

// Starts from a blank of each field's type, so every field can be asked for even when few are
// given. An unknown name throws instead of being dropped.
CaseRow CaseRow::of(const db::Assignments& values) {
    const db::TableDef& def = data::master1();
    std::vector<db::Value> row;
    row.reserve(size_t(def.fieldCount()));
    for (int i = 0; i < def.fieldCount(); ++i)
        row.push_back(db::blankValue(def.field(i)));
    for (const auto& [field, v] : values) {
        const int i = def.fieldIndex(field);
        if (i < 0) throw std::logic_error("master1 has no field " + field.toStdString());
        const db::FieldDef& f = def.field(i);
        // Text is padded to the field width so that it compares like a text read from the table;
        // other types are kept as given.
        row[size_t(i)] = f.type == db::FieldType::Text ? db::Value(db::padToChars(v.toText(), f.width)) : v;
    }
    return CaseRow(0, std::move(row));
}

// The index comes from the master1 definition, so the row must have been read from a table of that
// layout. With fields_ holding 4 and 9, field 9 is found at position 1 and values_[1] is returned,
// while field 5 throws.
const db::Value& CaseRow::at(const QString& field) const {
    const int i = data::master1().fieldIndex(field);
    if (i < 0) throw std::logic_error("master1 has no field " + field.toStdString());
    if (fields_.empty()) return values_.at(size_t(i));
    const auto at = std::find(fields_.begin(), fields_.end(), i);
    if (at == fields_.end())
        throw std::logic_error("field " + field.toStdString() + " of master1 was not read for this row");
    return values_[size_t(at - fields_.begin())];
}

db::Value CaseRow::value(const QString& field) const {
    return at(field);
}

QString CaseRow::text(const char* field) const {
    return at(QString::fromLatin1(field)).toText();
}

Decimal CaseRow::number(const char* field) const {
    return at(QString::fromLatin1(field)).toNumber();
}

QDate CaseRow::date(const char* field) const {
    return at(QString::fromLatin1(field)).toDate();
}

bool CaseRow::logical(const char* field) const {
    return at(QString::fromLatin1(field)).toBool();
}

// All twelve fields must have been read: on a row from a partial cursor, one absent total throws.
CaseTotals CaseRow::totals() const {
    CaseTotals t;
    t.ktotal = number("ktotal");
    t.ktotalvat = number("ktotalvat");
    t.ktotalsum = number("ktotalsum");
    t.ktotal7 = number("ktotal7");
    t.ktotal7vat = number("ktotal7vat");
    t.ktotal7sum = number("ktotal7sum");
    t.total = number("total");
    t.totalvat = number("totalvat");
    t.totalsum = number("totalsum");
    t.total7 = number("total7");
    t.total7vat = number("total7vat");
    t.total7sum = number("total7sum");
    return t;
}

QString fingerprint(const db::Cursor& master1) {
    return caseFingerprint(master1);
}

QString storedFingerprint(const db::Cursor& master1) {
    return storedCaseFingerprint(master1);
}

} // namespace mrv::cases
