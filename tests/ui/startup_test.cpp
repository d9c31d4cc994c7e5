// Start-up on installations made by the setup tool: the whole first start, the refusals that end it,
// the screens and their window, the workstation reaching its server through the share resolver, one
// copy per machine, and the error handler around events and lock waits.
#include "core/errorhandler.h"
#include "core/lockwait.h"
#include "core/machinesettings.h"
#include "core/screenpic.h"
#include "core/session.h"
#include "core/singleinstance.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "data/namebu.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/screenpic.h"
#include "db/error.h"
#include "ui/application.h"
#include "ui/fmonitor.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"

#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "startup_fixture.h"
#include "support/messages.h"
#include "support/peer.h"
#include "support/printers.h"
#include "support/scripted.h"
#include "support/viewing.h"
#include "ui/zkclass.h"
#include "users/forms/fusepas101.h"
#include "users/forms/machineblock.h"

#include <QCryptographicHash>

namespace mrv::test {
namespace {

// The wait-window texts are kept whole because the tests compare them with everything Autopilot
// noted. A check against a list of one text proves both the wording and that exactly one wait
// window was noted.
const QString kServerConnected = QStringLiteral(
    "การเชื่อมต่อสำเร็จ เป็นเครื่องแม่ (Server) ในระบบเครือข่าย (Lan) หรือ ทำงานเครื่องนี้เครื่องเดียว (Stand Alone)");
const QString kWorkstationConnected =
    QStringLiteral("การเชื่อมต่อสำเร็จ เป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)");
// Both school-name questions show the same text, the school's name, so only the title tells the
// first box from the second. Tests use these two titles to see how far the confirmation went.
const QString kFirstTitle = QStringLiteral("ติดตั้งและเข้าทำงานครั้งแรก กรุณาตรวจสอบชื่อโรงเรียน");
const QString kAgainTitle = QStringLiteral("อีกครั้ง! ติดตั้งและเข้าทำงานครั้งแรก กรุณาตรวจสอบชื่อโรงเรียน");

// The cursor must already stand on the row to read. toScaled(0) takes the number without decimals
// before it is narrowed to int, which is enough for modes and window places.
int numberOf(const db::Cursor& c, const char* field) {
    return int(c.number(QString::fromLatin1(field)).toScaled(0));
}
// Trimming makes a field of blanks equal to QString(), since Qt compares null and empty strings as
// equal. A cleared marker can therefore be checked against QString() whether it is stored empty or
// as blanks.
QString textOf(const db::Cursor& c, const char* field) {
    return c.text(QString::fromLatin1(field)).trimmed();
}

// Gives each test its own temporary folder with a private copy of the template installation, so a
// test may damage or rename data freely. The hooks are emptied when the fixture is built, before
// SetUp, and being the last member they are put back first, before the folder goes. Sessions and
// Startup objects are locals of the test bodies, so they end before the fixture does.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp_ = plainTempDir();
        ASSERT_TRUE(tmp_->isValid());
        program_ = install(QStringLiteral("MRV404"));
    }
    // Copies go side by side in the one temporary folder, each with its own DATA. A name given
    // here becomes the program folder's name, so it has to be letters and digits only, or the
    // start is refused before the part under test.
    QString install(const QString& name) {
        const QString p = QDir(tmp_->path()).filePath(name);
        copyInstallation(p);
        return p;
    }
    // An empty argument means the fixture's own installation. The second value is the temporary
    // folder, the same one SecondCopyOnTheMachineIsRefused gives to SingleInstance, so the
    // one-copy lock is private to the test and two test runs do not refuse each other.
    StartupOptions options(const QString& program = {}) const {
        return {program.isEmpty() ? program_ : program, tmp_->path()};
    }
    // The tables are open only during this call. They have to be closed again before a Startup
    // runs, because a running program holds its program folder for itself. The version comes as
    // text so that Decimal gets 4.03 exactly and not a rounded binary fraction.
    void setVersion(const char* v) {
        Tables t(program_);
        t.at(data::open_pd()).replace(QStringLiteral("version"), Decimal(v));
    }

    std::unique_ptr<QTemporaryDir> tmp_;
    QString program_;
    HooksScope hooks_;
};

