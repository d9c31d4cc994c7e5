// Run by the text warm-up's test: the program's warm-up jobs, each on a thread that is still alive
// while the application is made (a thread the toolkit has adopted counts only while it lives), then
// the application. Exits 0 when the toolkit took this thread for its main one and runs its events
// here; 1 when a worker had taken it.
#include "ui/textwarmup.h"

#include <QGuiApplication>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {
bool otherMainThread = false;
}

int main(int argc, char** argv) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.contains(QLatin1String("main() thread"))) otherMainThread = true;
    });
    std::mutex m;
    std::condition_variable cv;
    size_t done = 0;
    bool applicationMade = false;
    std::vector<std::thread> workers;
    for (const auto& job : mrv::textWarmUpJobs())
        workers.emplace_back([&, job] {
            job();
            std::unique_lock lock(m);
            ++done;
            cv.notify_all();
            cv.wait(lock, [&] { return applicationMade; });
        });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return done == workers.size(); });
    }
    int ran = 0;
    {
        QGuiApplication app(argc, argv);
        {
            std::lock_guard lock(m);
            applicationMade = true;
        }
        cv.notify_all();
        for (std::thread& w : workers)
            w.join();
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(7); });
        ran = app.exec();
    }
    return !otherMainThread && ran == 7 ? 0 : 1;
}
