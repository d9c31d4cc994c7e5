// mrvwin: the program's only entry point. It runs in its program folder (the current folder). Here the
// subsystems are joined: the core's hooks, the gates, the printer of the run and the forms behind the
// menu codes.
#include "app/registerforms.h"
#include "cases/hub.h"
#include "cases/reportslices.h"
#include "catalogue/access.h"
#include "catalogue/snapshot.h"
#include "core/apphooks.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "report/expression.h"
#include "report/printers/printers.h"
#include "report/sessionsource.h"
#include "ui/application.h"
#include "ui/desktopservices.h"
#include "ui/fmonitor.h"
#include "ui/fmprog.h"
#include "ui/fthai.h"
#include "ui/fyngob.h"
#include "ui/mainmenu.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"
#include "ui/textwarmup.h"
#include "ui/toolkitthai.h"
#include "ui/uilayer.h"
#include "users/accounts.h"
#include "users/forms/fusepas101.h"
#include "users/forms/gates.h"

#include <QDir>
#include <QLabel>

namespace {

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
    // The catalogue's forms opened by other forms check the logged-in user's right themselves.
    catalogue::catalogueHooks().userHasRight = [](int index) {
        return users::rightsGate(index) == users::RightsGate::Pass;
    };
    // The case hub's F4 view opens on the account the catalogue builds of the pointed kind.
    cases::hubHooks().buildAccount = [](const QString& codeown) {
        const catalogue::OpenedAccount a = catalogue::buildHubAccount(codeown);
        return cases::HubAccount{a.built, a.message};
    };
}

} // namespace

int main(int argc, char** argv) {
    mrv::startTextWarmUp(); // while the application opens its files
    mrv::Application app(argc, argv);
    mrv::installToolkitThai(); // the toolkit's own buttons and dialogs speak as the forms do
    mrv::installUiLayer();
    mrv::report::installSessionPrinting();
    // Layouts print the case record's packed document fields by name.
    mrv::cases::addSliceFunction(mrv::report::FunctionTable::program());
    mrv::SessionScope session(mrv::desktopServices());
    mrv::Startup startup({QDir::currentPath()});
    wireHooks(startup);
    mrv::registerProgramForms(mrv::formRegistry());
    if (!startup.run()) return 1; // refused to start (folder, second copy) or left at its first forms
    return app.exec();
}
