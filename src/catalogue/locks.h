#pragma once
// The catalogue's lock requests, taken as one set through db::LockSet (src/db/scopedlock.h): in the
// engine's order, released when the scope ends after the work's transaction has committed inside it.
#include "db/database.h"
#include "db/scopedlock.h"
#include "db/table.h"

namespace mrv::catalogue {

using db::LockSet;

inline db::Database::LockRequest wholeTable(db::Table& t) {
    return {&t, 0};
}
inline db::Database::LockRequest record(db::Table& t, qint64 recno) {
    return {&t, recno};
}

} // namespace mrv::catalogue
