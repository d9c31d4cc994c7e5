#pragma once
// What start-up, shut-down, the dispatcher and the subsystems' forms ask of pieces that stand above
// them or come later (the login form, the main menu and toolbar, the main window, help and manuals,
// the gates). The program's entry fills them at start-up; a form's button whose hook is unset is
// shown disabled, and an unset gate refuses.
#include <QRect>
#include <QString>

#include <functional>

namespace mrv {

struct AppHooks {
    // The login form; true when a user logged in.
    std::function<bool()> login;
    // The toolbar shown and the main menu installed on the main window; the menu removed at the
    // final quit.
    std::function<void()> installMenu;
    std::function<void()> removeMenu;
    // The help question at a manual's page and topic ("42 หรือ 2-4", "กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"),
    // the manual opened directly at them, the LAN manual, and the form on Thai letters that do not
    // show.
    std::function<void(const QString& page, const QString& topic)> hw;
    std::function<void(const QString& page, const QString& topic)> hw3;
    std::function<void()> hw4;
    std::function<void()> fthai;
    // The about box.
    std::function<void()> fmprog;
    // The caption of the help menu's entry for the maker's web site (a setting).
    std::function<QString()> webSiteCaption;
    // Leaves the event loop at the end of the run; unset: the application's exit.
    std::function<void()> quit;

    // The gates in front of the menu entries (the users' subsystem): the rights gate for the index
    // in sele_menu, the administrator password, the work-alone confirmation.
    std::function<bool()> fmenupa;
    std::function<bool()> fopass;
    std::function<bool()> fchkclo;
    // The year chooser of a menu entry: true when a year was chosen and opened.
    std::function<bool()> chooseYear;
    // The printer every later print of this run goes to (the report engine); empty: the default.
    std::function<QString()> runPrinter;
    std::function<void(const QString&)> setRunPrinter;

    // The window-size form on this machine's settings row (it may store a new position and size).
    std::function<void()> fmonitor;
    // The program window: where it is, and a new left, top, width and height for it.
    std::function<QRect()> mainWindowGeometry;
    std::function<void(const QRect&)> setMainWindowGeometry;
    // Stretches the main window's background picture from its top left corner to this size.
    std::function<void(const QSize&)> stretchBackground;
};

AppHooks& appHooks();

} // namespace mrv
