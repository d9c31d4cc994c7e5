/*
 * Builds a row condition as a tree of immutable nodes and renders it as SQL for a given table
 * definition. The factories make leaves and the operators join them, sharing the operands'
 * subtrees instead of copying them. An empty filter has no node and stands for every row; the
 * operators settle that case while building, so the recursive rendering never meets a null child.
 * Field names are checked only when toSql runs, since a filter does not know its table before.
 */
#include "db/filter.h"

#include <limits>
#include <stdexcept>

namespace mrv::db {

// Which members count depends on `kind`: Cmp uses field, op and value, Deleted uses flag,
// RecnoRange uses lo and hi, And and Or use a and b, Not uses a alone.
struct Filter::Node {
    enum class Kind { Cmp, And, Or, Not, Deleted, RecnoRange } kind;
    QString field;
    Op op = Op::Eq;
    Value value;
    bool flag = false;
    qint64 lo = 0, hi = 0;
    std::shared_ptr<const Node> a, b;
};

Filter Filter::cmp(const QString& field, Op op, const Value& v) {
    Filter f;
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::Cmp;
    n->field = field;
    n->op = op;
    n->value = v;
    f.node_ = n;
    return f;
}

Filter Filter::deleted(bool isDeleted) {
    Filter f;
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::Deleted;
    n->flag = isDeleted;
    f.node_ = n;
    return f;
}

Filter Filter::recnoIn(qint64 first, qint64 last) {
    Filter f;
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::RecnoRange;
    n->lo = first;
    n->hi = last;
    f.node_ = n;
    return f;
}

bool Filter::recnoSpan(qint64& first, qint64& last) const {
    if (!node_) {
        first = 1;
        last = std::numeric_limits<qint64>::max();
        return true;
    }
    // A range inside a larger tree is not looked for: recnoIn(1, 9) && deleted(false) answers
    // false and leaves first and last untouched.
    if (node_->kind != Node::Kind::RecnoRange) return false;
    first = node_->lo;
    last = node_->hi;
    return true;
}

Filter operator&&(const Filter& a, const Filter& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    Filter f;
    auto n = std::make_shared<Filter::Node>();
    n->kind = Filter::Node::Kind::And;
    n->a = a.node_;
    n->b = b.node_;
    f.node_ = n;
    return f;
}

Filter operator||(const Filter& a, const Filter& b) {
    // "Every row or some rows" is every row, so the other operand is dropped.
    if (a.isEmpty() || b.isEmpty()) return Filter();
    Filter f;
    auto n = std::make_shared<Filter::Node>();
    n->kind = Filter::Node::Kind::Or;
    n->a = a.node_;
    n->b = b.node_;
    f.node_ = n;
    return f;
}

Filter operator!(const Filter& a) {
    Filter f;
    auto n = std::make_shared<Filter::Node>();
    n->kind = Filter::Node::Kind::Not;
    n->a = a.node_;
    if (a.isEmpty()) { // the negation of "every row" is "no row"
        auto all = std::make_shared<Filter::Node>();
        all->kind = Filter::Node::Kind::Or;
        all->a = Filter::deleted(true).node_;
        all->b = Filter::deleted(false).node_;
        n->a = all;
    }
    f.node_ = n;
    return f;
}

namespace {

// recnoIn(5, 9) && deleted(false) becomes "((recno BETWEEN ? AND ?) AND (_del=0))" with 5 and 9
// appended to `binds`. Each piece carries its own parentheses, so it can be embedded without
// regard to precedence.
QString sqlOf(const std::shared_ptr<const Filter::Node>& n, const TableDef& def, std::vector<Bound>& binds) {
    using K = Filter::Node::Kind;
    switch (n->kind) {
    case K::And:
    case K::Or: {
        // Left before right: the placeholders are bound in the order they are written.
        QString left = sqlOf(n->a, def, binds);
        QString right = sqlOf(n->b, def, binds);
        return QLatin1Char('(') + left +
               (n->kind == K::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + right +
               QLatin1Char(')');
    }
    case K::Not:
        return QStringLiteral("(NOT ") + sqlOf(n->a, def, binds) + QLatin1Char(')');
    case K::Deleted:
        return n->flag ? QStringLiteral("(_del=1)") : QStringLiteral("(_del=0)");
    case K::RecnoRange:
        binds.emplace_back(std::int64_t(n->lo));
        binds.emplace_back(std::int64_t(n->hi));
        return QStringLiteral("(recno BETWEEN ? AND ?)");
    case K::Cmp:
        break;
    }
    int idx = def.fieldIndex(n->field);
    if (idx < 0)
        throw std::logic_error("filter names an unknown field " + n->field.toStdString() + " of " +
                               def.name().toStdString());
    const FieldDef& f = def.field(idx);
    QString col = sql::ident(f.name);
    using Op = Filter::Op;
    if (n->op == Op::StartsWith || n->op == Op::Contains) {
        if (f.type != FieldType::Text && f.type != FieldType::Memo)
            throw std::logic_error("text condition on a field that is not text: " + f.name.toStdString());
        QByteArray t = rtrimmed(n->value.toText()).toUtf8();
        if (n->op == Op::Contains) {
            // instr takes the text literally, so "%" and "_" are no wildcards as they would be in
            // LIKE.
            binds.emplace_back(t);
            return QStringLiteral("(instr(%1, ?) > 0)").arg(col);
        }
        // A range keeps the tag usable: every text beginning with t sorts in [t, t + U+10FFFF).
        binds.emplace_back(t);
        binds.emplace_back(t + QByteArray("\xF4\x8F\xBF\xBF"));
        // For "ab" this keeps "ab" and "abc" but not "ac".
        return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(col);
    }
    // Indexed by the value of Op, so the order must follow the enum's first six members;
    // StartsWith and Contains have returned above.
    static const char* ops[] = {"=", "<>", "<", "<=", ">", ">="};
    binds.push_back(encodeOperand(f, n->value));
    return QStringLiteral("(%1 %2 ?)").arg(col, QLatin1String(ops[int(n->op)]));
}

} // namespace

QString Filter::toSql(const TableDef& def, std::vector<Bound>& binds) const {
    if (!node_) return QStringLiteral("1");
    return sqlOf(node_, def, binds);
}

} // namespace mrv::db
