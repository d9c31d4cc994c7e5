// Shut-down: the exit dialog on a server and on a workstation, its backup into the dated folder (the
// layout, a failed copy, another machine holding the data), the release of the in-use mark against a
// lock held elsewhere, and the snapshot copy of one database file.
#include "core/errorhandler.h"
#include "core/exitbackup.h"
#include "core/machinesettings.h"
#include "core/session.h"
#include "core/shutdown.h"
#include "core/workdata.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "data/namepas.h"
#include "db/backup.h"
#include "db/error.h"
#include "ui/fexit.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "startup_fixture.h"
#include "support/peer.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// Compared in full with every message of the locked in-use mark test, so it has to stay identical
// to the text the program shows.
const QString kBusy = QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่");

// Append mode creates a file that is missing and adds to one that exists, so the same helper
// extends a settings file and makes stand-alone ones. It does not make folders. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void appendText(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(text);
}

// Another machine on the same data folder: it opens the data and, when asked, locks the first
// login row until told to let it go.
class OtherMachine {
public:
    // The folders are captured by value, so the peer's body keeps its own copies after the
    // caller's strings are gone. The constructor returns only once "open" has arrived, so a test
    // can count on the data being held from the next line on.
    explicit OtherMachine(const QString& dataFolder, const QString& programFolder)
        : peer_([=](Peer::Channel& c) {
              QDir().mkpath(programFolder);
              db::Database db(programFolder);
              db.attach(db::Folder::Data, dataFolder, db::Use::Shared);
              c.send("open");
              for (;;) {
                  const std::string line = c.receive(60000);
                  if (line == "lock") {
                      db.table(data::login())->lockRecord(1, db::Wait::FailAtOnce);
                  } else if (line == "unlock") {
                      db.releaseAllLocks();
                  } else {
                      // Any line other than "lock" and "unlock", such as the destructor's "end",
                      // leaves the loop; db then goes out of scope and lets go of the data.
                      return 0;
                  }
                  // Sent only after the lock call has returned, so ask() does not come back before
                  // the lock is really taken or released.
                  c.send("done");
              }
          }) {
        EXPECT_EQ(peer_.receive(), "open");
    }
    // One request, one reply. Only "lock" and "unlock" are answered with "done"; "end" must not go
    // through here, since the peer leaves its loop without replying.
    void ask(const char* what) {
        peer_.send(what);
        EXPECT_EQ(peer_.receive(), "done");
    }
    // "end" has to go out before the wait: until a line arrives the peer sits in receive() and has
    // no reason to finish.
    ~OtherMachine() {
        peer_.send("end");
        peer_.wait();
    }

private:
    Peer peer_;
};

