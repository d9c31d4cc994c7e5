/*
 * Walks the rows of one table in a chosen order under a filter, holds one current row, and keeps
 * edits to it apart until they are committed. The field list, order, filter and deleted switch
 * feed a cached view of SQL pieces; changing one of them drops that view and the rows read ahead,
 * and the next read builds it again. A move goes on from the key values of the current row, not
 * from an open statement, so a walk can continue after a lookup by number or a commit. Edits lie
 * over the row as it was read: value() looks at them first and commit() hands them to the table in
 * one write. Moves to another row throw while edits are pending.
 */
#include "db/cursor.h"

#include <algorithm>

#include "db/database.h"
#include "db/sqlite.h"

#include <stdexcept>

namespace mrv::db {

namespace {
// Rows read ahead at a time: small for the first move (forms mostly step a row or two), larger
// while a loop keeps reading.
constexpr int kFirstBatch = 16;
constexpr int kBatch = 256;

// Key columns keep the form SQLite stores them in, integer or text bytes, because they are bound
// again as they are in the "after" and "before" comparisons.
Bound rawKey(sqlite3_stmt* st, int col) {
    if (sqlite3_column_type(st, col) == SQLITE_INTEGER) return std::int64_t(sqlite3_column_int64(st, col));
    // The text is asked for before its length: SQLite may convert the value in the first call, and
    // the length then counts the converted bytes.
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return QByteArray(p ? p : "", sqlite3_column_bytes(st, col));
}
} // namespace

Cursor::Cursor(std::shared_ptr<Table> table) : table_(std::move(table)) {
    if (!table_) throw std::logic_error("cursor without a table");
    edits_.resize(size_t(def().fieldCount()));
    setFields({});
}

// An empty list reads all fields, and a name given twice is read once. Edits must be gone first,
// since commit() writes each edited value back into the slot its field has in the row.
void Cursor::setFields(const QStringList& fields) {
    requireNoEdits("setFields");
    const int n = def().fieldCount();
    std::vector<int> read;
    if (fields.isEmpty()) {
        for (int i = 0; i < n; ++i)
            read.push_back(i);
    } else {
        for (const QString& f : fields) {
            const int i = fieldIndexOrThrow(f);
            if (std::find(read.begin(), read.end(), i) == read.end()) read.push_back(i);
        }
    }
    readFields_ = std::move(read);
    // Maps a field's index to its place in Row::values, -1 for a field not read. With four fields
    // and readFields_ {2, 0} it becomes {1, -1, 0, -1}.
    slotOf_.assign(size_t(n), -1);
    for (size_t s = 0; s < readFields_.size(); ++s)
        slotOf_[size_t(readFields_[s])] = int(s);
    view_.reset();
    dropReadAhead();
    // The current row still has its values laid out for the old field list, so it is read again;
    // if its record is not found the cursor goes to the end.
    if (row_) {
        Row r = readRecno(row_->recno);
        if (r.recno == 0)
            setEof();
        else
            row_ = std::move(r);
    }
}

const TagDef* Cursor::tag() const {
    if (order_.isEmpty()) return nullptr;
    return def().tag(order_);
}

// The current row stays, but its key belongs to the old order. Emptying it makes step() read the
// key of the new order before it moves on.
void Cursor::setOrder(const QString& tagName) {
    if (!tagName.isEmpty() && !def().tag(tagName))
        throw std::logic_error("no tag " + tagName.toStdString() + " on " + def().name().toStdString());
    order_ = tagName;
    view_.reset();
    dropReadAhead();
    if (row_) row_->key.clear();
}

// The current row stays even when the new filter leaves it out; the filter counts from the next
// move on. Its key remains good, as the order has not changed.
void Cursor::setFilter(const Filter& f) {
    filter_ = f;
    view_.reset();
    dropReadAhead();
}

void Cursor::setShowDeleted(bool show) {
    showDeleted_ = show;
    view_.reset();
    dropReadAhead();
}

void Cursor::dropReadAhead() {
    ahead_.clear();
    aheadPos_ = 0;
}

// Builds the SQL pieces that the reads share. The filter's values go into v.binds in the order of
// their marks in v.cond, which is why every statement using v.cond binds them first.
void Cursor::rebuildView() const {
    View v;
    v.cond = filter_.toSql(def(), v.binds);
    // The live rows by a test of each row, not through the index of the marks: that index serves the
    // counts of the few deleted rows, and a walk through it would look every row up again.
    if (!showDeleted_) v.cond += QStringLiteral(" AND +_del=0");
    const TagDef* t = tag();
    QStringList cols = t ? tagKeySql(def(), *t) : QStringList();
    // The record number closes the key, so rows with equal tag values still have one fixed order
    // and a step neither repeats nor skips one of them.
    cols << QStringLiteral("recno");
    v.nKeys = int(cols.size());
    v.keys = cols.join(QStringLiteral(", "));
    bool desc = t && t->descending;
    QStringList asc, rev;
    for (const auto& c : cols) {
        // All columns, the record number too, run in the same direction, because the row
        // comparison below has a single operator for the whole key. A descending tag on k gives "k
        // DESC, recno DESC" forward, and the rows after the current one are (k, recno) < (?, ?).
        asc << c + (desc ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
        rev << c + (desc ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    v.orderForward = asc.join(QStringLiteral(", "));
    v.orderBackward = rev.join(QStringLiteral(", "));
    QStringList read{QStringLiteral("recno"), QStringLiteral("_del")};
    for (int i : readFields_)
        read << sql::ident(def().field(i).name);
    // Column order is fixed here and relied on by rowOf(): record number, deleted mark, the read
    // fields, then the key columns.
    v.select = QStringLiteral("SELECT %1, %2 FROM %3")
                   .arg(read.join(QStringLiteral(", ")), v.keys, table_->sqlName());
    QStringList marks;
    for (int i = 0; i < v.nKeys; ++i)
        marks << QStringLiteral("?");
    v.after =
        QStringLiteral("(%1) %2 (%3)")
            .arg(v.keys, desc ? QStringLiteral("<") : QStringLiteral(">"), marks.join(QLatin1Char(',')));
    v.before =
        QStringLiteral("(%1) %2 (%3)")
            .arg(v.keys, desc ? QStringLiteral(">") : QStringLiteral("<"), marks.join(QLatin1Char(',')));
    view_ = std::move(v);
}

const Cursor::View& Cursor::view() const {
    if (!view_) rebuildView();
    return *view_;
}

// Runs the view's query with an optional further condition. The SQL text is cached by direction
// and condition; values are always bound, so steps from different rows share one text.
std::vector<Cursor::Row> Cursor::fetchWhere(const QString& extraSql, const std::vector<Bound>& extraBinds,
                                            bool backwards, int limit) const {
    table_->use();
    const View& v = view();
    QString cacheKey = (backwards ? QStringLiteral("b") : QStringLiteral("f")) + extraSql;
    auto it = v.sqlCache.constFind(cacheKey);
    if (it == v.sqlCache.constEnd()) {
        QString where = v.cond;
        if (!extraSql.isEmpty()) where += QStringLiteral(" AND ") + extraSql;
        it = v.sqlCache.insert(cacheKey,
                               QStringLiteral("%1 WHERE %2 ORDER BY %3 LIMIT ?")
                                   .arg(v.select, where, backwards ? v.orderBackward : v.orderForward));
    }
    Database& db = table_->database();
    sql::Stmt st(db.handle(), db.prepare(*it));
    int i = 1;
    // Binds follow the marks in the SQL from left to right: filter, extra condition, limit.
    for (const auto& b : v.binds)
        bindBound(st, i++, b);
    for (const auto& b : extraBinds)
        bindBound(st, i++, b);
    st.bind(i, std::int64_t(limit));
    std::vector<Row> rows;
    while (st.step())
        rows.push_back(rowOf(st.raw()));
    return rows;
}

Cursor::Row Cursor::rowOf(sqlite3_stmt* st) const {
    Row r;
    r.recno = sqlite3_column_int64(st, 0);
    r.deleted = sqlite3_column_int64(st, 1) != 0;
    r.values.reserve(readFields_.size());
    int col = 2;
    for (int i : readFields_)
        r.values.push_back(decodeStored(def().field(i), st, col++));
    const int keyCol = col;
    int nKeys = view().nKeys;
    r.key.reserve(size_t(nKeys));
    for (int k = 0; k < nKeys; ++k)
        r.key.push_back(rawKey(st, keyCol + k));
    return r;
}

// Without a starting row the read begins at the first row of the direction. With one, it takes up
// to limit rows strictly beyond that row's key, so the key must be filled.
std::vector<Cursor::Row> Cursor::fetch(const Row* from, bool backwards, int limit) const {
    if (!from) return fetchWhere({}, {}, backwards, limit);
    return fetchWhere(backwards ? view().before : view().after, from->key, backwards, limit);
}

// Gives a row with recno 0 when nothing is found; record numbers start at 1, so callers test for
// that. The row carries the key of the present order, which lets a walk go on from a record the
// filter leaves out.
Cursor::Row Cursor::readRecno(qint64 recno) const {
    // Whatever the view: a record is reached by its number even when filtered out or deleted.
    table_->use();
    const View& v = view();
    auto it = v.sqlCache.constFind(QStringLiteral("#"));
    if (it == v.sqlCache.constEnd())
        it = v.sqlCache.insert(QStringLiteral("#"), v.select + QStringLiteral(" WHERE recno=?"));
    Database& db = table_->database();
    sql::Stmt st(db.handle(), db.prepare(*it));
    st.bind(1, std::int64_t(recno));
    if (!st.step()) return Row{};
    return rowOf(st.raw());
}

// Drops pending edits along with the old row, so the public moves call requireNoEdits() before
// they get here.
void Cursor::setCurrent(Row r) {
    row_ = std::move(r);
    revert();
    eof_ = bof_ = false;
}

void Cursor::setEof() {
    row_.reset();
    revert();
    eof_ = true;
    dropReadAhead();
}

void Cursor::requireNoEdits(const char* what) const {
    if (modified())
        throw std::logic_error(std::string(what) + " with unsaved edits on " + def().name().toStdString() +
                               ": commit or revert first");
}

bool Cursor::startAt(bool backwards) {
    auto rows = fetch(nullptr, backwards, kFirstBatch);
    if (rows.empty()) {
        // setEof() leaves bof_ alone, so it is set here: with no rows the cursor stands at both
        // ends.
        setEof();
        bof_ = true;
        return false;
    }
    takeReadAhead(std::move(rows), backwards);
    return true;
}

// Needs a current row. It serves the move from the rows read ahead if they run the same way, the
// table's generation is unchanged and the last row taken is still the current one; otherwise it
// queries from the current key. After top() with 16 rows read, 15 calls of next() need no query
// and the next one asks for 256. False leaves the current row in place, and the caller decides
// what that means.
bool Cursor::step(bool backwards) {
    if (!ahead_.empty() && aheadBackwards_ == backwards && aheadGeneration_ == table_->generation() &&
        aheadPos_ + 1 < ahead_.size() && ahead_[aheadPos_].recno == row_->recno) {
        // A row read ahead is taken once, in the direction it was read: its values move.
        setCurrent(std::move(ahead_[++aheadPos_]));
        return true;
    }
    // setOrder() and commit() empty the key; it is read again here, when a query needs it.
    if (row_->key.empty()) row_->key = readRecno(row_->recno).key;
    auto rows = fetch(&*row_, backwards, ahead_.empty() ? kFirstBatch : kBatch);
    if (rows.empty()) return false;
    takeReadAhead(std::move(rows), backwards);
    return true;
}

// Takes at least one row. The first becomes current by a move, yet its record number stays
// readable in ahead_[0], and step() compares it with the current row.
void Cursor::takeReadAhead(std::vector<Row> rows, bool backwards) {
    ahead_ = std::move(rows);
    aheadPos_ = 0;
    aheadBackwards_ = backwards;
    aheadGeneration_ = table_->generation();
    setCurrent(std::move(ahead_[0]));
}

bool Cursor::top() {
    requireNoEdits("top");
    return startAt(false);
}

bool Cursor::bottom() {
    requireNoEdits("bottom");
    return startAt(true);
}

bool Cursor::next() {
    requireNoEdits("next");
    // At the end next() stays there; a cursor not yet placed on a row starts at the top.
    if (eof_) return false;
    if (!row_) return top();
    if (step(false)) return true;
    setEof();
    return false;
}

bool Cursor::prev() {
    requireNoEdits("prev");
    // From the end, or before any placement, going back lands on the last row of the view.
    if (eof_ || !row_) {
        bool ok = bottom();
        bof_ = !ok;
        return ok;
    }
    if (step(true)) return true;
    // Before the first row: stay on it, as the xBase engines do, and say so.
    dropReadAhead();
    bof_ = true;
    return false;
}

bool Cursor::go(qint64 recno) {
    requireNoEdits("go");
    dropReadAhead();
    // Numbers below 1 are not looked up and lead to the end, like a record that is not found.
    Row r = recno > 0 ? readRecno(recno) : Row{};
    if (r.recno == 0) {
        setEof();
        return false;
    }
    setCurrent(std::move(r));
    return true;
}

// The count is an offset from the first row: 3 lands on the fourth row of the view. An offset past
// the last row goes to the end.
bool Cursor::skipFromTop(qint64 rows) {
    requireNoEdits("skipFromTop");
    if (rows <= 0) return top();
    // One row at the offset, read with the key of its place: the moves from it read ahead as usual.
    const View& v = view();
    QString& sqlText = v.sqlCache[QStringLiteral("o")];
    if (sqlText.isEmpty())
        sqlText =
            QStringLiteral("%1 WHERE %2 ORDER BY %3 LIMIT 1 OFFSET ?").arg(v.select, v.cond, v.orderForward);
    table_->use();
    Database& db = table_->database();
    sql::Stmt st(db.handle(), db.prepare(sqlText));
    int i = 1;
    for (const auto& b : v.binds)
        bindBound(st, i++, b);
    st.bind(i, std::int64_t(rows));
    dropReadAhead();
    if (!st.step()) {
        setEof();
        return false;
    }
    setCurrent(rowOf(st.raw()));
    return true;
}

// Goes to the first row in tag order whose leading keys match, within the filter and the deleted
// switch; no match goes to the end. Fewer values than the tag has keys may be given. With prefix,
// the last value matches as a beginning if its field is text; the values before it must be equal.
bool Cursor::seek(const std::vector<Value>& key, bool prefix) {
    requireNoEdits("seek");
    const TagDef* t = tag();
    if (!t) throw std::logic_error("seek on " + def().name().toStdString() + " without a tag order");
    if (key.empty() || key.size() > size_t(t->keys.size())) throw std::logic_error("seek with a wrong key");
    const View& vw = view();
    // The number of values and the prefix flag settle the condition's text, since a change of tag
    // drops the cache with the view. On a hit cols stays empty and only the binds are gathered.
    QString cacheKey = QStringLiteral("s%1%2").arg(key.size()).arg(prefix ? 'p' : 'x');
    auto cached = vw.sqlCache.constFind(cacheKey);
    std::vector<Bound> binds;
    QStringList conds;
    QStringList cols = cached == vw.sqlCache.constEnd() ? tagKeySql(def(), *t) : QStringList();
    for (size_t i = 0; i < key.size(); ++i) {
        const QString& k = t->keys[qsizetype(i)];
        bool upper = k.startsWith(QStringLiteral("upper("), Qt::CaseInsensitive);
        // For a key "upper(name)" of 11 characters, mid(6, 4) takes "name". The field gives the
        // type and decimals for the operand, which is put in upper case to match the key.
        const FieldDef& f = def().field(upper ? k.mid(6, k.size() - 7).trimmed() : k.trimmed());
        Value v = key[i];
        if (upper && v.isText()) v = v.toText().toUpper();
        bool last = i + 1 == key.size();
        if (last && prefix && f.type == FieldType::Text) {
            QByteArray p = rtrimmed(v.toText()).toUtf8();
            binds.emplace_back(p);
            // The upper bound is the prefix followed by U+10FFFF, the highest code point. It is a
            // noncharacter, which encode() drops from stored text, so "AB" takes in every stored
            // text that begins with AB.
            binds.emplace_back(p + QByteArray("\xF4\x8F\xBF\xBF"));
            if (!cols.isEmpty()) conds << QStringLiteral("%1 >= ? AND %1 < ?").arg(cols[qsizetype(i)]);
        } else {
            binds.push_back(encodeOperand(f, v));
            if (!cols.isEmpty()) conds << cols[qsizetype(i)] + QStringLiteral(" = ?");
        }
    }
    if (cached == vw.sqlCache.constEnd())
        cached = vw.sqlCache.insert(cacheKey, conds.join(QStringLiteral(" AND ")));
    QString extra = *cached;
    auto rows = fetchWhere(extra, binds, false, 1);
    // The row found has no tie to the rows read ahead, so the next step starts again with a small
    // batch.
    dropReadAhead();
    if (rows.empty()) {
        setEof();
        return false;
    }
    setCurrent(std::move(rows.front()));
    return true;
}

void Cursor::refresh() {
    if (!row_) return;
    // A pending edit keeps the values it started from: its write check compares them with the file,
    // and values read afresh here would let another machine's change pass unseen.
    if (modified()) {
        dropReadAhead();
        return;
    }
    // Read by number, so a row that no longer passes the filter or is now marked deleted stays
    // current with its new values.
    Row r = readRecno(row_->recno);
    if (r.recno == 0) {
        setEof();
        return;
    }
    row_ = std::move(r);
    dropReadAhead();
}

qint64 Cursor::recno() const {
    // Without a current row the number is one past the last record, as xBase engines give it at
    // the end of a file.
    return row_ ? row_->recno : table_->reccount() + 1;
}

qint64 Cursor::count() const {
    table_->use();
    // A run of records (the whole table among them): the records less the deleted ones, without a
    // read of each row. Record numbers run 1..reccount() without gaps.
    qint64 first = 0, last = 0;
    // The span is cut to the records that exist: 90..200 in a table of 100 becomes 90..100, so 11
    // less the deleted ones among them. A span wholly outside gives 0.
    if (filter_.recnoSpan(first, last)) {
        first = std::max<qint64>(first, 1);
        last = std::min(last, table_->reccount());
        if (last < first) return 0;
        return last - first + 1 - (showDeleted_ ? 0 : table_->deletedIn(first, last));
    }
    std::vector<Bound> binds;
    QString cond = filter_.toSql(def(), binds);
    if (!showDeleted_) cond += QStringLiteral(" AND _del=0");
    Database& db = table_->database();
    sql::Stmt st(db.handle(),
                 db.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table_->sqlName(), cond)));
    int i = 1;
    for (const auto& b : binds)
        bindBound(st, i++, b);
    st.step();
    return st.int64(0);
}

// A negative rows sums the whole view; otherwise the first rows of it in order, which needs the
// inner SELECT because a LIMIT beside sum() would cut the single result row, not the rows summed.
std::vector<Decimal> Cursor::sums(const QStringList& fields, qint64 rows) const {
    table_->use();
    QStringList cols, inner;
    std::vector<int> decimals;
    for (const QString& name : fields) {
        const int i = fieldIndexOrThrow(name);
        if (def().field(i).type != FieldType::Number)
            throw std::logic_error("no number field " + name.toStdString() + " in " +
                                   def().name().toStdString());
        const QString c = sql::ident(def().field(i).name);
        // sum() over no rows is NULL in SQL; coalesce makes it 0.
        cols << QStringLiteral("coalesce(sum(%1), 0)").arg(c);
        inner << c;
        decimals.push_back(def().field(i).decimals);
    }
    const View& v = view();
    const QString key = (rows < 0 ? QStringLiteral("S") : QStringLiteral("s")) + inner.join(u',');
    QString& sqlText = v.sqlCache[key];
    if (sqlText.isEmpty()) {
        sqlText =
            rows < 0
                ? QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(u','), table_->sqlName(), v.cond)
                : QStringLiteral("SELECT %1 FROM (SELECT %2 FROM %3 WHERE %4 ORDER BY %5 LIMIT ?)")
                      .arg(cols.join(u','), inner.join(u','), table_->sqlName(), v.cond, v.orderForward);
    }
    Database& db = table_->database();
    sql::Stmt st(db.handle(), db.prepare(sqlText));
    int b = 1;
    for (const auto& bound : v.binds)
        bindBound(st, b++, bound);
    if (rows >= 0) st.bind(b, std::int64_t(rows));
    st.step();
    std::vector<Decimal> out;
    out.reserve(decimals.size());
    // Numbers are stored as scaled integers, so the sum is exact and only needs its point put
    // back: with two decimals, 1250 + 25 = 1275 reads as 12.75.
    for (size_t i = 0; i < decimals.size(); ++i)
        out.push_back(Decimal::fromScaled(st.int64(int(i)), decimals[i]));
    return out;
}

// A field outside setFields() throws instead of reading as blank, so a caller cannot take an
// unread value for an empty one.
int Cursor::slotOrThrow(int field) const {
    const int s = slotOf_[size_t(field)];
    if (s < 0)
        throw std::logic_error("field " + def().field(field).name.toStdString() + " of " +
                               def().name().toStdString() + " is not read by this cursor");
    return s;
}

int Cursor::fieldIndexOrThrow(const QString& field) const {
    int i = def().fieldIndex(field);
    if (i < 0)
        throw std::logic_error("no field " + field.toStdString() + " in " + def().name().toStdString());
    return i;
}

Value Cursor::value(const QString& field) const {
    return value(fieldIndexOrThrow(field));
}

Value Cursor::value(int i) const {
    if (edits_[size_t(i)]) return *edits_[size_t(i)];
    return oldValue(i);
}

Value Cursor::oldValue(const QString& field) const {
    return oldValue(fieldIndexOrThrow(field));
}

Value Cursor::oldValue(int i) const {
    const int slot = slotOrThrow(i);
    const FieldDef& f = def().field(i);
    if (!row_) return blankValue(f);
    const Value& v = row_->values[size_t(slot)];
    // Rows hold texts as stored, without trailing blanks; the padding to the field's width is
    // added only when a value is asked for.
    return f.type == FieldType::Text ? Value(padToChars(v.toText(), f.width)) : v;
}

QString Cursor::storedText(int i) const {
    // Edits are kept padded, unlike the row's texts, so they are trimmed to give the same form.
    if (edits_[size_t(i)]) return rtrimmed(edits_[size_t(i)]->toText());
    const int slot = slotOrThrow(i);
    if (!row_) return QString();
    return row_->values[size_t(slot)].toText();
}

Value Cursor::curValue(const QString& field) const {
    return curValue(fieldIndexOrThrow(field));
}

Value Cursor::curValue(int i) const {
    if (!row_) return blankValue(def().field(i));
    // Read from the table now, past the row and the edits; set against oldValue() it shows whether
    // the field has changed since the row was read.
    return table_->readField(row_->recno, i);
}

bool Cursor::deleted() const {
    return row_ && row_->deleted;
}

void Cursor::set(const QString& field, const Value& v) {
    int i = fieldIndexOrThrow(field);
    // Refuses a field that is not read, which is what lets commit() use slotOf_ without a test.
    slotOrThrow(i);
    if (!row_)
        throw DbError(5, QStringLiteral("no current record in %1 to change %2").arg(def().name(), field));
    const FieldDef& f = def().field(i);
    // Encode now so a mismatch or an overflow is reported where the value is given, and keep the
    // value as the file will give it back (text cut and padded, numbers rounded to the field).
    Bound b = encode(f, v, table_->database().textOverflow());
    Value stored = v;
    // In a field of width 5, "ab" followed by blanks is encoded as "ab" and kept as "ab" with
    // three blanks, just as oldValue() would give it.
    if (f.type == FieldType::Text)
        stored = padToChars(QString::fromUtf8(std::get<QByteArray>(b)), f.width);
    else if (f.type == FieldType::Number)
        stored = v.toNumber().round(f.decimals);
    edits_[size_t(i)] = stored;
    editing_ = true;
}

bool Cursor::modified() const {
    // Asked on every move, so the flag spares a pass over all fields when nothing was set.
    if (!editing_) return false;
    for (const auto& e : edits_)
        if (e) return true;
    return false;
}

bool Cursor::fieldModified(const QString& field) const {
    return edits_[size_t(fieldIndexOrThrow(field))].has_value();
}

void Cursor::commit() {
    if (!row_ || !modified()) return;
    Assignments a;
    for (size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i]) a.emplace_back(def().field(int(i)).name, *edits_[i]);
    // The write comes before the edits are cleared: if it throws, they are still pending and can
    // be tried again or reverted.
    table_->write(row_->recno, a);
    for (size_t i = 0; i < edits_.size(); ++i) {
        // The row keeps its texts as stored.
        if (edits_[i])
            row_->values[size_t(slotOf_[i])] =
                edits_[i]->isText() ? Value(rtrimmed(edits_[i]->toText())) : *edits_[i];
        edits_[i].reset();
    }
    editing_ = false;
    row_->key.clear(); // a key field may have changed
}

