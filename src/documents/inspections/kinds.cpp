// The inspection forms' own box kinds: the report number, a text the posting owns once the case is
// posted, and the payee kind of type 3, an option kept as one digit of text in cr1 [251,1].
#include "documents/inspections/inspections.h"
#include "documents/model.h"

namespace mrv::documents::inspections {

const BoxKind& reportNumberKind() {
    static const BoxKind k = [] {
        BoxKind t = kinds::text();
        t.accepts = [](const db::Value& v, const DocumentModel& m, const Box& b) {
            return !(m.row() && m.row()->posted()) && kinds::text().accepts(v, m, b);
        };
        return t;
    }();
    return k;
}

const BoxKind& payeeKindKind() {
    static const BoxKind k = [] {
        BoxKind o = kinds::option();
        // "1".."3" as the slice keeps it; a number typed or picked becomes its digit.
        o.normalize = [](const db::Value& v, int) {
            const db::Value n = kinds::option().normalize(v, 1);
            const qint64 digit = n.isNumber() ? n.toNumber().toInt64() : 0;
            return db::Value(digit >= 1 && digit <= 9 ? QString::number(digit) : QStringLiteral(" "));
        };
        o.accepts = [](const db::Value& v, const DocumentModel& m, const Box& b) {
            return kinds::option().accepts(v, m, b);
        };
        o.blank = [](const db::Value& v) { return !v.isText() || v.toText().trimmed().isEmpty(); };
        o.field = db::FieldType::Text;
        o.decimals.reset();
        o.slice = cases::SliceKind::Text;
        o.choice = false;
        return o;
    }();
    return k;
}

} // namespace mrv::documents::inspections
