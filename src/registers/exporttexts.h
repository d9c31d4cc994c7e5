#pragma once
// The texts the export work tables hold for dates and amounts.
#include "db/decimal.h"

#include <QDate>
#include <QString>

namespace mrv::registers {

// "5 ม.ค. 67"; empty for the empty date.
QString shortThaiDate(const QDate& d);
// The amount with thousands commas and 2 decimals right-aligned in 17 characters; empty for 0.
QString amountText17(const Decimal& amount);
// A number with 2 decimals right-aligned in `width` characters, or in as many as it needs when it is
// wider (a figure is never cut or starred).
QString figureText(const Decimal& value, int width);
// The part of `text` without the blanks around it.
inline QString bare(const QString& text) {
    return text.trimmed();
}

} // namespace mrv::registers
