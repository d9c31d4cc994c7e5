/*
 * Does the page arithmetic and the fixed-width text cells that a caller joins into print lines.
 */
#include "budget/paging.h"

#include "core/thaitext.h"

namespace mrv::budget {

int pageCount(qint64 rows, int perPage, int whenEmpty) {
    if (rows <= 0) return whenEmpty;
    // Taking one off first keeps a full page from starting another: at 30 a page, 30 rows give 29
    // / 30 + 1 = 1, and 31 give 2.
    return int((rows - 1) / perPage) + 1;
}

int chosenPage(int typed, int count) {
    return typed >= 1 && typed <= count ? typed : 1;
}

QString carryLabel(bool last) {
    return last ? QStringLiteral("รวม") : QStringLiteral("ยอดยกไป");
}

QString amountColumn(const Decimal& d, int width) {
    return formnum(d).rightJustified(width, u' ', true);
}

QString column(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

QString numberColumn(qint64 n, int width) {
    return QString::number(n).rightJustified(width, u' ', true);
}

} // namespace mrv::budget
