/*
 * Builds fixed-width texts for print lines: dates and amounts are first put into words, then cut
 * or padded to their positions.
 */
#include "assets/linetext.h"

#include "core/thaitext.h"

namespace mrv::assets {

QString padded(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

// The end is kept, so "12345" in 4 positions gives "2345".
QString rightAligned(const QString& text, int width) {
    return text.size() > width ? text.right(width) : text.rightJustified(width, u' ');
}

QString dateWords(const QDate& date) {
    return dayth(date).trimmed() + u' ' + monthth(date).trimmed() + u' ' + QString::number(yearth(date));
}

QString dateText18(const QDate& date) {
    return padded(dateWords(date), 18);
}

QString amountText(const Decimal& value, int width) {
    return rightAligned(formnum(value), width);
}

} // namespace mrv::assets
