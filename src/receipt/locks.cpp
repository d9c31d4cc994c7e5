/*
 * Takes a set of table and record locks in one call and, when destroyed, gives back the ones it
 * newly took, last first. A request with recno 0 stands for the whole table.
 */
#include "receipt/locks.h"

#include "db/table.h"

namespace mrv::receipt {

namespace {

bool holds(const db::Database::LockRequest& r) {
    return r.recno == 0 ? r.table->holdsTable() : r.table->holdsRecord(r.recno);
}

} // namespace

WriteLocks::WriteLocks(db::Database& db, std::vector<db::Database::LockRequest> requests) {
    // Picked out before lockAll, because afterwards every granted request would look as if it had
    // been held already.
    std::vector<db::Database::LockRequest> fresh;
    for (const auto& r : requests)
        if (!holds(r)) fresh.push_back(r);
    held_ = db.lockAll(requests);
    if (held_) taken_ = std::move(fresh);
}

WriteLocks::~WriteLocks() {
    for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) {
        if (it->recno == 0)
            it->table->unlockTable();
        else
            it->table->unlockRecord(it->recno);
    }
}

} // namespace mrv::receipt
