/*
 * Keeps numbered records in SQLite tables: it builds the SQL for tables and indexes, reads and
 * writes rows by record number or by filter, and locks records or whole tables through byte ranges
 * of a lock file. A row method first calls use() or useToWrite(), which refuse a closed table and
 * enter the database, then prepares a statement and binds encoded values; a write that took effect
 * ends in wrote(). Deleting sets _del, and rows leave in pack and zap, so record numbers run from
 * 1 without gaps. Several methods rely on that. The order of the placeholders made in prepared()
 * must match the order in which append, write and rewrite bind.
 */
#include "db/table.h"

#include "db/database.h"
#include "db/runsums.h"
#include "db/sqlite.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace mrv::db {

// recno is an INTEGER PRIMARY KEY and thus SQLite's rowid itself, which append counts on when it
// returns the new number. A table that exists already is left as it is, even if its columns differ
// from the definition.
QString createTableSql(const TableDef& def, const QString& schema) {
    QStringList cols{QStringLiteral("recno INTEGER PRIMARY KEY"),
                     QStringLiteral("_del INTEGER NOT NULL DEFAULT 0")};
    for (const auto& f : def.fields())
        cols << sql::ident(f.name) + QLatin1Char(' ') + columnSql(f);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (%3)")
        .arg(sql::ident(schema), sql::ident(def.name()), cols.join(QStringLiteral(", ")));
}

// Gives each key of a tag as an SQL term: a quoted column, or upper() around one. A key that names
// no field of the table is an error in the definition and throws logic_error.
QStringList tagKeySql(const TableDef& def, const TagDef& tag) {
    QStringList cols;
    for (const QString& k : tag.keys) {
        QString key = k.trimmed();
        bool upper =
            key.startsWith(QStringLiteral("upper("), Qt::CaseInsensitive) && key.endsWith(QLatin1Char(')'));
        // Cuts off "upper(" (6 characters) and the closing bracket: "upper(name)" has 11
        // characters, so mid(6, 4) gives "name". Spaces inside the brackets are trimmed as well.
        QString field = upper ? key.mid(6, key.size() - 7).trimmed() : key;
        int i = def.fieldIndex(field);
        if (i < 0)
            throw std::logic_error("tag " + tag.name.toStdString() + " of " + def.name().toStdString() +
                                   " names an unknown field " + field.toStdString());
        QString c = sql::ident(def.field(i).name);
        cols << (upper ? QStringLiteral("upper(%1)").arg(c) : c);
    }
    return cols;
}

// createIndexSql and reindex both take the name from here; if they differed, REINDEX would look
// for an index that was not made.
QString indexName(const TableDef& def, const TagDef& tag) {
    return def.name() + QStringLiteral("__") + tag.name;
}

namespace {
// The deleted marks on their own: the rows in view of a whole table or a run of records are counted
// from the few deleted ones in this small index, never by reading every row.
QString deletedMarksSql(const TableDef& def, const QString& schema) {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (_del)")
        .arg(sql::ident(schema), sql::ident(def.name() + QStringLiteral("___del")), sql::ident(def.name()));
}
} // namespace

// The index of the deleted marks comes first, then one index for each tag. All of them are IF NOT
// EXISTS, so the list can be run again on a file that has some of them.
QStringList createIndexSql(const TableDef& def, const QString& schema) {
    QStringList out{deletedMarksSql(def, schema)};
    for (const auto& tag : def.tags()) {
        QStringList cols = tagKeySql(def, tag);
        cols << QStringLiteral("recno"); // equal keys keep their record order
        // DESC goes on recno too, which makes the index the exact reverse of the ascending one:
        // records 3 and 7 with equal keys stand as 7, 3.
        if (tag.descending)
            for (auto& c : cols)
                c += QStringLiteral(" DESC");
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4)")
                   .arg(sql::ident(schema), sql::ident(indexName(def, tag)), sql::ident(def.name()),
                        cols.join(QStringLiteral(", ")));
    }
    return out;
}

namespace {
// Counts the Table objects made in this run, from 1. It is atomic so that two tables made at once
// on different threads still get different serials.
std::atomic<quint64> tablesMade{0};
} // namespace

// sqlName_ is built from the members, as the parameter `schema` has been moved from by then;
// schema_ and def_ must therefore be declared before sqlName_.
Table::Table(Database& db, const TableDef& def, QString schema, Folder kind, int year)
    : db_(&db), def_(def), schema_(std::move(schema)), kind_(kind), year_(year),
      sqlName_(sql::ident(schema_) + QLatin1Char('.') + sql::ident(def_.name())), serial_(++tablesMade) {
    // recno and _del stand first and the fields follow in the order of the definition; readRow
    // relies on this when it decodes from column 2.
    QStringList cols{QStringLiteral("recno"), QStringLiteral("_del")};
    for (const auto& f : def_.fields())
        cols << sql::ident(f.name);
    selectList_ = cols.join(QStringLiteral(", "));
}

// Changes the flag and nothing else: locks are not released here. After it requireOpen refuses
// reads, writes and new locks, while the unlock methods do not ask for an open table.
void Table::close() {
    open_ = false;
}

