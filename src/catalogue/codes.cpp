/*
 * Builds and takes apart the fixed-width codes, with fitted as the shared step that brings a piece
 * to its exact width before pieces are joined or cut by position.
 */
#include "catalogue/codes.h"

#include "core/numtext.h"
#include "db/codec.h"

namespace mrv::catalogue {

QString typeCode(qint64 number) {
    return zeroPad(number, kTypeCodeWidth);
}

QString kindCode(qint64 number) {
    return zeroPad(number, kKindCodeWidth);
}

qint64 codeNumber(const QString& code) {
    qint64 n = 0;
    qsizetype i = 0;
    while (i < code.size() && code.at(i) == QLatin1Char(' '))
        ++i;
    // Stopping after 18 digits keeps n below 10^18, so it cannot overflow a qint64. "  012" reads
    // as 12, and "12A4" stops at the letter and also gives 12.
    for (int digits = 0; i < code.size() && digits < 18; ++i, ++digits) {
        const char16_t u = code.at(i).unicode();
        if (u < u'0' || u > u'9') break;
        n = n * 10 + (u - u'0');
    }
    return n;
}

QString transferCode(Register r, const QString& type, const QString& kind) {
    return registerDef(r).digit + fitted(type, kTypeCodeWidth) + fitted(kind, kKindCodeWidth);
}

std::optional<TransferCode> splitTransferCode(const QString& code) {
    if (db::charCount(code) > kTransferCodeWidth) return std::nullopt;
    // Blank-filling comes before the look at the first character, so c.at(0) exists even for an
    // empty text.
    const QString c = fitted(code, kTransferCodeWidth);
    const std::optional<Register> r = registerOf(c.at(0));
    if (!r) return std::nullopt;
    return TransferCode{*r, c.mid(1, kTypeCodeWidth), c.mid(1 + kTypeCodeWidth, kKindCodeWidth)};
}

QString fitted(const QString& text, int width) {
    return db::padToChars(db::cutToChars(text, width), width);
}

} // namespace mrv::catalogue
