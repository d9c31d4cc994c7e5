#pragma once
// A consistent copy of one database file, taken with SQLite's online backup while other connections
// may be reading it.

#include <QString>

namespace mrv::db {

// Copies the database in `source` to `target` as one snapshot. The copy is written beside the target
// and put in its place only once complete, so a failure leaves an earlier target as it was. Throws
// DbError (the source cannot be opened, the target's folder is missing, input/output failure).
void backupFile(const QString& source, const QString& target);

} // namespace mrv::db
