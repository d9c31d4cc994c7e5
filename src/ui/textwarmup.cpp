#include "ui/textwarmup.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace mrv {

namespace {

struct WarmUp {
    std::vector<std::thread> threads;
    void join() {
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
        threads.clear();
    }
    // A program that ends before its first widget still waits for its threads.
    ~WarmUp() { join(); }
};

WarmUp& warmUp() {
    static WarmUp w;
    return w;
}

void readFontConfiguration() {
    // What the toolkit's font database calls first; a second call finds the configuration made.
    FcInit();
}

void readThaiDictionary() {
    // Line breaks in Thai are found with the dictionary the toolkit loads at its first Thai text.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QStringLiteral("ภาษาไทย"));
    breaks.toNextBoundary();
}

} // namespace

void startTextWarmUp(std::vector<std::function<void()>> jobs) {
    if (jobs.empty()) jobs = {readFontConfiguration, readThaiDictionary};
    WarmUp& w = warmUp();
    for (auto& job : jobs) {
        try {
            w.threads.emplace_back(job);
        } catch (const std::system_error&) {
            job(); // no thread to be had: read it now, as the first text would
        }
    }
}

void awaitTextWarmUp() {
    warmUp().join();
}

} // namespace mrv
