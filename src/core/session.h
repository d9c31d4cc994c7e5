#pragma once
// The run's shared state: the parameter block, the public variables, the desktop services, the
// engine instance and the working set of named cursors that forms share.
#include "core/dta.h"
#include "core/machineid.h"
#include "core/guesses.h"
#include "core/services.h"
#include "core/workingset.h"

#include <QString>

#include <functional>
#include <memory>

namespace mrv::db {
class Database;
}

namespace mrv {

class Session {
public:
    explicit Session(Services services);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ParameterBlock dta;

    // --- public variables
    QString school;       // the school's name, trimmed
    QString password;     // the stored hash of the administrator password, never the password
    QString y_sele;       // chosen fiscal year "60".."99"
    QString pathdata;     // the data folder of this machine's working mode
    MachineId f_mysystem; // the machine identity string
    int sele_menu = 0;    // rights index of the menu entry being opened
    QString name_menu;    // name of that entry, shown by the year chooser
    bool tool1 = false;   // the toolbar is shown

    Services services;
    QString programFolder;

    // Guesses of the administrator password (the gates, the own-password save) and of any account's
    // password (the rights gate) in this run.
    GuessThrottle adminGuesses;
    GuessThrottle accountGuesses;

    // The engine instance of this run (null until start-up opens it).
    db::Database* database() const { return db_.get(); }
    void setDatabase(std::unique_ptr<db::Database> db);
    WorkingSet& work() { return *work_; }

    // --- message boxes in the shapes the forms use
    Answer message(const Message& m) { return services.messages->show(m); }
    // OK button, stop icon.
    void refuse(const QString& text, const QString& title);
    // OK/Cancel, Cancel preselected, question icon; true for OK.
    bool confirm(const QString& text, const QString& title);
    void inform(const QString& text, const QString& title, Icon icon = Icon::Exclamation);

    // Set while an operation is being abandoned after an engine error, until control is back at
    // the menu: guarded actions do not start meanwhile.
    bool abandoning() const { return abandoning_; }
    void setAbandoning(bool on) { abandoning_ = on; }

    // What the core asks of the main window; each is optional (tests and start-up run without one).
    struct MainWindowHooks {
        std::function<void(const QString&)> setCaption;
        std::function<void()> newBackground;     // a random picture of screenpic
        std::function<void()> clearScreen;       // the window's text output; the picture stays
        std::function<void(bool)> enableToolbar; // toolbar buttons 1..23
        std::function<void(const QString&)> status; // a status line ("โปรดรอสักครู่ ..."); empty hides it
    } hooks;
    void setCaption(const QString& c) {
        if (hooks.setCaption) hooks.setCaption(c);
    }
    void newBackground() {
        if (hooks.newBackground) hooks.newBackground();
    }
    void clearScreen() {
        if (hooks.clearScreen) hooks.clearScreen();
    }
    void enableToolbar(bool on) {
        if (hooks.enableToolbar) hooks.enableToolbar(on);
    }
    void status(const QString& text) {
        if (hooks.status) hooks.status(text);
    }

private:
    std::unique_ptr<db::Database> db_;
    std::unique_ptr<WorkingSet> work_;
    bool abandoning_ = false;
};

// The session of this run.
Session& session();
bool hasSession();

// Installs a session for the run (start-up) or for one test, and removes it again.
class SessionScope {
public:
    explicit SessionScope(Services services);
    ~SessionScope();
    Session& get() { return *session_; }

private:
    std::unique_ptr<Session> session_;
    Session* previous_;
};

} // namespace mrv
