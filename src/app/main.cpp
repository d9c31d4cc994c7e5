// mrvwin: the program's only entry point. It runs in its program folder (the current folder). Here the
// subsystems are joined: the core's hooks, the gates, the printer of the run and the forms behind the
// menu codes.
#include "core/apphooks.h"
#include "core/dispatcher.h"
#include "core/help.h"
#include "core/menuregistry.h"
#include "core/pack.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "report/engine.h"
#include "settings/forms/entries.h"
#include "ui/application.h"
#include "ui/desktopservices.h"
#include "ui/fmonitor.h"
#include "ui/fmprog.h"
#include "ui/fthai.h"
#include "ui/fyngob.h"
#include "ui/mainmenu.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"
#include "ui/uilayer.h"
#include "users/forms/fusepas101.h"
#include "users/forms/fusepas104.h"
#include "users/forms/fusepas105.h"
#include "users/forms/fusepas106.h"
#include "users/forms/gates.h"

#include <QDir>
#include <QLabel>

namespace {

// The forms behind the menu codes: one line per entry whose subsystem stands. A code left out is
// shown disabled in the menu and the toolbar.
void registerMenuEntries() {
    mrv::MenuRegistry& r = mrv::menuRegistry();
    // users and access rights
    r.set(101, mrv::users::fusepas105);
    r.set(102, mrv::users::fusepas104);
    r.set(103, mrv::users::fusepas106);
    r.set(104, mrv::chooseRunPrinter); // the report engine keeps the choice (AppHooks::setRunPrinter)
    // school settings, master data and allocations
    r.set(105, mrv::settings::openFschool);
    r.set(106, mrv::settings::openFperson);
    r.set(107, mrv::settings::openFedpart);
    r.set(108, mrv::settings::openFvalue);
    r.set(109, mrv::settings::openFjad101);
    r.set(110, mrv::settings::openFjad102);
    r.set(111, mrv::settings::openFnamebu1);
    r.set(112, mrv::settings::openFran101);
    r.set(114, mrv::settings::openFtra);
    r.set(115, mrv::settings::openFlogo);
    // data maintenance
    r.set(116, mrv::delrein);
}

void wireHooks(mrv::Startup& startup) {
    using namespace mrv;
    AppHooks& h = appHooks();
    h.login = users::fusepas101;
    h.installMenu = [&startup] {
        if (MainWindow* w = startup.window()) installMainMenu(*w);
    };
    h.removeMenu = removeMainMenu;
    h.hw = hw;
    h.hw3 = hw3;
    h.hw4 = hw4;
    h.fthai = openFthai;
    h.fmenupa = users::fmenupa;
    h.fopass = users::fopass;
    h.fchkclo = users::fchkclo;
    h.chooseYear = chooseYear;
    h.runPrinter = report::runPrinter;
    h.setRunPrinter = report::setRunPrinter;
    h.fmprog = openFmprog;
    h.fmonitor = [] {
        WorkingSet& work = session().work();
        const bool wasOpen = work.isOpen(QStringLiteral("mysystem"));
        if (!wasOpen) work.open(data::mysystem()).top();
        {
            fmonitor form;
            form.exec();
        }
        if (!wasOpen && work.isOpen(QStringLiteral("mysystem"))) work.close(QStringLiteral("mysystem"));
    };
    h.mainWindowGeometry = [&startup] {
        MainWindow* w = startup.window();
        if (!w) return QRect();
        const WindowGeometry g = w->placement();
        return QRect(g.left, g.top, g.width, g.height);
    };
    h.setMainWindowGeometry = [&startup](const QRect& r) {
        if (MainWindow* w = startup.window()) w->place({r.x(), r.y(), r.width(), r.height()});
    };
    h.stretchBackground = [&startup](const QSize& size) {
        if (MainWindow* w = startup.window()) w->image1()->resize(size);
    };
    h.webSiteCaption = webSiteCaption;
}

} // namespace

int main(int argc, char** argv) {
    mrv::Application app(argc, argv);
    mrv::installUiLayer();
    mrv::SessionScope session(mrv::desktopServices());
    mrv::Startup startup({QDir::currentPath()});
    wireHooks(startup);
    registerMenuEntries();
    if (!startup.run()) return 0;
    return app.exec();
}
