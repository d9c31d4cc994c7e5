#pragma once
// The 66 code points Unicode keeps out of interchange for good: U+FDD0..U+FDEF and the last two of
// every plane (U+FFFE, U+FFFF, U+1FFFE, U+1FFFF ... U+10FFFF).
#include <QString>

#include <vector>

namespace mrv::test {

inline std::vector<char32_t> noncharacters() {
    std::vector<char32_t> out;
    for (char32_t u = 0xFDD0; u <= 0xFDEF; ++u)
        out.push_back(u);
    for (char32_t plane = 0; plane <= 0x10; ++plane) {
        out.push_back(plane << 16 | 0xFFFE);
        out.push_back(plane << 16 | 0xFFFF);
    }
    return out;
}

inline QString ucs4(char32_t u) {
    return QString::fromUcs4(&u, 1);
}

inline std::string hex(char32_t u) {
    return QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper().toStdString();
}

} // namespace mrv::test
