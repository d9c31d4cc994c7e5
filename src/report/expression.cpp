/*
 * Parses the text of a layout expression into a tree and evaluates that tree against an
 * EvalContext. The parser looks one token ahead and has one method per precedence level, loosest
 * first: or, and, not, comparison, + and -, * and /, sign, operand. Functions are looked up and
 * their argument counts checked while parsing; fields and names are resolved only on evaluation,
 * so one tree can be evaluated again over other data. The operators do not convert between kinds:
 * a mismatch throws. Faults inside do not quote the expression; parse and evaluate catch them and
 * add its text.
 */
#include "report/expression.h"

#include <vector>

namespace mrv::report {

using db::Value;

// ---- the print-run values outside a print run ----

namespace {
// Being noreturn lets the value-returning members below end in this call without a return
// statement of their own.
[[noreturn]] void notInPrint(const char* what) {
    throw ExpressionError(QStringLiteral("%1 ใช้ได้เฉพาะระหว่างพิมพ์รายงาน").arg(QLatin1String(what)));
}
} // namespace

// Unlike the members below, this one has an answer outside a print run: every flag counts as set,
// so an expression that asks for one still evaluates.
bool EvalContext::flag(int) {
    return true;
}
int EvalContext::page() {
    notInPrint("page()");
}
int EvalContext::pages() {
    notInPrint("pages()");
}
bool EvalContext::lastPage() {
    notInPrint("lastpage()");
}
Value EvalContext::total(const QString&) {
    notInPrint("total()");
}
Value EvalContext::group(const QString&) {
    notInPrint("group()");
}

// ---- helpers ----

QString kindName(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Logical:
        return QStringLiteral("ตรรกะ");
    case Value::Kind::Text:
        return QStringLiteral("ข้อความ");
    case Value::Kind::Number:
        return QStringLiteral("ตัวเลข");
    case Value::Kind::Date:
        return QStringLiteral("วันที่");
    }
    return {};
}

namespace {
QString trimRight(const QString& s) {
    // Leading spaces stay, which QString::trimmed would remove as well. Both displayText and the
    // comparison of texts rely on this, so a change here alters what is printed and also which
    // values count as equal.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}
} // namespace

QString displayText(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Logical:
        // A logical value prints as nothing, not as a word; a layout that wants a mark for it has
        // to choose one, for example with iif(x, 'Y', 'N').
        return {};
    case Value::Kind::Text:
        return trimRight(v.toText());
    case Value::Kind::Number:
        return v.toNumber().toString();
    case Value::Kind::Date: {
        const QDate& d = v.toDate();
        if (!d.isValid()) return {};
        // Day and month are padded to two digits and the year is given in the Buddhist era: 5
        // March 2024 becomes 05/03/2567. The blank date was answered above, so no year is computed
        // from an invalid one.
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year() + 543);
    }
    }
    return {};
}

bool isEmptyValue(const Value& v) {
    // Each kind has one notion of empty: false, text of nothing but white space, zero, and the
    // invalid date. A number 0 is therefore as empty as a blank text.
    switch (v.kind()) {
    case Value::Kind::Logical:
        return !v.toBool();
    case Value::Kind::Text:
        return v.toText().trimmed().isEmpty();
    case Value::Kind::Number:
        return v.toNumber().isZero();
    case Value::Kind::Date:
        return !v.toDate().isValid();
    }
    return true;
}

int intArg(const Value& v, const QString& function, int lo, int hi) {
    if (!v.isNumber())
        throw ExpressionError(QStringLiteral("%1: ต้องเป็นตัวเลข ไม่ใช่%2").arg(function, kindName(v)));
    const Decimal& d = v.toNumber();
    // The checks come before the conversion: once the value is whole and within lo..hi, both of
    // them ints, the cast to int below cannot lose anything. With limits 1 to 5, the values 2.5
    // and 6 are refused, and 5 is accepted.
    if (!d.isInteger() || d < Decimal(lo) || d > Decimal(hi))
        throw ExpressionError(
            QStringLiteral("%1: ค่า %2 ต้องเป็นจำนวนเต็ม %3 ถึง %4").arg(function, d.toString()).arg(lo).arg(hi));
    return int(d.toInt64());
}

// ---- function table ----

