#pragma once
// The case fingerprint guard. A form that shows a case keeps the case's fingerprint in dta(53);
// before each action ChkBi rebuilds it from the stored case row and reports a change made meanwhile
// by another machine (lines added or removed, VAT mode, posting, kind, totals).
#include "db/cursor.h"
#include "db/scopedlock.h"

#include <QString>

namespace mrv {

// "T" for true, "F" otherwise.
QString L2C(bool flag);

// The 150-character fingerprint of the case on which `master1` stands, from the values it shows.
QString caseFingerprint(const db::Cursor& master1);
// The same from the row as stored now (what another machine has committed included).
QString storedCaseFingerprint(const db::Cursor& master1);

// The guard of a write: locks the current master1 row (waiting until granted) and compares the stored
// case with dta(53) under that lock. Unchanged: the lock is handed to the caller, who writes under it,
// so nothing can slip in between the check and the write. Changed: the message has been shown and the
// lock is given back.
struct CaseGuard {
    bool changed = false;
    db::RowLock lock;
};
CaseGuard guardCase();

// The guard before an action that writes nothing itself: guardCase, the lock released again (only the
// one it took: locks the caller holds on master1 stay). False when the case is unchanged; true when it
// changed, after the message has been shown. The sense is the reverse of the row write checks.
bool ChkBi();

} // namespace mrv
