#pragma once
// The end of a write to a case and its lines under whole-table locks (a posting, its withdrawal, a
// requisition's cut and its withdrawal). Once the commit has returned the work is done and is said to
// be so; the case is read again for the screen only after that, and a read that fails there (the share
// stopped answering, or turned read-only) says that the work is done and the screen could not be
// brought up to date, never that the work failed.
#include "core/services.h"
#include "db/scopedlock.h"

#include <QString>

namespace mrv::db {
class Transaction;
}

namespace mrv::posting {

namespace notices {
Message doneScreenNotCurrent();
} // namespace notices

// The case's new fingerprint taken inside the transaction, the commit, the locks released, dta(53),
// the message `done`, then master1 and the case's lines (the working set's `lines`) read again.
void finishCaseWrite(db::Transaction& tx, db::LockSet& locks, const Message& done,
                     const QString& lines = QStringLiteral("master2"));

} // namespace mrv::posting
