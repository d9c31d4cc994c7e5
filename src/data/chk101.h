#pragma once
// This machine's list of the annual check's discrepancies, typed by hand; the live rows are numbered
// 1..n and freed rows (del "*", idno 0) are reused.
// Shipped: one free row (del "*", marked deleted), as the restart of all years leaves it.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& chk101() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("chk101"), Folder::Local, /*lockRank*/ 305,
        {
            // Widths as the discrepancy line prints them.
            C(QStringLiteral("del"), 1),
            N(QStringLiteral("idno"), 6),
            C(QStringLiteral("raykan"), 50),
            N(QStringLiteral("agsanrub"), 12, 2),
            N(QStringLiteral("banrub"), 12, 2),
            N(QStringLiteral("agsanjay"), 12, 2),
            N(QStringLiteral("banjay"), 12, 2),
            C(QStringLiteral("other"), 15),
        },
        {
            {QStringLiteral("c101nd1"), {QStringLiteral("idno")}, false, QStringLiteral("idno")},
        });
    return t;
}

} // namespace mrv::data