void Table::requireOpen() const {
    if (!open_) throw DbError(condition::kCannotOpen, def_.name() + QStringLiteral(" is closed"));
}

// To be called before a statement is prepared or run, so that the database knows which table is
// used and, through the second argument, whether it will be written.
void Table::use() const {
    requireOpen();
    db_->enter(*this, false);
}

void Table::useToWrite() const {
    requireOpen();
    db_->enter(*this, true);
}

// `what` names the operation for the message. The use is that of the whole folder and year, not of
// this table alone.
void Table::requireExclusive(const char* what) const {
    requireOpen();
    if (db_->useOf(kind_, year_) != Use::Exclusive)
        throw DbError(condition::kExclusiveRefused,
                      QStringLiteral("%1 of %2 needs exclusive use").arg(QLatin1String(what), def_.name()));
}

// Relies on the statement giving every field of the definition, in its order, from firstCol on.
std::vector<Value> Table::decodeRow(sqlite3_stmt* st, int firstCol) const {
    std::vector<Value> row;
    row.reserve(def_.fields().size());
    int col = firstCol;
    for (const auto& f : def_.fields())
        row.push_back(decode(f, st, col++));
    return row;
}

// Deleted records count as well. An empty table gives 0, since max() over no rows is NULL and
// coalesce replaces it.
qint64 Table::reccount() {
    use();
    // Rows are removed only by pack and zap, which renumber: the highest number is the count.
    sql::Stmt st(db_->handle(),
                 db_->prepare(QStringLiteral("SELECT coalesce(max(recno), 0) FROM ") + sqlName_));
    st.step();
    return st.int64(0);
}

namespace {
// A row's encoded values bound without a copy: they outlive the statement that takes them.
void bindKept(sql::Stmt& st, int index, const Bound& b) {
    if (auto i = std::get_if<std::int64_t>(&b))
        st.bind(index, *i);
    else
        st.bindKept(index, std::get<QByteArray>(b));
}
} // namespace

// Assignments ready for binding: fields[i] is the index in the definition of the field that takes
// values[i]. The order is the caller's, and prepared() sets its placeholders in the same order.
struct Table::Encoded {
    const TableDef* def = nullptr;
    std::vector<int> fields;
    std::vector<Bound> values;
    QStringList cols() const {
        QStringList c;
        for (int i : fields)
            c << sql::ident(def->field(i).name);
        return c;
    }
};

Table::Encoded Table::encodeAll(const Assignments& values, TextOverflow overflow) {
    Encoded e;
    e.def = &def_;
    e.fields.reserve(values.size());
    e.values.reserve(values.size());
    // A loop writes the same names row after row: the name in the same place as last time is the
    // same field, found without hashing it.
    if (namesSeen_.size() < values.size()) namesSeen_.resize(values.size(), {QString(), -1});
    for (size_t k = 0; k < values.size(); ++k) {
        const auto& [name, v] = values[k];
        auto& seen = namesSeen_[k];
        int i = seen.second;
        // -1 marks a place not used yet. Another name in the place is looked up and takes it over,
        // so a caller that changes between lists gets the right fields and loses just the saving.
        // An unknown name throws before the place is changed.
        if (i < 0 || seen.first != name) {
            i = def_.fieldIndex(name);
            if (i < 0)
                throw std::logic_error("no field " + name.toStdString() + " in " + def_.name().toStdString());
            seen = {name, i};
        }
        e.fields.push_back(i);
        e.values.push_back(encode(def_.field(i), v, overflow));
    }
    return e;
}

