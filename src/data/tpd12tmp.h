#pragma once
// This machine's work copy of the year's consumables movements (the account snapshot): the
// structure and tags of typd12. Never locked; emptied to one deleted row by the pack.
#include "data/typd12.h"

namespace mrv::data {

inline const db::TableDef& tpd12tmp() {
    static const db::TableDef t =
        typd12().copyAs(QStringLiteral("tpd12tmp"), db::Folder::Local, /*lockRank*/ 350);
    return t;
}

} // namespace mrv::data
