#pragma once
// The year's per-unit register of durable articles: one row per unit of a posted durable receipt
// line, with its durable number and unit number. Freed rows (del "*", deleted) are reused. Never
// physically empty: a deleted placeholder row with del "*" stands in an empty year.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& typd32() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("typd32"), Folder::Year, /*lockRank*/ 216,
        {
            C(QStringLiteral("del"), 1),
            C(QStringLiteral("typepd3"), 5),
            C(QStringLiteral("chanit"), 7),
            N(QStringLiteral("n_page"), 4), // unused, always 0; as typd12
            N(QStringLiteral("n_line"), 2), // unused, always 0; as typd12
            C(QStringLiteral("code"), 1),
            N(QStringLiteral("idcode"), 6),
            N(QStringLiteral("idcodejay"), 6),
            N(QStringLiteral("noberg"), 6), // unused, always 0
            N(QStringLiteral("order"), 5),
            D(QStringLiteral("day1")),
            C(QStringLiteral("day1_t"), 10),
            C(QStringLiteral("idno"), 30), // durable number, blank while unnumbered
            C(QStringLiteral("raykan"), 50),
            C(QStringLiteral("tabain"), 15),
            N(QStringLiteral("perunit"), 14, 2),
            C(QStringLiteral("dyma"), 20), // money type as text
            C(QStringLiteral("agasan"), 19),
            N(QStringLiteral("idplace"), 3),
            C(QStringLiteral("place"), 15),
            C(QStringLiteral("baijay"), 19),
            C(QStringLiteral("kae"), 15),
            C(QStringLiteral("nokae"), 19),
            C(QStringLiteral("yearkae"), 4),
            C(QStringLiteral("notekru"), 20),
            C(QStringLiteral("s_idno"), 30), // unit number with the school abbreviation
            C(QStringLiteral("s_bar"), 30),
            N(QStringLiteral("s_idplace"), 3),
            C(QStringLiteral("s_place"), 15),
            C(QStringLiteral("s_kae"), 15),
            C(QStringLiteral("s_notekru"), 20),
            N(QStringLiteral("idn_berg"), 6), // not covered by the row check
        },
        {
            // Numbering order 1: registration date. Equal keys keep record order.
            {QStringLiteral("typd32nd1"), {QStringLiteral("day1")}, false, QStringLiteral("DTOS(day1)")},
            // Read by nothing; rebuilt by the pack. Kind order and place-of-use order.
            {QStringLiteral("typd32nd2"),
             {QStringLiteral("typepd3"), QStringLiteral("chanit")},
             false,
             QStringLiteral("typepd3+chanit")},
            {QStringLiteral("typd32nd3"),
             {QStringLiteral("s_idplace")},
             false,
             QStringLiteral("STR(s_idplace,3)")},
            // Numbering order 2: receipt.
            {QStringLiteral("typd32nd4"), {QStringLiteral("idcode")}, false, QStringLiteral("STR(idcode,6)")},
        });
    return t;
}

} // namespace mrv::data
