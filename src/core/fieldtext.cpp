#include "core/fieldtext.h"

#include "core/thaitext.h"
#include "db/codec.h"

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

QString shown(const db::Value& v) {
    return v.isText() ? db::rtrimmed(v.toText()) : QString();
}

} // namespace mrv
