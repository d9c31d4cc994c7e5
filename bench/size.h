#pragma once
// The size of a benchmark's data: its own default times MRV_BENCH_SCALE (1 when unset), so that one
// benchmark run at two scales shows how its cost grows with the data:
//   MRV_BENCH_SCALE=10 build/bench/bench_cases
#include <QtGlobal>

namespace mrv::bench {

inline int scaled(int size) {
    static const int scale = [] {
        bool ok = false;
        const int s = qEnvironmentVariableIntValue("MRV_BENCH_SCALE", &ok);
        return ok && s > 0 ? s : 1;
    }();
    return size * scale;
}

} // namespace mrv::bench
