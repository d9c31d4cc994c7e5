#pragma once
// The arithmetic of the toolbar's desk calculator: the four operations on exact decimals.
#include "db/decimal.h"

#include <QString>

#include <optional>

namespace mrv {

// The arithmetic behind the calculator, apart from its widgets.
class CalculatorState {
public:
    // A digit "0".."9" or the point.
    void digit(QChar c);
    // "+", "-", "*", "/": the pending operation is done first.
    void operation(QChar op);
    void equals();
    void clear();
    void backspace();
    void negate();
    // What the display shows: the entry being typed, the last result, or an error text.
    QString display() const;

private:
    void apply();
    QString entry_;                // the number being typed; empty: the result stands
    Decimal value_;                // the result so far
    std::optional<QChar> pending_; // the operation waiting for its second number
    bool error_ = false;
};

// Shown with ten decimals at most, trailing zeros dropped: "0.3333333333", "12".
QString calculatorText(const Decimal& d);

} // namespace mrv
