#pragma once
// What forms ask of the desktop, behind interfaces a test can stand in for: message boxes, file and
// folder choosers, the printer chooser, the shell's open, the clock, the computer's name and the
// screen size. Forms never call QMessageBox or QFileDialog themselves.
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace mrv {

enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, RetryCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Retry, Yes, No };

struct Message {
    QString text; // shown as written, leading blanks included
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // The button that Enter presses, counted from 1 in the order of `buttons` (OK/Cancel: 2 = Cancel).
    int defaultButton = 1;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer show(const Message& m) = 0;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Empty when the user cancels. `filters` in Qt's form: "รูปภาพ (*.jpg *.bmp)".
    virtual QString openFile(const QString& title, const QString& startFolder, const QString& filters) = 0;
    virtual QString chooseFolder(const QString& title, const QString& startFolder) = 0;
    // A file to write, starting at `startPath` (a folder and a proposed name); empty when cancelled.
    virtual QString saveFile(const QString& title, const QString& startPath, const QString& filters) = 0;
};

class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    // The printer picked, or nothing when the user cancels.
    virtual std::optional<QString> choosePrinter(const QString& current) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document or a web page with the desktop's own program; false when it cannot.
    virtual bool open(const QUrl& url) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that never goes back nor jumps when the machine's clock is set: what
    // waits are timed on.
    virtual qint64 steadyMs() const = 0;
    QDate today() const { return now().date(); }
};

class MachineInfo {
public:
    virtual ~MachineInfo() = default;
    // The name the system gives this computer.
    virtual QString computerName() const = 0;
    virtual QSize screenSize() const = 0;
};

struct Services {
    MessageService* messages = nullptr;
    FileChooser* files = nullptr;
    PrinterChooser* printers = nullptr;
    Shell* shell = nullptr;
    Clock* clock = nullptr;
    MachineInfo* machine = nullptr;
};

} // namespace mrv
