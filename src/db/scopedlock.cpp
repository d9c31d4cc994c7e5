/*
 * Each lock type notes what the engine instance held before it asks for a lock, because afterwards
 * an old lock and a new one look the same. What was newly granted is its own to release; unlock(),
 * which the destructors and move assignments call, gives back just that part. A move empties its
 * source, so a lock does not get two owners.
 */
#include "db/scopedlock.h"

#include "db/cursor.h"
#include "db/table.h"

#include <algorithm>
#include <utility>

namespace mrv::db {

namespace {

// A request with record number 0 stands for the whole table.
bool holds(const Database::LockRequest& r) {
    return r.recno == 0 ? r.table->holdsTable() : r.table->holdsRecord(r.recno);
}

// A release at the end of a scope never throws: a folder closed meanwhile (an abandoned operation)
// has taken its locks with it.
template <class F> void quietly(F&& release) {
    // The destructors come through here, and an exception leaving a destructor would end the
    // program.
    try {
        release();
    } catch (...) {
    }
}

} // namespace

// --- RowLock

RowLock::RowLock(Table& table, qint64 recno, Wait wait) : table_(&table), recno_(recno) {
    const bool had = table.holdsRecord(recno);
    held_ = table.lockRecord(recno, wait);
    // If the instance already had record 7, held_ is true but mine_ false, and unlock() leaves the
    // record locked.
    mine_ = held_ && !had;
}

RowLock::RowLock(Cursor& cursor, Wait wait) {
    // table_ stays null here; with held_ false, unlock() never touches it.
    if (cursor.eof()) return;
    table_ = &cursor.table();
    recno_ = cursor.recno();
    const bool had = table_->holdsRecord(recno_);
    held_ = cursor.lock(wait);
    mine_ = held_ && !had;
}

RowLock::RowLock(RowLock&& o) noexcept
    : table_(std::exchange(o.table_, nullptr)), recno_(std::exchange(o.recno_, 0)),
      held_(std::exchange(o.held_, false)), mine_(std::exchange(o.mine_, false)) {}

RowLock& RowLock::operator=(RowLock&& o) noexcept {
    if (this != &o) {
        // Must come before the fields are overwritten, or the old lock would lose its owner and
        // stay taken.
        unlock();
        table_ = std::exchange(o.table_, nullptr);
        recno_ = std::exchange(o.recno_, 0);
        held_ = std::exchange(o.held_, false);
        mine_ = std::exchange(o.mine_, false);
    }
    return *this;
}

void RowLock::unlock() {
    if (held_ && mine_) quietly([this] { table_->unlockRecord(recno_); });
    // With both flags cleared a second call, such as the destructor's after an early unlock(),
    // does nothing.
    held_ = mine_ = false;
}

// --- TableLock

TableLock::TableLock(Table& table, Wait wait) : table_(&table) {
    const bool had = table.holdsTable();
    held_ = table.lockTable(wait);
    mine_ = held_ && !had;
}

TableLock::TableLock(TableLock&& o) noexcept
    : table_(std::exchange(o.table_, nullptr)), held_(std::exchange(o.held_, false)),
      mine_(std::exchange(o.mine_, false)) {}

TableLock& TableLock::operator=(TableLock&& o) noexcept {
    if (this != &o) {
        unlock();
        table_ = std::exchange(o.table_, nullptr);
        held_ = std::exchange(o.held_, false);
        mine_ = std::exchange(o.mine_, false);
    }
    return *this;
}

void TableLock::unlock() {
    if (held_ && mine_) quietly([this] { table_->unlockTable(); });
    held_ = mine_ = false;
}

// --- LockSet

LockSet::LockSet(Database& db, std::vector<Database::LockRequest> requests, Wait wait) {
    // The engine's order, as lockAll takes them: by lock rank, the whole table before its records.
    std::sort(requests.begin(), requests.end(),
              [](const Database::LockRequest& a, const Database::LockRequest& b) {
                  if (lockOrderKey(*a.table) != lockOrderKey(*b.table))
                      return lockOrderKey(*a.table) < lockOrderKey(*b.table);
                  // Record 0 sorts first, so records 9, 0 and 5 of one table become 0, 5, 9.
                  return a.recno < b.recno;
              });
    // Collected before lockAll, after which holds() would be true for the granted requests too.
    std::vector<Database::LockRequest> fresh;
    for (const auto& r : requests)
        if (!holds(r)) fresh.push_back(r);
    held_ = db.lockAll(requests, wait);
    // On failure taken_ stays empty, so this set releases nothing.
    if (held_) taken_ = std::move(fresh);
}

LockSet::LockSet(LockSet&& o) noexcept : taken_(std::move(o.taken_)), held_(std::exchange(o.held_, false)) {
    o.taken_.clear();
}

LockSet& LockSet::operator=(LockSet&& o) noexcept {
    if (this != &o) {
        unlock();
        taken_ = std::move(o.taken_);
        o.taken_.clear();
        held_ = std::exchange(o.held_, false);
    }
    return *this;
}

void LockSet::unlock() {
    for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) {
        const Database::LockRequest r = *it;
        // Guarded one by one, so a release that throws does not keep the remaining locks from
        // being released.
        quietly([r] {
            if (r.recno == 0)
                r.table->unlockTable();
            else
                r.table->unlockRecord(r.recno);
        });
    }
    taken_.clear();
    held_ = false;
}

} // namespace mrv::db
