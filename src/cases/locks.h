#pragma once
// Several record and table locks of the case tables taken at once, in the engine's one order, and
// released when the set goes out of scope. What the caller already held before stays held.
// Take them before the transaction's first read or write.
#include "db/database.h"

#include <vector>

namespace mrv::cases {

class LockSet {
public:
    LockSet() = default;
    ~LockSet();
    LockSet(const LockSet&) = delete;
    LockSet& operator=(const LockSet&) = delete;

    // All or none: false when a lock was refused (the engine has released what this call took).
    bool take(std::vector<db::Database::LockRequest> requests, db::Wait wait = db::Wait::Default);

private:
    std::vector<db::Database::LockRequest> taken_;
};

} // namespace mrv::cases
