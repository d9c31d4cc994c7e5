#pragma once
// This machine's work rows of the monthly summary's spreadsheet: one row per case of the exported
// month, its texts joined from the case's summary slices. Rows are reused in physical order; a
// deleted row is not in use. Shipped: one row, not in use.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& excel_skr1() {
    using namespace db;
    static const TableDef t(QStringLiteral("excel_skr1"), Folder::Local, /*lockRank*/ 308,
                            {
                                C(QStringLiteral("no"), 5),
                                C(QStringLiteral("raykan"), 360), // three lines of 120
                                C(QStringLiteral("baht"), 17),
                                C(QStringLiteral("klang_baht"), 17),
                                C(QStringLiteral("bab"), 15),
                                C(QStringLiteral("show_price"), 360),
                                C(QStringLiteral("leag_price"), 360),
                                C(QStringLiteral("desc"), 100),
                                C(QStringLiteral("sanya"), 100),
                                C(QStringLiteral("part"), 100),
                            });
    return t;
}

} // namespace mrv::data
