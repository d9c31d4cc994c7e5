#pragma once
// A row condition built from field names and values. Values are always bound, never spliced into SQL;
// field names must come from table definitions.

#include "db/codec.h"

#include <memory>
#include <vector>

namespace mrv::db {

class Filter {
public:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge, StartsWith, Contains };

    Filter() = default; // every row

    static Filter cmp(const QString& field, Op op, const Value& v);
    static Filter eq(const QString& field, const Value& v) { return cmp(field, Op::Eq, v); }
    static Filter ne(const QString& field, const Value& v) { return cmp(field, Op::Ne, v); }
    static Filter lt(const QString& field, const Value& v) { return cmp(field, Op::Lt, v); }
    static Filter le(const QString& field, const Value& v) { return cmp(field, Op::Le, v); }
    static Filter gt(const QString& field, const Value& v) { return cmp(field, Op::Gt, v); }
    static Filter ge(const QString& field, const Value& v) { return cmp(field, Op::Ge, v); }
    // Text fields: the stored text begins with / holds `text` (trailing blanks of `text` ignored).
    static Filter startsWith(const QString& field, const QString& text) {
        return cmp(field, Op::StartsWith, text);
    }
    static Filter contains(const QString& field, const QString& text) {
        return cmp(field, Op::Contains, text);
    }
    // The engine's deleted mark.
    static Filter deleted(bool isDeleted);
    static Filter recnoIn(qint64 first, qint64 last);

    friend Filter operator&&(const Filter& a, const Filter& b);
    friend Filter operator||(const Filter& a, const Filter& b);
    friend Filter operator!(const Filter& a);

    bool isEmpty() const { return !node_; }
    // Whether the filter keeps a run of records alone (every record when empty): its first and last.
    bool recnoSpan(qint64& first, qint64& last) const;
    // "(...)" with ? placeholders, appending their values to `binds`; "1" when empty.
    QString toSql(const TableDef& def, std::vector<Bound>& binds) const;

    struct Node; // the condition tree, private to filter.cpp

private:
    std::shared_ptr<const Node> node_;
};

} // namespace mrv::db
