/*
 * Runs an action when plain Enter is pressed in a widget, by way of an event filter that consumes
 * the key press.
 */
#include "cases/forms/enterkey.h"

#include "core/errorhandler.h"

#include <QKeyEvent>
#include <QWidget>

namespace mrv::cases {

namespace {

class EnterWatch : public QObject {
public:
    EnterWatch(QWidget* w, std::function<void()> action) : QObject(w), action_(std::move(action)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        // Enter on the keypad carries KeypadModifier, so that one is masked out; Shift+Enter or
        // Ctrl+Enter passes through.
        if (!enter || (ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(o, e);
        runGuarded(action_);
        return true;
    }

private:
    std::function<void()> action_;
};

} // namespace

void onEnterKey(QWidget* w, std::function<void()> action) {
    // The widget owns the watch as its parent. After a second call for the same widget, only the
    // newer action runs, since the filter installed last sees the key first.
    new EnterWatch(w, std::move(action));
}

} // namespace mrv::cases
