/*
 * Walks the live rows of a table that pass a filter, in record order, one row at a time. The
 * constructor prepares and binds the statement, next() steps it, and the accessors read the
 * current row straight from it. They are therefore valid only after next() has returned true, and
 * `k` counts the fields as they were passed to the constructor, without a range check.
 */
#include "db/rowreader.h"

#include "db/database.h"
#include "db/sqlite.h"

#include <stdexcept>

namespace mrv::db {

RowReader::RowReader(Table& table, const QStringList& fields, const Filter& where) : table_(&table) {
    const TableDef& def = table.def();
    QStringList cols{QStringLiteral("recno")};
    for (const QString& name : fields) {
        const int i = def.fieldIndex(name);
        if (i < 0)
            throw std::logic_error("no field " + name.toStdString() + " in " + def.name().toStdString());
        fields_.push_back(&def.field(i));
        cols << sql::ident(def.field(i).name);
    }
    std::vector<Bound> binds;
    const QString cond = where.toSql(def, binds);
    // The unary plus keeps SQLite from using an index on _del for this term, leaving the choice to
    // the filter and the record order. An empty filter renders as "1", so the AND stays valid.
    const QByteArray text = QStringLiteral("SELECT %1 FROM %2 WHERE +_del=0 AND %3 ORDER BY recno")
                                .arg(cols.join(QStringLiteral(", ")), table.sqlName(), cond)
                                .toUtf8();
    table.use();
    sqlite3* db = table.database().handle();
    // A statement of its own, not the connection's cache: two readers of the same rows may be open
    // at once, and each holds its statement for the whole walk.
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st_, nullptr);
    if (rc != SQLITE_OK) sql::fail(db, rc, QString::fromUtf8(text));
    for (size_t i = 0; i < binds.size(); ++i) {
        const Bound& b = binds[i];
        const int at = int(i) + 1;
        const int brc = std::holds_alternative<std::int64_t>(b)
                            ? sqlite3_bind_int64(st_, at, std::get<std::int64_t>(b))
                            : sqlite3_bind_text(st_, at, std::get<QByteArray>(b).constData(),
                                                int(std::get<QByteArray>(b).size()), SQLITE_TRANSIENT);
        if (brc != SQLITE_OK) {
            // Finalized by hand, since a constructor that throws runs no destructor.
            sqlite3_finalize(st_);
            st_ = nullptr;
            sql::fail(db, brc, QStringLiteral("bind"));
        }
    }
}

RowReader::~RowReader() {
    sqlite3_finalize(st_);
}

bool RowReader::next() {
    // Stepping a finished statement would start it over from the first row, so done_ stops that;
    // it is set after an error as well.
    if (done_) return false;
    if (!started_) {
        table_->use();
        started_ = true;
    }
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    done_ = true;
    if (rc != SQLITE_DONE) sql::fail(table_->database().handle(), rc, QStringLiteral("read"));
    return false;
}

qint64 RowReader::recno() const {
    return sqlite3_column_int64(st_, 0);
}

Value RowReader::value(int k) const {
    // Column 0 is recno, so field k is column k + 1.
    return decode(*fields_[size_t(k)], st_, k + 1);
}

QString RowReader::storedText(int k) const {
    const QByteArrayView b = bytes(k);
    return QString::fromUtf8(b.data(), b.size());
}

QByteArrayView RowReader::bytes(int k) const {
    // The text must be asked for before its length, as the call may convert the value. The view
    // points into SQLite's memory and ends with the next step; storedText() copies it.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, k + 1));
    return p ? QByteArrayView(p, sqlite3_column_bytes(st_, k + 1)) : QByteArrayView();
}

bool RowReader::blank(int k) const {
    for (const char c : bytes(k))
        if (c != ' ') return false;
    return true;
}

std::int64_t RowReader::scaled(int k) const {
    return sqlite3_column_int64(st_, k + 1);
}

Decimal RowReader::number(int k) const {
    // A stored 12345 with 2 decimals gives 123.45.
    return Decimal::fromScaled(scaled(k), fields_[size_t(k)]->decimals);
}

QDate RowReader::date(int k) const {
    const QByteArrayView b = bytes(k);
    return b.isEmpty() ? QDate() : isoDate(b.data(), int(b.size()));
}

} // namespace mrv::db