// Follows one installation through two starts. The first has to ask for the working mode and the
// school, log in, seed the years and store what it learned; the second has to find all that stored
// and ask nothing. The blocks matter: each session must end before the next part opens the same
// folder.
TEST_F(StartupTest, WholeFirstStartOnAFreshInstallation) {
    int logins = 0;
    {
        TestSession s;
        // The name is stored in capitals and only up to the blank: "school-pc1 office" becomes
        // "SCHOOL-PC1", as the checks on computerName, com_name and login_from show.
        s.desktop.machine.name = QStringLiteral("school-pc1 office");
        s.desktop.messages.answers = {Answer::Ok, Answer::Ok}; // the school name, twice
        size_t shownAtLogin = 0;
        bool markerAtLogin = false;
        // The hook runs in the middle of run(), so it can record the order of steps. Two messages
        // shown by then means both confirmations came before the login, and the marker still in
        // ln1 means the seeding had not yet cleared it.
        appHooks().login = [&] {
            ++logins;
            shownAtLogin = s.desktop.messages.shown.size();
            db::Cursor& p = s->work()[QStringLiteral("prtemp1")];
            p.top();
            markerAtLogin = textOf(p, "ln1") == kFirstInstallMarker;
            return true;
        };
        // The pilot has to exist before run(), which does not return while a form or wait window
        // is open. Its zero-interval timer fires inside those nested event loops and presses the
        // keys that let the start go on.
        Autopilot pilot; // the working-mode form: the first choice, OK
        Startup start(options());
        ASSERT_TRUE(start.run());

        EXPECT_EQ(pilot.fbegins, 1);
        EXPECT_EQ(pilot.waitTexts, QStringList{kServerConnected});
        EXPECT_EQ(logins, 1);
        EXPECT_TRUE(markerAtLogin); // the seeding follows the login
        // Fatal on purpose: the loop below indexes the first two messages, so a shorter list has
        // to stop the test here.
        ASSERT_EQ(shownAtLogin, 2u);
        const auto& shown = s.desktop.messages.shown;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(shown[i].text, kSchool);
            EXPECT_EQ(shown[i].buttons, Buttons::OkCancel);
            EXPECT_EQ(shown[i].defaultButton, 2);
            EXPECT_EQ(shown[i].icon, Icon::Question);
        }
        EXPECT_EQ(shown[0].title, kFirstTitle);
        EXPECT_EQ(shown[1].title, kAgainTitle);
        EXPECT_GT(shown.size(), 2u); // the seeding's own notes

        EXPECT_EQ(s->pathdata, serverDataPath(program_));
        EXPECT_EQ(s->f_mysystem.mode(), 1);
        EXPECT_EQ(s->f_mysystem.computerName(), QStringLiteral("SCHOOL-PC1"));
        EXPECT_EQ(s->school, kSchool);
        // Only the prefix is checked: it names the Argon2id algorithm in the encoded hash, which
        // shows that the session holds a hash and not the password as typed.
        EXPECT_TRUE(s->password.startsWith(QStringLiteral("$argon2id$")));
        EXPECT_EQ(s->y_sele, QStringLiteral("99")); // the seeding walked every year

        MainWindow* w = start.window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Marovin พรบ.60 V4.04.1"));
        EXPECT_EQ(w->placement(), (WindowGeometry{-1, -1, 1346, 687}));
        EXPECT_EQ(w->font().family(), QStringLiteral("angsanaUPC"));
        EXPECT_EQ(w->font().pointSize(), 14);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnBottomHint);
        EXPECT_TRUE(s->work().aliases().empty()); // the menu tables are closed again
    }
    {
        // The session and the Startup of the block above are gone by now, so the folder can be
        // opened again. Reading the tables afresh proves that the values reached the disk and were
        // not just held in the session.
        Tables t(program_);
        db::Cursor my = t.at(data::mysystem());
        EXPECT_EQ(numberOf(my, "type_com"), 1);
        EXPECT_EQ(textOf(my, "com_name"), QStringLiteral("SCHOOL-PC1"));
        EXPECT_EQ(textOf(my, "login_from"), QStringLiteral("SCHOOL-PC1"));
        EXPECT_EQ(textOf(my, "run_name"), serverDataPath(program_));
        EXPECT_EQ((WindowGeometry{numberOf(my, "xleft"), numberOf(my, "ytop"), numberOf(my, "xwidth"),
                                  numberOf(my, "yheight")}),
                  (WindowGeometry{-1, -1, 1346, 687}));
        db::Cursor p = t.at(data::prtemp1());
        EXPECT_EQ(textOf(p, "ln1"), QString());
        EXPECT_EQ(textOf(p, "lnschool"), kSchool);
        EXPECT_EQ(t.at(data::kaddress()).date(QStringLiteral("curentday")), QDate(2024, 5, 17));
        // 60 and 99 are the two ends of the range of years, so six rows in both show that the
        // seeding covered the range from its first year to its last. Tables attaches each year's
        // folder when it is asked for.
        for (int yy : {60, 99})
            EXPECT_EQ(t.at(data::namebu(), yy).reccount(), 6) << yy; // seeded
    }
    // The next start asks nothing: no working mode, no school name, no seeding.
    {
        TestSession s;
        s.desktop.machine.name = QStringLiteral("school-pc1");
        // The earlier hook refers to variables of a block that has ended, so it must be replaced
        // before this start reaches the login. The expression counts the call and returns true at
        // once; the count carries on from the first start, hence 2 below.
        appHooks().login = [&] { return ++logins > 0; };
        Autopilot pilot;
        Startup start(options());
        ASSERT_TRUE(start.run());
        EXPECT_EQ(pilot.fbegins, 0);
        EXPECT_EQ(pilot.waitTexts, QStringList{kServerConnected});
        EXPECT_TRUE(s.desktop.messages.shown.empty());
        EXPECT_EQ(logins, 2);
        // Seeding left "99" here in the first start, so an empty value shows that this start did
        // not walk the years.
        EXPECT_EQ(s->y_sele, QString());
    }
}

// The number of OK answers given before Cancel picks the box that is cancelled. With 0 the answers
// are {Cancel}, one message is shown and the last title is the first one; with 1 they are {Ok,
// Cancel}, two messages are shown and the last title is the repeated one.
TEST_F(StartupTest, CancelInEitherConfirmationQuitsAndTheNextStartAsksAgain) {
    for (size_t okays : {0u, 1u}) {
        const QString program = install(QStringLiteral("P") + QString::number(okays));
        {
            TestSession s;
            s.desktop.messages.answers.assign(okays, Answer::Ok);
            s.desktop.messages.answers.push_back(Answer::Cancel);
            appHooks().login = [] {
                ADD_FAILURE() << "no login after a cancelled confirmation";
                return true;
            };
            Autopilot pilot;
            Startup start(options(program));
            EXPECT_FALSE(start.run());
            EXPECT_EQ(s.desktop.messages.shown.size(), okays + 1);
            EXPECT_EQ(s.desktop.messages.last().title, okays == 0 ? kFirstTitle : kAgainTitle);
        }
        {
            Tables t(program);
            db::Cursor p = t.at(data::prtemp1());
            EXPECT_EQ(textOf(p, "ln1"), kFirstInstallMarker);
            EXPECT_EQ(textOf(p, "lnschool"), QString());
        }
        // Starts on the same folder again. The marker was kept, so the questions begin anew from
        // the first title even if the first box had been accepted before. The failing login hook
        // is still set, so reaching the login would be reported here too.
        TestSession s;
        s.desktop.messages.answers = {Answer::Ok, Answer::Cancel};
        Autopilot pilot;
        Startup start(options(program));
        EXPECT_FALSE(start.run());
        EXPECT_EQ(pilot.fbegins, 0); // the working mode was kept
        ASSERT_EQ(s.desktop.messages.shown.size(), 2u);
        EXPECT_EQ(s.desktop.messages.shown[0].title, kFirstTitle);
    }
}

