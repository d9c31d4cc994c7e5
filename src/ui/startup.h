#pragma once
// Start-up of the program, step by step up to the event loop: one copy per machine, the program
// folder's rules, the environment and the main window, the working mode and the data folder, the
// checks of the data, the connection message, the school's settings, the background picture, the
// school-name confirmation, the login, the completion of a first install, and the main window shown.
#include <QDir>
#include <QString>

#include <memory>

namespace mrv {

class MainWindow;
class SingleInstance;

// What ln1 of prtemp1 holds from the installation until the first login.
inline const QString kFirstInstallMarker = QStringLiteral("ติดตั้งและเข้าทำงานครั้งแรก");

struct StartupOptions {
    QString programFolder;                     // the program's current folder
    QString instanceFolder = QDir::tempPath(); // where the one-copy-per-machine lock lies
};

class Startup {
public:
    explicit Startup(StartupOptions options);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // Runs the steps in order. False when the program is to end: after the message of the step that
    // refused, or without one when no working mode was chosen. An engine error in a step goes to the
    // error handler: Retry runs the step again, anything else ends the program.
    bool run();

    MainWindow* window() const { return window_.get(); }

private:
    bool attempt(bool (Startup::*step)());
    bool environment();
    bool workingMode();
    bool dataFolder();
    bool requiredFiles();
    bool sharedTables();
    bool version();
    bool connectionMessage();
    bool schoolSettings();
    bool background();
    bool schoolName();
    bool login();
    bool firstInstall();
    bool mainWindow();

    StartupOptions options_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace mrv
