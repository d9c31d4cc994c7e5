/*
 * Resets the slots and reads them back as text or number, falling back to an empty text or a
 * default Decimal where the kind held has no such reading.
 */
#include "core/dta.h"

#include <stdexcept>

namespace mrv {

void ParameterBlock::reset() {
    for (auto& s : slots_)
        s = db::Value(false);
    set(30, QStringLiteral(" "));
}

size_t ParameterBlock::index(int slot) {
    if (slot < 1 || slot > kSlots) throw std::out_of_range("dta slot " + std::to_string(slot));
    return size_t(slot - 1);
}

QString ParameterBlock::text(int slot) const {
    const db::Value& v = (*this)(slot);
    switch (v.kind()) {
    case db::Value::Kind::Text:
        return v.toText();
    case db::Value::Kind::Number:
        return v.toNumber().toString();
    case db::Value::Kind::Date:
        return v.toDate().isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case db::Value::Kind::Logical:
        return QString();
    }
    return {};
}

// A text is trimmed and parsed, so " 12 " reads as 12; a text that does not parse, a date or a
// logical gives the default Decimal, not an error.
Decimal ParameterBlock::number(int slot) const {
    const db::Value& v = (*this)(slot);
    if (v.isNumber()) return v.toNumber();
    if (v.isText()) {
        Decimal d;
        if (Decimal::tryParse(v.toText().trimmed(), d)) return d;
    }
    return Decimal();
}

} // namespace mrv
