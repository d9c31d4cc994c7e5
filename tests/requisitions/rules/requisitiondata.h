#pragma once
// The lines of a large requisition, the same for the cut benchmark and for the test that keeps the
// cut's outputs: `n` lines of consumables of type 00001 over forty kinds, written into master3 as the
// editor leaves them. Needs only the engine (no test framework).
#include "data/master3.h"
#include "db/database.h"
#include "db/decimal.h"
#include "db/table.h"

namespace mrv::test {

inline void fillRequisitionLines(db::Database& db, int yy, qint64 id, int n) {
    auto m3 = db.table(data::master3(), yy);
    for (int i = 1; i <= n; ++i)
        m3->append({{QStringLiteral("idno"), id},
                    {QStringLiteral("code"), QStringLiteral("1")},
                    {QStringLiteral("idcode"), id},
                    {QStringLiteral("tb"), QStringLiteral("1")},
                    {QStringLiteral("typepd"), QStringLiteral("00001")},
                    {QStringLiteral("chanit"), QStringLiteral("%1").arg(i % 40 + 1, 7, 10, QLatin1Char('0'))},
                    {QStringLiteral("order"), i},
                    {QStringLiteral("chkname"), QStringLiteral("กระดาษถ่ายเอกสาร A4 รายการที่ %1").arg(i)},
                    {QStringLiteral("unitout"), Decimal(i % 9 + 1)},
                    {QStringLiteral("unit"), Decimal(i % 9 + 1)},
                    {QStringLiteral("nameunit"), QStringLiteral("รีม")}});
}

} // namespace mrv::test
