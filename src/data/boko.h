#pragma once
// The projects of the year's budget departments, with the amounts allocated and used per
// allocation source; postings add to the used amounts. Soft delete with del "*".
// Shipped: one project "งบกลาง" of department 1.
#include "db/schema.h"

#include <vector>

namespace mrv::data {

inline const db::TableDef& boko() {
    using namespace db;
    static const TableDef t = [] {
        std::vector<FieldDef> f = {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("get"), 1),
            N(QStringLiteral("idno"), 4),  // department number (bokoso.idno)
            N(QStringLiteral("order"), 4), // project number within the department; copied to
                                           // master1.orderngob
            C(QStringLiteral("part"), 50),
            C(QStringLiteral("krongkan"), 50),
        };
        // Amounts reach 99,999,999,999.99 and may be negative: sign, 11 digits, point, 2 decimals.
        for (int n = 1; n <= 10; ++n)
            f.push_back(N(QStringLiteral("jadsan%1").arg(n), 15, 2));
        for (int n = 1; n <= 10; ++n)
            f.push_back(N(QStringLiteral("chay%1").arg(n), 15, 2));
        return TableDef(QStringLiteral("boko"), Folder::Year, /*lockRank*/ 217, std::move(f),
                        {
                            {QStringLiteral("bokond1"),
                             {QStringLiteral("idno"), QStringLiteral("order")},
                             false,
                             QStringLiteral("STR(idno,4)+STR(order,4)")},
                        });
    }();
    return t;
}

} // namespace mrv::data
