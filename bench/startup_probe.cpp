// Linked into a program started by the start-up benchmark: the run ends at the first paint of the
// window it is measured to, printing the peak memory of the process and the processor time it took
// ("peak_kib <n> cpu_ms <t>"). In the program
// (MRV_PROBE_LOGIN) that window is the login form, and the connection message before it is answered
// with a key at its first paint, as a user would; in the bare program it is the first window.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

#ifdef MRV_PROBE_LOGIN
#include "ui/waitwindow.h"
#endif

namespace {

long peakKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class Probe : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || done_) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow()) return false;
#ifdef MRV_PROBE_LOGIN
        if (w == mrv::currentWaitWindow()) {
            QTimer::singleShot(0, w, [w] {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QApplication::sendEvent(w, &key);
            });
            return false;
        }
        if (!w->inherits("mrv::users::ui::fusepas101")) return false;
#endif
        done_ = true;
        // After this paint has been drawn.
        QTimer::singleShot(0, [] {
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            std::printf("peak_kib %ld cpu_ms %.2f\n", peakKib(),
                        double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

private:
    bool done_ = false;
};

void installProbe() {
    qApp->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
