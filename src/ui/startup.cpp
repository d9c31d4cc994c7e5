/*
 * Takes the program from its launch to a visible main window through a fixed row of steps, each
 * answering true to go on or false to end. The instance and folder checks come first, outside the
 * error handling; the other steps go through attempt, which repeats a step on Retry or else cleans
 * up and ends. Steps pass results on through the session: environment sets the database,
 * workingMode leaves mysystem open for dataFolder, and dataFolder fills in the path and machine
 * identity that later steps use. A step may run more than once, so environment keeps a window and
 * a database it has already made.
 */
#include "ui/startup.h"

#include "core/apphooks.h"
#include "core/datacheck.h"
#include "core/errorhandler.h"
#include "core/lockwait.h"
#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/programfolder.h"
#include "core/screensize.h"
#include "core/seeding.h"
#include "core/session.h"
#include "core/singleinstance.h"
#include "core/workdata.h"
#include "data/kaddress.h"
#include "data/mysystem.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"
#include "db/scopedlock.h"
#include "ui/fbegin.h"
#include "ui/mainwindow.h"
#include "ui/waitwindow.h"

namespace mrv {

namespace {

int intOf(const db::Cursor& c, const char* field) {
    return int(c.number(QString::fromLatin1(field)).toScaled(0));
}

QString textOf(const db::Cursor& c, const char* field) {
    return c.text(QString::fromLatin1(field)).trimmed();
}

// A missing database becomes a DbError, so attempt hands it to the error handler like any other
// engine failure.
db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}

// Leaves the cursor on the first row, which callers then read or replace. Only the start of the
// trimmed text has to match the marker.
bool hasMarker(db::Cursor& prtemp1) {
    prtemp1.top();
    return prtemp1.text(QStringLiteral("ln1")).trimmed().startsWith(kFirstInstallMarker);
}

} // namespace

Startup::Startup(StartupOptions options)
    : options_(std::move(options)), instance_(std::make_unique<SingleInstance>()) {}

Startup::~Startup() = default;

bool Startup::run() {
    // Comes before the folder check and the session, so a refused second copy changes nothing
    // there. The instance object is a member and lives as long as this Startup.
    if (!singleInstanceAccepted(*instance_, options_.instanceFolder)) return false;
    if (!programFolderAccepted(options_.programFolder)) return false;
    session().programFolder = options_.programFolder;
    using Step = bool (Startup::*)();
    // The order carries data: requiredFiles needs the path from dataFolder, and schoolName
    // compares with the name that schoolSettings read. The first false ends the row.
    for (Step step : {&Startup::environment, &Startup::workingMode, &Startup::dataFolder,
                      &Startup::requiredFiles, &Startup::sharedTables, &Startup::version,
                      &Startup::connectionMessage, &Startup::schoolSettings, &Startup::background,
                      &Startup::schoolName, &Startup::login, &Startup::firstInstall, &Startup::mainWindow})
        if (!attempt(step)) return false;
    return true;
}

// Retry starts the step again from its first line, so a step must bear being repeated after half
// its work is done. A step that returns false leaves at once and does not pass through the
// rollback and closing below.
bool Startup::attempt(bool (Startup::*step)()) {
    Session& s = session();
    for (;;) {
        try {
            return (this->*step)();
        } catch (const db::DbError& e) {
            if (err_hnd(e.condition(), e.message()) == Decision::Retry) continue;
        } catch (const std::exception& e) {
            if (err_hnd(1, QString::fromUtf8(e.what())) == Decision::Retry) continue;
        }
        // Nothing to return to before the menu stands: the program ends, leaving nothing locked.
        if (db::Database* db = s.database()) {
            // Changes are undone while the locks still hold; released first, the rows could be
            // taken by another station before the rollback.
            db->rollbackAll();
            db->releaseAllLocks();
        }
        s.work().closeAll();
        return false;
    }
}

