#pragma once
// The one writer of an existing case row. Every save of a form goes through writeCase:
//   1. the case row's lock (a refused lock writes nothing and says so);
//   2. the row re-read as stored; the administrator's edit lock (edit_log false) refuses the write;
//   3. a guarded save compares the case fingerprint inside that same lock;
//   4. the plain fields, the fields derived from the stored row, and each packed field rebuilt from
//      its stored text with the form's own slices, all in one write;
//   5. the lock released, the cursor showing the row as stored.
// Locks of other tables that a writer needs come after the case row (case row, then master2).
#include "cases/caserow.h"
#include "cases/notice.h"
#include "cases/slices.h"
#include "db/table.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

enum class WriteOutcome {
    Saved,
    LockRefused, // the row's lock was not granted
    EditLocked,  // the administrator has locked the case
    Changed,     // the fingerprint differs: another machine changed the case
    Gone,        // no such row any more
    BadValue,    // a slice value that cannot be written (an amount too wide, a date out of range)
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Saved;
    std::optional<Notice> notice; // what the form shows; none when saved
    bool saved() const { return outcome == WriteOutcome::Saved; }
};

struct SliceWrite {
    QString slice; // a name of the slice map
    SliceInput value;
};

struct CaseWrite {
    db::Assignments fields;
    std::vector<SliceWrite> slices;
    // Fields computed from the row as stored under the lock (totals from the rate, cascades).
    std::function<db::Assignments(const CaseRow& stored)> derive;
    // A guarded save: the fingerprint the form took when it last read the case.
    std::optional<QString> fingerprint;
    // A document form's save: once the case is posted, the department and the requisitioner
    // (openCaseFields) are no longer written; the form's other fields and slices are.
    bool document = false;
    // Slices computed the same way (a due date from the stored order date, what a document writes
    // only while the stored case is not posted); rebuilt into their fields with `slices`.
    std::function<std::vector<SliceWrite>(const CaseRow& stored)> deriveSlices;
};

// What a document writes only while the case is not posted.
const QStringList& openCaseFields();

// Writes to the case on which `master1` stands. Buffered edits of the cursor stay pending.
WriteResult writeCase(db::Cursor& master1, const CaseWrite& write);

// The receipt editor's (and the transfer-code change's) save of the twelve totals, computed from the
// case's live lines in master2 and the case's rate as stored.
WriteResult storeTotals(db::Cursor& master1, const std::shared_ptr<db::Table>& master2,
                        std::optional<QString> fingerprint = std::nullopt);

// The administrator's edit lock, toggled from the case chooser after the administrator password: the
// one write that the edit lock does not refuse.
WriteResult setEditLock(db::Cursor& master1, bool locked);

} // namespace mrv::cases
