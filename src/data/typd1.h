#pragma once
// Consumable types of the catalogue, for all years; rows are only appended.
// Lock order: the catalogue tables, though all-years tables, stand between the year's movements and
// its durable units: typd12, typd1, typd3, typd11, typd31, typd32, boko. Types come before kinds (an
// add takes both), and a posting takes the durable catalogue between typd12 and typd32.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& typd1() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("typd1"), Folder::Data, /*lockRank*/ 212,
        {
            C(QStringLiteral("get"), 1),      // "#" on every row the catalogue adds
            C(QStringLiteral("idno"), 5),     // type code, zero-filled
            C(QStringLiteral("typepd1"), 50), // type name here; the type code in typd11
        },
        {
            {QStringLiteral("typd1nd1"), {QStringLiteral("idno")}, false, QStringLiteral("idno")},
        });
    return t;
}

} // namespace mrv::data
