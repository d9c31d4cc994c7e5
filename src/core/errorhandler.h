#pragma once
// err_hnd: the one handler of engine errors. A listed condition shows its fixed message and the
// operation is abandoned; any other number asks Retry/Cancel, and Retry runs the operation again.
// Abandoning rolls back the operation's writes, releases every lock this machine holds, closes the
// working set and the open forms, and leaves the user at the main menu.
#include <QString>

#include <functional>
#include <optional>

namespace mrv {

struct FixedMessage {
    QString text;
    QString title;
};
// The fixed message of a listed condition.
std::optional<FixedMessage> fixedMessage(int condition);

enum class Decision { Retry, Abandon };
Decision err_hnd(int number, const QString& engineMessage);

void abandonOperation();
// How the open forms end when an operation is abandoned: the widget layer's own way (every visible
// dialog cancelled).
void setFormsCloser(std::function<void()> close);

// Runs an operation under the handler. False when it was abandoned (or not started because an
// abandonment is under way).
bool runGuarded(const std::function<void()>& op);

// A slot that runs `f` under the handler.
template <class F> auto guarded(F f) {
    return [f]() { runGuarded(f); };
}

} // namespace mrv
