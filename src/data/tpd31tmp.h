#pragma once
// This machine's work copy of typd31: the same fields and the same tags, so
// what the pack rebuilds on typd31 it rebuilds here too.
// Shipped: one blank row, marked deleted.
#include "data/typd31.h"

namespace mrv::data {

inline const db::TableDef& tpd31tmp() {
    static const db::TableDef t =
        typd31().copyAs(QStringLiteral("tpd31tmp"), db::Folder::Local, /*lockRank*/ 313);
    return t;
}

} // namespace mrv::data
