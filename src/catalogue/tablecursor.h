#pragma once
// A private cursor on a table an operation was handed: the engine keeps one object per table, so
// the cursor works on the very table (and its locks) the caller holds.
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::catalogue {

inline db::Cursor cursorOn(db::Table& t) {
    return db::Cursor(t.database().table(t.def(), t.year()));
}

} // namespace mrv::catalogue
