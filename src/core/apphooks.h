#pragma once
// What start-up, shut-down and the core's forms ask of pieces that stand above the core or come
// later (the login form, the main menu and toolbar, help and manuals). The program's entry fills
// them at start-up; a form's button whose hook is unset is shown disabled.
#include <QString>

#include <functional>

class QMainWindow;

namespace mrv {

struct AppHooks {
    // The login form; true when a user logged in.
    std::function<bool()> login;
    // The toolbar shown and the main menu installed on the main window.
    std::function<void(QMainWindow&)> installMenu;
    // The main menu removed at the final quit.
    std::function<void()> removeMenu;
    // The help question at a manual's page and topic, the manual opened directly at them, the LAN
    // manual, and the form on Thai letters that do not show.
    std::function<void(const QString& page, const QString& topic)> hw;
    std::function<void(const QString& page, const QString& topic)> hw3;
    std::function<void()> hw4;
    std::function<void()> fthai;
    // Leaves the event loop at the end of the run; unset: the application's exit.
    std::function<void()> quit;

    // The gates in front of the menu entries (the users' subsystem): the rights gate for the index
    // in sele_menu, the administrator password, the work-alone confirmation. An unset gate refuses.
    std::function<bool()> fmenupa;
    std::function<bool()> fopass;
    std::function<bool()> fchkclo;
    // The year chooser of a menu entry; unset: the core's own (chooseYear).
    std::function<bool()> chooseYear;
    // The printer every later print of this run goes to (the report engine); empty: the default.
    std::function<QString()> runPrinter;
    std::function<void(const QString&)> setRunPrinter;
};

AppHooks& appHooks();

} // namespace mrv
