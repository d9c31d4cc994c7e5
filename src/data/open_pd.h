#pragma once
// The data version of the data folder; the program runs only on the version it was built for.
// Shipped: one row, version 4.04. The program never writes it.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& open_pd() {
    using namespace db;
    static const TableDef t(QStringLiteral("open_pd"), Folder::Data, /*lockRank*/ 100,
                            {
                                N(QStringLiteral("version"), 5, 2), // read written as width 5, 2 decimals
                            });
    return t;
}

} // namespace mrv::data
