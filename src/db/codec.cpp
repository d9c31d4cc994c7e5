#include "db/codec.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mrv::db {

qsizetype charCount(const QString& s) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

QString cutToChars(const QString& s, qsizetype n) {
    qsizetype chars = 0, i = 0;
    for (; i < s.size() && chars < n; ++i, ++chars)
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
    return s.left(i);
}

QString padToChars(const QString& s, qsizetype n) {
    const qsizetype c = charCount(s);
    if (c >= n) return s;
    // One allocation: texts are padded on every read of a row.
    QString out(s.size() + (n - c), Qt::Uninitialized);
    QChar* p = out.data();
    std::copy(s.cbegin(), s.cend(), p);
    std::fill(p + s.size(), p + out.size(), QLatin1Char(' '));
    return out;
}

QString rtrimmed(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

bool isDroppedChar(char32_t u) {
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || (u >= 0xD800 && u <= 0xDFFF) ||
           QChar::isNonCharacter(u);
}

namespace {
// A UTF-16 unit that is a whole character no rule drops.
inline bool isPlainUnit(ushort u) {
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0xD800) || (u >= 0xE000 && u < 0xFDD0) ||
           (u > 0xFDEF && u < 0xFFFE);
}
} // namespace

QString withoutDropped(const QString& s, QStringView keep) {
    const auto dropped = [&](qsizetype i, qsizetype* width) {
        const QChar c = s.at(i);
        *width = 1;
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            *width = 2;
            return isDroppedChar(QChar::surrogateToUcs4(c, s.at(i + 1)));
        }
        return isDroppedChar(c.unicode()) && !keep.contains(c);
    };
    // Most texts hold only characters no rule drops: passed over without a call per character.
    const ushort* u = s.utf16();
    qsizetype i = 0, width = 1;
    while (i < s.size() && isPlainUnit(u[i]))
        ++i;
    while (i < s.size() && !dropped(i, &width))
        i += width;
    if (i == s.size()) return s;
    QString out = s.left(i);
    out.reserve(s.size());
    for (; i < s.size(); i += width)
        if (!dropped(i, &width)) out += s.mid(i, width);
    return out;
}

namespace {

[[noreturn]] void mismatch(const FieldDef& f, const Value& v) {
    throw DbError(9,
                  QStringLiteral("data type mismatch: field %1 cannot hold %2").arg(f.name, v.debugString()));
}

// Digits allowed before the point in N(w,d): w less the point, the decimals and room for a sign.
bool fitsWidth(const FieldDef& f, const Decimal& d) {
    // A value whose whole part has fewer digits than the width leaves for it, with a sign, fits
    // without being printed: the usual case.
    const int room = f.width - (f.decimals > 0 ? f.decimals + 1 : 0) - 1;
    const int digits = room + d.scale(); // |value| < 10^room  <=>  |mantissa| < 10^(room + scale)
    if (room >= 1 && digits >= 0 && digits <= 36) {
        static const auto powers = [] {
            std::array<Int128, 37> p{};
            p[0] = 1;
            for (size_t i = 1; i < p.size(); ++i)
                p[i] = p[i - 1] * 10;
            return p;
        }();
        const Int128 bound = powers[size_t(digits)];
        const Int128 m = d.mantissa() < 0 ? -d.mantissa() : d.mantissa();
        if (m < bound) return true;
    }
    QString t = d.toString(f.decimals);
    return t.size() <= f.width;
}

} // namespace

Bound encode(const FieldDef& f, const Value& v, TextOverflow overflow) {
    switch (f.type) {
    case FieldType::Text: {
        if (!v.isText()) mismatch(f, v);
        {
            // The usual text: nothing to drop, no surrogates (so one unit a character), and it fits
            // once its trailing blanks go. Scanned once and converted without a copy.
            const QString& s = v.toText();
            const ushort* u = s.utf16();
            qsizetype n = s.size(), i = 0;
            while (i < n && isPlainUnit(u[i]))
                ++i;
            if (i == n) {
                while (n > 0 && u[n - 1] == u' ')
                    --n;
                if (n <= f.width) return QStringView(s).left(n).toUtf8();
            }
        }
        QString t = rtrimmed(withoutDropped(v.toText()));
        // Code points are never more than UTF-16 units: a text of no more units fits.
        if (t.size() > f.width && charCount(t) > f.width) {
            if (overflow == TextOverflow::Refuse)
                throw DbError(
                    condition::kTextTooLong,
                    QStringLiteral("text longer than %1 characters for field %2").arg(f.width).arg(f.name));
            t = rtrimmed(cutToChars(t, f.width));
        }
        return t.toUtf8();
    }
    case FieldType::Memo:
        if (!v.isText()) mismatch(f, v);
        return withoutDropped(v.toText(), kMemoKeeps).toUtf8();
    case FieldType::Number: {
        if (!v.isNumber()) mismatch(f, v);
        Decimal d = v.toNumber().round(f.decimals);
        if (!fitsWidth(f, d))
            throw DbError(condition::kNumericOverflow,
                          QStringLiteral("numeric overflow: %1 does not fit field %2 (%3,%4)")
                              .arg(d.toString(), f.name)
                              .arg(f.width)
                              .arg(f.decimals));
        return d.toScaled(f.decimals);
    }
    case FieldType::Date:
        if (!v.isDate()) mismatch(f, v);
        return v.toDate().isNull() ? QByteArray() : isoText(v.toDate());
    case FieldType::Logical:
        if (!v.isLogical()) mismatch(f, v);
        return std::int64_t(v.toBool() ? 1 : 0);
    }
    mismatch(f, v);
}

