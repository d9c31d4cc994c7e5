#pragma once
// The year's budget departments with what they were allocated and have used from each of the ten
// allocation sources (the sums of their live projects in boko). No index; soft delete with del "*".
// Shipped: one department "งบกลาง".
#include "db/schema.h"

#include <vector>

namespace mrv::data {

inline const db::TableDef& bokoso() {
    using namespace db;
    static const TableDef t = [] {
        std::vector<FieldDef> f = {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("get"), 1),
            N(QStringLiteral("idno"), 4),
            C(QStringLiteral("part"), 50),
        };
        // Amounts reach 99,999,999,999.99 and may be negative: sign, 11 digits, point, 2 decimals.
        for (int n = 1; n <= 10; ++n)
            f.push_back(N(QStringLiteral("jadsan%1").arg(n), 15, 2));
        for (int n = 1; n <= 10; ++n)
            f.push_back(N(QStringLiteral("chay%1").arg(n), 15, 2));
        return TableDef(QStringLiteral("bokoso"), Folder::Year, /*lockRank*/ 203, std::move(f));
    }();
    return t;
}

} // namespace mrv::data