void FunctionTable::add(const QString& name, int minArgs, int maxArgs, Fn fn) {
    // Names are stored in lower case, as the lexer delivers them. Adding a name again replaces the
    // entry for later parses, while trees already built keep the function they were parsed with,
    // because they share its ownership.
    functions_.insert(name.toLower(), std::make_shared<const Function>(
                                          Function{name.toLower(), minArgs, maxArgs, std::move(fn)}));
}

std::shared_ptr<const FunctionTable::Function> FunctionTable::find(const QString& name) const {
    // An unknown name gives a null pointer, not an exception; parseCall turns it into a message
    // with the position.
    auto it = functions_.find(name.toLower());
    return it == functions_.end() ? nullptr : *it;
}

// ---- syntax tree ----

struct Expression::Node {
    enum class Kind { Literal, Field, Name, Call, Iif, Neg, Not, And, Or, Binary };
    enum class Op { Add, Sub, Mul, Div, Eq, ExactEq, Ne, Lt, Le, Gt, Ge };

    // The kind decides which of the other fields mean anything: op counts for Binary only, literal
    // for Literal, function for Call. The parser guarantees the size of args, which eval indexes
    // unchecked: one for Neg and Not, two for And, Or and Binary, three for Iif.
    Kind kind;
    Op op = Op::Add;
    Value literal;
    QString table, name;                                     // Field: table.name; Name: name
    std::shared_ptr<const FunctionTable::Function> function; // kept alive with the tree
    std::vector<std::unique_ptr<Node>> args;
};

namespace {

using Node = Expression::Node;
using NodePtr = std::unique_ptr<Node>;

// Fields and variables that hold secrets; no layout may print them.
bool isSecret(const QString& table, const QString& name) {
    // Names come from the lexer in lower case, so plain comparison matches every spelling in a
    // layout. An empty table means a bare name. The parser asks this before it builds the node, so
    // a refused name fails the parse and no value is read for it.
    if (table.isEmpty()) return name == u"password";
    return (table == u"kaddress" && name == u"adminpass") || (table == u"login" && name == u"cpassword");
}

struct Token {
    enum class Type { End, Number, String, Ident, Op, LParen, RParen, Comma, Dot };
    Type type = Type::End;
    QString text; // ident (lower case), operator, string contents, number digits
    qsizetype pos = 0;
};

class Parser {
public:
    // Both arguments are kept by reference and must outlive the parser. Reading the first token
    // here sets up the rule the grammar methods share: on entry tok_ is the first token they have
    // not yet consumed.
    Parser(const QString& src, const FunctionTable& functions) : src_(src), functions_(functions) {
        advance();
    }

    NodePtr parseAll() {
        NodePtr n = parseOr();
        if (tok_.type != Token::Type::End) fail(QStringLiteral("มีส่วนเกิน \"%1\"").arg(tok_.text));
        return n;
    }

private:
    // Bounds the recursion of the parser itself. A pair of brackets costs two levels, one in
    // parsePrimary and one in parseOr, and a bare operand already uses two: 31 nested pairs reach
    // 2 + 62 = 64 and pass, and a 32nd is refused.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxNodes = 2000;

    [[noreturn]] void fail(const QString& what) const {
        throw ExpressionError(QStringLiteral("ไวยากรณ์ผิดที่ตำแหน่ง %1: %2").arg(tok_.pos + 1).arg(what));
    }

