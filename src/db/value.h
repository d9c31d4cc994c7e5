#pragma once
// One field value: text, exact number, date (a null QDate is the blank date) or logical.

#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <variant>

namespace mrv::db {

class Value {
public:
    enum class Kind { Logical, Text, Number, Date };

    Value() : v_(false) {}             // the xBase default of an unset variable is logical false
    Value(bool b) : v_(b) {}           // NOLINT
    Value(const QString& s) : v_(s) {} // NOLINT
    Value(const char* utf8) : v_(QString::fromUtf8(utf8)) {} // NOLINT
    Value(const Decimal& d) : v_(d) {}                       // NOLINT
    Value(int i) : v_(Decimal(i)) {}                         // NOLINT
    Value(long long i) : v_(Decimal(i)) {}                   // NOLINT
    Value(const QDate& d) : v_(d) {}                         // NOLINT

    Kind kind() const { return Kind(v_.index()); }
    bool isLogical() const { return kind() == Kind::Logical; }
    bool isText() const { return kind() == Kind::Text; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isDate() const { return kind() == Kind::Date; }

    // Each accessor throws std::bad_variant_access when the value is of another kind.
    bool toBool() const { return std::get<bool>(v_); }
    const QString& toText() const { return std::get<QString>(v_); }
    const Decimal& toNumber() const { return std::get<Decimal>(v_); }
    const QDate& toDate() const { return std::get<QDate>(v_); }

    // Display form for messages and tests: numbers plain, dates dd/MM/yyyy (Christian era), .T./.F.
    QString debugString() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    std::variant<bool, QString, Decimal, QDate> v_;
};

} // namespace mrv::db
