#include "db/codec.h"

#include <algorithm>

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
    qsizetype c = charCount(s);
    return c >= n ? s : s + QString(n - c, QLatin1Char(' '));
}

QString rtrimmed(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

bool isDroppedChar(char32_t u) {
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF ||
           (u >= 0xD800 && u <= 0xDFFF);
}

QString withoutDropped(const QString& s, QStringView keep) {
    const auto dropped = [&](qsizetype i, qsizetype* width) {
        const QChar c = s.at(i);
        *width = 1;
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            *width = 2;
            return false;
        }
        return isDroppedChar(c.unicode()) && !keep.contains(c);
    };
    qsizetype i = 0, width = 1;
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
    QString t = d.toString(f.decimals);
    return t.size() <= f.width;
}

} // namespace

Bound encode(const FieldDef& f, const Value& v, TextOverflow overflow) {
    switch (f.type) {
    case FieldType::Text: {
        if (!v.isText()) mismatch(f, v);
        QString t = rtrimmed(withoutDropped(v.toText()));
        if (charCount(t) > f.width) {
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
        return v.toDate().isNull() ? QByteArray() : v.toDate().toString(Qt::ISODate).toUtf8();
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
    switch (f.type) {
    case FieldType::Text: {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        QString s = p ? QString::fromUtf8(p, sqlite3_column_bytes(st, col)) : QString();
        return padToChars(s, f.width);
    }
    case FieldType::Memo: {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, col)) : QString();
    }
    case FieldType::Number:
        return Decimal::fromScaled(sqlite3_column_int64(st, col), f.decimals);
    case FieldType::Date: {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        if (!p || !*p) return QDate();
        return QDate::fromString(QString::fromLatin1(p), Qt::ISODate);
    }
    case FieldType::Logical:
        return sqlite3_column_int64(st, col) != 0;
    }
    return {};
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
