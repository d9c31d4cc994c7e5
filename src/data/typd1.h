#pragma once
// Consumable types of the catalogue, for all years; rows are only appended.
// Locked before typd11 when both are locked (a type before its kinds).
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& typd1() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("typd1"), Folder::Data, /*lockRank*/ 130,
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
