#pragma once
// This machine's print buffer: one record of 101 print lines that a layout prints, plus the school
// name last confirmed here. The program never appends or deletes its row.
// Shipped: one row with ln1 = "ติดตั้งและเข้าทำงานครั้งแรก" (the first-install marker).
#include "db/schema.h"

#include <vector>

namespace mrv::data {

inline const db::TableDef& prtemp1() {
    using namespace db;
    static const TableDef t = [] {
        std::vector<FieldDef> f;
        for (int n = 0; n <= 100; ++n)
            f.push_back(C(QStringLiteral("ln%1").arg(n), 250));
        f.push_back(C(QStringLiteral("lnschool"), 50)); // as wide as kaddress.schoolname
        return TableDef(QStringLiteral("prtemp1"), Folder::Local, /*lockRank*/ 301, std::move(f));
    }();
    return t;
}

} // namespace mrv::data