// The login stands between the confirmations and the seeding: a refusal comes after both boxes
// were accepted, yet must leave the marker in place and the year tables empty, so that a later
// start still has the seeding to do.
TEST_F(StartupTest, LoginRefusedEndsTheStartBeforeTheSeeding) {
    TestSession s;
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    appHooks().login = [] { return false; };
    Autopilot pilot;
    {
        Startup start(options());
        EXPECT_FALSE(start.run());
    }
    EXPECT_EQ(s.desktop.messages.shown.size(), 2u);
    EXPECT_EQ(s->y_sele, QString());
    // The session outlives the Startup and still owns the open database. It has to let go of it
    // before Tables can open the same program folder.
    s->setDatabase(nullptr);
    Tables t(program_);
    EXPECT_EQ(textOf(t.at(data::prtemp1()), "ln1"), kFirstInstallMarker);
    EXPECT_EQ(t.at(data::namebu(), 60).reccount(), 0);
}

// Seeding needs the data alone: with another machine in it, the handler reports and the program
// ends, the marker kept, so the next start seeds.
TEST_F(StartupTest, SeedingRefusedWhileAnotherMachineHasTheDataOpen) {
    const QString data = QDir(program_).filePath(QStringLiteral("DATA"));
    const QString theirs = QDir(tmp_->path()).filePath(QStringLiteral("other"));
    // Plays the other machine with a program folder of its own, since a program folder is held by
    // one program alone, while DATA is attached shared. The receive() is what keeps its database
    // open: the function does not return, and db is not closed, until "end" arrives.
    Peer other([&](Peer::Channel& c) {
        QDir().mkpath(theirs);
        db::Database db(theirs);
        db.attach(db::Folder::Data, data, db::Use::Shared);
        c.send("open");
        c.receive();
        return 0;
    });
    // Waits until the peer has really attached DATA. Without this the start could reach its
    // seeding first, get the data alone and succeed.
    ASSERT_EQ(other.receive(), "open");
    TestSession s;
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    // No login hook is set in this test, and the start still goes on to the seeding. An empty hook
    // does not stop a start, which several tests below rely on as well.
    Autopilot pilot;
    {
        Startup start(options());
        EXPECT_FALSE(start.run());
    }
    EXPECT_EQ(s.desktop.messages.last().text, fixedMessage(db::condition::kExclusiveRefused)->text);
    other.send("end");
    EXPECT_EQ(other.wait(), 0);
    s->setDatabase(nullptr);
    Tables t(program_);
    EXPECT_EQ(textOf(t.at(data::prtemp1()), "ln1"), kFirstInstallMarker);
    EXPECT_EQ(t.at(data::namebu(), 60).reccount(), 0);
}

// The confirmed name in prtemp1 is compared with the name in kaddress, and a difference brings one
// question. Cancel has to be tried before OK: it leaves the difference, so the second start asks
// again, while OK settles it and the third start asks nothing.
TEST_F(StartupTest, SchoolRenamedElsewhereIsConfirmedAtTheNextStart) {
    setUpAsServer(program_);
    const QString renamed = QStringLiteral("โรงเรียนวัดใหม่");
    {
        Tables t(program_);
        t.at(data::kaddress()).replace(QStringLiteral("schoolname"), renamed);
    }
    for (Answer a : {Answer::Cancel, Answer::Ok}) {
        TestSession s;
        s.desktop.messages.answers = {a};
        Autopilot pilot;
        Startup start(options());
        EXPECT_EQ(start.run(), a == Answer::Ok);
        ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
        EXPECT_EQ(s.desktop.messages.last().text,
                  renamed + QStringLiteral(" เลือก Ok ถูกต้อง เลือก Cancel จบออกและเข้าโปรแกรมใหม่"));
        EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("กรุณาตรวจสอบชื่อโรงเรียน"));
    }
    TestSession s;
    Autopilot pilot;
    Startup start(options());
    EXPECT_TRUE(start.run());
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

TEST_F(StartupTest, DataVersion403StopsWithTheVersionMessage) {
    // Marks the installation as started before, so that the school questions do not come in and
    // the version message is the only one to expect.
    setUpAsServer(program_);
    setVersion("4.03");
    TestSession s;
    Autopilot pilot;
    Startup start(options());
    EXPECT_FALSE(start.run());
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ข้อมูลในเครื่องแม่ (Server) คือ เวอร์ชั่น  4.03กรุณาติดตั้งโปรแกรมเครื่องลูก (Workstation) "
                             "ให้ตรงกับเวอร์ชั่นเครื่องแม่"));
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.title = QStringLiteral("ข้อมูลคนละเวอร์ชั่น"), .icon = Icon::Stop}));
    EXPECT_TRUE(pilot.waitTexts.isEmpty()); // no connection message
}