    // ---- lexer ----
    void advance() {
        const qsizetype n = src_.size();
        while (pos_ < n && src_.at(pos_).isSpace())
            ++pos_;
        tok_ = Token{};
        // Set before the end check, so that an error at the end still has a place: for "1 +" the
        // End token starts at index 3 and fail reports position 4.
        tok_.pos = pos_;
        if (pos_ >= n) return;
        const QChar c = src_.at(pos_);
        auto isIdentStart = [](QChar ch) { return ch.isLetter() || ch == u'_'; };
        auto isIdentChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
        // Tested before the dot cases, so .5 is a number. A dot is taken into a number only if a
        // digit follows: in "x=1.and.y" the number ends at 1 and its dot is left to begin .and. as
        // the next token.
        if (c.isDigit() || (c == u'.' && pos_ + 1 < n && src_.at(pos_ + 1).isDigit())) {
            qsizetype s = pos_;
            while (pos_ < n && src_.at(pos_).isDigit())
                ++pos_;
            if (pos_ < n && src_.at(pos_) == u'.' && pos_ + 1 < n && src_.at(pos_ + 1).isDigit()) {
                ++pos_;
                while (pos_ < n && src_.at(pos_).isDigit())
                    ++pos_;
            }
            tok_.type = Token::Type::Number;
            tok_.text = src_.mid(s, pos_ - s);
            return;
        }
        if (c == u'\'' || c == u'"') {
            // There is no escape character: a text runs to the next quote of the kind that opened
            // it. To hold one kind of quote, a text is written between the other, as in "it's".
            qsizetype end = src_.indexOf(c, pos_ + 1);
            if (end < 0) fail(QStringLiteral("ข้อความไม่มีเครื่องหมายปิด"));
            tok_.type = Token::Type::String;
            tok_.text = src_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return;
        }
        if (c == u'.') {
            // .and. .or. .not. .t. .f.
            qsizetype e = pos_ + 1;
            while (e < n && src_.at(e).isLetter())
                ++e;
            // Needs letters and a closing dot; otherwise the dot alone becomes a token, as in
            // table.field. The dotted words are turned into the plain ones, .t. into true, so the
            // grammar has one spelling to check.
            if (e < n && e > pos_ + 1 && src_.at(e) == u'.') {
                const QString word = src_.mid(pos_ + 1, e - pos_ - 1).toLower();
                if (word == u"and" || word == u"or" || word == u"not" || word == u"t" || word == u"f") {
                    tok_.type = Token::Type::Ident;
                    tok_.text = word == u"t"   ? QStringLiteral("true")
                                : word == u"f" ? QStringLiteral("false")
                                               : word;
                    pos_ = e + 1;
                    return;
                }
            }
            tok_.type = Token::Type::Dot;
            tok_.text = QStringLiteral(".");
            ++pos_;
            return;
        }
        if (isIdentStart(c)) {
            qsizetype s = pos_;
            while (pos_ < n && isIdentChar(src_.at(pos_)))
                ++pos_;
            tok_.type = Token::Type::Ident;
            tok_.text = src_.mid(s, pos_ - s).toLower();
            return;
        }
        // The character is consumed before it is classified, so the two-character operators below
        // look at the one that follows it.
        ++pos_;
        switch (c.unicode()) {
        case u'(':
            tok_.type = Token::Type::LParen;
            tok_.text = QStringLiteral("(");
            return;
        case u')':
            tok_.type = Token::Type::RParen;
            tok_.text = QStringLiteral(")");
            return;
        case u',':
            tok_.type = Token::Type::Comma;
            tok_.text = QStringLiteral(",");
            return;
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'#':
            tok_.type = Token::Type::Op;
            tok_.text = QString(c);
            return;
        case u'=':
        case u'!':
        case u'<':
        case u'>': {
            tok_.type = Token::Type::Op;
            tok_.text = QString(c);
            if (pos_ < n) {
                const QChar d = src_.at(pos_);
                // Joins ==, !=, <=, >= and <>. Any other character is left for the next token, so
                // "a<-1" reads as a, <, - and 1.
                if (d == u'=' || (c == u'<' && d == u'>')) {
                    tok_.text += d;
                    ++pos_;
                }
            }
            return;
        }
        default:
            break;
        }
        fail(QStringLiteral("อักขระ \"%1\" ใช้ไม่ได้").arg(c));
    }

    // The type is checked along with the text, since a quoted '+' or 'or' has the same text as the
    // operator but must stay an operand.
    bool isOp(const char* op) const { return tok_.type == Token::Type::Op && tok_.text == QLatin1String(op); }
    bool isWord(const char* w) const {
        return tok_.type == Token::Type::Ident && tok_.text == QLatin1String(w);
    }

    void expect(Token::Type type, const char* what) {
        if (tok_.type != type) fail(QStringLiteral("ต้องมี %1").arg(QLatin1String(what)));
        advance();
    }

    struct DepthGuard {
        Parser& p;
        explicit DepthGuard(Parser& parser) : p(parser) {
            if (++p.depth_ > kMaxDepth) p.fail(QStringLiteral("นิพจน์ซ้อนกันลึกเกินไป"));
        }
        ~DepthGuard() { --p.depth_; }
    };

