#pragma once
// The rows that forms share, each reached through this one accessor: the school's row kaddress (one
// row for all years) and the chosen year's settings row address, as the working set holds them. A
// cursor at its end is put on its one row first.
#include "db/cursor.h"

namespace mrv {

db::Cursor& kaddressRow();
db::Cursor& addressRow();

} // namespace mrv
