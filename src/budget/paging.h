#pragma once
// The pages of the budget lists that their forms lay out themselves (page 1 takes its rows from ln0
// on; a later page first brings forward the totals of the rows before it in ln0), and the fixed-width
// columns of their lines.
#include "db/decimal.h"

#include <QString>

namespace mrv::budget {

// The whole part of (n - 1) / perPage, plus 1: one page for one to perPage rows. No row gives
// `whenEmpty` (the project summary still prints one page; a list of receipts has none).
int pageCount(qint64 rows, int perPage, int whenEmpty);
// The chosen page within 1..count; any other value becomes 1.
int chosenPage(int typed, int count);

// "รวม" on the page of the last row, else "ยอดยกไป".
QString carryLabel(bool last);
// An amount as formnum writes it, right-aligned in `width` characters.
QString amountColumn(const Decimal& d, int width = 20);
// A text cut or padded to exactly `width` characters.
QString column(const QString& text, int width);
// A right-aligned whole number in `width` characters.
QString numberColumn(qint64 n, int width);

} // namespace mrv::budget
