#pragma once
// This machine's work copy of the year's numbered case lines, as display texts, for the spreadsheet
// export of case lines. Rows are reused in physical order, never removed (del "*" not in use).
// Shipped: the table and its tags; no row is needed.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& excel_2() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("excel_2"), Folder::Local, /*lockRank*/ 307,
        {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("get1"), 1),
            N(QStringLiteral("no_order"), 6), // six digits, as the case ids
            N(QStringLiteral("no"), 6),
            N(QStringLiteral("idno"), 6),
            C(QStringLiteral("bookno"), 20),
            C(QStringLiteral("lagti"), 20),
            C(QStringLiteral("no_jay"), 25),
            C(QStringLiteral("trantabian"), 21), // "ยังไม่ได้โอนลงทะเบียน"
            C(QStringLiteral("pasee"), 5),
            C(QStringLiteral("kidpasee"), 22), // "ภาษีไม่รวมในราคาสินค้า"
            C(QStringLiteral("name_berg"), 90), // rank (30) + name (60)
            C(QStringLiteral("day_berg"), 18),
            C(QStringLiteral("ngob"), 50), // a typed money type of 50
            C(QStringLiteral("place"), 15),
            C(QStringLiteral("dyma"), 50), // kind 7 + "/" + character 16 + "/" + method 25
            C(QStringLiteral("ran"), 70),
            C(QStringLiteral("day_rub"), 18),
            N(QStringLiteral("order"), 5),
            C(QStringLiteral("raykan"), 50),
            C(QStringLiteral("unit"), 12),
            C(QStringLiteral("nameunit"), 10),
            C(QStringLiteral("perunit"), 12),
            C(QStringLiteral("total_sum"), 12),
            C(QStringLiteral("tabian"), 20), // "บัญชีวัสดุสิ้นเปลือง"
            C(QStringLiteral("type"), 50),
            C(QStringLiteral("chanit"), 50),
        },
        {
            {QStringLiteral("excel2_nd1"), {QStringLiteral("raykan")}, false, QStringLiteral("raykan")},
            {QStringLiteral("excel2_nd2"),
             {QStringLiteral("trantabian")},
             false,
             QStringLiteral("trantabian")},
            {QStringLiteral("excel2_nd3"), {QStringLiteral("tabian")}, false, QStringLiteral("tabian")},
            {QStringLiteral("excel2_nd4"), {QStringLiteral("no_order")}, false, QStringLiteral("no_order")},
            {QStringLiteral("excel2_nd5"), {QStringLiteral("no")}, false, QStringLiteral("no")},
        });
    return t;
}

} // namespace mrv::data
