#pragma once
// This machine's list of the posted receipts charged to the budget department or project that the
// budget summary points at, one row per receipt. Rows beyond the list are marked deleted and are
// written over by the next list; none is ever removed.
// Shipped: one spare row (marked deleted).
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& srupngob() {
    using namespace db;
    static const TableDef t(QStringLiteral("srupngob"), Folder::Local, /*lockRank*/ 320,
                            {
                                N(QStringLiteral("idno"), 6), // the receipt's case id
                                C(QStringLiteral("typebj"), 7),
                                C(QStringLiteral("typenewold"), 16),
                                C(QStringLiteral("bab"), 13),
                                C(QStringLiteral("ngob"), 16),   // the money type's text
                                C(QStringLiteral("dayown"), 19), // posting date as Thai text
                                N(QStringLiteral("money"), 15, 2),
                                C(QStringLiteral("daybj"), 19), // receipt date as Thai text
                                C(QStringLiteral("book_lag"), 30),
                                C(QStringLiteral("ranaddtel"), 120),
                            });
    return t;
}

} // namespace mrv::data
