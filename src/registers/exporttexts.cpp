/*
 * Formats dates and amounts as display texts, with an empty text for a missing date or a zero
 * amount.
 */
#include "registers/exporttexts.h"

#include "core/numtext.h"
#include "core/thaitext.h"

namespace mrv::registers {

QString shortThaiDate(const QDate& d) {
    if (!d.isValid()) return {};
    return daytoc(d) + u' ' + monthtoc1(d) + u' ' + yeartoc1(d);
}

QString amountText17(const Decimal& amount) {
    if (amount.isZero()) return {};
    return formnum(amount).rightJustified(17, u' ');
}

QString figureText(const Decimal& value, int width) {
    const QString fitted = str(value, width, 2);
    // 1234.5 in width 5 would be starred, so it returns unpadded as 1234.50.
    if (!fitted.contains(u'*')) return fitted;
    return value.round(2).toString(2);
}

} // namespace mrv::registers
