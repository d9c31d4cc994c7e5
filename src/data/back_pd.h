#pragma once
// The data version of the backup last accepted for restore. The restore replaces this table by the
// backup's open_pd, so both must keep the same structure.
// Shipped: one row.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& back_pd() {
    using namespace db;
    static const TableDef t(QStringLiteral("back_pd"), Folder::Data, /*lockRank*/ 101,
                            {
                                N(QStringLiteral("version"), 5, 2),
                            });
    return t;
}

} // namespace mrv::data