// Gives each test its own installation in a temporary folder. SetUp only prepares files; the test
// itself picks startServer() or startWorkstation(), and session(), messages() and exitDialog() can
// be used only after that, because run() creates the objects behind them.
class ExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp_ = plainTempDir();
        ASSERT_TRUE(tmp_->isValid());
        program_ = QDir(tmp_->path()).filePath(QStringLiteral("MRV404"));
        copyInstallation(program_);
        drive_ = QDir(tmp_->path()).filePath(QStringLiteral("drivec"));
        QDir().mkpath(drive_);
        appendText(QDir(program_).filePath(kMachineSettingsFile), "\n[drives]\nC=" + drive_.toUtf8() + "\n");
    }
    void TearDown() override {
        // The reverse of the order in run(): the program goes first, then the pilot that answers
        // its dialogs, then the session both work with.
        start_.reset();
        pilot_.reset();
        s_.reset();
    }
    // The program started on this installation as a server (or a workstation of a second one).
    void startServer() {
        setUpAsServer(program_);
        run(program_);
    }
    // Builds two installations: SRV/MRV404, set up as the server SERVER1, and WS, whose mysystem
    // row points at that server. Only WS is started; program_ from SetUp is left unused by the
    // running program.
    void startWorkstation() {
        const QString serverDrive = QDir(tmp_->path()).filePath(QStringLiteral("SRV"));
        const QString station = QDir(tmp_->path()).filePath(QStringLiteral("WS"));
        copyInstallation(QDir(serverDrive).filePath(QStringLiteral("MRV404")));
        setUpAsServer(QDir(serverDrive).filePath(QStringLiteral("MRV404")), QStringLiteral("SERVER1"));
        copyInstallation(station);
        {
            // The block ends t, and with it this access to the station's tables, before run()
            // starts the program on the same folder.
            Tables t(station);
            t.at(data::mysystem())
                .replace({{QStringLiteral("type_com"), 2},
                          {QStringLiteral("com_name"), QStringLiteral("SERVER1")},
                          {QStringLiteral("run_name"), QStringLiteral("D:\\MRV404\\DATA\\")},
                          {QStringLiteral("login_from"), QStringLiteral("SCHOOL-PC1")}});
            t.at(data::prtemp1())
                .replace({{QStringLiteral("ln1"), QString()}, {QStringLiteral("lnschool"), kSchool}});
        }
        appendText(QDir(station).filePath(kMachineSettingsFile),
                   "\n[shares]\nSERVER1\\D=" + serverDrive.toUtf8() + "\n");
        run(station);
    }
    // The ASSERT on start-up returns only from run(), not from the test that called it.
    void run(const QString& program) {
        s_ = std::make_unique<TestSession>();
        pilot_ = std::make_unique<Autopilot>();
        start_ = std::make_unique<Startup>(StartupOptions{program, tmp_->path()});
        ASSERT_TRUE(start_->run());
        // Messages from the start-up are dropped, so the counts in the tests cover only what
        // happens on the way out.
        s_->desktop.messages.shown.clear();
    }
    // The first star opens the unique_ptr, the second is TestSession's own and gives the Session.
    Session& session() { return **s_; }
    ScriptedMessages& messages() { return s_->desktop.messages; }
    // The date is day, month and Buddhist year: 17 May 2024 gives 17052567, as 2024 + 543 = 2567.
    // The tests hold only while the program sees that day as today. The closing slash is part of
    // the text the backup button shows.
    QString target() const {
        return QDir(drive_).filePath(QStringLiteral("BAK_MRV404_17052567")) + QLatin1Char('/');
    }
    QString dataFolder() const { return QDir(program_).filePath(QStringLiteral("DATA")); }
    QString otherProgram() const { return QDir(tmp_->path()).filePath(QStringLiteral("OTHER")); }
    // The in-use mark of the first account, as a login leaves it.
    void markInUse() {
        session()
            .database()
            ->table(data::login())
            ->write(1, {{QStringLiteral("nowuse"), QStringLiteral("กำลังใช้งาน")},
                        {QStringLiteral("start_logi"), QStringLiteral("17/05/2567 10:30")},
                        {QStringLiteral("login_from"), QStringLiteral("SCHOOL-PC1")}});
    }
    // Reads through the session's database, so the data folder must be attached. After a completed
    // quit it no longer is, and opendata() has to come first.
    QString inUse() {
        return session()
            .database()
            ->table(data::login())
            ->readField(1, data::login().fieldIndex(QStringLiteral("nowuse")))
            .toText()
            .trimmed();
    }
    // The exit dialog opened, `act` done on it; its result.
    bool exitDialog(const std::function<void(fexit&)>& act) {
        // True means the program may quit, false that it stays. The action remains set on the
        // pilot after the call and would answer the next exit dialog too, until it is replaced.
        pilot_->onFexit = act;
        fexit f;
        return f.run();
    }

    std::unique_ptr<QTemporaryDir> tmp_;
    QString program_;
    QString drive_;
    // Counts the requests to quit in quits, so a test can go on and look at the state afterwards.
    HooksScope hooks_;
    std::unique_ptr<TestSession> s_;
    std::unique_ptr<Autopilot> pilot_;
    std::unique_ptr<Startup> start_;
};

