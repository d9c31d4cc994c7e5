#pragma once
// The desk calculator of the toolbar: the four operations on exact decimals, entered with its buttons
// or the keyboard. Nothing it shows is stored.
#include "core/calculator.h"
#include "ui/form.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace mrv {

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
