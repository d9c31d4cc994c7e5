#pragma once
// This machine's lines of the cross-year asset report, one row per report line; rows are reused in
// place (del "*" marks a spare row), so the table keeps its longest report's size.
// Shipped: no row is needed (a build appends what it lacks).
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& subsum() {
    using namespace db;
    static const TableDef t(QStringLiteral("subsum"), Folder::Local, /*lockRank*/ 304,
                            {
                                C(QStringLiteral("del"), 1),
                                N(QStringLiteral("page1"), 5), // a report over many years runs past 999 pages
                                N(QStringLiteral("line1"), 2), // 1..18
                                C(QStringLiteral("raykan"), 130),
                                C(QStringLiteral("bised"), 11), // receipt id / registration year
                                C(QStringLiteral("day1"), 18),  // registration date as Thai text
                                // Amounts are texts: right-aligned, 2 decimals, no separators.
                                C(QStringLiteral("s_total"), 14),
                                C(QStringLiteral("y_use"), 2),
                                C(QStringLiteral("y_sub"), 14),
                                C(QStringLiteral("s_sub"), 14),
                                C(QStringLiteral("sut_sub"), 14),
                            });
    return t;
}

} // namespace mrv::data