// Finds or makes the statement for a kind of write and an exact list of fields; the same fields in
// another order make another statement, because the placeholders follow the list. The pointer is
// lent: wrap it in a Stmt, which resets it after use.
sqlite3_stmt* Table::prepared(Writing kind, const std::vector<int>& fields) {
    // Read before anything is prepared: should preparing move the epoch on, the entry counts as
    // old and is prepared again at its next use.
    const quint64 epoch = db_->statementEpoch();
    for (Prepared& p : prepared_) {
        if (p.kind != kind || p.fields != fields) continue;
        // A statement pointer is used only under the epoch it was prepared in. When the database's
        // epoch has moved on, the kept SQL text is prepared anew instead of touching the old
        // pointer.
        if (p.epoch != epoch) {
            p.st = db_->prepare(p.sql);
            p.epoch = epoch;
        }
        return p.st;
    }
    Prepared p{kind, fields, {}, nullptr, epoch};
    QStringList cols;
    for (int i : fields)
        cols << sql::ident(def_.field(i).name);
    if (kind == Writing::Append) {
        // SQLite accepts no empty column list, so a record without values needs this form; its
        // columns then take their defaults.
        if (fields.empty()) {
            p.sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlName_);
        } else {
            QStringList marks;
            for (size_t i = 0; i < fields.size(); ++i)
                marks << QStringLiteral("?");
            p.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(sqlName_, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
    } else {
        QStringList sets;
        for (const QString& c : cols)
            sets << c + QStringLiteral("=?");
        // The placeholders run: fields, then the mark if there is one, then recno. With two fields
        // and a mark, 1 and 2 are the fields, 3 is _del and 4 is recno; write and rewrite bind in
        // just this order.
        const bool marked = kind == Writing::UpdateMarked || kind == Writing::RewriteMarked;
        if (marked) {
            sets << QStringLiteral("_del=?");
            cols << QStringLiteral("_del");
        }
        p.sql = QStringLiteral("UPDATE %1 SET %2 WHERE recno=?").arg(sqlName_, sets.join(QLatin1Char(',')));
        if (kind == Writing::Rewrite || kind == Writing::RewriteMarked) {
            // The same values again as a condition: a row that holds them all is not written.
            QStringList marks;
            // The numbered marks reuse values bound for SET, so nothing more has to be bound. They
            // must come after "recno=?", and the plain marks must come first, because a plain ?
            // takes the number after the highest so far. IS NOT compares nulls too, where <> would
            // give NULL and skip the row.
            for (qsizetype i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?%1").arg(i + 1);
            p.sql += QStringLiteral(" AND (%1) IS NOT (%2)")
                         .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
    }
    p.st = db_->prepare(p.sql);
    // A handful of field lists per table; one seen once (a form's save) need not stay for ever.
    if (prepared_.size() >= 16) prepared_.erase(prepared_.begin());
    // When the list is full the entry made first goes, however recently it was used. Only the
    // entry is dropped; the statement is not finalized here.
    prepared_.push_back(std::move(p));
    return prepared_.back().st;
}

// Adds a record and returns its number. Fields not named take the defaults of their columns, and
// _del starts at 0.
qint64 Table::append(const Assignments& values) {
    useToWrite();
    // Declared before the statement and so destroyed after it: the texts are bound without a copy
    // and must live until the statement has been reset.
    Encoded e = encodeAll(values, db_->textOverflow());
    sql::Stmt st(db_->handle(), prepared(Writing::Append, e.fields));
    for (size_t i = 0; i < e.values.size(); ++i)
        bindKept(st, int(i) + 1, e.values[i]);
    st.exec();
    wrote();
    // The rowid is the recno. SQLite gives a new row the number after the highest, so a table of 7
    // records answers 8 and no gap arises.
    return sqlite3_last_insert_rowid(db_->handle());
}

// Deleted records are read like the others. A number without a record gives an empty vector, which
// callers must check before they index it.
std::vector<Value> Table::readRow(qint64 recno) {
    use();
    sql::Stmt st(db_->handle(),
                 db_->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE recno=?").arg(selectList(), sqlName_)));
    st.bind(1, std::int64_t(recno));
    if (!st.step()) return {};
    // Columns 0 and 1 are recno and _del.
    return decodeRow(st.raw(), 2);
}

Value Table::readField(qint64 recno, int field) {
    use();
    const FieldDef& f = def_.field(field);
    sql::Stmt st(
        db_->handle(),
        db_->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE recno=?").arg(sql::ident(f.name), sqlName_)));
    st.bind(1, std::int64_t(recno));
    // Unlike readRow, a number without a record is not told apart here from a record whose field
    // is blank.
    if (!st.step()) return blankValue(f);
    return decode(f, st.raw(), 0);
}

bool Table::isDeleted(qint64 recno) {
    use();
    sql::Stmt st(db_->handle(),
                 db_->prepare(QStringLiteral("SELECT _del FROM %1 WHERE recno=?").arg(sqlName_)));
    st.bind(1, std::int64_t(recno));
    // A number without a record counts as not deleted.
    return st.step() && st.int64(0) != 0;
}

// Sets the named fields of one record and, if `deleted` is given, its mark in the same statement.
// The row is written even if it holds these values already; rewrite is the variant that avoids
// that.
void Table::write(qint64 recno, const Assignments& values, std::optional<bool> deleted) {
    useToWrite();
    // SET cannot be empty, so a mark alone goes through setDeleted. With neither values nor a mark
    // nothing happens, and the number is not checked either.
    if (values.empty()) {
        if (deleted) setDeleted(recno, *deleted);
        return;
    }
    Encoded e = encodeAll(values, db_->textOverflow());
    sql::Stmt st(db_->handle(), prepared(deleted ? Writing::UpdateMarked : Writing::Update, e.fields));
    int i = 1;
    for (const auto& b : e.values)
        bindKept(st, i++, b);
    if (deleted) st.bind(i++, std::int64_t(*deleted ? 1 : 0));
    st.bind(i, std::int64_t(recno));
    st.exec();
    wrote();
    // SQLite counts a matched row as changed even when its new values equal the old ones, so 0
    // means that no record has this number.
    if (sqlite3_changes(db_->handle()) == 0)
        throw DbError(5, QStringLiteral("record %1 of %2 is out of range").arg(recno).arg(def_.name()));
}

// Like write, but a row that holds all the values already is left alone. Returns true if the row
// was written; wrote() is called in that case alone.
bool Table::rewrite(qint64 recno, const Assignments& values, std::optional<bool> deleted) {
    useToWrite();
    if (values.empty() && !deleted) return false;
    Encoded e = encodeAll(values, db_->textOverflow());
    sql::Stmt st(db_->handle(), prepared(deleted ? Writing::RewriteMarked : Writing::Rewrite, e.fields));
    int i = 1;
    for (const auto& b : e.values)
        bindKept(st, i++, b);
    if (deleted) st.bind(i++, std::int64_t(*deleted ? 1 : 0));
    st.bind(i, std::int64_t(recno));
    st.exec();
    if (sqlite3_changes(db_->handle()) == 0) {
        // No change has two causes here: the row holds the values already, or there is no such
        // record. As numbers have no gaps, the range tells them apart: in a table of 10, record 3
        // returns false and record 11 throws.
        if (recno < 1 || recno > reccount())
            throw DbError(5, QStringLiteral("record %1 of %2 is out of range").arg(recno).arg(def_.name()));
        return false;
    }
    wrote();
    return true;
}

// Sets or clears the mark. The record keeps its number and its values until pack, so clearing the
// mark brings it back whole.
void Table::setDeleted(qint64 recno, bool deleted) {
    useToWrite();
    sql::Stmt st(db_->handle(),
                 db_->prepare(QStringLiteral("UPDATE %1 SET _del=? WHERE recno=?").arg(sqlName_)));
    st.bind(1, std::int64_t(deleted ? 1 : 0));
    st.bind(2, std::int64_t(recno));
    st.exec();
    wrote();
    if (sqlite3_changes(db_->handle()) == 0)
        throw DbError(5, QStringLiteral("record %1 of %2 is out of range").arg(recno).arg(def_.name()));
}

// Both ends are included, and first > last gives 0. An SQLite index ends in the rowid, so the
// index on _del holds the deleted records in recno order and serves both conditions at once.
qint64 Table::deletedIn(qint64 first, qint64 last) {
    use();
    sql::Stmt st(
        db_->handle(),
        db_->prepare(
            QStringLiteral("SELECT count(*) FROM %1 WHERE _del=1 AND recno BETWEEN ? AND ?").arg(sqlName_)));
    st.bind(1, std::int64_t(first));
    st.bind(2, std::int64_t(last));
    st.step();
    return st.int64(0);
}

std::vector<qint64> Table::recnos(const Filter& where, bool includeDeleted) {
    use();
    std::vector<Bound> binds;
    // The text stands right after WHERE or AND, so the filter must give a condition even when it
    // is empty, and one that holds together: after "_del=0 AND", a bare "a OR b" would let in
    // deleted rows for which b is true.
    const QString cond = where.toSql(def_, binds);
    sql::Stmt st(
        db_->handle(),
        db_->prepare(QStringLiteral("SELECT recno FROM %1 WHERE %2%3 ORDER BY recno")
                         .arg(sqlName_, includeDeleted ? QString() : QStringLiteral("_del=0 AND "), cond)));
    for (size_t i = 0; i < binds.size(); ++i)
        bindBound(st, int(i) + 1, binds[i]);
    // The numbers are collected before returning, so the statement is reset by then and the caller
    // may write to the table while going through them.
    std::vector<qint64> out;
    while (st.step())
        out.push_back(st.int64(0));
    return out;
}

// Leaves the work to runSums: each field becomes a number with an empty filter of its own, while
// `where` is handed over once for the whole run.
std::vector<Decimal> Table::sums(const QStringList& fields, const Filter& where) {
    std::vector<ChosenNumber> numbers;
    for (const QString& name : fields)
        numbers.push_back({Filter{}, name, name});
    return runSums(*this, where, numbers).sums;
}

// Copies the fields from one record to another inside SQLite, in their stored form, without
// decoding or encoding them.
void Table::copyFields(qint64 from, qint64 to, const QStringList& fields) {
    useToWrite();
    if (fields.isEmpty()) return;
    // The SQL text of the last list is kept, so a loop over records with the same list builds it
    // once. The list is remembered only after all its names were found, so a list with an unknown
    // name throws each time.
    if (copySql_.isEmpty() || fields != copyCols_) {
        QStringList cols;
        for (const QString& name : fields) {
            if (def_.fieldIndex(name) < 0)
                throw std::logic_error("no field " + name.toStdString() + " in " + def_.name().toStdString());
            cols << sql::ident(name);
        }
        const QString list = cols.join(QLatin1Char(','));
        copySql_ = QStringLiteral("UPDATE %1 SET (%2) = (SELECT %2 FROM %1 WHERE recno=?1) WHERE recno=?2")
                       .arg(sqlName_, list);
        copyCols_ = fields;
    }
    sql::Stmt st(db_->handle(), db_->prepare(copySql_));
    st.bind(1, std::int64_t(from));
    st.bind(2, std::int64_t(to));
    st.exec();
    wrote();
    // The count speaks of the record written to: 0 means there is no record `to`.
    if (sqlite3_changes(db_->handle()) == 0)
        throw DbError(5, QStringLiteral("record %1 of %2 is out of range").arg(to).arg(def_.name()));
}

namespace {

// What one listFrom statement hands its SQL functions, by pointer bound as a value: the fields to make
// and, as rows pass, how many were listed and a failure of a `make` (thrown again once SQLite stops).
struct Listing {
    // One field that a `make` computes. The pointers lead into the caller's list and the two table
    // definitions, which must stay in place until the statement has run.
    struct Made {
        const ListedField* field;
        const FieldDef* target;
        std::vector<const FieldDef*> from;
        // Answers by the arguments' stored bytes: dates, shops and kinds repeat row after row.
        QHash<QByteArray, Bound> answers;
    };
    std::vector<Made> made;
    TextOverflow overflow = TextOverflow::Cut;
    // The highest row number seen, which is the number of rows listed; it stays 0 when no row
    // matches.
    qint64 listed = 0;
    std::exception_ptr failure;
};
// Binding and reading must use the same type name: sqlite3_value_pointer gives null for another
// name or for an ordinary value, and the functions take that as a call outside a listing.
constexpr const char* kListingPointer = "mrv-listing";
// The limit is for each made field. Once it is reached, further answers are computed each time and
// not kept; no older one is dropped.
constexpr qsizetype kKeptAnswers = 4096;

// mrv_made(listing, k, from...): field k of the listing made of its arguments.
void madeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* l = static_cast<Listing*>(sqlite3_value_pointer(argv[0], kListingPointer));
    const qint64 k = sqlite3_value_int64(argv[1]);
    // argv holds the listing and k before the source fields: a field made from 3 others is called
    // with 5 arguments. The check comes before l->made is indexed and before the loops below count
    // on matching lengths.
    if (!l || k < 0 || k >= qint64(l->made.size()) || argc != 2 + int(l->made[size_t(k)].from.size())) {
        sqlite3_result_error(ctx, "mrv_made outside a listing", -1);
        return;
    }
    Listing::Made& m = l->made[size_t(k)];
    // SQLite copies the text (SQLITE_TRANSIENT), because the bytes belong to a local value or to
    // an entry of the hash and may be gone before SQLite reads them.
    const auto answer = [ctx](const Bound& b) {
        if (auto i = std::get_if<std::int64_t>(&b)) {
            sqlite3_result_int64(ctx, *i);
        } else {
            const QByteArray& t = std::get<QByteArray>(b);
            sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    };
    QByteArray key;
    bool keyed = true; // the engine stores integers and texts alone
    for (int i = 2; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        // A value of another type adds its type but not its bytes to the key, so different values
        // would share a key; such a row is computed without looking up or keeping an answer.
        keyed = keyed && (type == SQLITE_INTEGER || type == SQLITE_TEXT || type == SQLITE_NULL);
        key += char(type);
        if (type == SQLITE_INTEGER) {
            const std::int64_t n = sqlite3_value_int64(argv[i]);
            key.append(reinterpret_cast<const char*>(&n), sizeof n);
        } else if (type == SQLITE_TEXT) {
            // The length before each text keeps the arguments apart: "ab", "c" and "a", "bc" join
            // to the same letters but give different keys. A null is its type byte alone.
            const int n = sqlite3_value_bytes(argv[i]);
            key.append(reinterpret_cast<const char*>(&n), sizeof n);
            key.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[i])), n);
        }
    }
    if (const auto found = keyed ? m.answers.constFind(key) : m.answers.constEnd();
        found != m.answers.constEnd()) {
        answer(*found);
        return;
    }
    // No exception may pass through SQLite's C code. The first one is kept in the listing, the
    // error result stops the statement, and listFrom throws the kept one again.
    try {
        std::vector<Value> args;
        args.reserve(m.from.size());
        for (size_t i = 0; i < m.from.size(); ++i)
            args.push_back(decodeArgument(*m.from[i], argv[i + 2]));
        const Bound b = encode(*m.target, m.field->make(args), l->overflow);
        // A kept answer serves later rows with the same arguments, so `make` must depend on its
        // arguments alone.
        if (keyed && m.answers.size() < kKeptAnswers) m.answers.insert(key, b);
        answer(b);
    } catch (...) {
        if (!l->failure) l->failure = std::current_exception();
        sqlite3_result_error(ctx, "a listed field could not be made", -1);
    }
}

// mrv_listed(listing, n): n, the number of a listed row, counted.
void listedFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* l = static_cast<Listing*>(sqlite3_value_pointer(argv[0], kListingPointer));
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (!l) {
        sqlite3_result_error(ctx, "mrv_listed outside a listing", -1);
        return;
    }
    // Taking the maximum makes the result independent of the order in which SQLite evaluates the
    // rows.
    l->listed = std::max(l->listed, n);
    sqlite3_result_int64(ctx, n);
}

} // namespace

// Must have run on a connection before listFrom is used there, as SQLite keeps functions for each
// connection. SQLITE_DIRECTONLY bars them from views, triggers and other parts of a file's schema.
void defineEngineFunctions(sqlite3* db) {
    const int text = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    int rc = sqlite3_create_function_v2(db, "mrv_made", -1, text | SQLITE_DETERMINISTIC, nullptr,
                                        &madeFunction, nullptr, nullptr, nullptr);
    // Not marked deterministic, unlike mrv_made: it records each row in the listing, and SQLite
    // may save calls of a deterministic function.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "mrv_listed", 2, text, nullptr, &listedFunction, nullptr, nullptr,
                                        nullptr);
    if (rc != SQLITE_OK) sql::fail(db, rc, QStringLiteral("engine functions"));
}

