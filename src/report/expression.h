#pragma once
// The layouts' expression language: a small, side-effect-free language over the fields of open tables,
// the parameter block, the public variables and the values of the print run. It reaches no file, no
// shell and no SQL: every function it knows is in a FunctionTable that the program fills.
//
//   prtemp1.ln5                        field of the current row of an open table
//   school, y_sele, k                  public variable, or the index of an enclosing repeat
//   'text', "text", 12, 3.50, .T., false
//   + (texts joined, numbers added)  - * /   = == != <> # < <= > >=   and or not (.and. .or. .not. !)
//   iif(cond, a, b)  and the functions of FunctionTable::standard()
//
// Text "=" ignores trailing blanks (fields come back padded); "==" compares exactly.

#include "db/value.h"
#include "report/errors.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace mrv::report {

// What an expression reads while it is evaluated. The values of a print run (page, totals, flags) are
// answered by the layout engine; elsewhere they are not available.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual std::optional<db::Value> field(const QString& table, const QString& name) = 0;
    virtual std::optional<db::Value> name(const QString& id) = 0;
    virtual db::Value dta(int slot) = 0;

    virtual int printMode() { return 2; }
    virtual bool flag(int element);
    virtual int page();
    // The pages the print has: known once it is laid out, so read only where a page's label stands.
    virtual int pages();
    virtual bool lastPage();
    virtual db::Value total(const QString& name);
    virtual db::Value group(const QString& name);
};

class FunctionTable {
public:
    using Fn = std::function<db::Value(EvalContext&, std::span<const db::Value>)>;
    struct Function {
        QString name;
        int minArgs;
        int maxArgs;
        Fn fn;
    };

    // Names are matched without regard to case. A later add of the same name replaces the earlier one.
    void add(const QString& name, int minArgs, int maxArgs, Fn fn);
    std::shared_ptr<const Function> find(const QString& name) const;

    // The text, number and print-run functions and the Thai date and baht helpers.
    static const FunctionTable& standard();
    // What layouts are read with: the standard functions and those the subsystems add at start-up
    // (the case record's slices by name).
    static FunctionTable& program();

private:
    QHash<QString, std::shared_ptr<const Function>> functions_;
};

class Expression {
public:
    struct Node;

    Expression() = default; // no expression

    // Throws ExpressionError for a syntax error, an unknown function or a wrong number of arguments.
    static Expression parse(const QString& text, const FunctionTable& functions = FunctionTable::program());

    bool isNull() const { return !root_; }
    const QString& text() const { return text_; }

    // Throws ExpressionError (unknown field or name, values of the wrong kind, division by zero, ...).
    db::Value evaluate(EvalContext& context) const;
    // The value of a condition; anything but a logical is an error.
    bool test(EvalContext& context) const;

private:
    std::shared_ptr<const Node> root_;
    QString text_;
};

// Helpers shared by the functions and the layout engine.
QString kindName(const db::Value& v);
// The printed form of a value: text without its trailing blanks, a number in plain digits, a date as
// dd/mm/yyyy of the Buddhist era, a logical as nothing (an unset slot prints as blank).
QString displayText(const db::Value& v);
bool isEmptyValue(const db::Value& v);
// A whole number argument within [lo, hi]; otherwise an ExpressionError naming the function.
int intArg(const db::Value& v, const QString& function, int lo, int hi);

} // namespace mrv::report
