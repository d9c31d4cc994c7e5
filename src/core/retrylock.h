#pragma once
// A record lock taken with attempts that fail at once: after each refusal the user chooses Retry or
// Cancel under "ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่". The lock is held
// unless the user gave up, and released at the end of its scope.
#include "db/scopedlock.h"

namespace mrv {

db::RowLock lockRowRetrying(db::Table& table, qint64 recno);
// The current row of a cursor, its stored values brought into view once it is taken.
db::RowLock lockRowRetrying(db::Cursor& cursor);

} // namespace mrv
