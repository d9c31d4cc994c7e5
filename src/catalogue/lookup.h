#pragma once
// Finding types and kinds by their codes, as the number boxes, the barcode entries and the goods
// barcodes do. Each looks on a cursor of its own and answers the record number.
#include "catalogue/registers.h"

#include "db/database.h"

#include <QString>

#include <optional>

namespace mrv::catalogue {

// The type whose code is `type` (five characters) in the register's code order.
std::optional<qint64> findType(db::Database& db, Register r, const QString& type);
// The kind whose type and kind codes are both given (5 and 7 characters), over all types.
std::optional<qint64> findKind(db::Database& db, Register r, const QString& type, const QString& kind);

struct FoundKind {
    Register reg;
    qint64 recno = 0;
    QString bar, unit; // as stored, blank-filled
};
// A 13-character value that is the transfer code of a kind: first character "1" and a typd11 bar, or
// "3" and a typd31 bar (all 13 characters compared).
std::optional<FoundKind> findKindByBar(db::Database& db, const QString& code);

} // namespace mrv::catalogue