TEST_F(StartupTest, MissingDataFileResetsTheWorkingMode) {
    setUpAsServer(program_);
    // Removes one data file from an installation that is otherwise set up. The first start must
    // report it and set the working mode back; the second start shows the effect of that.
    ASSERT_TRUE(QFile::remove(QDir(program_).filePath(QStringLiteral("DATA/pasado.db"))));
    {
        TestSession s;
        Autopilot pilot;
        Startup start(options());
        EXPECT_FALSE(start.run());
        ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
        EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                              {.text = QStringLiteral("ไม่สามารถทำงานได้ ขาดแฟ้มฐานข้อมูลบางแฟ้ม"),
                               .title = QStringLiteral("การเปิดแฟ้มข้อมูลใช้งานผิดพลาด")}));
    }
    {
        // Opens the program folder alone rather than through Tables, which would also attach DATA,
        // now lacking a file. mysystem belongs to the program folder, so DATA is not needed to
        // read it.
        db::Database db(program_);
        db::Cursor my(db.table(data::mysystem()));
        my.top();
        EXPECT_EQ(numberOf(my, "type_com"), 0);
    }
    // So the next start opens the working-mode form; its Cancel ends the program without a message.
    TestSession s;
    Autopilot pilot;
    pilot.onFbegin = [](fbegin& f) { f.pressKey(QKeyCombination(Qt::Key_Escape)); };
    Startup start(options());
    EXPECT_FALSE(start.run());
    EXPECT_EQ(pilot.fbegins, 1);
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

TEST_F(StartupTest, DamagedDataFileGoesToTheErrorHandler) {
    setUpAsServer(program_);
    // The file stays in place but its content is overwritten with bytes that are no database. This
    // separates a damaged file, which is the error handler's business, from an absent one, which
    // has a message of its own and resets the working mode.
    QFile f(QDir(program_).filePath(QStringLiteral("DATA/pasado.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    TestSession s;
    Autopilot pilot;
    Startup start(options());
    EXPECT_FALSE(start.run());
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text,
              *fixedMessage(db::condition::kNotADatabase)->text.begin() == QLatin1Char('1')
                  ? fixedMessage(db::condition::kNotADatabase)->text
                  : QString());
}

TEST_F(StartupTest, ScreenSizesAndTheirDefaultWindow) {
    struct Case {
        QSize screen;
        WindowGeometry window;
    };
    // The default window follows the screen, but not by one subtraction. Widths 1360 and 1440 give
    // 1340 and 1420, 20 less, while 1024 gives 1017, 7 less; heights 600, 768 and 900 give 555,
    // 687 and 874.
    for (const Case& c : {Case{{1024, 600}, {-1, -1, 1017, 555}}, Case{{1360, 768}, {-1, -1, 1340, 687}},
                          Case{{1440, 900}, {-1, -1, 1420, 874}}}) {
        const QString program = install(QStringLiteral("S") + QString::number(c.screen.width()));
        setUpAsServer(program);
        {
            TestSession s;
            s.desktop.machine.screen = c.screen;
            Autopilot pilot;
            Startup start(options(program));
            ASSERT_TRUE(start.run());
            EXPECT_EQ(start.window()->placement(), c.window) << c.screen.width();
        }
        // A second start keeps whatever is stored, on any screen.
        {
            // Moves just the corner to 10, 20. The next start, on a 1920 by 1080 screen where each
            // of the three windows fits, must show that corner with the width and height the first
            // start stored, not a new default for the larger screen.
            Tables t(program);
            t.at(data::mysystem()).replace({{QStringLiteral("xleft"), 10}, {QStringLiteral("ytop"), 20}});
        }
        TestSession s;
        s.desktop.machine.screen = {1920, 1080};
        Autopilot pilot;
        Startup start(options(program));
        ASSERT_TRUE(start.run());
        EXPECT_EQ(start.window()->placement(), (WindowGeometry{10, 20, c.window.width, c.window.height}));
    }
}

// A window saved on a larger screen opens on a smaller one fitted to it, its close box in sight; what
// is saved stays for the larger screen, and the window-size form opens where the window is.
TEST_F(StartupTest, AWindowSavedOnALargerScreenFitsTheSmallerOne) {
    const QString program = install(QStringLiteral("Smaller"));
    setUpAsServer(program);
    {
        TestSession s;
        s.desktop.machine.screen = {1366, 768};
        Autopilot pilot;
        Startup start(options(program));
        ASSERT_TRUE(start.run());
        EXPECT_EQ(start.window()->placement(), (WindowGeometry{-1, -1, 1346, 687}));
    }
    TestSession s;
    s.desktop.machine.screen = {1024, 768};
    Autopilot pilot;
    Startup start(options(program));
    ASSERT_TRUE(start.run());
    // Only the width gives way: 1346 does not fit and becomes 1017, the same width a 1024-wide
    // screen gets by default. The height 687 stays, since both screens are 768 high.
    EXPECT_EQ(start.window()->placement(), (WindowGeometry{-1, -1, 1017, 687}));
    keepPicture(start.window(), QStringLiteral("mainwindow_1024.png"));
    // Read through the running session's own work area, because the program still holds its
    // folder. The stored row must keep 1346 although the window on screen is 1017 wide.
    db::Cursor& my = s->work().open(data::mysystem());
    my.top();
    EXPECT_EQ((WindowGeometry{numberOf(my, "xleft"), numberOf(my, "ytop"), numberOf(my, "xwidth"),
                              numberOf(my, "yheight")}),
              (WindowGeometry{-1, -1, 1346, 687}));
    fmonitor f;
    EXPECT_EQ(f.placement(), (WindowGeometry{-1, -1, 1017, 687}));
    s->work().close(QStringLiteral("mysystem"));
}

// Every file of a folder tree with a digest of its bytes: what a start may not have touched.
QStringList folderState(const QString& folder) {
    QStringList state;
    // Takes hidden files too and goes through all subfolders, so a side file added by a start
    // shows up as an extra line. Empty folders and file times are not part of the state.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        state << QDir(folder).relativeFilePath(f.fileName()) + QLatin1Char(' ') +
                     QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    // The iterator gives no promised order, so the lines are sorted; otherwise two walks over an
    // untouched folder could differ.
    state.sort();
    return state;
}

// A program folder copied from another keeps that one's data folder in its settings: its start
// says so and asks. Cancel ends it with neither data folder touched; OK works on the stored one,
// and the login form names the folder the program opened.
TEST_F(StartupTest, ACopiedProgramFolderAsksBeforeItOpensTheOriginalsData) {
    setUpAsServer(program_);
    const QString copy = install(QStringLiteral("MRVCOPY"));
    setUpAsServer(copy);
    {
        Tables t(copy);
        // Makes the copy look like a folder copied by hand: its settings still name the first
        // installation's DATA, while its own DATA lies unused beside it.
        t.at(data::mysystem()).replace(QStringLiteral("run_name"), serverDataPath(program_));
    }
    const QString original = QDir(program_).filePath(QStringLiteral("DATA"));
    const QString own = QDir(copy).filePath(QStringLiteral("DATA"));
    // Taken after the Tables blocks have ended, so that anything the test's own opening wrote is
    // already in the digests and is not counted against the start.
    const QStringList originalBefore = folderState(original), ownBefore = folderState(own);
    {
        TestSession s;
        s.desktop.messages.answers = {Answer::Cancel};
        int logins = 0;
        appHooks().login = [&] { return ++logins > 0; };
        Autopilot pilot;
        Startup start(options(copy));
        EXPECT_FALSE(start.run());
        ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
        const Message& asked = s.desktop.messages.last();
        EXPECT_TRUE(isMessage(asked, {.title = QStringLiteral("ข้อมูลไม่ใช่ของโฟลเดอร์โปรแกรมนี้"),
                                      .icon = Icon::Question,
                                      .buttons = Buttons::OkCancel,
                                      .defaultButton = 2}));
        EXPECT_TRUE(asked.text.contains(serverDataPath(program_))) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(serverDataPath(copy))) << asked.text.toStdString();
        EXPECT_TRUE(pilot.waitTexts.isEmpty()); // no connection message: nothing was opened
        EXPECT_EQ(logins, 0);
    }
    EXPECT_EQ(folderState(original), originalBefore);
    EXPECT_EQ(folderState(own), ownBefore);

    TestSession s;
    s.desktop.messages.answers = {Answer::Ok};
    QString shownAtLogin;
    // The login form is built inside the hook, while the start is waiting at the login, so its
    // machine block shows the data folder in use at that moment. The form is only read here, not
    // run.
    appHooks().login = [&] {
        users::ui::fusepas101 login;
        shownAtLogin = login.machineBlock()->dataValue()->text();
        return true;
    };
    Autopilot pilot;
    Startup start(options(copy));
    ASSERT_TRUE(start.run());
    EXPECT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s->pathdata, serverDataPath(program_));
    EXPECT_EQ(shownAtLogin, serverDataPath(program_));
    EXPECT_EQ(pilot.waitTexts, QStringList{kServerConnected});
    // Only the copy's own DATA is compared after OK. The original is now the data being worked on,
    // so a start may write to it.
    EXPECT_EQ(folderState(own), ownBefore);
}

