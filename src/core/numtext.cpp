#include "core/numtext.h"

namespace mrv {

QString str(const Decimal& value, int width, int decimals) {
    if (width <= 0) return {};
    QString text;
    try {
        text = value.toString(decimals < 0 ? 0 : decimals);
    } catch (const DecimalError&) { // too many places to write at all, so it cannot fit
        return QString(width, u'*');
    }
    if (text.size() > width) return QString(width, u'*');
    return text.rightJustified(width, u' ');
}

QString strInt(std::int64_t value, int width) {
    return str(Decimal(static_cast<long long>(value)), width, 0);
}

QString zeroPad(std::int64_t value, int width) {
    if (width <= 0) return {};
    const bool negative = value < 0;
    // Magnitude through unsigned arithmetic so the most negative value does not overflow.
    const auto magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    QString digits = QString::number(magnitude);
    const int room = width - (negative ? 1 : 0);
    if (digits.size() > room) return QString(width, u'*');
    digits = digits.rightJustified(room, u'0');
    return negative ? u'-' + digits : digits;
}

std::optional<Decimal> typedAmount(const QString& text) {
    static const Decimal kMax("99999999999.99");
    Decimal d;
    if (!Decimal::tryParse(text.trimmed(), d) || d < Decimal(0) || d > kMax) return std::nullopt;
    return d;
}

} // namespace mrv
