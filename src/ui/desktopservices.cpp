// The desktop's own message boxes, choosers, shell, clock and machine facts.
#include "ui/desktopservices.h"

#include "ui/placement.h"
#include "ui/programlook.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

namespace mrv {

namespace {

QWidget* dialogParent() {
    return ownerWindow();
}

// A message box centred on the form it speaks for, above it, once its size is known.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        centreOn(this, parentWidget());
    }
};

// A message box as wide as its title needs: the window manager cuts a title wider than the box
// ("ติดตั้งและเข้าทำงาน...รวจสอบชื่อโรงเรียน"), and the titles here name what the message is about.
// The title bar's own face is the window manager's: the bold of the program's face, with room for
// the bar's icon and buttons, stands in for it.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bar = box.font();
    bar.setBold(true);
    constexpr int kBarControls = 120; // the window menu icon and the three buttons of the bar
    int width = QFontMetrics(bar).horizontalAdvance(box.windowTitle()) + kBarControls;
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() - 40);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class DesktopMessages : public MessageService {
public:
    Answer show(const Message& m) override {
        CentredBox box(dialogParent());
        box.setTextFormat(Qt::PlainText); // blanks kept as they are written
        box.setText(m.text);
        box.setWindowTitle(m.title.isEmpty() ? untitledCaption() : m.title);
        switch (m.icon) {
        case Icon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::None:
            break;
        }
        std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttons;
        switch (m.buttons) {
        case Buttons::Ok:
            buttons = {{QMessageBox::Ok, Answer::Ok}};
            break;
        case Buttons::OkCancel:
            buttons = {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
            break;
        case Buttons::RetryCancel:
            buttons = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
            break;
        case Buttons::YesNo:
            buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
            break;
        case Buttons::YesNoCancel:
            buttons = {{QMessageBox::Yes, Answer::Yes},
                       {QMessageBox::No, Answer::No},
                       {QMessageBox::Cancel, Answer::Cancel}};
            break;
        }
        QMessageBox::StandardButtons all;
        for (auto& b : buttons)
            all |= b.first;
        box.setStandardButtons(all);
        int def = std::clamp(m.defaultButton, 1, int(buttons.size())) - 1;
        box.setDefaultButton(buttons[size_t(def)].first);
        box.setEscapeButton(buttons.back().first);
        widenForTitle(box);
        auto pressed = QMessageBox::StandardButton(box.exec());
        for (auto& b : buttons)
            if (b.first == pressed) return b.second;
        return buttons.back().second; // closed by its close box: the last choice, as Esc
    }
};

class DesktopFiles : public FileChooser {
public:
    QString openFile(const QString& title, const QString& startFolder, const QString& filters) override {
        return QFileDialog::getOpenFileName(dialogParent(), title, startFolder, filters);
    }
    QString chooseFolder(const QString& title, const QString& startFolder) override {
        return QFileDialog::getExistingDirectory(dialogParent(), title, startFolder);
    }
    QString saveFile(const QString& title, const QString& startPath, const QString& filters) override {
        return QFileDialog::getSaveFileName(dialogParent(), title, startPath, filters);
    }
};

class DesktopPrinters : public PrinterChooser {
public:
    std::optional<QString> choosePrinter(const QString& current) override {
        QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty()) return std::nullopt;
        int at =
            std::max(0, int(names.indexOf(current.isEmpty() ? QPrinterInfo::defaultPrinterName() : current)));
        bool ok = false;
        QString chosen = QInputDialog::getItem(dialogParent(), QStringLiteral("เลือกเครื่องพิมพ์"),
                                               QStringLiteral("เครื่องพิมพ์ :"), names, at, false, &ok);
        if (!ok) return std::nullopt;
        return chosen;
    }
};

class DesktopShell : public Shell {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class SystemClock : public Clock {
public:
    SystemClock() { started_.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override { return started_.elapsed(); }

private:
    QElapsedTimer started_; // monotonic
};

class ThisMachine : public MachineInfo {
public:
    QString computerName() const override { return QSysInfo::machineHostName(); }
    QSize screenSize() const override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize(1024, 768);
    }
};

} // namespace

Services desktopServices() {
    static DesktopMessages messages;
    static DesktopFiles files;
    static DesktopPrinters printers;
    static DesktopShell shell;
    static SystemClock clock;
    static ThisMachine machine;
    return Services{&messages, &files, &printers, &shell, &clock, &machine};
}

} // namespace mrv
