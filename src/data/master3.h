#pragma once
// The lines of the year's stand-alone requisitions. No index: a requisition's lines are its rows
// (idno) in record order. Freed rows (del "*", deleted) are reused by any requisition.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& master3() {
    using namespace db;
    static const TableDef t(QStringLiteral("master3"), Folder::Year, /*lockRank*/ 206,
                            {
                                C(QStringLiteral("del"), 1),
                                N(QStringLiteral("idno"), 6),
                                C(QStringLiteral("code"), 1),
                                N(QStringLiteral("idcode"), 6),
                                C(QStringLiteral("tb"), 1),
                                C(QStringLiteral("typepd"), 5),
                                C(QStringLiteral("chanit"), 7),
                                N(QStringLiteral("order"), 5), // as wide as master1.order
                                C(QStringLiteral("chkname"), 50),
                                // Quantities as master2's: the cut issues them into typd12 and lichkout.
                                N(QStringLiteral("unitout"), 14, 2),
                                N(QStringLiteral("unit"), 14, 2),
                                C(QStringLiteral("nameunit"), 10),
                                C(QStringLiteral("note"), 12),
                            });
    return t;
}

} // namespace mrv::data
