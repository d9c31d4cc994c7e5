/*
 * Answers message boxes from a queue: show() records the box, calls the test's hook, then takes
 * the next scripted answer or works out the default button's.
 */
#include "support/scripted.h"

namespace mrv::test {

namespace {
Answer defaultAnswer(const Message& m) {
    switch (m.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return m.defaultButton == 2 ? Answer::Cancel : Answer::Ok;
    case Buttons::RetryCancel:
        return m.defaultButton == 2 ? Answer::Cancel : Answer::Retry;
    case Buttons::YesNo:
        return m.defaultButton == 2 ? Answer::No : Answer::Yes;
    case Buttons::YesNoCancel:
        // Default buttons count from 1: 3 gives Cancel, 2 gives No, and other values give Yes.
        return m.defaultButton == 3 ? Answer::Cancel : (m.defaultButton == 2 ? Answer::No : Answer::Yes);
    }
    return Answer::Ok;
}
} // namespace

Answer ScriptedMessages::show(const Message& m) {
    shown.push_back(m);
    // Runs before the queue is read, so the hook can still supply this box's answer.
    if (onShow) onShow(m);
    if (answers.empty()) return defaultAnswer(m);
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::vector<QString> ScriptedMessages::texts() const {
    std::vector<QString> out;
    for (const auto& m : shown)
        out.push_back(m.text);
    return out;
}

} // namespace mrv::test