TEST_F(ExitTest, ServerDialogOffersTheDatedBackup) {
    startServer();
    EXPECT_FALSE(exitDialog([&](fexit& f) {
        EXPECT_TRUE(f.backupButton()->isEnabled());
        EXPECT_EQ(f.backupButton()->text(),
                  QStringLiteral("สำรองข้อมูลที่  ") + target() + QStringLiteral("  และ จบ F8"));
        EXPECT_EQ(f.backupButton()->toolTip(),
                  QStringLiteral("ก่อนเลือกปุ่มนี้ หากทำงานแบบ Lan กรุณาให้ผู้ใช้ท่านอื่นหยุดทำงานโดยจบออกจากโปรแกรม"));
        EXPECT_EQ(f.exitButton()->text(), QStringLiteral("จบ โดยไม่สำรองข้อมูล Esc"));
        // F11 ends the dialog with the answer to stay, hence the false expected from exitDialog().
        f.pressKey(QKeyCombination(Qt::Key_F11));
    }));
    EXPECT_TRUE(exitDialog([](fexit& f) { f.close(); })); // its close box quits without a backup
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(ExitTest, WorkstationCannotBackUpAndF8DoesNothing) {
    startWorkstation();
    EXPECT_TRUE(exitDialog([&](fexit& f) {
        EXPECT_FALSE(f.backupButton()->isEnabled());
        EXPECT_EQ(f.backupButton()->toolTip(),
                  QStringLiteral("เลือกไม่ได้ เพราะเป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)"));
        EXPECT_EQ(f.exitButton()->text(), QStringLiteral("จบ Esc"));
        // False says the key was not taken; the dialog is still there afterwards, and Escape is
        // what ends it, with true.
        EXPECT_FALSE(f.pressKey(QKeyCombination(Qt::Key_F8)));
        EXPECT_TRUE(f.isVisible());
        f.pressKey(QKeyCombination(Qt::Key_Escape));
    }));
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ExitTest, BackupCopiesTheWholeTreeThenQuits) {
    startServer();
    ASSERT_TRUE(QDir().mkpath(backupDataFolder(target())));
    // This text is no database. Had it survived the backup, attaching the copy further down would
    // fail, so the test also shows that an earlier copy of the same day is replaced.
    appendText(QDir(backupDataFolder(target())).filePath(QStringLiteral("pasado.db")), "an older copy");
    EXPECT_TRUE(exitDialog([](fexit& f) { f.pressKey(QKeyCombination(Qt::Key_F8)); }));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().text, QStringLiteral("การสำรองข้อมูลถูกต้อง"));
    EXPECT_EQ(messages().last().title, QStringLiteral("การสำรองข้อมูลถูกต้อง"));
    EXPECT_EQ(messages().last().icon, Icon::Exclamation);

    // Data/ with the data folder's file, Data/Data60 .. Data/Data99 with the years' files, nothing else.
    QStringList files;
    QDirIterator it(target(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(target()).relativeFilePath(it.next());
    // One file for the data folder and one for each year 60 to 99, so 1 + 40 = 41 paths. Comparing
    // whole sorted lists also catches a leftover or an extra file.
    QStringList expected{QStringLiteral("Data/pasado.db")};
    for (int yy = 60; yy <= 99; ++yy)
        expected << QStringLiteral("Data/Data%1/year.db").arg(yy);
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);

    // The copies are the data.
    QDir().mkpath(otherProgram());
    // A second Database with its own program folder reads the copies, so nothing here comes from
    // the files the running session has open.
    db::Database copy(otherProgram());
    copy.attach(db::Folder::Data, backupDataFolder(target()), db::Use::Shared);
    db::Cursor k(copy.table(data::kaddress()));
    k.top();
    EXPECT_EQ(k.text(QStringLiteral("schoolname")).trimmed(), kSchool);
    EXPECT_EQ(k.text(QStringLiteral("bakrestore")).trimmed(), QString()); // only the menu's backup notes it
    copy.attach(db::Folder::Year, backupYearFolder(target(), 75), db::Use::Shared, 75);
    EXPECT_EQ(copy.table(data::namepas(), 75)->reccount(), 1);

    // The data is back in shared use.
    EXPECT_TRUE(session().database()->isAttached(db::Folder::Data));
    EXPECT_EQ(session().database()->useOf(db::Folder::Data), db::Use::Shared);
}

TEST_F(ExitTest, BackupRefusedWhileAnotherMachineHasTheDataOpen) {
    startServer();
    OtherMachine other(dataFolder(), otherProgram());
    EXPECT_FALSE(exitDialog([](fexit& f) { f.pressKey(QKeyCombination(Qt::Key_F8)); }));
    ASSERT_EQ(messages().shown.size(), 1u);
    // The refusal carries the database condition's own message, not the failed-backup title that a
    // broken copy gets.
    EXPECT_EQ(messages().last().text, fixedMessage(db::condition::kExclusiveRefused)->text);
    EXPECT_FALSE(QFileInfo::exists(QDir(backupDataFolder(target())).filePath(QStringLiteral("pasado.db"))));
    // While an abandonment runs, runGuarded() starts nothing new, so the flag must be down again
    // before the user can do anything else.
    EXPECT_FALSE(session().abandoning());
    EXPECT_EQ(session().database()->useOf(db::Folder::Data), db::Use::Shared);
}

TEST_F(ExitTest, FailedCopyIsReportedAsAFailure) {
    startServer();
    // A year's file gone from the data folder: the copy cannot be completed.
    ASSERT_TRUE(QFile::remove(QDir(yearFolderPath(dataFolder() + QLatin1Char('/'), QStringLiteral("83")))
                                  .filePath(QStringLiteral("year.db"))));
    // Filled in from inside the dialog, because the fexit is a local of exitDialog() and is gone
    // by the time that returns.
    bool stayed = false;
    EXPECT_FALSE(exitDialog([&](fexit& f) {
        f.pressKey(QKeyCombination(Qt::Key_F8));
        stayed = f.isVisible() && f.waitLabel()->isHidden();
        f.pressKey(QKeyCombination(Qt::Key_F11));
    }));
    EXPECT_TRUE(stayed); // the user chooses again
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, QStringLiteral("การสำรองข้อมูลไม่สำเร็จ"));
    EXPECT_EQ(messages().last().icon, Icon::Stop);
    EXPECT_TRUE(messages().last().text.contains(target()));
    EXPECT_EQ(session().database()->useOf(db::Folder::Data), db::Use::Shared);
}

