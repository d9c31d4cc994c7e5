/*
 * Gives the database a step to run while it waits. The first step raises the busy cursor and every
 * step restarts a timer; when that runs out between steps, done() takes the cursor down. One state
 * serves every database it is installed on.
 */
#include "core/lockwait.h"

#include "db/database.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <thread>

namespace mrv {

namespace {

constexpr int kSleepMs = 20;
// Longer than a step, so the cursor stays up from one step to the next.
constexpr int kSettleMs = 150;

struct LockWait {
    bool busy = false;
    bool inStep = false;
    // Becomes null when the application deletes its timer, and the next step then makes a new one.
    QPointer<QTimer> settle;

    void step() {
        // Without a GUI application there is no cursor or window to tend, so the step just sleeps.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSleepMs));
            return;
        }
        if (!settle) {
            settle = new QTimer(qApp);
            settle->setSingleShot(true);
            QObject::connect(settle, &QTimer::timeout, [this] { done(); });
        }
        inStep = true;
        if (!busy) {
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            busy = true;
        }
        settle->start(kSettleMs);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kSleepMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(kSleepMs));
        inStep = false;
    }

    void done() {
        // processEvents() inside a step can deliver the timeout; the timer is then started again,
        // so the cursor does not drop in mid-step.
        if (inStep) {
            settle->start(kSettleMs);
            return;
        }
        // Override cursors form a stack, so `busy` pairs one restore with one set.
        if (busy) QGuiApplication::restoreOverrideCursor();
        busy = false;
    }
};

LockWait& state() {
    static LockWait s;
    return s;
}

} // namespace

void installLockWait(db::Database& db) {
    db.setWaitStep([] { state().step(); });
}

bool lockWaitBusy() {
    return state().busy;
}

} // namespace mrv