bool Startup::environment() {
    Session& s = session();
    // Emptied here so that a repeated step, too, starts from the same blank session.
    s.dta.reset();
    s.school.clear();
    s.password.clear();
    s.y_sele.clear();
    s.pathdata.clear();
    s.f_mysystem = MachineId();
    s.sele_menu = 0;
    s.name_menu.clear();
    s.tool1 = false;

    const QSize screen = s.services.machine->screenSize();
    if (!screenAccepted(screen)) {
        s.refuse(QStringLiteral("ไม่สามารถทำงานได้ ต้องกำหนดขนาดหน้าจอเป็น 1024 X 768 เป็นอย่างต่ำ)"),
                 QStringLiteral("ขนาดหน้าจอไม่ถูกต้อง"));
        return false;
    }
    // Kept when Retry runs the step again, so there is never a second window or a second database
    // for the same start.
    if (!window_) window_ = std::make_unique<MainWindow>();
    if (!s.database()) s.setDatabase(std::make_unique<db::Database>(options_.programFolder));
    installLockWait(*s.database());

    db::Cursor my(s.database()->table(data::mysystem()));
    if (!my.top()) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("mysystem holds no row"));
    WindowGeometry g{intOf(my, "xleft"), intOf(my, "ytop"), intOf(my, "xwidth"), intOf(my, "yheight")};
    // The geometry the data ships with gives way to one worked out for this screen. It is written
    // back to the row, not only used for this run.
    if (isShippedGeometry(g)) {
        g = defaultGeometry(screen);
        my.replace({{QStringLiteral("xleft"), g.left},
                    {QStringLiteral("ytop"), g.top},
                    {QStringLiteral("xwidth"), g.width},
                    {QStringLiteral("yheight"), g.height}});
    }
    window_->place(g);
    window_->setBackground(textOf(my, "picture2"));
    window_->installHooks();
    return true;
}

bool Startup::workingMode() {
    Session& s = session();
    db::Cursor& my = s.work().open(data::mysystem());
    my.top();
    // Zero stands for no mode chosen yet. The form runs modally, and its result is read from the
    // table afterwards, not from exec.
    if (intOf(my, "type_com") == 0) {
        fbegin form;
        form.exec();
    }
    if (!s.work().isOpen(QStringLiteral("mysystem"))) return false; // the form was abandoned
    // Looked up again by name because the form may have closed the table, which would leave the
    // earlier reference pointing at nothing. On success the table stays open for dataFolder.
    db::Cursor& after = s.work()[QStringLiteral("mysystem")];
    return intOf(after, "type_com") != 0;
}

// Mode 2 searches for the folder with the stored computer and folder names; other modes take the
// path from run_name directly. The normal exits, refused or accepted, all close mysystem, which
// workingMode left open.
bool Startup::dataFolder() {
    Session& s = session();
    db::Cursor& my = s.work()[QStringLiteral("mysystem")];
    const int mode = intOf(my, "type_com");
    QString pathdata;
    if (mode == 2) {
        pathdata = findDataFolder(textOf(my, "com_name"), textOf(my, "run_name"),
                                  MachineSettings::read(options_.programFolder));
        if (pathdata.isEmpty()) {
            // Back to zero, so the next start shows the mode form again instead of repeating a
            // search that failed.
            my.replace(QStringLiteral("type_com"), 0);
            s.work().close(QStringLiteral("mysystem"));
            s.refuse(QStringLiteral("การเชื่อมต่อไม่สำเร็จ กรุณาตรวจสอบระบบเครือข่าย (Lan) และเข้าโปรแกรมอีกครั้ง"),
                     QStringLiteral("การเชื่อมต่อไม่สำเร็จ"));
            return false;
        }
    } else {
        pathdata = machinePath(textOf(my, "run_name"));
        // A copied program folder still names the data of the one it came from.
        if (const std::optional<Message> q = otherDataFolderQuestion(pathdata, options_.programFolder))
            if (s.message(*q) != Answer::Ok) {
                s.work().close(QStringLiteral("mysystem"));
                return false;
            }
    }
    s.pathdata = pathdata;
    // Built from the row's fields, so it has to come before mysystem is closed.
    s.f_mysystem = MachineId(MachineId::build(mode, textOf(my, "com_name"), textOf(my, "run_name"),
                                              intOf(my, "recno_user"), textOf(my, "login_from")));
    s.work().close(QStringLiteral("mysystem"));
    return true;
}

