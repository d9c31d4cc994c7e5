// Start-up time. BM_StartupToLogin: from the start-up's first step to the login step on a fresh
// installation made by the setup tool, in this process, over several runs. The working-mode form is
// answered at once and so is the connection message, so the figure is the program's own work: the
// checks, the data opened and stamped, the window built.
// BM_ProcessToLoginWindow: the program launched as a process on an installation past its first start,
// up to the first paint of its login form (the connection message answered at its first paint),
// against a bare Qt program up to the first paint of its window; reported as login_ms, bare_ms and
// ratio, the peak memory of each (login_mib, bare_mib, memory_ratio) and their processor time
// (login_cpu_ms, bare_cpu_ms, cpu_ratio); and the same ratios against a bare window that shows a wrapped
// Thai label (thai_*).
#include "core/apphooks.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "data/prtemp1.h"
#include "db/database.h"
#include "db/table.h"
#include "setup/installer.h"
#include "ui/fbegin.h"
#include "ui/startup.h"
#include "ui/waitwindow.h"

#include <benchmark/benchmark.h>

#include "benchapp.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using namespace mrv;

// The desktop of a user who answers OK to every question.
class Yes : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};
class Today : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 5, 17), QTime(8, 0)); }
    qint64 steadyMs() const override { return 0; }
};
class Machine : public MachineInfo {
public:
    QString computerName() const override { return QStringLiteral("school-pc1"); }
    QSize screenSize() const override { return {1366, 768}; }
};

// The user at the machine: OK on the working-mode form, a key on the connection message.
class User : public QObject {
public:
    User() {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [] {
            if (QWidget* w = currentWaitWindow()) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QApplication::sendEvent(w, &key);
            } else if (auto* f = qobject_cast<fbegin*>(QApplication::activeModalWidget()))
                f->pressKey(QKeyCombination(Qt::Key_F12));
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// One installation made by the setup tool; each run starts on a copy of it.
const QString& freshInstallation() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX"));
    static QString program;
    if (program.isEmpty()) {
        program = QDir(dir.path()).filePath(QStringLiteral("MRV404"));
        const QString resources = setup::defaultResourcesFolder();
        setup::Settings s = setup::readSettings(setup::defaultSettingsFile(resources));
        setup::fillBlankPasswords(s);
        setup::install(program, s, setup::sourcesIn(resources));
    }
    return program;
}

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString dst = QDir(to).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(file, dst);
    }
}

void BM_StartupToLogin(benchmark::State& state) {
    bench::ensureApplication();
    const QString fresh = freshInstallation();
    Yes yes;
    Today today;
    Machine machine;
    const Services services{&yes, nullptr, nullptr, nullptr, &today, &machine};
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX"));
        const QString program = QDir(tmp.path()).filePath(QStringLiteral("MRV404"));
        copyTree(fresh, program);
        bool reached = false;
        appHooks().login = [&] {
            state.PauseTiming();
            reached = true;
            return false; // the run ends here
        };
        User user;
        state.ResumeTiming();
        {
            SessionScope session(services);
            Startup start({program, tmp.path()});
            start.run();
            if (!reached) {
                state.PauseTiming();
                state.SkipWithError("start-up ended before the login step");
                break;
            }
        }
        ++run;
        state.ResumeTiming();
    }
    appHooks() = {};
    state.counters["runs"] = run;
}
// A copy of the fresh installation taken through its first start: the working mode chosen, the
// school's name confirmed and its first-start mark taken away, so that the next start goes from the
// connection message straight to the login.
const QString& startedInstallation() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX"));
    static QString program;
    if (program.isEmpty()) {
        program = QDir(dir.path()).filePath(QStringLiteral("MRV404"));
        copyTree(freshInstallation(), program);
        Yes yes;
        Today today;
        Machine machine;
        appHooks().login = [] { return false; };
        {
            User user;
            SessionScope session(Services{&yes, nullptr, nullptr, nullptr, &today, &machine});
            Startup({program, dir.path()}).run();
        }
        appHooks() = {};
        db::Database d(program);
        d.table(data::prtemp1())->write(1, {{QStringLiteral("ln1"), QString()}});
    }
    return program;
}

struct Launch {
    double ms = -1;
    double mib = -1;
    double cpuMs = -1;
};

// Runs a program in `folder` until its probe ends it; the wall time from the launch and the peak memory.
Launch launch(const QString& program, const QString& folder, bool thai = false) {
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The one-copy-per-machine lock lies in the temporary folder: a copy of the program run by someone
    // else on this machine must not refuse this one.
    env.insert(QStringLiteral("TMPDIR"), folder);
    if (thai) env.insert(QStringLiteral("MRV_BARE_THAI"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    const auto t0 = std::chrono::steady_clock::now();
    p.start(program, {});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "%s did not reach its window:\n%s\n", qPrintable(program),
                     p.readAllStandardError().right(2000).constData());
        return {};
    }
    Launch l;
    l.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 4 && words[0] == "peak_kib" && words[2] == "cpu_ms") {
            l.mib = words[1].toDouble() / 1024;
            l.cpuMs = words[3].toDouble();
        }
    }
    return l;
}

void BM_ProcessToLoginWindow(benchmark::State& state) {
    bench::ensureApplication();
    const QString started = startedInstallation();
    double login = 0, bare = 0, loginMib = 0, bareMib = 0, loginCpu = 0, bareCpu = 0;
    double thai = 0, thaiMib = 0, thaiCpu = 0;
    int runs = 0;
    for (auto _ : state) {
        QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX"));
        const QString program = QDir(tmp.path()).filePath(QStringLiteral("MRV404"));
        copyTree(started, program);
        // The copy works on its own data, as an installation moved and set up again does.
        db::Database(program)
            .table(data::mysystem())
            ->write(1, {{QStringLiteral("run_name"), serverDataPath(program)}});
        const Launch b = launch(QStringLiteral(MRV_STARTUP_BARE), tmp.path());
        const Launch t = launch(QStringLiteral(MRV_STARTUP_BARE), tmp.path(), true);
        const Launch l = launch(QStringLiteral(MRV_STARTUP_PROGRAM), program);
        if (b.ms < 0 || t.ms < 0 || l.ms < 0) {
            state.SkipWithError("a program did not reach its window");
            break;
        }
        bare += b.ms;
        login += l.ms;
        bareMib += b.mib;
        loginMib += l.mib;
        bareCpu += b.cpuMs;
        loginCpu += l.cpuMs;
        thai += t.ms;
        thaiMib += t.mib;
        thaiCpu += t.cpuMs;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["login_ms"] = login / runs;
    state.counters["bare_ms"] = bare / runs;
    state.counters["ratio"] = login / bare;
    state.counters["login_mib"] = loginMib / runs;
    state.counters["bare_mib"] = bareMib / runs;
    state.counters["memory_ratio"] = loginMib / bareMib;
    // Processor time, which a loaded machine stretches far less than the wall clock.
    state.counters["login_cpu_ms"] = loginCpu / runs;
    state.counters["bare_cpu_ms"] = bareCpu / runs;
    state.counters["cpu_ratio"] = loginCpu / bareCpu;
    // Against a bare window with a wrapped Thai label: what showing Thai costs any program (the fonts
    // found and loaded, the Thai word-break dictionary) is in both.
    state.counters["thai_bare_ms"] = thai / runs;
    state.counters["thai_ratio"] = login / thai;
    state.counters["thai_cpu_ratio"] = loginCpu / thaiCpu;
    state.counters["thai_memory_ratio"] = loginMib / thaiMib;
}
BENCHMARK(BM_ProcessToLoginWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);

} // namespace
