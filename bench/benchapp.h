#pragma once
// The application object the benchmarks of widgets need, made once, offscreen unless told otherwise.
#include <QApplication>

namespace mrv::bench {

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_core";
    static char* argv[] = {name, nullptr};
    if (qApp) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

} // namespace mrv::bench
