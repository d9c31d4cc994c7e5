#pragma once
// Stand-ins for the desktop: message boxes answered from a script and recorded, choosers that
// return what the test set, a fixed clock and a named machine.
#include "core/services.h"
#include "core/session.h"

#include <deque>
#include <vector>

namespace mrv::test {

class ScriptedMessages : public MessageService {
public:
    std::vector<Message> shown;
    // Answers for the next boxes, in order; when empty a box gets its default button's answer.
    std::deque<Answer> answers;
    // Called as each box is shown (before it is answered), e.g. to check the tables meanwhile.
    std::function<void(const Message&)> onShow;

    Answer show(const Message& m) override;
    const Message& last() const { return shown.back(); }
    std::vector<QString> texts() const;
};

class ScriptedFiles : public FileChooser {
public:
    std::deque<QString> files, folders, saves;
    QString openFile(const QString&, const QString&, const QString&) override { return pop(files); }
    QString chooseFolder(const QString&, const QString&) override { return pop(folders); }
    QString saveFile(const QString&, const QString& startPath, const QString&) override {
        proposed.push_back(startPath);
        return pop(saves);
    }
    std::vector<QString> proposed; // where each save chooser started

private:
    static QString pop(std::deque<QString>& q) {
        if (q.empty()) return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
};

class ScriptedPrinters : public PrinterChooser {
public:
    std::optional<QString> answer;
    int asked = 0;
    std::optional<QString> choosePrinter(const QString&) override {
        ++asked;
        return answer;
    }
};

class RecordingShell : public Shell {
public:
    std::vector<QUrl> opened;
    bool open(const QUrl& url) override {
        opened.push_back(url);
        return true;
    }
};

class FixedClock : public Clock {
public:
    QDateTime at{QDate(2024, 5, 17), QTime(10, 30)};
    qint64 steady = 0; // milliseconds on the clock that never goes back
    QDateTime now() const override { return at; }
    qint64 steadyMs() const override { return steady; }
    // Time passing: the machine's clock and the steady one move on together.
    void pass(int seconds) {
        at = at.addSecs(seconds);
        steady += seconds * qint64(1000);
    }
};

class FakeMachine : public MachineInfo {
public:
    QString name = QStringLiteral("school-pc1");
    QSize screen{1366, 768};
    QString computerName() const override { return name; }
    QSize screenSize() const override { return screen; }
};

struct ScriptedDesktop {
    ScriptedMessages messages;
    ScriptedFiles files;
    ScriptedPrinters printers;
    RecordingShell shell;
    FixedClock clock;
    FakeMachine machine;
    Services services() { return Services{&messages, &files, &printers, &shell, &clock, &machine}; }
};

// A session of its own for one test, on scripted services.
class TestSession {
public:
    TestSession() : scope_(desktop.services()) {}
    ScriptedDesktop desktop;
    Session& operator*() { return scope_.get(); }
    Session* operator->() { return &scope_.get(); }

private:
    SessionScope scope_;
};

} // namespace mrv::test
