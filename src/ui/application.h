#pragma once
// The program's application object. An engine error (or any other exception) that escapes an event
// handler goes to the error handler instead of ending the program: Retry delivers the event again,
// anything else abandons the operation and leaves the user at the main menu.
#include <QApplication>

#include <functional>

namespace mrv {

// One event's delivery under the error handler, as Application::notify delivers each event; the
// delivery's own result, false when it was abandoned.
bool deliverGuarded(const std::function<bool()>& deliver);

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace mrv
