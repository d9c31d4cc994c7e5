#pragma once
// Timing a piece of work against bare SQLite doing the least the work could: in each run of the
// benchmark `work` is timed, and each baseline (which answers its own milliseconds, or a negative
// number when it read another number of rows) beside it, off the benchmark's clock. Reported as
// `name`_ms, then per baseline its milliseconds and the ratio work / baseline: sqlite_ms and ratio
// for the one baseline of againstBare; <baseline>_ms and ratio_<baseline> for those of againstBares.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mrv::bench {

using Clock = std::chrono::steady_clock;

inline double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using Baseline = std::pair<std::string, std::function<double()>>;

inline void againstBares(benchmark::State& state, const char* name, const std::vector<Baseline>& bares,
                         const std::function<void()>& work) {
    double mine = 0;
    std::vector<double> bare(bares.size(), 0.0);
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        mine += ms(Clock::now() - t0);
        if (state.error_occurred()) return; // the work reported it
        state.PauseTiming();
        bool same = true;
        for (size_t i = 0; i < bares.size(); ++i) {
            const double b = bares[i].second();
            same = same && b >= 0;
            bare[i] += b;
        }
        if (!same) {
            // The loop ends here: the timer stays paused once an error is reported.
            state.SkipWithError("a bare query read another number of rows");
            return;
        }
        ++runs;
        state.ResumeTiming();
    }
    state.counters[std::string(name) + "_ms"] = mine / runs;
    for (size_t i = 0; i < bares.size(); ++i) {
        const bool only = bares[i].first.empty();
        state.counters[only ? std::string("sqlite_ms") : bares[i].first + "_ms"] = bare[i] / runs;
        state.counters[only ? std::string("ratio") : "ratio_" + bares[i].first] = mine / bare[i];
    }
}

inline void againstBare(benchmark::State& state, const char* name, const std::function<double()>& bare,
                        const std::function<void()>& work) {
    againstBares(state, name, {{std::string(), bare}}, work);
}

} // namespace mrv::bench
