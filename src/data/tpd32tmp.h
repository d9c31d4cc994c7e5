#pragma once
// This machine's scratch copy of the per-unit durable register: the structure and tags of typd32.
// Nothing fills it; the seeding and the pack leave it one deleted row.
#include "data/typd32.h"

namespace mrv::data {

inline const db::TableDef& tpd32tmp() {
    static const db::TableDef t =
        typd32().copyAs(QStringLiteral("tpd32tmp"), db::Folder::Local, /*lockRank*/ 351);
    return t;
}

} // namespace mrv::data