// The program folder's own data folder is not asked about however it is reached: a link to the
// program folder, its path with a last separator or without.
TEST_F(StartupTest, TheProgramFoldersOwnDataIsNotAskedAbout) {
    setUpAsServer(program_);
    const QString link = QDir(tmp_->path()).filePath(QStringLiteral("LINKED"));
    ASSERT_TRUE(QFile::link(program_, link));
    // All three spellings lead to one folder while the stored data path was written for the first.
    // A comparison of plain text would ask about the other two. Each pass ends its session and
    // Startup before the next one opens the folder again.
    for (const QString& folder : {program_, program_ + QLatin1Char('/'), link}) {
        TestSession s;
        appHooks().login = [] { return true; };
        Autopilot pilot;
        Startup start(options(folder));
        ASSERT_TRUE(start.run()) << folder.toStdString();
        EXPECT_TRUE(s.desktop.messages.shown.empty()) << folder.toStdString();
    }
}

TEST_F(StartupTest, TooSmallAScreenEndsTheStart) {
    setUpAsServer(program_);
    TestSession s;
    // The width decides: a 1024 by 600 screen starts in ScreenSizesAndTheirDefaultWindow, so the
    // 600 lines alone are not what refuses this one. No pilot is needed, as the start ends before
    // it opens a form.
    s.desktop.machine.screen = {800, 600};
    Startup start(options());
    EXPECT_FALSE(start.run());
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ไม่สามารถทำงานได้ ต้องกำหนดขนาดหน้าจอเป็น 1024 X 768 เป็นอย่างต่ำ)"));
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ขนาดหน้าจอไม่ถูกต้อง"));
    EXPECT_EQ(s->database(), nullptr); // nothing was opened
}