bool Startup::requiredFiles() {
    Session& s = session();
    if (chkfiles(s.pathdata)) return true;
    s.refuse(QStringLiteral("ไม่สามารถทำงานได้ ขาดแฟ้มฐานข้อมูลบางแฟ้ม"),
             QStringLiteral("การเปิดแฟ้มข้อมูลใช้งานผิดพลาด"));
    chkfiles1();
    return false;
}

bool Startup::sharedTables() {
    opendata();
    return true;
}

bool Startup::version() {
    return dataVersionAccepted();
}

bool Startup::connectionMessage() {
    waitWindow(session().f_mysystem.isServer()
                   ? QStringLiteral("การเชื่อมต่อสำเร็จ เป็นเครื่องแม่ (Server) ในระบบเครือข่าย (Lan) หรือ "
                                    "ทำงานเครื่องนี้เครื่องเดียว (Stand Alone)")
                   : QStringLiteral("การเชื่อมต่อสำเร็จ เป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)"),
               window_.get());
    return true;
}

bool Startup::schoolSettings() {
    Session& s = session();
    db::Cursor k(engine().table(data::kaddress()));
    // An empty table is no error: the school name and password stay blank, as environment left
    // them.
    if (!k.top()) return true;
    s.school = textOf(k, "schoolname");
    s.password = textOf(k, "adminpass");
    // Only the server writes today's date into the shared row; workstations just read it. The lock
    // lasts to the end of this block and is waited for without limit.
    if (s.f_mysystem.isServer()) {
        const db::RowLock lock(k, db::Wait::Forever);
        k.replace(QStringLiteral("curentday"), s.services.clock->today());
    }
    return true;
}

bool Startup::background() {
    session().newBackground();
    return true;
}

bool Startup::schoolName() {
    Session& s = session();
    usedata();
    db::Cursor& p = s.work()[QStringLiteral("prtemp1")];
    if (hasMarker(p)) {
        // On a first install the name is asked for twice before it is stored. Cancelling either
        // question ends the start with the marker still in place, so the next start asks again.
        if (!s.confirm(s.school, QStringLiteral("ติดตั้งและเข้าทำงานครั้งแรก กรุณาตรวจสอบชื่อโรงเรียน"))) return false;
        if (!s.confirm(s.school, QStringLiteral("อีกครั้ง! ติดตั้งและเข้าทำงานครั้งแรก กรุณาตรวจสอบชื่อโรงเรียน")))
            return false;
        p.replace(QStringLiteral("lnschool"), s.school);
    }
    // Compared up to the school name's length, as the name was confirmed.
    if (p.text(QStringLiteral("lnschool")).trimmed().left(s.school.size()) != s.school) {
        if (!s.confirm(s.school + QStringLiteral(" เลือก Ok ถูกต้อง เลือก Cancel จบออกและเข้าโปรแกรมใหม่"),
                       QStringLiteral("กรุณาตรวจสอบชื่อโรงเรียน")))
            return false;
        p.replace(QStringLiteral("lnschool"), s.school);
    }
    return true;
}

bool Startup::login() {
    // The login form comes with the users' subsystem. Until the program's entry sets it, start-up
    // goes on as if the login had succeeded; nothing else stands in for it.
    const bool loggedIn = appHooks().login ? appHooks().login() : true;
    // Ends the use begun by usedata in schoolName, whether or not the login was accepted.
    unusedata();
    return loggedIn;
}

bool Startup::firstInstall() {
    Session& s = session();
    usedata();
    if (hasMarker(s.work()[QStringLiteral("prtemp1")])) {
        // A workstation never seeds: its server's data is seeded already.
        if (s.f_mysystem.isServer()) {
            // The seeding runs between unusedata and usedata, so the cursor into prtemp1 has to be
            // fetched anew afterwards.
            unusedata();
            databegin();
            usedata();
        }
        db::Cursor& p = s.work()[QStringLiteral("prtemp1")];
        p.top();
        // The marker is cleared last: if the seeding throws, it is still there, and a Retry or the
        // next start seeds again. A workstation comes straight here.
        p.replace(QStringLiteral("ln1"), QString());
    }
    unusedata();
    return true;
}

bool Startup::mainWindow() {
    // Where the toolbar and the main menu are put on the window.
    if (appHooks().installMenu) appHooks().installMenu();
    window_->clearScreen();
    window_->show();
    return true;
}

} // namespace mrv
