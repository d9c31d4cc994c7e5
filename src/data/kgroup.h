#pragma once
// The school's departments, for all years; no index: rows lie in code order and are only appended.
// Shipped: at least one row (the first row is the default department of the documents).
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& kgroup() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("kgroup"), Folder::Data, /*lockRank*/ 110,
        {
            N(QStringLiteral("recno_id"), 3), // record number when added; key of group rows
            N(QStringLiteral("idno"), 3),     // department code, stored by other tables
            C(QStringLiteral("bar"), 3),      // idno with leading zeros
            C(QStringLiteral("part"), 50),
            C(QStringLiteral("yopart"), 15),
        });
    return t;
}

} // namespace mrv::data
