#pragma once
// The case fingerprint guard. A form that shows a case keeps the case's fingerprint in dta(53);
// before each action ChkBi rebuilds it from the stored case row and reports a change made meanwhile
// by another machine (lines added or removed, VAT mode, posting, kind, totals).
#include "db/cursor.h"

#include <QString>

namespace mrv {

// "T" for true, "F" otherwise.
QString L2C(bool flag);

// The 150-character fingerprint of the case on which `master1` stands, from the values it shows.
QString caseFingerprint(const db::Cursor& master1);
// The same from the row as stored now (what another machine has committed included).
QString storedCaseFingerprint(const db::Cursor& master1);

// Locks the current master1 row (waiting until granted), compares the stored case with dta(53) and
// releases the case table's locks. False when the case is unchanged; true when it changed, after
// the message has been shown. The sense is the reverse of the row write checks.
bool ChkBi();

} // namespace mrv