// Makes this table a list of the undeleted source records that match, numbered from 1 in source
// order, and returns how many there are. If records 2, 5 and 9 match and this table has 5 records,
// they become 1, 2 and 3, records 4 and 5 are marked deleted, and the result is 3. Both tables
// must be reachable from this table's connection, since one statement names both.
qint64 Table::listFrom(Table& source, const Filter& where, const std::vector<ListedField>& fields) {
    source.use();
    useToWrite();
    Listing l;
    l.overflow = db_->textOverflow();
    QStringList cols, values, sets;
    for (const ListedField& lf : fields) {
        const int t = def_.fieldIndex(lf.field);
        if (t < 0)
            throw std::logic_error("no field " + lf.field.toStdString() + " in " + def_.name().toStdString());
        std::vector<const FieldDef*> from;
        QStringList args;
        for (const QString& name : lf.from) {
            const int i = source.def().fieldIndex(name);
            if (i < 0)
                throw std::logic_error("no field " + name.toStdString() + " in " +
                                       source.def().name().toStdString());
            from.push_back(&source.def().field(i));
            args << sql::ident(name);
        }
        const FieldDef& target = def_.field(t);
        // The number put into the SQL is the size of `made` before the push, hence the index the
        // new entry gets.
        if (lf.make) {
            values << QStringLiteral("mrv_made(?1, %1%2%3)")
                          .arg(l.made.size())
                          .arg(args.isEmpty() ? QString() : QStringLiteral(", "),
                               args.join(QStringLiteral(", ")));
            l.made.push_back({&lf, &target, std::move(from)});
        } else {
            const FieldDef* f = from.size() == 1 ? from.front() : nullptr;
            // Without a `make` the stored value is copied as it is, with no encoding to cut or
            // round it. So there must be exactly one source field, of the same type and decimals
            // and no wider: a text of 20 fits into one of 30, while one of 10 is refused.
            const bool sized = f && (f->type == FieldType::Text || f->type == FieldType::Number);
            if (!f || f->type != target.type || f->decimals != target.decimals ||
                (sized && f->width > target.width))
                throw std::logic_error("field " + lf.field.toStdString() + " cannot take " +
                                       lf.from.join(u',').toStdString() + " as stored");
            values << args.front();
        }
        const QString c = sql::ident(target.name);
        cols << c;
        // Only listed fields are set when the number exists already; the other fields of such a
        // record keep what they held.
        sets << c + QStringLiteral("=excluded.") + c;
    }
    std::vector<Bound> binds;
    const QString cond = where.toSql(source.def(), binds);
    QStringList held, taken;
    // The two lists are compared in the statement's last condition. An existing row that is not
    // deleted and holds all the new values is not written and not counted as changed.
    for (const QString& c : cols) {
        held << c;
        taken << QStringLiteral("excluded.") + c;
    }
    // The filter's own marks come after ?1, the listing.
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (recno, _del%2) SELECT mrv_listed(?1, row_number() OVER (ORDER BY recno)), "
            "0%3 FROM %4 WHERE _del=0 AND %5 ORDER BY recno ON CONFLICT(recno) DO UPDATE SET "
            "_del=0%6 WHERE (_del%7) IS NOT (0%8)")
            .arg(sqlName_, cols.isEmpty() ? QString() : u',' + cols.join(u','),
                 values.isEmpty() ? QString() : u',' + values.join(u','), source.sqlName(), cond,
                 sets.isEmpty() ? QString() : u',' + sets.join(u','),
                 held.isEmpty() ? QString() : u',' + held.join(u','),
                 taken.isEmpty() ? QString() : u',' + taken.join(u','));
    qint64 changed = 0;
    {
        sql::Stmt st(db_->handle(), db_->prepare(sql));
        // No destructor is given: the listing belongs to this call and outlives the statement,
        // whose block ends with the bindings cleared.
        if (sqlite3_bind_pointer(st.raw(), 1, &l, kListingPointer, nullptr) != SQLITE_OK)
            throw std::logic_error("listing not bound");
        for (size_t i = 0; i < binds.size(); ++i)
            bindBound(st, int(i) + 2, binds[i]);
        try {
            st.exec();
        } catch (...) {
            // SQLite reports just a general error for a failed `make`; the caller gets the
            // exception that caused it.
            if (l.failure) std::rethrow_exception(l.failure);
            throw;
        }
        changed = sqlite3_changes(db_->handle());
    }
    {
        // Records left from a longer earlier list are marked, not removed, so the numbers stay
        // without gaps. Those marked already are passed over and do not count as changes; with
        // nothing listed, all the others are marked.
        sql::Stmt st(
            db_->handle(),
            db_->prepare(QStringLiteral("UPDATE %1 SET _del=1 WHERE _del=0 AND recno>?").arg(sqlName_)));
        st.bind(1, std::int64_t(l.listed));
        st.exec();
        changed += sqlite3_changes(db_->handle());
    }
    if (changed > 0) wrote();
    return l.listed;
}

