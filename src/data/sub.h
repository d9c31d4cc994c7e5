#pragma once
// The year's asset control register: one row per asset, from a posted durable receipt line
// (code 1, link = case id + line) or entered by hand (code 2, link = "000000" + running number).
// Freed rows (del "*", deleted) are reused.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& sub() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("sub"), Folder::Year, /*lockRank*/ 209,
        {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("link"), 11),
            N(QStringLiteral("code"), 1),
            L(QStringLiteral("gan")),
            N(QStringLiteral("m_idno"), 6),
            C(QStringLiteral("yearngob"), 4),
            D(QStringLiteral("d_long")),
            C(QStringLiteral("d_long_t"), 10),
            N(QStringLiteral("order"), 5),
            C(QStringLiteral("typepd3"), 5),
            C(QStringLiteral("n_typepd3"), 50),
            C(QStringLiteral("chanit"), 7),
            C(QStringLiteral("n_chanit"), 50),
            C(QStringLiteral("raykan"), 50),
            C(QStringLiteral("codesinka"), 30),
            C(QStringLiteral("laksana"), 50),
            C(QStringLiteral("runbab"), 50),
            N(QStringLiteral("idno_part"), 3),
            C(QStringLiteral("yopart"), 15),
            Whole(C(QStringLiteral("ran"), 70)),
            C(QStringLiteral("add1"), 100),
            C(QStringLiteral("tel1"), 20),
            N(QStringLiteral("ngob"), 1),
            C(QStringLiteral("n_ngob"), 50),
            N(QStringLiteral("dyma"), 1),
            C(QStringLiteral("n_dyma"), 50),
            N(QStringLiteral("bab"), 1),
            C(QStringLiteral("n_bab"), 50),
            D(QStringLiteral("day1")),
            C(QStringLiteral("day1_t"), 10),
            C(QStringLiteral("agasan"), 19),
            N(QStringLiteral("unit"), 11), // whole units; holds any quantity a receipt line can carry
            N(QStringLiteral("perunit"), 14, 2),
            N(QStringLiteral("s_total"), 14, 2),
            C(QStringLiteral("y_use"), 2),
            N(QStringLiteral("status1"), 1),
            D(QStringLiteral("d_status1")),
            // 100 / life and value / life are kept to four places; they are never summed as money.
            N(QStringLiteral("p_sub"), 8, 4),
            N(QStringLiteral("y_sub"), 16, 4),
            N(QStringLiteral("s_sub"), 14, 2),
            N(QStringLiteral("sut_sub"), 14, 2),
            C(QStringLiteral("notesub"), 20),
            C(QStringLiteral("picture1"), 100), // picture paths and captions; read only as pictures
            C(QStringLiteral("picture2"), 100),
            C(QStringLiteral("desc1"), 100),
            C(QStringLiteral("desc2"), 100),
        },
        {
            {QStringLiteral("subnd1"), {QStringLiteral("link")}, false, QStringLiteral("link")},
            {QStringLiteral("subnd2"), {QStringLiteral("day1")}, false, QStringLiteral("DTOS(day1)")},
            {QStringLiteral("subnd3"),
             {QStringLiteral("typepd3"), QStringLiteral("chanit")},
             false,
             QStringLiteral("typepd3+chanit")},
            {QStringLiteral("subnd4"),
             {QStringLiteral("idno_part")},
             false,
             QStringLiteral("STR(idno_part,3)")},
            // With a filter on m_idno 0, the last row holds the highest running number of the hand-made
            // assets.
            {QStringLiteral("subnd5"), {QStringLiteral("order")}, false, QStringLiteral("STR(order,5)")},
        });
    return t;
}

} // namespace mrv::data
