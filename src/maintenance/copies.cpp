/*
 * Runs a copy on a worker thread while the calling thread draws its progress. The two share a
 * counter and a finished flag under one mutex, with a condition variable to wake the drawing side.
 * A stop request travels the other way through an atomic flag, which the copy meets when it next
 * reports a file.
 */
#include "maintenance/copies.h"

#include "core/progress.h"
#include "db/error.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace mrv::maintenance {

void copyWithProgress(const QString& text, qint64 files,
                      const std::function<void(const std::function<void()>& copied)>& copy) {
    std::mutex m;
    std::condition_variable changed;
    qint64 copied = 0;
    bool finished = false;
    // `stop` is the request, `stoppedHere` the proof that a report acted on it. A request made
    // after the last report changes nothing: the copy ends normally and no Stopped is thrown.
    std::atomic<bool> stop{false}, stoppedHere{false};
    std::exception_ptr failure;

    std::thread worker([&] {
        try {
            copy([&] {
                if (stop) {
                    stoppedHere = true;
                    // Unwinds the copy from inside its own callback. The flag set just before
                    // identifies the stop even if the copy passes on a different exception.
                    throw db::DbError(db::condition::kIoError, QStringLiteral("stopped by the user"));
                }
                std::lock_guard lock(m);
                ++copied;
                changed.notify_one();
            });
        } catch (...) {
            // An exception leaving a thread's function would end the program, so it is carried
            // over. It is read only after join, which is why it needs no lock.
            failure = std::current_exception();
        }
        std::lock_guard lock(m);
        finished = true;
        changed.notify_one();
    });

    // The window is drawn on this thread: it moves on as the files are reported.
    Progress progress(text, files);
    qint64 shown = 0;
    std::unique_lock lock(m);
    for (;;) {
        // The condition is checked before sleeping, so a report made before this thread gets here
        // is not lost.
        changed.wait(lock, [&] { return finished || copied > shown; });
        const qint64 now = copied;
        const bool done = finished;
        // Released while drawing so the copying threads can go on reporting. If `shown` is 3 and 7
        // files are copied by now, the loop below makes four steps.
        lock.unlock();
        while (shown < now) {
            ++shown;
            if (!progress.step()) stop = true;
        }
        // `done` was read together with `now`, so the last files have been stepped through before
        // the loop ends.
        if (done) break;
        lock.lock();
    }
    worker.join();
    if (failure && stoppedHere) throw Stopped();
    if (failure) std::rethrow_exception(failure);
}

} // namespace mrv::maintenance
