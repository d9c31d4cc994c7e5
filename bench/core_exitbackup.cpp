// The exit backup against `cp -r` of the same data folder, in the same run: on a fresh installation and
// on one whose year 2567 holds 100,000 item lines (master2), into an absent backup folder and over the
// same day's earlier backup (`cp -r` then copies over its own earlier copy). The benchmark times the
// exit backup's copy (the data held for exclusive use, as at exit); `cp -r` is timed alongside and
// reported as `cp_ms`, with `ratio` = backup / cp.
#include "benchinstall.h"
#include "core/exitbackup.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "size.h"
#include <chrono>
#include <memory>

namespace {

using namespace mrv;
using Clock = std::chrono::steady_clock;

const int kLines = mrv::bench::scaled(100000);
constexpr int kYear = 67;

// The installations, made once: a fresh one and one with the year's lines.
struct Installations {
    QTemporaryDir tmp{QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX")};
    QString fresh, lines;
    Installations() {
        fresh = bench::makeFullInstallation(tmp.filePath(QStringLiteral("fresh")));
        lines = bench::makeFullInstallation(tmp.filePath(QStringLiteral("lines")));
        bench::addLines(lines, kYear, kLines);
    }
};
const Installations& installations() {
    static const Installations i;
    return i;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// state.range(0): 0 a fresh installation, 1 with the lines; state.range(1): 1 over an earlier backup.
void BM_ExitBackupAgainstCp(benchmark::State& state) {
    const QString program = state.range(0) ? installations().lines : installations().fresh;
    const bool over = state.range(1) != 0;
    const QString data = QDir(program).filePath(QStringLiteral("DATA"));
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX"));
    const QString target = out.filePath(QStringLiteral("BAK_MRV404_17052567"));
    const QString copied = out.filePath(QStringLiteral("cp"));
    QDir().mkpath(out.filePath(QStringLiteral("prog")));
    db::Database db(out.filePath(QStringLiteral("prog")));
    db.attach(db::Folder::Data, data, db::Use::Exclusive);

    double backupMs = 0, cpMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!over) {
            QDir(target).removeRecursively();
            QDir(copied).removeRecursively();
        }
        const bool into = QFileInfo(copied).isDir(); // cp -r a/. b copies a's files over b's
        state.ResumeTiming();

        const auto start = Clock::now();
        copyDataTree(data, target);
        backupMs += ms(Clock::now() - start);

        state.PauseTiming();
        const auto cpStart = Clock::now();
        const int rc = QProcess::execute(
            QStringLiteral("cp"), {QStringLiteral("-r"), into ? data + QStringLiteral("/.") : data, copied});
        cpMs += ms(Clock::now() - cpStart);
        if (rc != 0) state.SkipWithError("cp -r failed");
        ++runs;
        state.ResumeTiming();
    }
    state.counters["MB"] = double(bench::treeBytes(data)) / 1e6;
    state.counters["backup_ms"] = backupMs / runs;
    state.counters["cp_ms"] = cpMs / runs;
    state.counters["ratio"] = backupMs / cpMs;
}
BENCHMARK(BM_ExitBackupAgainstCp)
    ->ArgNames({"lines", "over"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
