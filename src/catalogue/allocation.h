#pragma once
// New types and kinds with their codes. The type table and the kind table of the register are both
// locked whole (in the engine's order) before the highest code is read, and the new rows are
// committed before the locks are released, so two machines adding at the same moment never get the
// same code. Codes follow the highest one present (a gap is never filled, a code never reused).
#include "catalogue/registers.h"

#include "db/database.h"

#include <QString>

namespace mrv::catalogue {

enum class AddOutcome {
    Added,
    FixedType, // a kind for durable type "00001" or "00002": nothing added
    Full,      // no code left after the highest: nothing added
    NoType,    // a kind for a type the register does not hold: nothing added
    NotLocked, // a lock attempt that does not wait was refused: nothing added
};

struct NewRows {
    AddOutcome outcome = AddOutcome::NotLocked;
    QString type, kind;   // codes of the new kind (and of the new type)
    qint64 typeRecno = 0; // the new type row (add type only)
    qint64 kindRecno = 0;
};

// A new type with its first kind "0000001", in one transaction.
NewRows allocateType(db::Database& db, Register r);
// The next kind of type `type`.
NewRows allocateKind(db::Database& db, Register r, const QString& type);

} // namespace mrv::catalogue
