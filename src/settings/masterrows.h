#pragma once
// What the master lists of the settings (officers, personnel, departments) do alike with their rows.
#include "db/table.h"

namespace mrv::settings {

// A new row appended with `values` and then numbered by its own record number: idno the record
// number, bar its zero-padded digits. The caller holds the table's lock and its transaction.
qint64 appendNumbered(db::Table& t, const db::Assignments& values, int barDigits = 6);

} // namespace mrv::settings
