#pragma once
// This machine's link rows behind the document forms' "Link จากรายงานต่างๆ" lists. The forms never
// append or remove a row: a list marks every row deleted and recalls rows 1..n.
// Shipped: at least 6 physical rows (the longest list has 6 entries).
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& da() {
    using namespace db;
    static const TableDef t(QStringLiteral("da"), Folder::Local, /*lockRank*/ 303,
                            {
                                C(QStringLiteral("raykan"), 50), // source name; room beyond the longest name
                                C(QStringLiteral("d_tday"), 21), // a weekday-date text
                                C(QStringLiteral("d_char5"), 5),
                                C(QStringLiteral("d_char25"), 25),
                                C(QStringLiteral("d_char30"), 30),
                                C(QStringLiteral("d_char40"), 40),
                                C(QStringLiteral("d_char50"), 50),
                                C(QStringLiteral("d_char60"), 60),
                                C(QStringLiteral("d_char60_1"), 60),
                                C(QStringLiteral("d_char70"), 70),
                                C(QStringLiteral("d_char70_1"), 70),
                                C(QStringLiteral("d_char70_2"), 70),
                                C(QStringLiteral("d_char80"), 80),
                                C(QStringLiteral("d_char100"), 100),
                                N(QStringLiteral("d_num5"), 5),
                                N(QStringLiteral("d_num14_2"), 14, 2),
                            });
    return t;
}

} // namespace mrv::data
