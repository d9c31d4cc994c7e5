#include "core/shutdown.h"

#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/retrylock.h"
#include "core/session.h"
#include "core/workdata.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"

#include <QCoreApplication>

namespace mrv {

namespace {

void closeAfterFailure() {
    Session& s = session();
    s.work().closeAll();
    if (db::Database* db = s.database()) {
        db->rollbackAll();
        db->releaseAllLocks();
    }
}

} // namespace

bool releaseInUseMark() {
    Session& s = session();
    db::Cursor& login = s.work()[QStringLiteral("login")];
    if (login.eof()) return true; // no row of this machine's user: no mark to clear
    const db::RowLock lock = lockRowRetrying(login);
    if (!lock) return false;
    login.replace({{QStringLiteral("nowuse"), QString()},
                   {QStringLiteral("start_logi"), QString()},
                   {QStringLiteral("login_from"), QString()}});
    return true;
}

void end2() {
    bool released = false;
    for (;;) {
        try {
            opendata();
            usedata();
            released = releaseInUseMark();
            unusedata();
            break;
        } catch (const db::DbError& e) {
            // The data cannot be reached (a workstation whose server has gone): the program still
            // quits, or the user could never leave it; the in-use mark left set is released later
            // from the who-is-working form.
            if (err_hnd(e.condition(), e.message()) == Decision::Retry) continue;
            closeAfterFailure();
            released = true;
            break;
        }
    }
    if (released) end1();
}

void end1() {
    Session& s = session();
    if (appHooks().removeMenu) appHooks().removeMenu();
    s.work().closeAll();
    if (db::Database* db = s.database()) {
        db->releaseAllLocks();
        db->detachAll();
    }
    if (appHooks().quit)
        appHooks().quit();
    else
        QCoreApplication::exit(0);
}

} // namespace mrv
