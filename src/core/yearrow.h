#pragma once
// The year's settings row `address`: the year initialisation, and the print-settings strings of
// the document forms.
#include "db/cursor.h"

namespace mrv {

// Puts the settings row on which `address` stands into the clean state of fiscal year yy (60..99).
// The caller holds the row's lock.
void initYearRow(db::Cursor& address, int yy);

} // namespace mrv
