#pragma once
// Whole-table and record locks taken as one set in the engine's order and released when the scope
// ends, after the work's transaction has committed inside it. Only the locks this set took are
// released: what the caller already held stays held.
#include "db/database.h"
#include "db/table.h"

#include <vector>

namespace mrv::catalogue {

class LockSet {
public:
    // Waits as the engine instance is set to (the program waits until granted).
    LockSet(db::Database& db, std::vector<db::Database::LockRequest> requests,
            db::Wait wait = db::Wait::Default);
    ~LockSet();
    LockSet(const LockSet&) = delete;
    LockSet& operator=(const LockSet&) = delete;

    // False when an attempt that does not wait was refused; nothing is held then.
    bool granted() const { return granted_; }
    explicit operator bool() const { return granted_; }

private:
    std::vector<db::Database::LockRequest> taken_;
    bool granted_ = false;
};

inline db::Database::LockRequest wholeTable(db::Table& t) {
    return {&t, 0};
}
inline db::Database::LockRequest record(db::Table& t, qint64 recno) {
    return {&t, recno};
}

} // namespace mrv::catalogue