// A workstation's first start: its working mode typed in the form, its server's data found through
// the share resolver, no date stamp and no seeding.
TEST_F(StartupTest, WorkstationReachesItsServerThroughTheShareResolver) {
    const QString serverDrive = QDir(tmp_->path()).filePath(QStringLiteral("SRV"));
    const QString server = QDir(serverDrive).filePath(QStringLiteral("MRV404"));
    copyInstallation(server);
    setUpAsServer(server, QStringLiteral("SERVER1"));
    {
        QFile ini(QDir(program_).filePath(kMachineSettingsFile));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[shares]\nserver1\\d=" + serverDrive.toUtf8() + "\n");
    }
    TestSession s;
    s.desktop.machine.name = QStringLiteral("room2");
    // Two refusals (OK), then the school name twice.
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok};
    bool asFound = false;
    Autopilot pilot;
    // Autopilot calls this once for a form, because it remembers the forms it has seen. All three
    // tries are therefore made within this one call, with the form staying open after the two
    // refused ones.
    pilot.onFbegin = [&](fbegin& f) {
        asFound = f.serverNameBox()->text().isEmpty() && f.serverItems()->isVisibleTo(&f);
        f.workstationOption()->click();
        EXPECT_TRUE(f.workstationItems()->isVisibleTo(&f));
        EXPECT_FALSE(f.serverItems()->isVisibleTo(&f));
        // This very computer and its own data folder: refused before any probe.
        f.serverNameBox()->setText(QStringLiteral("room2"));
        f.dataPathBox()->setText(serverDataPath(program_));
        f.pressKey(QKeyCombination(Qt::Key_F12));
        // A server whose share this machine does not know. The path is typed in small letters: the
        // server's folders are MRV404 and DATA, on a share that tells cases apart.
        f.serverNameBox()->setText(QStringLiteral("server2"));
        f.dataPathBox()->setText(QStringLiteral("d:\\mrv404\\data\\"));
        f.pressKey(QKeyCombination(Qt::Key_F12));
        EXPECT_TRUE(f.isVisible());
        // Only the server's name changes; the path typed for the second try stays in its box. So
        // it is the name that decides whether the share is found.
        f.serverNameBox()->setText(QStringLiteral("server1"));
        f.pressKey(QKeyCombination(Qt::Key_F12));
    };
    Startup start(options());
    ASSERT_TRUE(start.run());
    EXPECT_TRUE(asFound);
    const auto& shown = s.desktop.messages.shown;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("Computer Name ของเครื่องแม่ (Server) และ ข้อมูลจัดเก็บที่ ไม่ถูกต้อง กรุณากำหนดใหม่"));
    EXPECT_EQ(shown[0].title, QStringLiteral("ค่าไม่ถูกต้อง"));
    EXPECT_EQ(shown[1].text,
              QStringLiteral("        การเชื่อมต่อไม่สำเร็จ กรุณากำหนดค่าใหม่ หรือตรวจสอบระบบเครือข่าย (Lan) "
                             "หรือตรวจสอบการ Sharing"));
    EXPECT_EQ(shown[1].title, QStringLiteral("การเชื่อมต่อไม่สำเร็จ"));
    EXPECT_EQ(shown[2].title, kFirstTitle);
    EXPECT_EQ(shown[3].title, kAgainTitle); // nothing after: a workstation never seeds
    EXPECT_EQ(pilot.waitTexts, QStringList{kWorkstationConnected});
    EXPECT_EQ(s->pathdata, QDir(server).filePath(QStringLiteral("DATA")) + QStringLiteral("/"));
    EXPECT_EQ(s->f_mysystem.mode(), 2);
    EXPECT_EQ(s->f_mysystem.serverName(), QStringLiteral("SERVER1"));
    // Releases the workstation's folder and the server's data, which the tables below open for
    // themselves.
    s->setDatabase(nullptr);

    Tables here(program_);
    db::Cursor my = here.at(data::mysystem());
    EXPECT_EQ(numberOf(my, "type_com"), 2);
    EXPECT_EQ(textOf(my, "com_name"), QStringLiteral("SERVER1"));
    EXPECT_EQ(textOf(my, "run_name"), QStringLiteral("D:\\MRV404\\DATA\\"));
    EXPECT_EQ(textOf(my, "login_from"), QStringLiteral("ROOM2"));
    EXPECT_EQ(textOf(here.at(data::prtemp1()), "ln1"), QString());
    Tables there(server);
    EXPECT_TRUE(there.at(data::kaddress()).date(QStringLiteral("curentday")).isNull()); // not stamped
}

TEST_F(StartupTest, WorkstationWhoseServerMovedIsLedBackToItsSetUp) {
    {
        Tables t(program_);
        // A workstation that was set up before, but with no share entry for SERVER1 in its
        // settings file, so the stored path cannot be reached.
        t.at(data::mysystem())
            .replace({{QStringLiteral("type_com"), 2},
                      {QStringLiteral("com_name"), QStringLiteral("SERVER1")},
                      {QStringLiteral("run_name"), QStringLiteral("D:\\MRV404\\DATA\\")}});
    }
    {
        TestSession s;
        Autopilot pilot;
        Startup start(options());
        EXPECT_FALSE(start.run());
        ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
        EXPECT_EQ(s.desktop.messages.last().text,
                  QStringLiteral("การเชื่อมต่อไม่สำเร็จ กรุณาตรวจสอบระบบเครือข่าย (Lan) และเข้าโปรแกรมอีกครั้ง"));
        EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("การเชื่อมต่อไม่สำเร็จ"));
    }
    TestSession s;
    Autopilot pilot;
    QString presetName, presetPath;
    // The failed start above made the working-mode form come back, but kept the server's name and
    // path. They are read before Cancel, to show that the user corrects the old values instead of
    // typing them anew.
    pilot.onFbegin = [&](fbegin& f) {
        presetName = f.serverNameBox()->text();
        presetPath = f.dataPathBox()->text();
        f.cancelButton()->click();
    };
    Startup start(options());
    EXPECT_FALSE(start.run());
    EXPECT_EQ(pilot.fbegins, 1);
    EXPECT_EQ(presetName, QStringLiteral("SERVER1"));
    EXPECT_EQ(presetPath, QStringLiteral("D:\\MRV404\\DATA\\"));
}

