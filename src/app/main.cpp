// mrvwin: the program's only entry point. It runs in its program folder (the current folder). Here the
// subsystems are joined: the core's hooks, the gates, the printer of the run and the forms behind the
// menu codes.
#include "cases/forms/register.h"
#include "cases/forms/reportslices.h"
#include "cases/forms/toolforms.h"
#include "cases/hub.h"
#include "catalogue/access.h"
#include "catalogue/forms/register.h"
#include "catalogue/forms/registeraccounts.h"
#include "catalogue/snapshot.h"
#include "core/apphooks.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/pack.h"
#include "core/session.h"
#include "data/mysystem.h"
#include "documents/forms/register.h"
#include "maintenance/forms/register.h"
#include "posting/forms/register.h"
#include "receipt/forms/register.h"
#include "registers/forms/register.h"
#include "report/engine.h"
#include "report/expression.h"
#include "report/sessionsource.h"
#include "requisitions/forms/register.h"
#include "settings/forms/register.h"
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
#include "users/accounts.h"
#include "users/forms/fusepas101.h"
#include "users/forms/gates.h"
#include "users/forms/register.h"

#include <QDir>
#include <QLabel>

namespace {

// The registry of forms: the core's own, then each subsystem's, one line each. A form that is not
// listed is shown disabled wherever it would be opened.
void registerForms() {
    mrv::FormRegistry& r = mrv::formRegistry();
    r.add(QStringLiteral("printer"), QStringLiteral("กำหนด เครื่องพิมพ์"), 4,
          QStringLiteral("the printer of every later print of this run"), mrv::chooseRunPrinter);
    r.add(QStringLiteral("delrein"), QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่"), 0,
          QStringLiteral("pack and reindex of the chosen year, the data taken for this machine alone"),
          mrv::delrein);
    mrv::users::registerForms(r);
    mrv::settings::registerForms(r);
    mrv::cases::registerForms(r);
    mrv::catalogue::registerForms(r);
    mrv::catalogue::registerAccountForms(r);
    mrv::cases::registerCaseToolForms(r);
    mrv::documents::registerForms(r);
    mrv::receipt::registerForms(r);
    mrv::registers::registerForms(r);
    mrv::posting::registerForms(r);
    mrv::requisitions::registerForms(r);
    mrv::maintenance::registerForms(r);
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
    mrv::Application app(argc, argv);
    mrv::installUiLayer();
    mrv::report::installSessionPrinting();
    // Layouts print the case record's packed document fields by name.
    mrv::cases::addSliceFunction(mrv::report::FunctionTable::program());
    mrv::SessionScope session(mrv::desktopServices());
    mrv::Startup startup({QDir::currentPath()});
    wireHooks(startup);
    registerForms();
    if (!startup.run()) return 1; // refused to start (folder, second copy) or left at its first forms
    return app.exec();
}