void Cursor::revert() {
    if (!editing_) return;
    for (auto& e : edits_)
        e.reset();
    editing_ = false;
}

void Cursor::replace(const QString& field, const Value& v) {
    set(field, v);
    // Commits all that is pending, so edits set earlier on this row are written along with this
    // field.
    commit();
}

void Cursor::replace(const Assignments& values) {
    // All values are set before the one commit, so they reach the table in a single write.
    for (const auto& [f, v] : values)
        set(f, v);
    commit();
}

qint64 Cursor::append(const Assignments& values) {
    requireNoEdits("append");
    qint64 r = table_->append(values);
    // Placed by number, so the new record becomes current even when the filter leaves it out.
    go(r);
    return r;
}

void Cursor::remove() {
    if (!row_) return;
    table_->setDeleted(row_->recno, true);
    // The row stays current after it is marked, even in a view that hides deleted rows; its key is
    // kept, so next() goes on from its place.
    row_->deleted = true;
}

void Cursor::recall() {
    if (!row_) return;
    table_->setDeleted(row_->recno, false);
    row_->deleted = false;
}

bool Cursor::lock(Wait wait) {
    if (!row_) return false;
    if (!table_->lockRecord(row_->recno, wait)) return false;
    // Taking the lock brings the row's stored values into view (edits in progress are kept).
    if (!modified()) refresh();
    return true;
}

void Cursor::unlock() {
    if (row_) table_->unlockRecord(row_->recno);
}

} // namespace mrv::db
