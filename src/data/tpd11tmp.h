#pragma once
// This machine's copy of typd11 in the consumables account snapshot: the same fields and the
// same tags, so what the pack rebuilds on typd11 it rebuilds here too.
// Shipped: one blank row, marked deleted.
#include "data/typd11.h"

namespace mrv::data {

inline const db::TableDef& tpd11tmp() {
    static const db::TableDef t =
        typd11().copyAs(QStringLiteral("tpd11tmp"), db::Folder::Local, /*lockRank*/ 311);
    return t;
}

} // namespace mrv::data
