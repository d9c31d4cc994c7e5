#pragma once
// Durable-article types of the catalogue, for all years; rows are only appended.
// Shipped (and written back by the restart of all years): "00001" "ที่ดิน" and
// "00002" "อาคาร/สิ่งปลูกสร้าง", both with get "#".
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& typd3() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("typd3"), Folder::Data, /*lockRank*/ 213,
        {
            C(QStringLiteral("get"), 1),      // "#" on every row the catalogue adds
            C(QStringLiteral("idno"), 5),     // type code, zero-filled
            C(QStringLiteral("typepd3"), 50), // type name here; the type code in typd31
        },
        {
            {QStringLiteral("typd3nd1"), {QStringLiteral("idno")}, false, QStringLiteral("idno")},
        });
    return t;
}

} // namespace mrv::data
