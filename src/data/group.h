#pragma once
// Each department's supplies officer and head in this year, one row per kgroup row (joined by
// recno_id). Rows are only appended, in step with kgroup.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& group() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("group"), Folder::Year, /*lockRank*/ 207,
        {
            N(QStringLiteral("recno_id"), 3), // kgroup.recno_id: departments have 3 digits
            Whole(C(QStringLiteral("sadmin"), 30)),
            Whole(C(QStringLiteral("admin"), 60)),
            C(QStringLiteral("padmin"), 60),
            Whole(C(QStringLiteral("shadmin"), 30)),
            Whole(C(QStringLiteral("hadmin"), 60)),
            C(QStringLiteral("phadmin"), 60),
        },
        {
            {QStringLiteral("groupnd1"), {QStringLiteral("recno_id")}, false, QStringLiteral("recno_id")},
        });
    return t;
}

} // namespace mrv::data
