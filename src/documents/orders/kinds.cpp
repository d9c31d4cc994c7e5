// The penalty clause's box kinds: a percent per day kept as its 4-character text, and a baht amount
// within the 12 characters of prubsb.
#include "documents/model.h"
#include "documents/orders/orders.h"

namespace mrv::documents::orders {

namespace {

Decimal numberIn(const db::Value& v) {
    if (v.isNumber()) return v.toNumber();
    Decimal d;
    if (v.isText() && Decimal::tryParse(v.toText().trimmed(), d)) return d;
    return Decimal();
}

bool within(const db::Value& v, const char* most) {
    return v.isNumber() && v.toNumber().sign() >= 0 && !(v.toNumber() > Decimal(most));
}

} // namespace

const BoxKind& percentKind() {
    static const BoxKind k{
        .name = QStringLiteral("money"), // drawn as an amount box
        .width = 4,
        // "0.20": two decimals, right-aligned in the four characters of c_prub.
        .normalize =
            [](const db::Value& v, int width) {
                return db::Value(numberIn(v).round(2).toString(2).rightJustified(width > 0 ? width : 4));
            },
        .accepts = [](const db::Value& v, const DocumentModel&, const Box&) { return within(v, "9.99"); },
        .blank = [](const db::Value& v) { return numberIn(v).isZero(); },
    };
    return k;
}

const BoxKind& penaltyBahtKind() {
    static const BoxKind k{
        .name = QStringLiteral("money"),
        .normalize = [](const db::Value& v, int) { return db::Value(numberIn(v).round(2)); },
        .accepts = [](const db::Value& v, const DocumentModel&,
                      const Box&) { return within(v, "999999999.99"); },
        .blank = [](const db::Value& v) { return numberIn(v).isZero(); },
        .field = db::FieldType::Number,
        .decimals = 2,
        .slice = cases::SliceKind::Amount14,
    };
    return k;
}

} // namespace mrv::documents::orders
