#pragma once
// The receipt of one case as a form holds it: the case row, the case's lines with the pointed one,
// and the fingerprint the form took when it last read the case. Every write of the receipt goes
// through the operations of this folder, which answer with an outcome and the message to show.
//
// Locks: the case row of master1 first, then master2 (the whole table, or the pointed line's row),
// all taken before the write's transaction touches a table; commit, then unlock. A guarded write
// compares the fingerprint under those locks and, on a case another machine changed or posted,
// writes nothing.
#include "receipt/notices.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace mrv::db {
class Cursor;
class Table;
} // namespace mrv::db

namespace mrv::receipt {

struct Receipt {
    db::Cursor& master1; // on the case row
    db::Cursor& master2; // the case's lines in record order; its current row is the pointed line
    QString fingerprint; // retaken by every write that changes a fingerprint field
    // Runs inside each write's transaction after its last write, before the commit.
    std::function<void()> beforeCommit;

    std::shared_ptr<db::Table> lines() const;
    qint64 idno() const;
};

enum class Outcome {
    Done,
    Unchanged,   // nothing to write: nothing was written
    NoLine,      // no line of the case is pointed at, or the action does not apply to it
    LineChanged, // another machine changed the pointed line since it was read; the editor stays
    Changed,     // another machine changed or posted the case: nothing written, the editor closes
    Refused,     // a lock refused, the administrator's edit lock, the case gone: nothing written
};

struct Result {
    Outcome outcome = Outcome::Done;
    std::optional<Notice> notice;

    bool done() const { return outcome == Outcome::Done; }
    // The form that ran the write closes.
    bool closes() const { return outcome == Outcome::Changed; }
};

} // namespace mrv::receipt
