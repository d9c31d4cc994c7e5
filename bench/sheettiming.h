#pragma once
// The timing of a list printed sheet by sheet: the first print after the list changed (every sheet
// laid out for the label), a later print in the same state, and every sheet one by one from a
// change. Reported as <unit>s, first_<unit>_ms, <unit>_ms and all_<unit>s_ms, each an average.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace mrv::bench {

inline void timeSheets(benchmark::State& state, int sheets, const std::string& unit,
                       const std::function<void()>& changeList, const std::function<void(int)>& print) {
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    double first = 0, later = 0, all = 0;
    int runs = 0;
    for (auto _ : state) {
        changeList();
        auto t0 = Clock::now();
        print(sheets / 2);
        first += msSince(t0);
        t0 = Clock::now();
        print(sheets / 2 + 1);
        later += msSince(t0);
        changeList();
        t0 = Clock::now();
        for (int s = 1; s <= sheets; ++s)
            print(s);
        all += msSince(t0);
        ++runs;
    }
    state.counters[unit + "s"] = sheets;
    state.counters["first_" + unit + "_ms"] = first / runs;
    state.counters[unit + "_ms"] = later / runs;
    state.counters["all_" + unit + "s_ms"] = all / runs;
}

} // namespace mrv::bench
