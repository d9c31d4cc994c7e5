#pragma once
// The desk calculator of the toolbar: the four operations on exact decimals, entered with its buttons
// or the keyboard. Nothing it shows is stored.
#include "core/form.h"
#include "db/decimal.h"

#include <optional>

class QLineEdit;
class QPushButton;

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

class DeskCalculator : public Form {
    Q_OBJECT
public:
    explicit DeskCalculator(QWidget* parent = nullptr);
    QLineEdit* display() const { return display_; }
    QPushButton* closeButton() const { return close_; }
    // Presses the button captioned `caption` ("7", "+", "=", "C", ...).
    void press(const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();
    CalculatorState state_;
    QLineEdit* display_;
    QPushButton* close_;
};

void openCalculator();

} // namespace mrv
