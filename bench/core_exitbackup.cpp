// The exit backup against `cp -r` of the same data folder, in the same run: on a fresh installation and
// on one whose year 2567 holds 100,000 item lines (master2), into an absent backup folder and over the
// same day's earlier backup (`cp -r` then copies over its own earlier copy). The benchmark times the
// exit backup's copy (the data held for exclusive use, as at exit); `cp -r` is timed alongside and
// reported as `cp_ms`, with `ratio` = backup / cp.
#include "core/exitbackup.h"
#include "data/master2.h"
#include "db/database.h"
#include "db/table.h"
#include "setup/installer.h"

#include <QDir>
#include <QDirIterator>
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

QString makeInstallation(const QString& at) {
    const QString resources = setup::defaultResourcesFolder();
    setup::Settings s = setup::readSettings(setup::defaultSettingsFile(resources));
    setup::fillBlankPasswords(s);
    const QString program = QDir(at).filePath(QStringLiteral("MRV404"));
    setup::install(program, s, setup::sourcesIn(resources));
    return program;
}

void addLines(const QString& program, int count) {
    db::Database db(program);
    db.attach(db::Folder::Year, QDir(program).filePath(QStringLiteral("DATA/DATA%1").arg(kYear)),
              db::Use::Exclusive, kYear);
    auto lines = db.table(data::master2(), kYear);
    auto tx = db.transaction();
    for (int i = 0; i < count; ++i)
        lines->append(
            {{QStringLiteral("idno"), i / 20 + 1},
             {QStringLiteral("order"), i % 20 + 1},
             {QStringLiteral("raykan"), QStringLiteral("กระดาษถ่ายเอกสาร A4 80 แกรม รายการที่ %1").arg(i)},
             {QStringLiteral("unit"), Decimal(i % 50 + 1)},
             {QStringLiteral("nameunit"), QStringLiteral("รีม")},
             {QStringLiteral("perunit"), Decimal("125.50")},
             {QStringLiteral("tsum"), Decimal(i % 50 + 1) * Decimal("125.50")}});
    tx.commit();
}

// The installations, made once: a fresh one and one with the year's lines.
struct Installations {
    QTemporaryDir tmp{QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX")};
    QString fresh, lines;
    Installations() {
        fresh = makeInstallation(tmp.filePath(QStringLiteral("fresh")));
        lines = makeInstallation(tmp.filePath(QStringLiteral("lines")));
        addLines(lines, kLines);
    }
};
const Installations& installations() {
    static const Installations i;
    return i;
}

qint64 treeBytes(const QString& folder) {
    qint64 n = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        n += it.fileInfo().size();
    }
    return n;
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
    state.counters["MB"] = double(treeBytes(data)) / 1e6;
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
