#include "ui/textwarmup.h"

#include <fontconfig/fontconfig.h>
#include <thai/thbrk.h>

#include <iterator>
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
    // The toolkit finds Thai line breaks with the word breaker that the Thai library shares in the
    // process, loaded with its dictionary at the first use. Used here through the library alone: a
    // thread that runs toolkit code before the application exists becomes the toolkit's main
    // thread, and the program's own main thread then never gets its events.
    const unsigned char thai[] = {0xc0, 0xd2, 0xc9, 0xd2, 0xe4, 0xb7, 0xc2, 0}; // "ภาษาไทย" in TIS-620
    int breaks[8];
    th_brk_find_breaks(nullptr, thai, breaks, std::size(breaks));
}

} // namespace

std::vector<std::function<void()>> textWarmUpJobs() {
    return {readFontConfiguration, readThaiDictionary};
}

void startTextWarmUp(std::vector<std::function<void()>> jobs) {
    if (jobs.empty()) jobs = textWarmUpJobs();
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
