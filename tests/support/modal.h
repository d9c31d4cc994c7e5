#pragma once
// Acting on a form's own nested dialog (a chooser, a preview), which runs its own event loop: the
// test arms the act before the step that opens the dialog.
#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace mrv::test {

// Acts on the next modal dialog of type T once it is the active modal widget and visible.
template <class T> void whenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
        if (++*ticks > 4000) { // 20 s: the dialog never came
            ADD_FAILURE() << "no such dialog opened";
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

} // namespace mrv::test
