#pragma once
// The locks of one receipt write, taken together before its transaction touches a table and given
// back when it ends: the case row of master1 first, then the lines (the whole table, or one row).
// A lock this program held already stays held.
#include "db/database.h"

#include <vector>

namespace mrv::receipt {

class WriteLocks {
public:
    WriteLocks(db::Database& db, std::vector<db::Database::LockRequest> requests);
    ~WriteLocks();
    WriteLocks(const WriteLocks&) = delete;
    WriteLocks& operator=(const WriteLocks&) = delete;

    // False when a lock was refused (attempts set to fail at once): nothing is held then.
    bool held() const { return held_; }

private:
    std::vector<db::Database::LockRequest> taken_;
    bool held_ = false;
};

} // namespace mrv::receipt