// Sets the same values in every matching record. Rows that hold them all already are left alone,
// and wrote() is called only if some row changed.
void Table::updateWhere(const Assignments& values, const Filter& where, bool includeDeleted) {
    useToWrite();
    if (values.empty()) return;
    Encoded e = encodeAll(values, db_->textOverflow());
    const QStringList cols = e.cols();
    QStringList sets, marks;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        sets << cols[i] + QStringLiteral("=?");
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    // The values come first and the filter appends its own after them, which matches the SQL: with
    // two values and one filter value, SET uses 1 and 2 and the filter 3. The numbered marks at
    // the end point back to 1 and 2.
    std::vector<Bound> binds = e.values;
    QString cond = where.toSql(def_, binds);
    if (!includeDeleted) cond += QStringLiteral(" AND _del=0");
    cond += QStringLiteral(" AND (%1) IS NOT (%2)")
                .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    sql::Stmt st(
        db_->handle(),
        db_->prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(sqlName_, sets.join(QLatin1Char(',')), cond)));
    for (size_t i = 0; i < binds.size(); ++i)
        bindBound(st, int(i) + 1, binds[i]);
    st.exec();
    if (sqlite3_changes(db_->handle()) > 0) wrote();
}

// Marks the matching records deleted; they keep their numbers until pack. Records marked before
// are not written again, so the count is that of newly marked ones.
void Table::deleteWhere(const Filter& where) {
    useToWrite();
    std::vector<Bound> binds;
    QString cond = where.toSql(def_, binds);
    sql::Stmt st(
        db_->handle(),
        db_->prepare(QStringLiteral("UPDATE %1 SET _del=1 WHERE _del=0 AND %2").arg(sqlName_, cond)));
    for (size_t i = 0; i < binds.size(); ++i)
        bindBound(st, int(i) + 1, binds[i]);
    st.exec();
    if (sqlite3_changes(db_->handle()) > 0) wrote();
}

