#pragma once
// The depreciation schedule of the year's assets, one row per fiscal year of an asset (link as in
// sub). No index: an asset's lines are its rows in record order. Freed rows are reused.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& lisub() {
    using namespace db;
    static const TableDef t(QStringLiteral("lisub"), Folder::Year, /*lockRank*/ 210,
                            {
                                C(QStringLiteral("del"), 1),
                                C(QStringLiteral("link"), 11),
                                N(QStringLiteral("order"), 3), // a schedule has at most life + 1 lines
                                D(QStringLiteral("day1")),
                                C(QStringLiteral("day1_t"), 10),
                                C(QStringLiteral("raykan"), 50),
                                N(QStringLiteral("s_sub"), 14, 2),
                                N(QStringLiteral("sut_sub"), 14, 2),
                                C(QStringLiteral("notesub"), 20),
                            });
    return t;
}

} // namespace mrv::data
