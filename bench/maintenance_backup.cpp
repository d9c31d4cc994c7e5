// The menu's backup and restore of a data folder whose year 2567 holds 100,000 item lines, each
// against `cp -r` of the same data folder in the same run. The backup copies into an absent backup
// folder; the restore puts that backup back (checked whole first, built beside the data folder and
// swapped in). Each reports `cp_ms` and `ratio` = operation / cp.
#include "benchinstall.h"
#include "benchyear.h"
#include "core/session.h"
#include "core/workdata.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"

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

struct Installation {
    QTemporaryDir tmp{QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX")};
    QString program, data;
    bench::AnswerOk answers;
    bench::FixedDay day;
    std::unique_ptr<SessionScope> scope;
    Installation() {
        program = bench::makeFullInstallation(tmp.filePath(QStringLiteral("school")));
        data = QDir(program).filePath(QStringLiteral("DATA"));
        bench::addLines(program, kYear, kLines);
        scope = std::make_unique<SessionScope>(Services{&answers, nullptr, nullptr, nullptr, &day, nullptr});
        Session& s = session();
        s.programFolder = program;
        s.pathdata = data;
        s.setDatabase(std::make_unique<db::Database>(program));
        opendata();
    }
};
Installation& installation() {
    static Installation i;
    return i;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double cpMs(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    const auto start = Clock::now();
    const int rc = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to});
    return rc == 0 ? ms(Clock::now() - start) : -1;
}

// state.range(0): 0 the backup, 1 the restore.
void BM_MaintenanceAgainstCp(benchmark::State& state) {
    Installation& in = installation();
    const bool restore = state.range(0) != 0;
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX"));
    const QString folder = out.filePath(QStringLiteral("BAK_MRV404")) + QLatin1Char('/');
    const QString copied = out.filePath(QStringLiteral("cp"));
    QDir().mkpath(folder);
    if (restore && !maintenance::backupTo(folder)) state.SkipWithError("no backup to restore");

    double opMs = 0, cp = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!restore) QDir(folder).removeRecursively(), QDir().mkpath(folder);
        state.ResumeTiming();

        const auto start = Clock::now();
        const bool done = restore ? maintenance::restoreCopy(folder, maintenance::DataVersion::V404)
                                  : maintenance::backupTo(folder);
        opMs += ms(Clock::now() - start);

        state.PauseTiming();
        if (!done) state.SkipWithError("the operation failed");
        const double c = cpMs(in.data, copied);
        if (c < 0) state.SkipWithError("cp -r failed");
        cp += c;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["MB"] = double(bench::treeBytes(in.data)) / 1e6;
    state.counters["op_ms"] = opMs / runs;
    state.counters["cp_ms"] = cp / runs;
    state.counters["ratio"] = opMs / cp;
}
BENCHMARK(BM_MaintenanceAgainstCp)
    ->ArgNames({"restore"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
