#pragma once
// The year's supplies officers, the choices of the officer picker. No index; rows are only added.
// Shipped: at least one row.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& namepas() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("namepas"), Folder::Year, /*lockRank*/ 201,
        {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("get"), 1),
            N(QStringLiteral("idno"), 6), // record number when added; bar holds six digits
            C(QStringLiteral("bar"), 6),
            Whole(C(QStringLiteral("sname"), 30)),
            Whole(C(QStringLiteral("name"), 60)),
            C(QStringLiteral("point"), 60),
        });
    return t;
}

} // namespace mrv::data
