#include "core/cp874.h"

#include <array>

namespace mrv::cp874 {
namespace {

constexpr char16_t kUndefined = 0xFFFF; // a noncharacter, never a real table entry

// Byte -> character. The Thai block is U+0E01..U+0E5B less the four unassigned U+0E3B..U+0E3E, so the
// bytes 0xA1..0xFB follow it at a fixed distance with a gap at 0xDB..0xDE.
constexpr std::array<char16_t, 256> kTable = [] {
    std::array<char16_t, 256> t{};
    for (auto& c : t)
        c = kUndefined;
    for (int b = 0; b < 0x80; ++b)
        t[size_t(b)] = char16_t(b);
    t[0x80] = 0x20AC; // euro sign
    t[0x85] = 0x2026; // horizontal ellipsis
    t[0x91] = 0x2018; // left single quotation mark
    t[0x92] = 0x2019; // right single quotation mark
    t[0x93] = 0x201C; // left double quotation mark
    t[0x94] = 0x201D; // right double quotation mark
    t[0x95] = 0x2022; // bullet
    t[0x96] = 0x2013; // en dash
    t[0x97] = 0x2014; // em dash
    t[0xA0] = 0x00A0; // no-break space
    for (int b = 0xA1; b <= 0xDA; ++b)
        t[size_t(b)] = char16_t(0x0E01 + (b - 0xA1)); // ko kai .. phinthu
    for (int b = 0xDF; b <= 0xFB; ++b)
        t[size_t(b)] = char16_t(0x0E3F + (b - 0xDF)); // baht sign .. angkhankhu
    return t;
}();

// Character -> byte for the Thai block U+0E00..U+0E7F (0 = none; no Thai character maps to byte 0).
constexpr std::array<std::uint8_t, 0x80> kThaiBlock = [] {
    std::array<std::uint8_t, 0x80> r{};
    for (int b = 0x80; b < 0x100; ++b)
        if (kTable[size_t(b)] >= 0x0E00 && kTable[size_t(b)] < 0x0E80)
            r[kTable[size_t(b)] - 0x0E00] = std::uint8_t(b);
    return r;
}();

} // namespace

std::optional<char16_t> toUnicode(std::uint8_t byte) {
    const char16_t c = kTable[byte];
    if (c == kUndefined) return std::nullopt;
    return c;
}

std::optional<std::uint8_t> fromUnicode(char32_t codePoint) {
    if (codePoint < 0x80) return std::uint8_t(codePoint);
    if (codePoint >= 0x0E00 && codePoint < 0x0E80) {
        const std::uint8_t b = kThaiBlock[codePoint - 0x0E00];
        if (b == 0) return std::nullopt;
        return b;
    }
    // The few others lie above 0x7F and outside the Thai block.
    for (int b = 0x80; b <= 0xA0; ++b)
        if (kTable[size_t(b)] != kUndefined && kTable[size_t(b)] == codePoint) return std::uint8_t(b);
    return std::nullopt;
}

bool contains(char32_t codePoint) {
    return fromUnicode(codePoint).has_value();
}

bool containsAll(QStringView text) {
    // Every character of the code page is a single UTF-16 unit, so a surrogate fails here as it should.
    for (QChar c : text)
        if (!contains(c.unicode())) return false;
    return true;
}

QByteArray encode(QStringView text, bool* ok) {
    QByteArray out;
    out.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one '?' per character
        if (const auto b = fromUnicode(c.unicode())) {
            out.append(char(*b));
        } else {
            out.append('?');
            all = false;
        }
    }
    if (ok) *ok = all;
    return out;
}

QString decode(QByteArrayView bytes, bool* ok) {
    QString out;
    out.reserve(bytes.size());
    bool all = true;
    for (char byte : bytes) {
        if (const auto c = toUnicode(std::uint8_t(byte))) {
            out.append(QChar(*c));
        } else {
            out.append(QChar(QChar::ReplacementCharacter));
            all = false;
        }
    }
    if (ok) *ok = all;
    return out;
}

} // namespace mrv::cp874
