#pragma once
// The accounts installation of accounts_fixture.h, and helpers to answer the modal dialogs that a
// form opens on top of itself.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "accounts_fixture.h"

namespace mrv::test {

// Acts on modal dialogs as they open on top of the form under test: each step waits for the next
// dialog of its type to be the active modal widget (one it has not acted on yet, unless `again`),
// then runs; a step may itself open further dialogs that later steps answer. Steps left over when
// the script ends fail the test.
class ModalScript {
public:
    ModalScript() {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        clock_.start();
    }
    ~ModalScript() {
        timer_.stop();
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog(s) never opened";
    }
    template <class T> ModalScript& then(std::function<void(T*)> act, bool again = false) {
        steps_.push_back({[this, again](QWidget* w) { return qobject_cast<T*>(w) && (again || !seen(w)); },
                          [act](QWidget* w) { act(qobject_cast<T*>(w)); }});
        timer_.start();
        return *this;
    }
    bool done() const { return steps_.empty(); }
    // Steps that were meant never to run.
    void discard() { steps_.clear(); }

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };
    bool seen(QWidget* w) const { return std::find(seen_.begin(), seen_.end(), w) != seen_.end(); }
    void poll() {
        if (steps_.empty()) return;
        QWidget* w = QApplication::activeModalWidget();
        // A dialog that no step expects would wait for ever: fail and close it instead.
        if (clock_.elapsed() > 10000) {
            if (auto* d = qobject_cast<QDialog*>(w)) {
                ADD_FAILURE() << "unexpected dialog " << d->metaObject()->className();
                d->reject();
            }
            return;
        }
        if (!w || !w->isVisible() || !steps_.front().matches(w)) return;
        Step step = steps_.front();
        steps_.erase(steps_.begin());
        if (!seen(w)) {
            seen_.push_back(w);
            QObject::connect(w, &QObject::destroyed, &timer_,
                             [this, w] { seen_.erase(std::find(seen_.begin(), seen_.end(), w)); });
        }
        // Acted on from a timer of its own: a timer does not fire again while its own slot runs,
        // so acting here would leave a dialog that the act opens unanswered.
        QTimer::singleShot(0, &timer_, [act = step.act, p = QPointer<QWidget>(w)] {
            if (p) act(p);
        });
    }
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<Step> steps_;
    std::vector<QWidget*> seen_;
};

// Types into a password box and leaves it with Enter.
inline void typeAndLeave(QWidget* box, const QString& text) {
    // A dialog that closed over the form leaves it to be activated again, as the desktop does.
    QWidget* w = box->window();
    if (!w->isActiveWindow()) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, text);
    if (box->hasFocus()) QTest::keyClick(box, Qt::Key_Return);
}

} // namespace mrv::test
