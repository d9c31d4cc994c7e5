#pragma once
// This machine's copy of typd1 in the consumables account snapshot: the same fields and the
// same tags, so what the pack rebuilds on typd1 it rebuilds here too.
// Shipped: one blank row, marked deleted.
#include "data/typd1.h"

namespace mrv::data {

inline const db::TableDef& tpd1tmp() {
    static const db::TableDef t =
        typd1().copyAs(QStringLiteral("tpd1tmp"), db::Folder::Local, /*lockRank*/ 310);
    return t;
}

} // namespace mrv::data
