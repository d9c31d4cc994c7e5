#pragma once
// The movements of the year's consumables accounts: receipts into stock from postings, issues from
// postings and requisition cuts. Page, line and balance are derived. Freed rows (del "*", deleted)
// are reused. Never physically empty: a deleted placeholder row with del "*" stands in an empty year.
// Locked before the catalogue tables (see typd1.h): the account snapshot holds it while it copies them.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& typd12() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("typd12"), Folder::Year, /*lockRank*/ 211,
        {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("typepd1"), 5),
            C(QStringLiteral("chanit"), 7),
            N(QStringLiteral("n_page"), 4), // account page; 15 lines a page
            N(QStringLiteral("n_line"), 2), // 1..15
            C(QStringLiteral("code"), 1),   // "2" posting, "1" requisition cut
            N(QStringLiteral("idcode"), 6),
            N(QStringLiteral("idcodejay"), 6),
            N(QStringLiteral("order"), 5), // line number of the source line, as master2/master3
            D(QStringLiteral("day1")),
            C(QStringLiteral("day1_t"), 10),
            C(QStringLiteral("raykan"), 50),
            C(QStringLiteral("agasan"), 19),
            N(QStringLiteral("idplace"), 3),
            C(QStringLiteral("place"), 15),
            N(QStringLiteral("idn_berg"), 6),
            // Prices and quantities as the receipt lines (N14.2); the balance may fall below zero,
            // so it has room for the sign beside 99,999,999,999.99.
            N(QStringLiteral("perunit"), 14, 2),
            N(QStringLiteral("rub"), 14, 2),
            N(QStringLiteral("jay"), 14, 2),
            N(QStringLiteral("ssum"), 15, 2),
            C(QStringLiteral("note"), 12),
        },
        {
            // Account order: one kind's rows by date, equal dates in record order. The kind leads the
            // key so that the account of one kind, and the numbering kind by kind, read one range.
            {QStringLiteral("typd12nd1"),
             {QStringLiteral("typepd1"), QStringLiteral("chanit"), QStringLiteral("day1")},
             false,
             QStringLiteral("typepd1+chanit+DTOS(day1)")},
            // Issue lists of one receiver: by department, then kind, then date.
            {QStringLiteral("typd12nd2"),
             {QStringLiteral("idplace"), QStringLiteral("typepd1"), QStringLiteral("chanit"),
              QStringLiteral("day1")},
             false,
             QStringLiteral("STR(idplace,3)+typepd1+chanit+DTOS(day1)")},
        });
    return t;
}

} // namespace mrv::data
