#pragma once
// Durable-article types of the catalogue, for all years; rows are only appended.
#include "db/schema.h"

#include <vector>

namespace mrv::data {

// The fixed types every data folder holds (written back by the restart of all years), get "#".
struct FixedDurableType {
    QString code, name;
};
inline const std::vector<FixedDurableType>& fixedDurableTypes() {
    static const std::vector<FixedDurableType> t = {
        {QStringLiteral("00001"), QStringLiteral("ที่ดิน")},
        {QStringLiteral("00002"), QStringLiteral("อาคาร/สิ่งปลูกสร้าง")}};
    return t;
}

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
