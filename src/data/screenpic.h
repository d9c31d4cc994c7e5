#pragma once
// This machine's background pictures, drawn at random; no index. Rows are never deleted (a picture is
// switched off instead), and the table always holds at least one row.
// Shipped: at least one row.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& screenpic() {
    using namespace db;
    static const TableDef t(QStringLiteral("screenpic"), Folder::Local, /*lockRank*/ 302,
                            {
                                L(QStringLiteral("usepic")),
                                C(QStringLiteral("namepic"), 100),
                            });
    return t;
}

} // namespace mrv::data
