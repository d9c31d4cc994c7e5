#pragma once
// The item lines of the year's receipts. No index: a case's lines are its rows (idno) in record
// order, which is the line order. Freed rows (del "*", deleted) are reused by any case.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& master2() {
    using namespace db;
    // Quantities, prices and amounts hold as much as the case totals of master1 (N14.2).
    static const TableDef t(QStringLiteral("master2"), Folder::Year, /*lockRank*/ 205,
                            {
                                C(QStringLiteral("del"), 1),
                                N(QStringLiteral("idno"), 6),
                                C(QStringLiteral("codeown"), 13), // transfer code, blank when uncoded
                                N(QStringLiteral("order"), 5),    // 0 on an explanation line
                                C(QStringLiteral("raykan"), 50),
                                N(QStringLiteral("unit"), 14, 2),
                                N(QStringLiteral("unitout"), 14, 2),
                                C(QStringLiteral("nameunit"), 10),
                                N(QStringLiteral("pric2y"), 14, 2),
                                N(QStringLiteral("pric2y7"), 14, 2),
                                N(QStringLiteral("ktsum"), 14, 2),
                                N(QStringLiteral("ktsumvat"), 14, 2),
                                N(QStringLiteral("ktsum7"), 14, 2),
                                N(QStringLiteral("perunit"), 14, 2),
                                N(QStringLiteral("perunit7"), 14, 2),
                                N(QStringLiteral("tsum"), 14, 2),
                                N(QStringLiteral("tsumvat"), 14, 2),
                                N(QStringLiteral("tsum7"), 14, 2),
                                C(QStringLiteral("note"), 12),
                                C(QStringLiteral("y_sub"), 2), // useful life as text: "  " or " 0".." 25"
                            });
    return t;
}

} // namespace mrv::data