// Removes the marked records for good and closes the gaps in the numbers. Record numbers held from
// before may then point to other records. The removal, the copy and the exchange of the tables
// share one transaction and take effect together.
void Table::pack() {
    requireExclusive("pack");
    useToWrite();
    Transaction tx(*db_);
    db_->execSql(QStringLiteral("DELETE FROM %1 WHERE _del=1").arg(sqlName_));
    qint64 count = 0, last = 0;
    {
        // The block resets the statement before the table is dropped; SQLite refuses to drop a
        // table while a query is still active.
        sql::Stmt st(
            db_->handle(),
            db_->prepare(QStringLiteral("SELECT count(*), coalesce(max(recno),0) FROM ") + sqlName_));
        st.step();
        count = st.int64(0);
        last = st.int64(1);
    }
    // Numbers are unique and start at 1, so count and highest number agree only without gaps.
    // Removing 2 and 4 of 5 leaves count 3 and last 5: records 1, 3, 5 become 1, 2, 3. Removing
    // just record 5 leaves 4 and 4, and no copy is needed.
    if (count != last) {
        // Copy the rows in their order under new numbers, then put the copy in the table's place.
        QString tmpName = def_.name() + QStringLiteral("__pack");
        QString tmp = sql::ident(schema_) + QLatin1Char('.') + sql::ident(tmpName);
        // createTableSql keeps an existing table, so a leftover copy has to go first or its rows
        // would get in the way of the new ones.
        db_->execSql(QStringLiteral("DROP TABLE IF EXISTS ") + tmp);
        db_->execSql(createTableSql(TableDef(tmpName, kind_, 0, def_.fields()), schema_));
        QStringList cols;
        for (const auto& f : def_.fields())
            cols << sql::ident(f.name);
        QString list = cols.join(QStringLiteral(", "));
        db_->execSql(QStringLiteral("INSERT INTO %1 (recno, _del, %2) SELECT row_number() OVER (ORDER BY "
                                    "recno), _del, %2 FROM %3 ORDER BY recno")
                         .arg(tmp, list, sqlName_));
        db_->execSql(QStringLiteral("DROP TABLE ") + sqlName_);
        db_->execSql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tmp, sql::ident(def_.name())));
        // The indexes went with the old table. They are made after the drop because index names
        // are unique in a schema, and after the copy, so that they are built once from all the
        // rows.
        for (const QString& ix : createIndexSql(def_, schema_))
            db_->execSql(ix);
    }
    tx.commit();
    wrote();
}

