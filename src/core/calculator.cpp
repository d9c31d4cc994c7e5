/*
 * Keeps a desk calculator's number as typed text and its result as a decimal, and works strictly
 * left to right with no precedence. Keys edit entry_; an operation or equals folds that entry into
 * value_ through apply, which empties it again. For 2 + 3 * 4 the second operator first makes 5,
 * and equals then gives 20. After a failure, operations and edits are ignored until clear or a new
 * digit starts afresh.
 */
#include "core/calculator.h"

namespace mrv {

namespace {
const QString kError = QStringLiteral("ผิดพลาด");
constexpr int kMaxDigits = 18;
} // namespace

QString calculatorText(const Decimal& d) {
    QString t = d.round(10).toString(10);
    // Zeros are stripped only behind a point, so "100" stays whole while "12.5000000000" becomes
    // "12.5".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    return t;
}

void CalculatorState::digit(QChar c) {
    if (error_) clear();
    if (c == QLatin1Char('.')) {
        if (entry_.contains(c)) return;
        // A point typed first gives "0.", and after a bare minus "-0.".
        if (entry_.isEmpty() || entry_ == QStringLiteral("-")) entry_ += QLatin1Char('0');
    } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
        return;
    }
    int digits = 0;
    for (QChar ch : entry_)
        digits += ch != QLatin1Char('.') && ch != QLatin1Char('-') ? 1 : 0;
    // At 18 digits a further key is dropped, the point included; sign and point do not count.
    if (digits >= kMaxDigits) return;
    if (entry_ == QStringLiteral("0") && c != QLatin1Char('.')) entry_.clear();
    entry_ += c;
}

void CalculatorState::apply() {
    // With nothing typed there is no second number, so pressing + and then - merely replaces the
    // pending operation.
    if (entry_.isEmpty()) return;
    Decimal typed;
    if (!Decimal::tryParse(entry_, typed)) typed = Decimal();
    entry_.clear();
    try {
        if (!pending_) {
            value_ = typed;
        } else {
            switch (pending_->unicode()) {
            case '+':
                value_ += typed;
                break;
            case '-':
                value_ -= typed;
                break;
            case '*':
                value_ *= typed;
                break;
            case '/':
                if (typed == Decimal()) {
                    error_ = true;
                    return;
                }
                value_ /= typed;
                break;
            }
        }
    } catch (const DecimalError&) {
        error_ = true;
    }
}

void CalculatorState::operation(QChar op) {
    if (error_) return;
    apply();
    if (!error_) pending_ = op;
}

void CalculatorState::equals() {
    if (error_) return;
    apply();
    pending_.reset();
}

void CalculatorState::clear() {
    entry_.clear();
    value_ = Decimal();
    pending_.reset();
    error_ = false;
}

void CalculatorState::backspace() {
    if (!error_) entry_.chop(1);
}

void CalculatorState::negate() {
    if (error_) return;
    // Between entries the sign change falls on the result itself.
    if (entry_.isEmpty()) {
        value_ = -value_;
    } else if (entry_.startsWith(QLatin1Char('-'))) {
        entry_.remove(0, 1);
    } else {
        entry_.prepend(QLatin1Char('-'));
    }
}

QString CalculatorState::display() const {
    if (error_) return kError;
    if (!entry_.isEmpty()) return entry_;
    return calculatorText(value_);
}

} // namespace mrv
