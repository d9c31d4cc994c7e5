#include "ui/application.h"

#include "core/errorhandler.h"
#include "core/session.h"

namespace mrv {

bool deliverGuarded(const std::function<bool()>& deliver) {
    // Without a session nothing can report; while an operation is being abandoned the forms it
    // closes still need their events.
    if (!hasSession() || session().abandoning()) {
        try {
            return deliver();
        } catch (const std::exception&) {
            return false;
        }
    }
    bool handled = false;
    runGuarded([&] { handled = deliver(); });
    return handled;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The program ends only through its exit path, never because a form was the last window.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace mrv
