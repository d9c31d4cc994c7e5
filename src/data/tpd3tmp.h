#pragma once
// This machine's work copy of typd3: the same fields and the same tags, so
// what the pack rebuilds on typd3 it rebuilds here too.
// Shipped: one blank row, marked deleted.
#include "data/typd3.h"

namespace mrv::data {

inline const db::TableDef& tpd3tmp() {
    static const db::TableDef t =
        typd3().copyAs(QStringLiteral("tpd3tmp"), db::Folder::Local, /*lockRank*/ 312);
    return t;
}

} // namespace mrv::data