TEST_F(StartupTest, SecondCopyOnTheMachineIsRefused) {
    setUpAsServer(program_);
    const QString folder = tmp_->path();
    // Holds the one-copy lock under the name and in the folder the start will use. The lock object
    // lives until the peer's function returns, so it is still held while the peer waits for "end",
    // and "running" must arrive before the start is tried.
    Peer running([&](Peer::Channel& c) {
        SingleInstance instance;
        c.send(instance.acquire(QStringLiteral("mrvwin"), folder) ? "running" : "refused");
        c.receive();
        return 0;
    });
    ASSERT_EQ(running.receive(), "running");
    TestSession s;
    Startup start(options());
    EXPECT_FALSE(start.run());
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ไม่อนุญาตให้เรียกใช้โปรแกรมซ้ำ ! กรุณาตรวจสอบที่ Taskbar"));
    EXPECT_EQ(s->database(), nullptr); // the running copy's folder is left alone
    running.send("end");
    EXPECT_EQ(running.wait(), 0);
}

TEST_F(StartupTest, ProgramFolderRulesComeBeforeAnythingIsOpened) {
    // The blank in the name breaks the rule of letters and digits only. The copy is otherwise
    // complete, so the folder name alone is the reason for the refusal.
    const QString bad = QDir(tmp_->path()).filePath(QStringLiteral("MRV 404"));
    copyInstallation(bad);
    TestSession s;
    Startup start(options(bad));
    EXPECT_FALSE(start.run());
    EXPECT_EQ(s.desktop.messages.shown.size(), 2u);
    EXPECT_EQ(s->database(), nullptr);
}

TEST_F(StartupTest, BackgroundPictureDrawnFromScreenpic) {
    // p = whole part of r times 100; k = whole part of n times p over 100, plus 1, within 1..n.
    EXPECT_EQ(screenpicRow(10, 0.0), 1);
    // Worked through: r 0.5 gives p 50, then 10 times 50 over 100 is 5, plus 1 is row 6. For
    // 0.999, p is 99 and 9.9 is cut to 9, so row 10. For three rows and 0.34, 1.02 is cut to 1, so
    // row 2; with p 33 it would still be row 1.
    EXPECT_EQ(screenpicRow(10, 0.5), 6);
    EXPECT_EQ(screenpicRow(10, 0.999), 10);
    EXPECT_EQ(screenpicRow(3, 0.34), 2);
    EXPECT_EQ(screenpicRow(1, 0.99), 1);

    const QString picture = QDir(program_).filePath(QStringLiteral("school.bmp"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(picture));
    TestSession s;
    s->programFolder = program_; // pictures are read only from inside the installation
    s->setDatabase(std::make_unique<db::Database>(program_));
    auto pics = s->database()->table(data::screenpic());
    EXPECT_EQ(screenpic(), QString()); // the shipped row is switched off
    pics->write(1, {{QStringLiteral("usepic"), true}, {QStringLiteral("namepic"), picture}});
    EXPECT_EQ(screenpic(), picture);
    // The row stays switched on but names a file that does not exist, and the answer is empty as
    // for a row switched off. A caller need not tell the two apart.
    pics->write(1, {{QStringLiteral("namepic"), picture + QStringLiteral(".gone")}});
    EXPECT_EQ(screenpic(), QString());

    MainWindow w;
    EXPECT_TRUE(w.setBackground(picture));
    // A file that cannot be read as a picture is refused and changes nothing: the checks below
    // still find the earlier picture's path and pixmap.
    EXPECT_FALSE(w.setBackground(QDir(program_).filePath(QStringLiteral("local.db")))); // no picture
    EXPECT_EQ(w.background(), picture);
    EXPECT_FALSE(w.image1()->pixmap().isNull());
}

TEST_F(StartupTest, WindowSizeFormStoresAnAcceptedPlace) {
    // The accepted places sit on the limits and each refused one lies a single step beyond one of
    // them. Left and top may run from -10 to 100; the width goes up to 2048, and the height may
    // not fall below 460.
    EXPECT_TRUE(geometryAccepted({-10, 100, 638, 460}));
    EXPECT_TRUE(geometryAccepted({100, -10, 2048, 1536}));
    EXPECT_FALSE(geometryAccepted({0, 0, 2049, 700}));
    EXPECT_FALSE(geometryAccepted({0, 0, 1000, 459}));
    EXPECT_FALSE(geometryAccepted({-11, 0, 1000, 700}));
    EXPECT_FALSE(geometryAccepted({0, 101, 1000, 700}));

    TestSession s;
    s->setDatabase(std::make_unique<db::Database>(program_));
    db::Cursor& my = s->work().open(data::mysystem());
    my.top();
    // Reads the row again before each comparison, so that it sees what the form stored and not
    // what the cursor held from before.
    auto stored = [&] {
        my.refresh();
        return WindowGeometry{numberOf(my, "xleft"), numberOf(my, "ytop"), numberOf(my, "xwidth"),
                              numberOf(my, "yheight")};
    };
    {
        fmonitor f;
        EXPECT_EQ(f.placement(), (WindowGeometry{-1, -1, 638, 460})); // it opens where the window is
        f.move(-10, 100);
        f.resize(1000, 700);
        f.pressKey(QKeyCombination(Qt::Key_F12));
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stored(), (WindowGeometry{-10, 100, 1000, 700}));
    EXPECT_TRUE(s.desktop.messages.shown.empty());

    // Too wide: asked again; OK stays for another try, Cancel keeps the stored place.
    s.desktop.messages.answers = {Answer::Ok, Answer::Cancel};
    fmonitor f;
    std::vector<int> finished;
    // The finished signal tells an open form from a closed one. After OK the list must still be
    // empty, and after Cancel it holds a single Rejected. The second try, 459 high, is one below
    // the least height.
    QObject::connect(&f, &QDialog::finished, [&](int r) { finished.push_back(r); });
    f.resize(2049, 700);
    f.pressKey(QKeyCombination(Qt::Key_F12));
    EXPECT_TRUE(finished.empty());
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.title = QStringLiteral("กำหนดชนาดหน้าจอโปรแกรมใหม่"),
                                                      .buttons = Buttons::OkCancel}));
    f.resize(1000, 459);
    f.pressKey(QKeyCombination(Qt::Key_F12));
    EXPECT_EQ(s.desktop.messages.shown.size(), 2u);
    EXPECT_EQ(finished, std::vector<int>{QDialog::Rejected});
    EXPECT_EQ(stored(), (WindowGeometry{-10, 100, 1000, 700}));
}