    // Operator chains build the tree in loops, but evaluating and freeing it recurses once per node:
    // the number of nodes bounds both the stack and the work.
    NodePtr make(Node::Kind kind) {
        // Brackets and a leading + make no node, but each operand and operator does: 1000 operands
        // joined by 999 operators give 1999 nodes and pass, while one more pair makes 2001 and
        // fails.
        if (++nodes_ > kMaxNodes) fail(QStringLiteral("นิพจน์ยาวเกินไป"));
        auto n = std::make_unique<Node>();
        n->kind = kind;
        return n;
    }
    // And and Or leave op at its default, since eval tells them apart by kind and does not read
    // it.
    NodePtr binary(Node::Kind kind, NodePtr a, NodePtr b, Node::Op op = Node::Op::Add) {
        NodePtr n = make(kind);
        n->op = op;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    // ---- grammar ----
    NodePtr parseOr() {
        DepthGuard g(*this);
        NodePtr n = parseAnd();
        // Each round makes the tree so far the left operand, so chains group from the left. As
        // parseAnd takes its own chain first, "a or b and c" means a or (b and c).
        while (isWord("or")) {
            advance();
            n = binary(Node::Kind::Or, std::move(n), parseAnd());
        }
        return n;
    }
    NodePtr parseAnd() {
        NodePtr n = parseNot();
        while (isWord("and")) {
            advance();
            n = binary(Node::Kind::And, std::move(n), parseNot());
        }
        return n;
    }
    NodePtr parseNot() {
        // Sits above comparison, so "not a = b" means not (a = b). It also means that not cannot
        // start the right side of a comparison: "a = not b" is a syntax error unless the right
        // side is in brackets.
        if (isWord("not") || isOp("!")) {
            DepthGuard g(*this);
            advance();
            NodePtr n = make(Node::Kind::Not);
            n->args.push_back(parseNot());
            return n;
        }
        return parseCompare();
    }
    NodePtr parseCompare() {
        NodePtr n = parseAdd();
        if (tok_.type == Token::Type::Op) {
            static const QHash<QString, Node::Op> ops = {
                {QStringLiteral("="), Node::Op::Eq},  {QStringLiteral("=="), Node::Op::ExactEq},
                {QStringLiteral("!="), Node::Op::Ne}, {QStringLiteral("<>"), Node::Op::Ne},
                {QStringLiteral("#"), Node::Op::Ne},  {QStringLiteral("<"), Node::Op::Lt},
                {QStringLiteral("<="), Node::Op::Le}, {QStringLiteral(">"), Node::Op::Gt},
                {QStringLiteral(">="), Node::Op::Ge}};
            auto it = ops.find(tok_.text);
            // An if and not a loop: comparisons do not chain. In "a = b = c" the second = stays
            // unread, and parseAll reports it as left over.
            if (it != ops.end()) {
                advance();
                n = binary(Node::Kind::Binary, std::move(n), parseAdd(), *it);
            }
        }
        return n;
    }
    NodePtr parseAdd() {
        NodePtr n = parseMul();
        while (isOp("+") || isOp("-")) {
            // The operator must be read before advance() replaces tok_. The loop groups from the
            // left, so 10 - 4 - 3 is (10 - 4) - 3 = 3.
            const Node::Op op = isOp("+") ? Node::Op::Add : Node::Op::Sub;
            advance();
            n = binary(Node::Kind::Binary, std::move(n), parseMul(), op);
        }
        return n;
    }
    NodePtr parseMul() {
        NodePtr n = parseUnary();
        while (isOp("*") || isOp("/")) {
            const Node::Op op = isOp("*") ? Node::Op::Mul : Node::Op::Div;
            advance();
            n = binary(Node::Kind::Binary, std::move(n), parseUnary(), op);
        }
        return n;
    }
    NodePtr parseUnary() {
        if (isOp("-") || isOp("+")) {
            DepthGuard g(*this);
            const bool neg = isOp("-");
            advance();
            NodePtr inner = parseUnary();
            // A leading plus returns its operand as it is. A minus becomes a node of its own,
            // because the lexer reads numbers without a sign: -5 is Neg over the literal 5.
            if (!neg) return inner;
            NodePtr n = make(Node::Kind::Neg);
            n->args.push_back(std::move(inner));
            return n;
        }
        return parsePrimary();
    }
    NodePtr parsePrimary() {
        DepthGuard g(*this);
        switch (tok_.type) {
        case Token::Type::Number: {
            NodePtr n = make(Node::Kind::Literal);
            // A number outside the range of Decimal throws DecimalError here, which parse reports
            // together with the expression.
            n->literal = Decimal(tok_.text);
            advance();
            return n;
        }
        case Token::Type::String: {
            NodePtr n = make(Node::Kind::Literal);
            n->literal = tok_.text;
            advance();
            return n;
        }
        case Token::Type::LParen: {
            advance();
            NodePtr n = parseOr();
            expect(Token::Type::RParen, ")");
            return n;
        }
        case Token::Type::Ident:
            return parseIdent();
        case Token::Type::End:
            fail(QStringLiteral("นิพจน์จบก่อนครบ"));
        default:
            fail(QStringLiteral("ไม่คาดว่าจะพบ \"%1\"").arg(tok_.text));
        }
    }
    NodePtr parseIdent() {
        // Copied because advance() overwrites tok_; the word and its position are still needed
        // once the token after it has shown whether this is a call, a field or a plain name.
        const QString word = tok_.text;
        const qsizetype at = tok_.pos;
        if (word == u"true" || word == u"false") {
            advance();
            NodePtr n = make(Node::Kind::Literal);
            n->literal = word == u"true";
            return n;
        }
        if (word == u"and" || word == u"or" || word == u"not")
            fail(QStringLiteral("ไม่คาดว่าจะพบ %1").arg(word));
        advance();
        if (tok_.type == Token::Type::LParen) return parseCall(word, at);
        if (tok_.type == Token::Type::Dot) {
            advance();
            if (tok_.type != Token::Type::Ident) fail(QStringLiteral("ต้องมีชื่อฟิลด์หลัง %1.").arg(word));
            NodePtr n = make(Node::Kind::Field);
            n->table = word;
            n->name = tok_.text;
            if (isSecret(n->table, n->name)) fail(QStringLiteral("รหัสผ่านพิมพ์ไม่ได้"));
            advance();
            return n;
        }
        if (isSecret({}, word)) fail(QStringLiteral("รหัสผ่านพิมพ์ไม่ได้"));
        NodePtr n = make(Node::Kind::Name);
        n->name = word;
        return n;
    }
    NodePtr parseCall(const QString& word, qsizetype at) {
        advance(); // (
        std::vector<NodePtr> args;
        if (tok_.type != Token::Type::RParen) {
            for (;;) {
                // An argument is a full expression. After a comma another one must follow, so f()
                // is accepted while f(1,) fails in parsePrimary on the closing bracket.
                args.push_back(parseOr());
                if (tok_.type == Token::Type::Comma) {
                    advance();
                    continue;
                }
                break;
            }
        }
        expect(Token::Type::RParen, ")");
        // Handled ahead of the function table because a function gets all its arguments evaluated,
        // whereas iif must evaluate just the branch it picks. An entry named iif in the table
        // would not be reached.
        if (word == u"iif") {
            if (args.size() != 3) throw ExpressionError(QStringLiteral("iif ต้องมีอาร์กิวเมนต์ 3 ตัว"));
            NodePtr n = make(Node::Kind::Iif);
            n->args = std::move(args);
            return n;
        }
        std::shared_ptr<const FunctionTable::Function> f = functions_.find(word);
        // The saved position is used, as tok_ has already moved past the closing bracket and fail
        // would point there.
        if (!f) throw ExpressionError(QStringLiteral("ไม่รู้จักฟังก์ชัน %1 (ตำแหน่ง %2)").arg(word).arg(at + 1));
        const int count = int(args.size());
        // Checked once for the whole life of the tree: a function can rely on receiving between
        // minArgs and maxArgs values whenever eval calls it.
        if (count < f->minArgs || count > f->maxArgs) {
            const QString want = f->minArgs == f->maxArgs
                                     ? QString::number(f->minArgs)
                                     : QStringLiteral("%1 ถึง %2").arg(f->minArgs).arg(f->maxArgs);
            throw ExpressionError(
                QStringLiteral("ฟังก์ชัน %1 ต้องมีอาร์กิวเมนต์ %2 ตัว (มี %3)").arg(word, want).arg(count));
        }
        NodePtr n = make(Node::Kind::Call);
        n->function = std::move(f);
        n->args = std::move(args);
        return n;
    }

    const QString& src_;
    const FunctionTable& functions_;
    qsizetype pos_ = 0;
    Token tok_;
    int depth_ = 0;
    int nodes_ = 0;
};

// ---- evaluation ----

[[noreturn]] void mismatch(const QString& op, const Value& a, const Value& b) {
    throw ExpressionError(QStringLiteral("ใช้ %1 กับ%2และ%3ไม่ได้").arg(op, kindName(a), kindName(b)));
}

bool asCondition(const Value& v) {
    // Numbers and texts do not stand in for true or false: "1 and x" throws instead of taking 1 as
    // true.
    if (!v.isLogical()) throw ExpressionError(QStringLiteral("เงื่อนไขต้องเป็นค่าตรรกะ ไม่ใช่%1").arg(kindName(v)));
    return v.toBool();
}

int compareValues(const Value& a, const Value& b, bool exact, const QString& op) {
    // Different kinds are an error and not merely unequal, so 1 = '1' throws. Callers use just the
    // sign of the result.
    if (a.kind() != b.kind()) mismatch(op, a, b);
    switch (a.kind()) {
    case Value::Kind::Text: {
        if (exact) return QString::compare(a.toText(), b.toText());
        // Trailing spaces are ignored unless the comparison is exact: 'ab ' = 'ab' holds, 'ab ' ==
        // 'ab' does not. The order is by character code and case counts; it is not a dictionary
        // order.
        return QString::compare(trimRight(a.toText()), trimRight(b.toText()));
    }
    case Value::Kind::Number: {
        auto c = a.toNumber() <=> b.toNumber();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case Value::Kind::Date: {
        // The blank date sorts first.
        const QDate& x = a.toDate();
        const QDate& y = b.toDate();
        // With a blank date on either side the difference of the two validity flags decides: valid
        // against blank gives 1 - 0 = 1, and two blanks give 0, so they are equal.
        if (!x.isValid() || !y.isValid()) return int(x.isValid()) - int(y.isValid());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case Value::Kind::Logical: {
        // Depends on the spelling from opText, which gives != for <> and # too; a change of those
        // texts would alter which comparisons are allowed here.
        if (op != u"=" && op != u"==" && op != u"!=")
            throw ExpressionError(QStringLiteral("ค่าตรรกะเปรียบเทียบได้เฉพาะเท่ากันหรือไม่เท่ากัน"));
        return int(a.toBool()) - int(b.toBool());
    }
    }
    return 0;
}

QString opText(Node::Op op) {
    switch (op) {
    case Node::Op::Add:
        return QStringLiteral("+");
    case Node::Op::Sub:
        return QStringLiteral("-");
    case Node::Op::Mul:
        return QStringLiteral("*");
    case Node::Op::Div:
        return QStringLiteral("/");
    case Node::Op::Eq:
        return QStringLiteral("=");
    case Node::Op::ExactEq:
        return QStringLiteral("==");
    case Node::Op::Ne:
        return QStringLiteral("!=");
    case Node::Op::Lt:
        return QStringLiteral("<");
    case Node::Op::Le:
        return QStringLiteral("<=");
    case Node::Op::Gt:
        return QStringLiteral(">");
    case Node::Op::Ge:
        return QStringLiteral(">=");
    }
    return {};
}

Value eval(const Node& n, EvalContext& ctx) {
    switch (n.kind) {
    case Node::Kind::Literal:
        return n.literal;
    case Node::Kind::Field: {
        std::optional<Value> v = ctx.field(n.table, n.name);
        // No value means that the context does not know the field, which is an error; a field that
        // is merely blank comes back as a value and passes.
        if (!v) throw ExpressionError(QStringLiteral("ไม่พบฟิลด์ %1.%2").arg(n.table, n.name));
        return *v;
    }
    case Node::Kind::Name: {
        std::optional<Value> v = ctx.name(n.name);
        if (!v) throw ExpressionError(QStringLiteral("ไม่รู้จักชื่อ %1").arg(n.name));
        return *v;
    }
    case Node::Kind::Call: {
        std::vector<Value> args;
        args.reserve(n.args.size());
        for (const auto& a : n.args)
            args.push_back(eval(*a, ctx));
        // The span refers to the local vector, so a function must not keep it after it returns.
        // The arguments have been evaluated from left to right by then, and an error in one of
        // them stops the call.
        return n.function->fn(ctx, std::span<const Value>(args));
    }
    case Node::Kind::Iif:
        // The branch not chosen is left unevaluated, so iif(n = 0, 0, 10 / n) does not divide when
        // n is 0.
        return asCondition(eval(*n.args[0], ctx)) ? eval(*n.args[1], ctx) : eval(*n.args[2], ctx);
    case Node::Kind::Neg: {
        Value v = eval(*n.args[0], ctx);
        if (!v.isNumber()) throw ExpressionError(QStringLiteral("ใช้เครื่องหมายลบกับ%1ไม่ได้").arg(kindName(v)));
        return -v.toNumber();
    }
    case Node::Kind::Not:
        return !asCondition(eval(*n.args[0], ctx));
    case Node::Kind::And:
        // The right side is evaluated only if the left is true, and for or only if it is false. A
        // missing field or a wrong kind on a skipped side therefore goes unreported for that row.
        return asCondition(eval(*n.args[0], ctx)) && asCondition(eval(*n.args[1], ctx));
    case Node::Kind::Or:
        return asCondition(eval(*n.args[0], ctx)) || asCondition(eval(*n.args[1], ctx));
    case Node::Kind::Binary: {
        const Value a = eval(*n.args[0], ctx);
        const Value b = eval(*n.args[1], ctx);
        const QString op = opText(n.op);
        switch (n.op) {
        case Node::Op::Add:
            // Texts are joined as they are, with any trailing spaces kept; trimming happens on
            // display and in comparisons.
            if (a.isText() && b.isText()) return a.toText() + b.toText();
            if (a.isNumber() && b.isNumber()) return a.toNumber() + b.toNumber();
            // Does not fall through into the next case, because mismatch always throws.
            mismatch(op, a, b);
        case Node::Op::Sub:
        case Node::Op::Mul:
        case Node::Op::Div: {
            if (!a.isNumber() || !b.isNumber()) mismatch(op, a, b);
            if (n.op == Node::Op::Sub) return a.toNumber() - b.toNumber();
            if (n.op == Node::Op::Mul) return a.toNumber() * b.toNumber();
            if (b.toNumber().isZero()) throw ExpressionError(QStringLiteral("หารด้วยศูนย์"));
            return a.toNumber() / b.toNumber();
        }
        case Node::Op::Eq:
            return compareValues(a, b, false, op) == 0;
        case Node::Op::ExactEq:
            return compareValues(a, b, true, op) == 0;
        case Node::Op::Ne:
            return compareValues(a, b, false, op) != 0;
        case Node::Op::Lt:
            return compareValues(a, b, false, op) < 0;
        case Node::Op::Le:
            return compareValues(a, b, false, op) <= 0;
        case Node::Op::Gt:
            return compareValues(a, b, false, op) > 0;
        case Node::Op::Ge:
            return compareValues(a, b, false, op) >= 0;
        }
        break;
    }
    }
    return {};
}

} // namespace

Expression Expression::parse(const QString& text, const FunctionTable& functions) {
    Expression e;
    e.text_ = text;
    try {
        Parser p(e.text_, functions);
        // The tree is const from here on and held by a shared pointer, so copies of the expression
        // share it.
        e.root_ = std::shared_ptr<const Node>(p.parseAll().release());
    } catch (const DecimalError&) {
        throw ExpressionError(QStringLiteral("ตัวเลขเกินขอบเขตในนิพจน์ \"%1\"").arg(text));
    } catch (const ExpressionError& err) {
        // Adds the whole expression to a message that so far gives just the fault and, for most
        // syntax errors, the position.
        throw ExpressionError(QStringLiteral("%1 ในนิพจน์ \"%2\"").arg(err.message(), text));
    }
    return e;
}

Value Expression::evaluate(EvalContext& context) const {
    // An expression without a tree gives empty text. parse does not produce one, since empty input
    // fails there with an unexpected end.
    if (!root_) return QString();
    try {
        return eval(*root_, context);
    } catch (const DecimalError&) {
        throw ExpressionError(QStringLiteral("ตัวเลขเกินขอบเขตในนิพจน์ \"%1\"").arg(text_));
    } catch (const ExpressionError& err) {
        throw ExpressionError(QStringLiteral("%1 ในนิพจน์ \"%2\"").arg(err.message(), text_));
    } catch (const std::bad_variant_access&) {
        throw ExpressionError(QStringLiteral("ชนิดข้อมูลไม่ถูกต้องในนิพจน์ \"%1\"").arg(text_));
    }
}

bool Expression::test(EvalContext& context) const {
    const Value v = evaluate(context);
    // Checked outside evaluate, so the expression text is added here as well. An expression
    // without a tree also ends here, as its empty text is not a logical value.
    if (!v.isLogical())
        throw ExpressionError(
            QStringLiteral("เงื่อนไขต้องเป็นค่าตรรกะ ไม่ใช่%1 ในนิพจน์ \"%2\"").arg(kindName(v), text_));
    return v.toBool();
}

} // namespace mrv::report
