/*
 * Turns what was typed into a scan box into a blank, an end mark or a code to look up, after
 * undoing digits typed with the Thai layout active. ScanPair keeps which box shows and whether the
 * next Enter is to be ignored.
 */
#include "catalogue/scan.h"

#include "catalogue/codes.h"

namespace mrv::catalogue {

namespace {

// The characters the Thai layout types for the digit keys 0 .. 9.
constexpr char16_t kThaiDigitRow[10] = {u'จ', u'ๅ', u'/', u'-', u'ภ', u'ถ', u'\u0E38', u'\u0E36', u'ค', u'ต'};

int digitOf(char16_t c) {
    for (int d = 0; d < 10; ++d)
        if (kThaiDigitRow[d] == c) return d;
    return -1;
}

} // namespace

QString digitsFromThaiLayout(const QString& typed) {
    bool thai = false;
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') continue;
        if (u == u' ') continue;
        // One character from outside the row leaves the whole text untouched.
        if (digitOf(u) < 0) return typed;
        // "/" and "-" are ASCII and prove nothing by themselves: "1/2" stays as it is, while "ๅ/-"
        // becomes "123".
        thai = thai || u > 0x7F;
    }
    if (!thai) return typed;
    QString out = typed;
    for (QChar& c : out) {
        const int d = digitOf(c.unicode());
        if (d >= 0) c = QChar(u'0' + d);
    }
    return out;
}

ScanEntry readScan(const QString& typed) {
    const QString value = fitted(digitsFromThaiLayout(typed), kScanWidth);
    if (value.trimmed().isEmpty()) return {ScanKind::Blank, value};
    if (value == fitted(QStringLiteral("0"), kScanWidth)) return {ScanKind::End, value};
    return {ScanKind::Value, value};
}

ScanEntry ScanPair::leave(const QString& typed, bool full) {
    swallowEnter_ = full;
    return readScan(typed);
}

bool ScanPair::enterActs() {
    if (!swallowEnter_) return true;
    // Cleared at once, so just one Enter is ignored.
    swallowEnter_ = false;
    return false;
}

void ScanPair::reset() {
    shown_ = 0;
    swallowEnter_ = false;
}

} // namespace mrv::catalogue
