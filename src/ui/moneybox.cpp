#include "ui/moneybox.h"

#include "core/numtext.h"
#include "core/thaitext.h"

namespace mrv {

MoneyBox::MoneyBox(bool typed, QWidget* parent) : txtdata(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!typed) {
        setReadOnly(true);
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    setMask(QStringLiteral("99,999,999,999.99"));
    setMaxLength(18); // room for the minus of a used amount that fell below zero
    setRule([](const QString& t) { return typedAmount(t).has_value(); });
    connect(this, &txtdata::changedOnLeave, this, [this](const QString&, const QString& now) {
        const std::optional<Decimal> typed = typedAmount(now);
        if (!typed) return;
        if (*typed == value_) {
            setText(formnum(value_)); // the same amount, only typed another way
            return;
        }
        emit amountEdited(value_, *typed);
    });
}

void MoneyBox::setValue(const Decimal& d) {
    value_ = d;
    setText(formnum(d));
}

} // namespace mrv