// The dated folder's Data a link to the data folder: the backup would replace it and remove what it
// replaced, so it is refused, and the data folder keeps every file.
TEST_F(ExitTest, BackupIntoADataThatLinksToTheDataFolderIsRefused) {
    startServer();
    ASSERT_TRUE(QDir().mkpath(target()));
    ASSERT_TRUE(QFile::link(dataFolder(), backupDataFolder(target())));
    // Sorted because QDirIterator promises no order; without it, two equal folders could compare
    // as different.
    const auto files = [&] {
        QStringList out;
        QDirIterator it(dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        out.sort();
        return out;
    };
    const QStringList before = files();
    // pasado.db and 40 year files make 41. The check keeps the comparison below from passing on
    // two empty lists.
    ASSERT_GE(before.size(), 41);
    EXPECT_FALSE(exitDialog([](fexit& f) {
        f.pressKey(QKeyCombination(Qt::Key_F8));
        f.pressKey(QKeyCombination(Qt::Key_F11));
    }));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"));
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(QFileInfo(backupDataFolder(target())).isSymLink());
    EXPECT_EQ(session().database()->useOf(db::Folder::Data), db::Use::Shared);
}

TEST_F(ExitTest, FolderThatCannotBeMadeIsReportedAsAFailure) {
    startServer();
    // The folder has to go first, since a file cannot be created under the name of an existing
    // folder. With a plain file in its place, no folder can be made beneath it.
    ASSERT_TRUE(QDir(drive_).removeRecursively());
    appendText(drive_, "a file where the drive's folder should be");
    EXPECT_FALSE(exitDialog([](fexit& f) {
        f.pressKey(QKeyCombination(Qt::Key_F8));
        f.pressKey(QKeyCombination(Qt::Key_F11));
    }));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, QStringLiteral("การสำรองข้อมูลไม่สำเร็จ"));
}

