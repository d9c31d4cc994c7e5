#pragma once
// This machine's work copy of the year's cases for the spreadsheet export of cases, with the user's
// marks, own order and corrections. Rows are reused in physical order, never removed (del "*" free).
// Shipped: the table and its tags; no row is needed.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& excel_1() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("excel_1"), Folder::Local, /*lockRank*/ 306,
        {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("get1"), 1), // "#" chosen for export
            C(QStringLiteral("get2"), 1),
            N(QStringLiteral("idno"), 6),
            N(QStringLiteral("no"), 6),
            N(QStringLiteral("no_order"), 6),
            D(QStringLiteral("d_nob")),
            C(QStringLiteral("d_nob_t"), 18), // long Thai date: "29 กุมภาพันธ์ 2567"
            D(QStringLiteral("d_buy")),
            C(QStringLiteral("d_buy_t"), 18),
            C(QStringLiteral("lagtisb1"), 25),
            C(QStringLiteral("raykan"), 100), // the case's subject, C100
            C(QStringLiteral("timein"), 23),  // two short Thai dates joined by "-"
            C(QStringLiteral("ngan1"), 70),
            C(QStringLiteral("baht1"), 17),
            C(QStringLiteral("ngan2"), 70),
            C(QStringLiteral("baht2"), 17),
            C(QStringLiteral("bab"), 19),   // longest method text
            C(QStringLiteral("n_dmob"), 9), // five digits + " วัน"
            C(QStringLiteral("lagti1"), 25),
            C(QStringLiteral("ran"), 70),
            C(QStringLiteral("note"), 10),
            C(QStringLiteral("lagti2"), 25),
            C(QStringLiteral("daysanya"), 18),
        },
        {
            {QStringLiteral("excel_1nd2"), {QStringLiteral("no_order")}, false, QStringLiteral("no_order")},
            {QStringLiteral("excel_1nd3"), {QStringLiteral("d_nob")}, false, QStringLiteral("d_nob")},
            {QStringLiteral("excel_1nd4"), {QStringLiteral("d_buy")}, false, QStringLiteral("d_buy")},
            {QStringLiteral("excel_1nd5"), {QStringLiteral("lagtisb1")}, false, QStringLiteral("lagtisb1")},
        });
    return t;
}

} // namespace mrv::data
