#pragma once
// The lines of the year's requisition slips: the issue lines of a posted receipt (code "2") or the
// lines of a cut requisition (code "1"). The fields of master3, in the same order. No index;
// freed rows (del "*", deleted) are reused.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& lichkout() {
    using namespace db;
    static const TableDef t(QStringLiteral("lichkout"), Folder::Year, /*lockRank*/ 208,
                            {
                                C(QStringLiteral("del"), 1),
                                N(QStringLiteral("idno"), 6),
                                C(QStringLiteral("code"), 1),
                                N(QStringLiteral("idcode"), 6),
                                C(QStringLiteral("tb"), 1),
                                C(QStringLiteral("typepd"), 5),
                                C(QStringLiteral("chanit"), 7),
                                N(QStringLiteral("order"), 5),
                                C(QStringLiteral("chkname"), 50),
                                // Receipt rows carry master2.unitout, so the same N14.2.
                                N(QStringLiteral("unitout"), 14, 2),
                                N(QStringLiteral("unit"), 14, 2),
                                C(QStringLiteral("nameunit"), 10),
                                C(QStringLiteral("note"), 12),
                            });
    return t;
}

} // namespace mrv::data
