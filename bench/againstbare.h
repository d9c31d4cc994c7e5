#pragma once
// Timing a piece of work against a bare SQLite query that does the least the work could: in each run
// of the benchmark `work` is timed, and `bare` (which answers its own milliseconds, or a negative
// number when it read another number of rows) beside it, off the benchmark's clock. Reported as
// `name`_ms, sqlite_ms and ratio = work / bare.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace mrv::bench {

using Clock = std::chrono::steady_clock;

inline double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline void againstBare(benchmark::State& state, const char* name, const std::function<double()>& bare,
                        const std::function<void()>& work) {
    double mine = 0, bareMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        mine += ms(Clock::now() - t0);
        state.PauseTiming();
        const double b = bare();
        if (b < 0) state.SkipWithError("the bare query read another number of rows");
        bareMs += b;
        ++runs;
        state.ResumeTiming();
    }
    state.counters[std::string(name) + "_ms"] = mine / runs;
    state.counters["sqlite_ms"] = bareMs / runs;
    state.counters["ratio"] = mine / bareMs;
}

} // namespace mrv::bench
