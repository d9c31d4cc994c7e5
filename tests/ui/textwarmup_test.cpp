// The fonts' configuration and the Thai dictionary read on worker threads at the start: the main
// thread's first widget, and its first measuring of a Thai line, wait until both are read; and the
// workers, done before the application exists, leave the toolkit's main thread to the program's.
#include "ui/textwarmup.h"
#include "ui/thaifont.h"
#include "ui/thaistyle.h"

#include <QLabel>
#include <QProcess>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace mrv::test {
namespace {

TEST(TextWarmUp, TheFirstWidgetAndTheFirstThaiLineWaitForTheWarmUp) {
    const struct {
        const char* entry;
        std::function<void()> use;
    } entries[] = {
        {"a label polished",
         [] {
             ThaiStyle style;
             QLabel label(QStringLiteral("ผู้อำนวยการ"));
             style.polish(&label);
         }},
        // A size nothing else measures: a font measured before is not measured again.
        {"a Thai line measured", [] { thaiLine(QFont(QStringLiteral("Garuda"), 37)); }},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        std::mutex m;
        std::condition_variable cv;
        bool returned = false;
        std::atomic<int> done{0};
        // Each job runs until the main thread is back from its first text. Waited for, it cannot
        // see that happen, so it gives up after a while and ends, and the first text goes on.
        auto job = [&] {
            std::unique_lock lock(m);
            cv.wait_for(lock, std::chrono::milliseconds(100), [&] { return returned; });
            ++done;
        };
        startTextWarmUp({job, job});
        e.use();
        EXPECT_EQ(done, 2);
        {
            std::lock_guard lock(m);
            returned = true;
        }
        cv.notify_all();
        awaitTextWarmUp();
    }
}

TEST(TextWarmUp, AfterTheProgramsOwnWarmUpThaiLinesStillBreakBetweenWords) {
    startTextWarmUp();
    awaitTextWarmUp();
    awaitTextWarmUp(); // a second wait finds nothing to wait for
    // "ภาษา|ไทย|ง่าย": only the dictionary finds where one Thai word ends.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QStringLiteral("ภาษาไทยง่าย"));
    EXPECT_EQ(breaks.toNextBoundary(), 4);
    EXPECT_EQ(breaks.toNextBoundary(), 7);
}

TEST(TextWarmUp, WorkersAliveWhileTheApplicationIsMadeLeaveItTheMainThread) {
    QProcess probe;
    probe.start(QStringLiteral(MRV_WARMUP_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
}

} // namespace
} // namespace mrv::test