// Events reach their handlers under the error handler: nothing that throws ends the program.
TEST(StartupEvents, EngineErrorInAnEventHandlerGoesToTheErrorHandler) {
    TestSession s;
    s.desktop.messages.answers = {Answer::Retry};
    int deliveries = 0;
    // The same function is run again on Retry, so the counter makes only the first delivery fail.
    // The handler's text is the condition's number followed by the engine's words: 39 and "numeric
    // overflow".
    EXPECT_TRUE(deliverGuarded([&] {
        if (++deliveries == 1) throw db::DbError(39, QStringLiteral("numeric overflow"));
        return true;
    }));
    EXPECT_EQ(deliveries, 2); // Retry delivers it again
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("39 numeric overflow"));

    // A listed condition abandons: the open forms close and the menu is reached again.
    QDialog form;
    bool closed = false;
    // The timer fires inside form.exec(), so the error is raised while a modal form is open.
    // Abandoning must close that form as rejected, make deliverGuarded return false, and clear the
    // abandoning state once the form has closed, or later events would be abandoned as well.
    QTimer::singleShot(0, &form, [&] {
        closed = !deliverGuarded(
            []() -> bool { throw db::DbError(db::condition::kRecordInUse, QStringLiteral("busy")); });
    });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_TRUE(closed);
    EXPECT_EQ(s.desktop.messages.last().text, fixedMessage(db::condition::kRecordInUse)->text);
    EXPECT_FALSE(s->abandoning());

    // A fault of the program itself is shown, not fatal.
    s.desktop.messages.answers = {Answer::Cancel};
    // An exception that is not a DbError carries no number of its own and is reported under 1.
    EXPECT_FALSE(deliverGuarded([]() -> bool { throw std::runtime_error("bad index"); }));
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("1 bad index"));
}

// A lock waited for keeps the windows painted under a busy cursor, and the cursor comes back after.
TEST(StartupEvents, LockWaitKeepsTheWindowPainted) {
    auto tmp = plainTempDir();
    const QString data = QDir(tmp->path()).filePath(QStringLiteral("d"));
    const QString mine = QDir(tmp->path()).filePath(QStringLiteral("p"));
    QDir().mkpath(data);
    QDir().mkpath(mine);
    db::Database::createFolder(data, db::Folder::Data, {&data::login()});
    {
        db::Database db(mine);
        db.attach(db::Folder::Data, data, db::Use::Shared);
        // Record 1 must exist for the peer to lock it. The block closes this database before the
        // same program folder is opened again further down.
        db.table(data::login())->append({{QStringLiteral("cusername"), QStringLiteral("ADMIN")}});
    }
    Peer other([&](Peer::Channel& c) {
        const QString theirs = QDir(tmp->path()).filePath(QStringLiteral("q"));
        QDir().mkpath(theirs);
        db::Database db(theirs);
        db.attach(db::Folder::Data, data, db::Use::Shared);
        // Takes the lock before it sends "locked", then follows the test step by step: "release"
        // makes it free the record, "released" confirms that, and "end" lets it return.
        db.table(data::login())->lockRecord(1, db::Wait::FailAtOnce);
        c.send("locked");
        c.receive();
        db.releaseAllLocks();
        c.send("released");
        c.receive();
        return 0;
    });
    ASSERT_EQ(other.receive(), "locked");

    db::Database db(mine);
    // Must come before the lock is asked for: the wait below relies on it to keep events running.
    installLockWait(db);
    db.attach(db::Folder::Data, data, db::Use::Shared);
    QWidget window;
    window.show();
    int paintsWhileWaiting = 0;
    bool busyWhileWaiting = false;
    // Set before the blocking call and fired only if the wait handles events. The release is sent
    // from these timers, so a wait that did not run the event loop would leave the lock held and
    // never return.
    QTimer::singleShot(0, &window, [&] {
        busyWhileWaiting = lockWaitBusy() && QApplication::overrideCursor() &&
                           QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        window.update();
        // The second timer gives the loop another turn after update(), so the window can be
        // painted while the lock is still held. The value 1 records that this step ran during the
        // wait; it does not count paint events.
        QTimer::singleShot(0, &window, [&] {
            paintsWhileWaiting = 1;
            other.send("release");
            other.receive();
        });
    });
    ASSERT_TRUE(db.table(data::login())->lockRecord(1, db::Wait::Forever));
    EXPECT_TRUE(busyWhileWaiting);
    EXPECT_EQ(paintsWhileWaiting, 1);
    // The busy state may end a little after the lock is granted, so the test gives the event loop
    // up to five seconds before it checks that no override cursor is left.
    EXPECT_TRUE(QTest::qWaitFor([] { return !lockWaitBusy(); }, 5000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    other.send("end");
    EXPECT_EQ(other.wait(), 0);
}

} // namespace
} // namespace mrv::test