// Removes every row at once, marked or not. The next append starts again at record 1, as SQLite
// numbers from the highest row present.
void Table::zap() {
    requireExclusive("zap");
    useToWrite();
    db_->execSql(QStringLiteral("DELETE FROM ") + sqlName_);
    wrote();
}

// Rebuilds the index of one tag, or of all tags when the name is empty. Names are compared without
// regard to case.
void Table::reindex(const QString& tagName) {
    useToWrite();
    if (tagName.isEmpty()) db_->execSql(deletedMarksSql(def_, schema_)); // missing from older files
    for (const auto& tag : def_.tags()) {
        if (!tagName.isEmpty() && tag.name.compare(tagName, Qt::CaseInsensitive) != 0) continue;
        // A definition with this one tag limits the list to its index and the one of the deleted
        // marks. Existing indexes are kept by these statements, so the REINDEX after them does the
        // rebuilding.
        for (const QString& ix :
             createIndexSql(TableDef(def_.name(), kind_, 0, def_.fields(), {tag}), schema_))
            db_->execSql(ix); // a tag missing from an older file is made here
        db_->execSql(
            QStringLiteral("REINDEX %1.%2").arg(sql::ident(schema_), sql::ident(indexName(def_, tag))));
        if (!tagName.isEmpty()) return;
    }
    // With a name, this point is reached only if no tag in the loop matched, since a match
    // returns.
    if (!tagName.isEmpty() && !def_.tag(tagName))
        throw std::logic_error("no tag " + tagName.toStdString() + " on " + def_.name().toStdString());
}

