/*
 * Both overloads wrap a single lock attempt in a closure and pass it to one shared loop, which
 * runs the closure again for as long as the user answers Retry.
 */
#include "core/retrylock.h"

#include "core/session.h"
#include "db/cursor.h"

#include <functional>

namespace mrv {

namespace {

db::RowLock retrying(const std::function<db::RowLock()>& attempt) {
    for (;;) {
        db::RowLock lock = attempt();
        if (lock) return lock;
        const Answer a =
            session().message({QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่"),
                               QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"), Icon::Question, Buttons::RetryCancel, 1});
        // Giving up returns the lock that was not taken; it tests false, so callers check it
        // before writing.
        if (a != Answer::Retry) return lock;
    }
}

} // namespace

db::RowLock lockRowRetrying(db::Table& table, qint64 recno) {
    return retrying([&] { return db::RowLock(table, recno, db::Wait::FailAtOnce); });
}

db::RowLock lockRowRetrying(db::Cursor& cursor) {
    return retrying([&] { return db::RowLock(cursor, db::Wait::FailAtOnce); });
}

} // namespace mrv
