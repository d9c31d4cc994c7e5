/*
 * Turns stored values into the text shown for them and works out how many characters an entry for
 * a field can take.
 */
#include "core/fieldtext.h"

#include "core/thaitext.h"
#include "db/codec.h"

#include <algorithm>

namespace mrv {

QString gridText(const db::Value& v) {
    switch (v.kind()) {
    case db::Value::Kind::Text:
        return db::rtrimmed(v.toText());
    case db::Value::Kind::Number:
        return v.toNumber().toString();
    case db::Value::Kind::Date:
        return v.toDate().isNull() ? QStringLiteral("  /  /    ") : datetoct(v.toDate());
    case db::Value::Kind::Logical:
        return v.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    }
    return {};
}

int typedWidth(const db::FieldDef& f) {
    switch (f.type) {
    case db::FieldType::Text:
        return f.width;
    // The decimals and their point are taken off, then one separator is allowed for each full
    // three whole digits after the first: width 10 with 2 decimals leaves 7 whole digits, so 10 +
    // 2 = 12, enough for "1,234,567.89".
    case db::FieldType::Number: {
        const int whole = f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
        return f.width + std::max(0, (whole - 1) / 3);
    }
    case db::FieldType::Date:
        return 10;
    case db::FieldType::Logical:
        return 1;
    case db::FieldType::Memo:
        return 0;
    }
    return 0;
}

QString shown(const db::Value& v) {
    return v.isText() ? db::rtrimmed(v.toText()) : QString();
}

} // namespace mrv
