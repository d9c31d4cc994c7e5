#pragma once
// While a lock attempt waits for another machine, the windows are kept painted under a busy cursor:
// each step between attempts handles the pending paint and timer events (never the user's keys or
// clicks) and sleeps a little. The cursor comes back once the steps stop.
namespace mrv::db {
class Database;
}

namespace mrv {

void installLockWait(db::Database& db);
// True while the busy cursor of a wait is up.
bool lockWaitBusy();

} // namespace mrv