// Lock file layout: byte 0 is the use of the folder; each table owns 2^32 bytes from lockRank << 32.
// The table's first byte is held shared by every instance holding a record lock, and exclusively by
// the one holding the table lock; record n is byte n of the range.
std::uint64_t Table::base() const {
    // Widened before the shift, which would overflow an int. Rank 3 starts at 12884901888, and its
    // record 7 is byte 12884901895. Rank 0 would start on the folder's own byte 0.
    return std::uint64_t(def_.lockRank()) << 32;
}

// Refuses waits that could end in two users waiting for each other: waiting is allowed only
// towards higher lock keys and before the transaction holds file locks.
void Table::checkOrder(Wait wait) const {
    if (!db_->waitFor(wait)) return; // a single attempt cannot wait on anyone
    if (db_->holdsFileLocks())
        throw std::logic_error("lock order: " + def_.name().toStdString() +
                               " is waited for inside a transaction that has written or read a shared "
                               "file; take the locks before the transaction's first read or write");
    // While a table with key 5 is held, waiting for key 3 throws and waiting for key 8 is allowed.
    if (db_->highestHeldKey(this) > lockOrderKey(*this))
        throw std::logic_error(
            "lock order: " + def_.name().toStdString() +
            " is waited for while a later table is locked; take both with Database::lockAll");
}

// Tries at least once, then again after each waitStep for as long as the database lets this wait
// go on. On false the range was not taken.
bool Table::takeRange(std::uint64_t start, std::uint64_t len, bool exclusive, Wait wait) {
    LockFile& lf = db_->lockFileToTake(kind_, year_);
    auto mode = exclusive ? LockFile::Mode::Exclusive : LockFile::Mode::Shared;
    while (!lf.tryLock(start, len, mode)) {
        if (!db_->waitFor(wait)) return false;
        db_->waitStep();
    }
    return true;
}

bool Table::lockRecord(qint64 recno, Wait wait) {
    requireOpen();
    // Record 0 would be the table's first byte, which stands for the table as a whole.
    if (recno < 1) throw std::logic_error("record lock on no record");
    // Locks are not counted: however often a record was locked here, one unlockRecord frees it.
    if (holdsRecord(recno)) return true;
    checkOrder(wait);
    // The first lock of this instance also takes the table's first byte, shared, and takes it
    // before the record's byte; that is what makes another's table lock fail while records are
    // held.
    bool intent = !holdsAny();
    if (intent && !takeRange(base(), 1, false, wait)) return false;
    if (!takeRange(base() + std::uint64_t(recno), 1, true, wait)) {
        // Given back only if it was taken in this call: records locked earlier still need the
        // shared byte.
        if (intent) db_->lockFileOf(kind_, year_).unlock(base(), 1);
        return false;
    }
    records_.insert(recno);
    return true;
}

void Table::unlockRecord(qint64 recno) {
    if (!records_.erase(recno)) return;
    LockFile& lf = db_->lockFileOf(kind_, year_);
    lf.unlock(base() + std::uint64_t(recno), 1);
    // The first byte goes with the last record, unless the table lock still uses it.
    if (records_.empty() && !tableLocked_) lf.unlock(base(), 1);
}

// Takes the first byte exclusively and no record bytes: others need that byte shared for their
// first record lock, so it alone keeps them out.
bool Table::lockTable(Wait wait) {
    requireOpen();
    if (tableLocked_) return true;
    checkOrder(wait);
    if (!takeRange(base(), 1, true, wait)) return false;
    tableLocked_ = true;
    return true;
}

void Table::unlockTable() {
    if (!tableLocked_) return;
    tableLocked_ = false;
    LockFile& lf = db_->lockFileOf(kind_, year_);
    // Records still locked need the first byte shared; if it were released here, another instance
    // could lock the whole table over them.
    if (records_.empty())
        lf.unlock(base(), 1);
    else
        lf.tryLock(base(), 1, LockFile::Mode::Shared); // a downgrade in place: never refused
}

void Table::unlockAll() {
    if (!holdsAny()) return;
    LockFile& lf = db_->lockFileOf(kind_, year_);
    // The record bytes go before the first byte, so nobody can get the table lock while some of
    // them are still held.
    for (qint64 r : records_)
        lf.unlock(base() + std::uint64_t(r), 1);
    records_.clear();
    tableLocked_ = false;
    lf.unlock(base(), 1);
}

} // namespace mrv::db