Bound encodeOperand(const FieldDef& f, const Value& v) {
    if (f.type == FieldType::Text) {
        if (!v.isText()) mismatch(f, v);
        return rtrimmed(v.toText()).toUtf8();
    }
    if (f.type == FieldType::Number) {
        if (!v.isNumber()) mismatch(f, v);
        // A comparison operand may carry more places than the field; compare at the field's scale.
        return v.toNumber().toScaled(f.decimals);
    }
    return encode(f, v, TextOverflow::Cut);
}

Value decode(const FieldDef& f, sqlite3_stmt* st, int col) {
    if (f.type != FieldType::Text) return decodeStored(f, st, col);
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    const int n = p ? sqlite3_column_bytes(st, col) : 0;
    qsizetype ascii = 0;
    while (ascii < n && static_cast<unsigned char>(p[ascii]) < 0x80)
        ++ascii;
    if (ascii < n) return padToChars(QString::fromUtf8(p, n), f.width);
    // A text of one byte a character is widened and padded in one allocation.
    QString out(std::max<qsizetype>(n, f.width), Qt::Uninitialized);
    QChar* o = out.data();
    for (int i = 0; i < n; ++i)
        o[i] = QLatin1Char(p[i]);
    std::fill(o + n, o + out.size(), QLatin1Char(' '));
    return out;
}

namespace {
// A stored value as a read takes it, from a result column or a function's argument alike.
template <class Text, class Int> Value storedValue(const FieldDef& f, Text text, Int int64) {
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        const auto [p, n] = text();
        return p ? QString::fromUtf8(p, n) : QString();
    }
    case FieldType::Number:
        return Decimal::fromScaled(int64(), f.decimals);
    case FieldType::Date: {
        const auto [p, n] = text();
        if (!p || !*p) return QDate();
        return isoDate(p, n);
    }
    case FieldType::Logical:
        return int64() != 0;
    }
    return {};
}
} // namespace

Value decodeStored(const FieldDef& f, sqlite3_stmt* st, int col) {
    return storedValue(
        f,
        [&] {
            auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            return std::pair{p, sqlite3_column_bytes(st, col)};
        },
        [&] { return sqlite3_column_int64(st, col); });
}

Value decodeArgument(const FieldDef& f, sqlite3_value* v) {
    return storedValue(
        f,
        [&] {
            auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return std::pair{p, sqlite3_value_bytes(v)};
        },
        [&] { return sqlite3_value_int64(v); });
}

QByteArray isoText(const QDate& d) {
    const int y = d.year(), m = d.month(), day = d.day();
    // yyyy-MM-dd as Qt writes it; a year outside 0..9999 as Qt writes it too.
    if (y < 0 || y > 9999) return d.toString(Qt::ISODate).toUtf8();
    const char text[] = {char('0' + y / 1000),
                         char('0' + y / 100 % 10),
                         char('0' + y / 10 % 10),
                         char('0' + y % 10),
                         '-',
                         char('0' + m / 10),
                         char('0' + m % 10),
                         '-',
                         char('0' + day / 10),
                         char('0' + day % 10)};
    return QByteArray(text, sizeof text);
}

QDate isoDate(const char* p, int n) {
    // The engine writes yyyy-MM-dd: read as digits; anything else as Qt reads an ISO date.
    const auto digits = [p](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            if (p[i] < '0' || p[i] > '9') return -1;
            v = v * 10 + (p[i] - '0');
        }
        return v;
    };
    if (n == 10 && p[4] == '-' && p[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0) return QDate(y, m, d);
    }
    return QDate::fromString(QString::fromLatin1(p, n), Qt::ISODate);
}

Value blankValue(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Text:
        return QString(f.width, QLatin1Char(' '));
    case FieldType::Memo:
        return QString();
    case FieldType::Number:
        return Decimal();
    case FieldType::Date:
        return QDate();
    case FieldType::Logical:
        return false;
    }
    return {};
}

QString columnSql(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date:
        return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    case FieldType::Number:
    case FieldType::Logical:
        return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    }
    return {};
}

void bindBound(sql::Stmt& st, int index, const Bound& b) {
    if (auto i = std::get_if<std::int64_t>(&b))
        st.bind(index, *i);
    else
        st.bind(index, std::get<QByteArray>(b));
}

} // namespace mrv::db
