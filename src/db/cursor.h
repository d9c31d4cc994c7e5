#pragma once
// A work area on one table: a current row, an order (stored order or a tag), a filter, the deleted rows
// hidden or shown, and optimistic row buffering: old value (as read), edited value, current value
// (read afresh from the file, so it shows what another instance committed), commit and revert.
//
// A cursor may name the fields it reads (setFields): its reads then fetch and decode those alone, for
// the readers that walk many rows for a few columns; every other behaviour stays. Texts are kept as
// stored and padded to their widths when a value is asked for.

#include "db/filter.h"
#include "db/table.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace mrv::db {

enum class Wait;

class Cursor {
public:
    explicit Cursor(std::shared_ptr<Table> table);

    Table& table() const { return *table_; }
    const TableDef& def() const { return table_->def(); }

    // --- view
    void setOrder(const QString& tag); // empty: stored order
    const QString& order() const { return order_; }
    void setFilter(const Filter& f);
    const Filter& filter() const { return filter_; }
    // Deleted rows are hidden unless shown here.
    void setShowDeleted(bool show);
    bool showsDeleted() const { return showDeleted_; }
    // The fields the cursor reads (empty: all of them). A value of a field it does not read, or an
    // edit of one, is a caller's fault (std::logic_error); so is an unknown name. The current row is
    // read again.
    void setFields(const QStringList& fields);
    bool readsField(int field) const { return slotOf_[size_t(field)] >= 0; }
    const std::vector<int>& fieldsRead() const { return readFields_; }

    // --- moving; each returns false when it lands at the end (eof) or before the start (bof)
    bool top();
    bool bottom();
    bool next();
    bool prev();
    // Any record by number, whatever the filter; false (and eof) when there is none.
    bool go(qint64 recno);
    // First row of the current tag order whose leading key parts equal `key` (the last one, when a
    // text, may be matched as a prefix). Not found: eof, false.
    bool seek(const std::vector<Value>& key, bool prefix = false);
    // The row after the first `rows` rows in view, in the order (rows 0: the first row); false and
    // eof when there are no more rows than that.
    bool skipFromTop(qint64 rows);
    // Re-reads the current row from the file. With edits pending the row is kept as it was read: its
    // old values are what the edit's write check compares with the file.
    void refresh();

    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // At eof: reccount() + 1, as the xBase engines number the phantom row.
    qint64 recno() const;
    qint64 reccount() const { return table_->reccount(); }
    // Rows in view (filter and deleted setting).
    qint64 count() const;
    // The sums of number fields over the rows in view, or over the first `rows` of them in the order
    // (rows < 0: all), in one statement of the engine.
    std::vector<Decimal> sums(const QStringList& fields, qint64 rows = -1) const;

    // --- values of the current row (blank at eof)
    Value value(const QString& field) const;
    Value value(int field) const;
    QString text(const QString& field) const { return value(field).toText(); }
    // A text without the blanks that pad it to its width, as stored (for readers that trim it anyway).
    QString storedText(int field) const;
    QString storedText(const QString& field) const { return storedText(fieldIndexOrThrow(field)); }
    Decimal number(const QString& field) const { return value(field).toNumber(); }
    QDate date(const QString& field) const { return value(field).toDate(); }
    bool logical(const QString& field) const { return value(field).toBool(); }
    Value oldValue(const QString& field) const;
    Value oldValue(int field) const;
    // Read afresh from the file now.
    Value curValue(const QString& field) const;
    Value curValue(int field) const;
    bool deleted() const;

    // --- buffered edits of the current row
    void set(const QString& field, const Value& v);
    bool modified() const;
    bool fieldModified(const QString& field) const;
    // Writes the edited fields; the written values become the old values.
    void commit();
    void revert();
    // set + commit.
    void replace(const QString& field, const Value& v);
    void replace(const Assignments& values);

    // --- rows
    // Appends a row (blank where not assigned) and makes it current.
    qint64 append(const Assignments& values = {});
    // The deleted mark of the current row.
    void remove();
    void recall();

    // --- locks of the current row
    bool lock(Wait wait);
    void unlock();

private:
    struct Row {
        qint64 recno = 0;
        bool deleted = false;
        std::vector<Value> values; // the fields read, by slot; texts as stored
        std::vector<Bound> key;    // order key values for the next read-ahead
    };
    // The SQL of the current order, filter and deleted setting, built once per change of them.
    struct View {
        QString cond;
        std::vector<Bound> binds;
        QString keys;
        int nKeys = 1;
        QString orderForward, orderBackward;
        QString select;
        QString after, before; // the rows past a key, in and against the order
        mutable QHash<QString, QString> sqlCache;
    };
    const TagDef* tag() const;
    void rebuildView() const;
    const View& view() const;
    Row rowOf(struct sqlite3_stmt* st) const;
    // Rows after (or before) `from` in order, passing the view; nullptr from = from the start.
    std::vector<Row> fetch(const Row* from, bool backwards, int limit) const;
    std::vector<Row> fetchWhere(const QString& extraSql, const std::vector<Bound>& extraBinds, bool backwards,
                                int limit) const;
    // The first row from either end; one row on in the order (false: none follows).
    bool startAt(bool backwards);
    bool step(bool backwards);
    void takeReadAhead(std::vector<Row> rows, bool backwards);
    void setCurrent(Row r);
    void setEof();
    void dropReadAhead();
    void requireNoEdits(const char* what) const;
    int fieldIndexOrThrow(const QString& field) const;
    int slotOrThrow(int field) const;
    Row readRecno(qint64 recno) const;

    std::shared_ptr<Table> table_;
    QString order_;
    Filter filter_;
    bool showDeleted_ = false;
    // Field index -> its place in a row's values (-1: not read); the fields read, in that order.
    std::vector<int> slotOf_;
    std::vector<int> readFields_;
    mutable std::optional<View> view_;

    std::optional<Row> row_;
    std::vector<std::optional<Value>> edits_;
    bool editing_ = false; // an edit was set since the last commit or revert
    bool eof_ = true;
    bool bof_ = false;

    // Rows read ahead in the direction of the last move.
    std::vector<Row> ahead_;
    size_t aheadPos_ = 0;
    bool aheadBackwards_ = false;
    quint64 aheadGeneration_ = 0;
};

} // namespace mrv::db
