/*
 * ORs single-kind filters together for receipts, each matching typebj to its kind's kindText.
 */
#include "cases/kindfilter.h"

namespace mrv::cases {

db::Filter kindIs(Kind k) {
    return db::Filter::eq(QStringLiteral("typebj"), kindText(k));
}

db::Filter receiptKinds() {
    return kindIs(Kind::Purchase) || kindIs(Kind::Hire) || kindIs(Kind::Donation) || kindIs(Kind::Other);
}

} // namespace mrv::cases
