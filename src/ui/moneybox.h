#pragma once
// The money box: an amount as formnum writes it ("1,234,567.89"). A box that takes typing takes the
// mask "99,999,999,999.99" (0 up to 99,999,999,999.99); a blank or an amount outside it is put back as
// it was without a message. Leaving it with another amount tells amountEdited; the same amount typed
// another way ("1000" for "1,000.00") is shown again as formnum writes it. A box that takes no typing
// shows any amount, negative ones and totals included.
#include "db/decimal.h"
#include "ui/zkclass.h"

namespace mrv {

class MoneyBox : public txtdata {
    Q_OBJECT
public:
    explicit MoneyBox(bool typed = true, QWidget* parent = nullptr);
    Decimal value() const { return value_; }
    void setValue(const Decimal& d);

signals:
    void amountEdited(const Decimal& before, const Decimal& after);

private:
    Decimal value_;
};

} // namespace mrv
