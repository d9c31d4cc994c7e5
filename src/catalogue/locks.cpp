/*
 * Takes a set of table and record locks in one request and, on destruction, releases just those
 * the caller did not already hold.
 */
#include "catalogue/locks.h"

namespace mrv::catalogue {

LockSet::LockSet(db::Database& db, std::vector<db::Database::LockRequest> requests, db::Wait wait) {
    std::vector<db::Database::LockRequest> fresh;
    // Checked before lockAll, because afterwards each granted request would read as held.
    for (const auto& r : requests) {
        const bool held = r.recno == 0 ? r.table->holdsTable() : r.table->holdsRecord(r.recno);
        if (!held) fresh.push_back(r);
    }
    granted_ = db.lockAll(requests, wait);
    if (granted_) taken_ = std::move(fresh);
}

LockSet::~LockSet() {
    // The reverse of the taking.
    for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) {
        if (it->recno == 0)
            it->table->unlockTable();
        else
            it->table->unlockRecord(it->recno);
    }
}

} // namespace mrv::catalogue
