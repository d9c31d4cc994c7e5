// Start-up time: from launch to the login step on a fresh installation made by the setup tool, over
// several runs. The working-mode form is answered at once and so is the connection message, so the
// figure is the program's own work: the checks, the data opened and stamped, the window built. It
// should stay under one second.
#include "core/apphooks.h"
#include "core/services.h"
#include "core/session.h"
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
#include <QTemporaryDir>
#include <QTimer>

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
BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);

} // namespace
