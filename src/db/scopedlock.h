#pragma once
// Locks held for a scope: a record (RowLock), a whole table (TableLock), or several of them taken
// together in the engine's one order of tables (LockSet). Each releases what it took when its scope
// ends, by a return or by an exception, so no writer writes the unlock by hand.
//
// A lock belongs to this engine instance, not to one holder: taking again what the instance already
// holds succeeds, and such a lock stays held when the scope ends (whoever took it first releases it).
// A lock that must outlive its scope (a step that keeps it for the next one) is handed over
// explicitly: handOver() leaves it taken, and the next step's own code releases it.
#include "db/database.h"

#include <vector>

namespace mrv::db {

class Cursor;
class Table;

class RowLock {
public:
    RowLock() = default;
    // Record `recno` of `table`, waiting or failing at once as `wait` says; held() tells which.
    RowLock(Table& table, qint64 recno, Wait wait = Wait::Default);
    // The current row of a cursor; taking it brings the row's stored values into view, as
    // Cursor::lock does. A cursor at its end has no row: nothing is held.
    explicit RowLock(Cursor& cursor, Wait wait = Wait::Default);
    ~RowLock() { unlock(); }
    RowLock(RowLock&& other) noexcept;
    RowLock& operator=(RowLock&& other) noexcept;
    RowLock(const RowLock&) = delete;
    RowLock& operator=(const RowLock&) = delete;

    bool held() const { return held_; }
    explicit operator bool() const { return held_; }
    qint64 recno() const { return recno_; }

    // Releases now what this lock took.
    void unlock();
    // Leaves the lock taken past this object's end, for the next step to release.
    void handOver() { mine_ = false; }

private:
    Table* table_ = nullptr;
    qint64 recno_ = 0;
    bool held_ = false;
    bool mine_ = false; // taken by this object, not held by the instance before
};

class TableLock {
public:
    TableLock() = default;
    explicit TableLock(Table& table, Wait wait = Wait::Default);
    ~TableLock() { unlock(); }
    TableLock(TableLock&& other) noexcept;
    TableLock& operator=(TableLock&& other) noexcept;
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    bool held() const { return held_; }
    explicit operator bool() const { return held_; }

    void unlock();
    void handOver() { mine_ = false; }

private:
    Table* table_ = nullptr;
    bool held_ = false;
    bool mine_ = false;
};

// Several record and table locks taken in the engine's one order (Database::lockAll), whatever the
// order they are named in, so that two machines can never wait on each other for ever. Under
// fail-at-once either every one is taken or none.
class LockSet {
public:
    LockSet() = default;
    LockSet(Database& db, std::vector<Database::LockRequest> requests, Wait wait = Wait::Default);
    ~LockSet() { unlock(); }
    LockSet(LockSet&& other) noexcept;
    LockSet& operator=(LockSet&& other) noexcept;
    LockSet(const LockSet&) = delete;
    LockSet& operator=(const LockSet&) = delete;

    bool held() const { return held_; }
    explicit operator bool() const { return held_; }

    // Releases now what this set took, in the reverse of the order it was taken.
    void unlock();
    void handOver() { taken_.clear(); }

private:
    std::vector<Database::LockRequest> taken_; // in the order taken
    bool held_ = false;
};

} // namespace mrv::db
