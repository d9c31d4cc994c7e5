/*
 * Takes locks in a batch through lockAll and records in taken_ only those not held before, which
 * the destructor unlocks. A recno of 0 stands for the whole table.
 */
#include "cases/locks.h"

#include "db/table.h"

namespace mrv::cases {

namespace {

bool held(const db::Database::LockRequest& r) {
    return r.recno == 0 ? r.table->holdsTable() : r.table->holdsRecord(r.recno);
}

} // namespace

bool LockSet::take(std::vector<db::Database::LockRequest> requests, db::Wait wait) {
    if (requests.empty()) return true;
    std::vector<db::Database::LockRequest> fresh;
    // Sorted out before lockAll, since afterwards held() could not tell new locks from old ones.
    for (const auto& r : requests)
        if (!held(r)) fresh.push_back(r);
    if (!requests.front().table->database().lockAll(requests, wait)) return false;
    taken_.insert(taken_.end(), fresh.begin(), fresh.end());
    return true;
}

LockSet::~LockSet() {
    for (const auto& r : taken_)
        if (r.recno == 0)
            r.table->unlockTable();
        else
            r.table->unlockRecord(r.recno);
}

} // namespace mrv::cases