TEST_F(ExitTest, InUseMarkLockedElsewhereRetryRepeatsCancelKeepsRunning) {
    startServer();
    markInUse();
    OtherMachine other(dataFolder(), otherProgram());
    // Locks row 1 of the login table, the row that markInUse() wrote and that the exit has to
    // clear.
    other.ask("lock");
    // Three attempts fail in turn: Retry starts the second, Retry the third, and Cancel gives up,
    // which makes three messages.
    messages().answers = {Answer::Retry, Answer::Retry, Answer::Cancel};
    end2();
    ASSERT_EQ(messages().shown.size(), 3u);
    for (const Message& m : messages().shown) {
        EXPECT_EQ(m.text, kBusy);
        EXPECT_EQ(m.title, QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"));
        EXPECT_EQ(m.buttons, Buttons::RetryCancel);
        EXPECT_EQ(m.icon, Icon::Question);
    }
    EXPECT_EQ(hooks_.quits, 0); // still running
    // Still marked, and readable although the other machine holds the lock.
    EXPECT_EQ(inUse(), QStringLiteral("กำลังใช้งาน"));
    EXPECT_TRUE(session().database()->waitsForLocks()); // attempts wait again
    EXPECT_TRUE(session().work().aliases().empty());

    // Retry once the other machine has let go: released, and the program quits.
    messages().shown.clear();
    messages().answers = {Answer::Retry};
    // Runs while the message is up, before its answer is used. The lock is thus let go between the
    // failed first attempt and the retry, which then succeeds, so one message is expected.
    messages().onShow = [&](const Message&) { other.ask("unlock"); };
    end2();
    // The lambda refers to the local other, which ends with this test, while the messages object
    // lives on until TearDown.
    messages().onShow = nullptr;
    EXPECT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(hooks_.quits, 1);
    // Quitting closed the data, so it is opened again to read the row.
    opendata();
    auto login = session().database()->table(data::login());
    for (const char* f : {"nowuse", "start_logi", "login_from"})
        EXPECT_EQ(login->readField(1, data::login().fieldIndex(QString::fromLatin1(f))).toText().trimmed(),
                  QString())
            << f;
}

TEST_F(ExitTest, WorkstationWhoseServerIsGoneStillQuits) {
    startWorkstation();
    // The server's share goes away while the program runs.
    session().work().closeAll();
    // With nothing left open from before, end2() has to reach for the vanished folder itself.
    session().database()->detachAll();
    ASSERT_TRUE(QDir(QDir(tmp_->path()).filePath(QStringLiteral("SRV"))).removeRecursively());
    end2();
    // Only the first message is checked, and either of two numbers will do; further messages may
    // follow as long as the program quits.
    ASSERT_FALSE(messages().shown.empty());
    EXPECT_TRUE(messages().shown.front().text.startsWith(QStringLiteral("202 ")) ||
                messages().shown.front().text.startsWith(QStringLiteral("52 ")))
        << messages().shown.front().text.toStdString();
    EXPECT_EQ(hooks_.quits, 1); // the user is never kept in a program that cannot be left
}

TEST_F(ExitTest, ExitEntryRunsTheDialogFirst) {
    startServer();
    markInUse();
    pilot_->onFexit = [](fexit& f) { f.pressKey(QKeyCombination(Qt::Key_F11)); };
    end();
    EXPECT_EQ(hooks_.quits, 0);
    EXPECT_EQ(inUse(), QStringLiteral("กำลังใช้งาน"));

    pilot_->onFexit = [](fexit& f) { f.pressKey(QKeyCombination(Qt::Key_Escape)); };
    end();
    EXPECT_EQ(hooks_.quits, 1);
    // The mark was released at the first attempt, with nobody holding the row.
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_FALSE(session().database()->isAttached(db::Folder::Data)); // everything closed
}

TEST_F(ExitTest, CloseBoxOfTheMainWindowGoesThroughTheExitEntry) {
    startServer();
    MainWindow* w = start_->window();
    ASSERT_TRUE(w->isVisible());
    w->close();
    // close() does not hide the window. The exit dialog comes up only once the event loop runs, so
    // its opening is waited for and not expected at once.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pilot_->fexits == 1; }, 5000)); // F11: stay
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(hooks_.quits, 0);
}

TEST(ExitBackupFile, DatedFolderName) {
    // Day and month keep their leading zero, and the year is 2024 + 543 = 2567.
    EXPECT_EQ(backupDateText(QDate(2024, 5, 7)), QStringLiteral("07052567"));
    EXPECT_EQ(exitBackupFolder(QDate(2023, 12, 31)), QStringLiteral("C:\\BAK_MRV404_31122566\\"));
    // The folder comes without a closing slash here, while target() passes one with it; both forms
    // have to work.
    EXPECT_EQ(backupYearFolder(QStringLiteral("/b"), 60), QStringLiteral("/b/Data/Data60"));
}

// One consistent snapshot, taken while another connection is in the middle of a write.
TEST(ExitBackupFile, CopyIsOneSnapshot) {
    auto tmp = plainTempDir();
    const QString source = QDir(tmp->path()).filePath(QStringLiteral("pasado.db"));
    const QString target = QDir(tmp->path()).filePath(QStringLiteral("copy.db"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.toUtf8().constData(), &db), SQLITE_OK);
    auto exec = [&](const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    exec("CREATE TABLE t(v); INSERT INTO t VALUES (1), (2);");
    // IMMEDIATE takes the write lock at once, so the copy runs against a source that has a writer
    // and a pending third row.
    exec("BEGIN IMMEDIATE; INSERT INTO t VALUES (3);"); // not committed
    db::backupFile(source, target);
    // Has to succeed after the copy. With SQLite's default rollback journal it would come back
    // busy if backupFile() still held a read lock on the source.
    exec("COMMIT");
    sqlite3_close(db);

    ASSERT_EQ(sqlite3_open(target.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), sum(v) FROM t", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Rows 1 and 2 only: count 2, sum 3. With the uncommitted row it would be 3 and 6.
    EXPECT_EQ(sqlite3_column_int(st, 0), 2);
    EXPECT_EQ(sqlite3_column_int(st, 1), 3);
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
}

TEST(ExitBackupFile, FailuresLeaveAnEarlierCopyAsItWas) {
    auto tmp = plainTempDir();
    const QString target = QDir(tmp->path()).filePath(QStringLiteral("copy.db"));
    appendText(target, "the earlier copy");
    const QString damaged = QDir(tmp->path()).filePath(QStringLiteral("damaged.db"));
    // A file of 4096 x characters is not empty and has no SQLite header, so it opens as a file but
    // is refused as a database.
    appendText(damaged, QByteArray(4096, 'x'));
    // Returns 0 when nothing was thrown, which then fails the comparison with the expected
    // condition. Exceptions other than DbError pass through and fail the test.
    auto conditionOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const db::DbError& e) {
            return e.condition();
        }
        return 0;
    };
    EXPECT_EQ(conditionOf([&] { db::backupFile(damaged, target); }), db::condition::kNotADatabase);
    EXPECT_EQ(
        conditionOf([&] { db::backupFile(QDir(tmp->path()).filePath(QStringLiteral("none.db")), target); }),
        db::condition::kCannotOpen);
    // The source is the damaged file again, yet the bad path is what gets reported: the missing
    // target folder is noticed before the source's content matters.
    EXPECT_EQ(conditionOf(
                  [&] { db::backupFile(damaged, QDir(tmp->path()).filePath(QStringLiteral("no/copy.db"))); }),
              db::condition::kBadPath);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the earlier copy"));
    // copy.db and damaged.db. The count also shows that none.db was not created by the attempt to
    // open it.
    EXPECT_EQ(QDir(tmp->path()).entryList(QDir::Files).size(), 2); // no part file left
}

} // namespace
} // namespace mrv::test
