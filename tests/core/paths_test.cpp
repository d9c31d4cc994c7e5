// The platform layers of start-up: the program-folder rules, the screens and their default window,
// the fixed Windows paths, the share resolver behind the workstation probes, and one copy per machine.
#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/programfolder.h"
#include "core/screensize.h"
#include "core/singleinstance.h"
#include "db/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/messages.h"
#include "support/peer.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// A fatal assertion leaves only this helper, so after a failed open the calling test runs on with
// the failure recorded. Truncate drops what the file held before, and the text reaches the disk
// when `f` closes at the end of the scope, ahead of any read the caller makes next.
void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// One path can break several rules, so the table also fixes which rule answers first: "\Program
// Files\MRV404" holds a blank too, yet its verdict is InProgramFiles and not BadCharacter. The
// digit rule looks at the start of the first folder: "/2567/MRV404" is refused, while a "2567"
// deeper down is accepted.
TEST(ProgramFolderPath, RulesOverThePathWithoutTheDrive) {
    struct Case {
        PathStyle style;
        const char* path;
        FolderVerdict verdict;
    };
    // The paths are written as the check takes them, with the drive already removed. A separator
    // of the other system is a bad character, as the Posix row with a backslash shows.
    const Case cases[] = {
        {PathStyle::Windows, "\\MRV404", FolderVerdict::Accepted},
        {PathStyle::Windows, "\\Schools\\MRV_404\\2567", FolderVerdict::Accepted}, // a digit deeper down
        {PathStyle::Windows, "\\Program Files\\MRV404", FolderVerdict::InProgramFiles},
        {PathStyle::Windows, "\\PROGRAM files\\MRV404", FolderVerdict::InProgramFiles},
        {PathStyle::Windows, "\\Program Files (x86)\\MRV404", FolderVerdict::InProgramFilesX86},
        {PathStyle::Windows, "\\4MRV", FolderVerdict::StartsWithDigit},
        {PathStyle::Windows, "\\MRV 404", FolderVerdict::BadCharacter},
        {PathStyle::Windows, "\\MRVโรงเรียน", FolderVerdict::BadCharacter},
        {PathStyle::Windows, "\\MRV{404}", FolderVerdict::BadCharacter},
        {PathStyle::Windows, "\\MRV|404", FolderVerdict::BadCharacter},
        {PathStyle::Windows, "\\MRV-404", FolderVerdict::BadCharacter},
        {PathStyle::Posix, "/MRV404", FolderVerdict::Accepted},
        {PathStyle::Posix, "/home/supplies/MRV404", FolderVerdict::Accepted},
        {PathStyle::Posix, "/home/s2567/MRV404", FolderVerdict::Accepted},
        {PathStyle::Posix, "/2567/MRV404", FolderVerdict::StartsWithDigit},
        // No Program Files rule elsewhere; its blank still refuses it.
        {PathStyle::Posix, "/Program Files/MRV404", FolderVerdict::BadCharacter},
        {PathStyle::Posix, "/home/supplies/.local/MRV404", FolderVerdict::BadCharacter},
        {PathStyle::Posix, "/home/supplies\\MRV404", FolderVerdict::BadCharacter},
        {PathStyle::Posix, "/srv/ครู/MRV404", FolderVerdict::BadCharacter},
    };
    // The literals hold Thai letters, so they are decoded as UTF-8; a failing row prints its own
    // path.
    for (const Case& c : cases)
        EXPECT_EQ(checkProgramFolder(QString::fromUtf8(c.path), c.style), c.verdict) << c.path;

    // The Windows form loses the drive, turns slashes into backslashes and drops the closing one:
    // "D:/Program Files/MRV404/" becomes "\Program Files\MRV404", the shape the table above is
    // written in.
    EXPECT_EQ(pathWithoutDrive(QStringLiteral("C:/MRV404"), PathStyle::Windows), QStringLiteral("\\MRV404"));
    EXPECT_EQ(pathWithoutDrive(QStringLiteral("D:/Program Files/MRV404/"), PathStyle::Windows),
              QStringLiteral("\\Program Files\\MRV404"));
    // A Posix path has no drive to lose; only its closing slash goes.
    EXPECT_EQ(pathWithoutDrive(QStringLiteral("/home/supplies/MRV404/"), PathStyle::Posix),
              QStringLiteral("/home/supplies/MRV404"));
}

// The session comes first because its desktop records the messages that a refusal shows. An
// accepted folder must leave that record empty.
TEST(ProgramFolderPath, RefusalsShowTheirMessages) {
    TestSession s;
    EXPECT_TRUE(programFolderAccepted(QStringLiteral("C:/MRV404"), PathStyle::Windows));
    EXPECT_TRUE(s.desktop.messages.shown.empty());

    EXPECT_FALSE(programFolderAccepted(QStringLiteral("C:/Program Files (x86)/MRV404"), PathStyle::Windows));
    // Fatal on purpose: with no message recorded, last() below would have nothing to read.
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ไม่อนุญาตให้โฟลเดอร์โปรแกรม อยู่ในโฟลเดอร์ Program Files (x86)"));
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ทำงานไม่ได้"));

    // The record grows from call to call, so it is emptied here; otherwise the count of two below
    // would include the Program Files message.
    s.desktop.messages.shown.clear();
    // A bad character brings two messages in a fixed order, the refusal with a stop icon and then
    // the advice with an exclamation mark. The Program Files refusal above brings one.
    EXPECT_FALSE(programFolderAccepted(QStringLiteral("/home/ครู/MRV404"), PathStyle::Posix));
    ASSERT_EQ(s.desktop.messages.shown.size(), 2u);
    const Message& first = s.desktop.messages.shown[0];
    EXPECT_EQ(first.text, QStringLiteral("    โฟลเดอร์โปรแกรม ต้องเป็นภาษาอังกฤษ ห้ามเป็นภาษาไทย ห้ามมีเว้นวรรค "
                                         "ห้ามมีอักษรคณิตศาตร์ อาจมี \"ตัวเลข\" หรือ \"_\" ผสมอยู่ได้"));
    EXPECT_EQ(first.title, QStringLiteral("ทำงานไม่ได้"));
    EXPECT_EQ(first.icon, Icon::Stop);
    const Message& second = s.desktop.messages.shown[1];
    EXPECT_EQ(second.title, QStringLiteral("แนะนำ"));
    EXPECT_EQ(second.icon, Icon::Exclamation);
    // Only the opening of the advice is compared, so its later wording can change without touching
    // this test.
    EXPECT_TRUE(second.text.startsWith(QStringLiteral("    หากติดตั้งโปรแกรมเป็น โฟลเดอร์ X:\\MRV404 ")));
}

// Both sides of the limit are tried: 1000 by 600 passes and 1000 by 599 does not. 800 by 600 has
// the height but not the width, so the two are judged separately.
TEST(ScreenPath, SmallScreensAreRefused) {
    EXPECT_FALSE(screenAccepted({640, 480}));
    EXPECT_FALSE(screenAccepted({800, 600}));
    EXPECT_FALSE(screenAccepted({1000, 599}));
    EXPECT_TRUE(screenAccepted({1000, 600}));
    EXPECT_TRUE(screenAccepted({1024, 600}));
    EXPECT_TRUE(screenAccepted({1024, 768}));
}

TEST(ScreenPath, DefaultWindowForEachScreen) {
    struct Case {
        QSize screen;
        WindowGeometry window;
    };
    // The margins depend on the screen's size. 1440 by 900 gives up 20 and 26 pixels, leaving 1420
    // by 874; 2560 by 1440 gives up 50 and 120; 1100 by 700 gives up only 8 and 15, but starts at
    // left -3 instead of -1.
    const Case cases[] = {
        {{1024, 600}, {-1, -1, 1017, 555}},   {{1360, 768}, {-1, -1, 1340, 687}},
        {{1366, 768}, {-1, -1, 1346, 687}},   {{1920, 1080}, {-1, -1, 1890, 980}},
        {{2048, 1536}, {-1, -1, 2000, 1416}}, {{1440, 900}, {-1, -1, 1420, 874}}, // by the rule
        {{1100, 700}, {-3, -1, 1092, 685}},   {{1280, 1000}, {-3, -1, 1272, 985}},
        {{1856, 1000}, {-1, -1, 1836, 974}},  {{2560, 1440}, {-1, -1, 2510, 1320}},
    };
    for (const Case& c : cases) {
        const WindowGeometry g = defaultGeometry(c.screen);
        EXPECT_EQ(g, c.window) << c.screen.width() << "x" << c.screen.height() << ": " << g.left << ","
                               << g.top << " " << g.width << "x" << g.height;
    }
    // The shipped window is recognised by an exact match: one pixel more in height already makes
    // it a window of the user's own.
    EXPECT_TRUE(isShippedGeometry({-1, -1, 638, 460}));
    EXPECT_FALSE(isShippedGeometry({-1, -1, 638, 461}));
}

TEST(ScreenPath, ASavedWindowIsFittedToTheScreenItOpensOn) {
    struct Case {
        WindowGeometry saved;
        QSize screen;
        WindowGeometry shown;
    };
    // Size is settled before place. The 1346 by 900 window shrinks to 1017 by 712 and then moves
    // up from 90 to 16, so its bottom lies at 728. The 800 by 600 window keeps its size and moves
    // to 216 and 128, ending at the same right edge, 1016, and the same bottom, 728. Nothing is
    // left further out than -10 when it has to be pulled back from the left or top.
    const Case cases[] = {
        // The larger screen's window on a smaller one: the smaller one's width, its close box in sight.
        {{-1, -1, 1346, 687}, {1024, 768}, {-1, -1, 1017, 687}},
        {{100, 90, 1346, 900}, {1024, 768}, {-1, 16, 1017, 712}},
        {{300, 200, 800, 600}, {1024, 768}, {216, 128, 800, 600}}, // moved back, its size kept
        {{-500, -40, 638, 460}, {1024, 768}, {-10, -10, 638, 460}},
        {{-1, -1, 1890, 980}, {1024, 600}, {-1, -1, 1017, 555}},
        // What fits stays, the window-size form's own least left and top included.
        {{10, 20, 638, 460}, {1024, 768}, {10, 20, 638, 460}},
        {{-10, -10, 1000, 700}, {1024, 768}, {-10, -10, 1000, 700}},
        {{10, 20, 1890, 980}, {1920, 1080}, {10, 20, 1890, 980}},
        {{-8, -8, 1920, 1017}, {1920, 1080}, {-8, -8, 1920, 1017}}, // a maximised window's
        {{-1, -1, 1017, 712}, {1366, 768}, {-1, -1, 1017, 712}},
    };
    for (const Case& c : cases) {
        // Kept in a variable so that a failing row can print the window it got beside the saved
        // one and the screen.
        const WindowGeometry g = fittedGeometry(c.saved, c.screen);
        EXPECT_EQ(g, c.shown) << c.saved.left << "," << c.saved.top << " " << c.saved.width << "x"
                              << c.saved.height << " on " << c.screen.width() << "x" << c.screen.height()
                              << ": " << g.left << "," << g.top << " " << g.width << "x" << g.height;
    }
    // Each screen's own default window fits it as it is; one sent far off comes back with its frame
    // on the screen, up to a border past the edge, or no further than the default's.
    for (QSize screen : {QSize(1024, 600), QSize(1024, 768), QSize(1152, 882), QSize(1280, 800),
                         QSize(1366, 768), QSize(1920, 1080), QSize(1100, 700), QSize(2560, 1440)}) {
        // Fitting must leave a screen's default window untouched; otherwise a window saved at its
        // default would shift on the next opening.
        const WindowGeometry d = defaultGeometry(screen);
        EXPECT_EQ(fittedGeometry(d, screen), d) << screen.width() << "x" << screen.height();
        // The position lies outside every screen in the list while the size is the default one, so
        // only the move back is tested. The limit is the larger of two edges, because a default
        // window whose frame already reaches more than 8 pixels past the screen could not meet the
        // second one.
        const WindowGeometry far = fittedGeometry({5000, 5000, d.width, d.height}, screen);
        EXPECT_LE(far.left + far.width + kFrameRoom.width(),
                  std::max(d.left + d.width + kFrameRoom.width(), screen.width() + 8));
        EXPECT_LE(far.top + far.height + kFrameRoom.height(),
                  std::max(d.top + d.height + kFrameRoom.height(), screen.height() + 8));
    }
}

TEST(MachinePath, LetterCaseKeptWhereItCounts) {
    // A Windows path is in capitals on every system; any other keeps its letters.
    const struct {
        // The same typed path is judged under both styles. For a path with a drive letter or a
        // leading double backslash the two columns agree, capitals and backslashes included; for
        // the others the Posix column keeps what was typed.
        const char *typed, *windows, *posix;
    } cases[] = {
        {" c:/mrv404/data/ ", "C:\\MRV404\\DATA\\", "C:\\MRV404\\DATA\\"},
        {"d:\\mrv404\\data\\", "D:\\MRV404\\DATA\\", "D:\\MRV404\\DATA\\"},
        {"\\\\server1\\d\\Mrv404\\", "\\\\SERVER1\\D\\MRV404\\", "\\\\SERVER1\\D\\MRV404\\"},
        {"/home/Supplies/MRV404/DATA/", "\\HOME\\SUPPLIES\\MRV404\\DATA\\", "/home/Supplies/MRV404/DATA/"},
        {"/tmp/mrvshot/MRV404/", "\\TMP\\MRVSHOT\\MRV404\\", "/tmp/mrvshot/MRV404/"},
        {"dd:\\x\\", "DD:\\X\\", "dd:\\x\\"}, // no drive letter: not a Windows path
    };
    for (const auto& c : cases) {
        EXPECT_EQ(machinePath(QString::fromUtf8(c.typed), PathStyle::Windows), QString::fromUtf8(c.windows))
            << c.typed;
        EXPECT_EQ(machinePath(QString::fromUtf8(c.typed), PathStyle::Posix), QString::fromUtf8(c.posix))
            << c.typed;
    }
    // The DATA folder is added with one separator before it and one after, whether or not the
    // typed path ended in one: "c:/mrv404" and "/home/Supplies/MRV404/" both come out with single
    // separators.
    EXPECT_EQ(serverDataPath(QStringLiteral("c:/mrv404"), PathStyle::Windows),
              QStringLiteral("C:\\MRV404\\DATA\\"));
    EXPECT_EQ(serverDataPath(QStringLiteral("/home/Supplies/MRV404/"), PathStyle::Posix),
              QStringLiteral("/home/Supplies/MRV404/DATA/"));
}

// Spelling differences such as slash direction, a missing closing slash or a "." step do not
// separate two folders, but letter case does for a Posix path. An empty path equals no folder, so
// a setting not yet filled in does not pass for the data folder.
TEST(SameFolder, WrittenAlikeOrOneFolderThroughLinks) {
    const struct {
        const char *a, *b;
        PathStyle style;
        bool same;
    } cases[] = {
        {"C:\\MRV404\\DATA\\", "c:/mrv404/data", PathStyle::Windows, true},
        {"C:\\MRV404\\DATA\\", "C:\\MRVCOPY\\DATA\\", PathStyle::Windows, false},
        {"D:\\MRV404\\DATA\\", "d:\\mrv404\\data\\", PathStyle::Posix, true}, // a Windows path anywhere
        {"/home/office/MRV404/DATA/", "/home/office/MRV404/./DATA", PathStyle::Posix, true},
        {"/home/office/MRV404/DATA/", "/home/office/mrv404/DATA/", PathStyle::Posix, false},
        {"", "/home/office/MRV404/DATA/", PathStyle::Posix, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameFolder(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.style), c.same)
            << c.a << " " << c.b;
    // The table compares written paths; this part needs real folders on the disk. The link stands
    // for MRV404 and not for DATA, so the match has to be found by following a link in the middle
    // of the path.
    QTemporaryDir tmp;
    const QString real = QDir(tmp.path()).filePath(QStringLiteral("MRV404"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/DATA")));
    ASSERT_TRUE(QFile::link(real, QDir(tmp.path()).filePath(QStringLiteral("LINK"))));
    EXPECT_TRUE(sameFolder(real + QStringLiteral("/DATA/"), tmp.path() + QStringLiteral("/LINK/DATA"),
                           PathStyle::Posix));
}

// Drive and share names are found whatever their letter case: the key "d" answers to "D", and
// "SERVER1\D" to "server1" and "d". A share's key is the server and the share name joined by one
// backslash, which the C++ literal writes doubled.
TEST(MachinePath, SettingsFileAsDocumented) {
    QTemporaryDir tmp;
    writeText(QDir(tmp.path()).filePath(kMachineSettingsFile),
              "[accounts]\ninitial_password_hash=x\n"
              "[drives]\nC=/home/supplies/drive_c\nd=/mnt/d\n"
              "[shares]\nSERVER1\\D=/mnt/server1_d\nServer1\\MRV404=/mnt/mrv404\n");
    const MachineSettings m = MachineSettings::read(tmp.path());
    EXPECT_EQ(m.driveFolder(QStringLiteral("c")), QStringLiteral("/home/supplies/drive_c"));
    EXPECT_EQ(m.driveFolder(QStringLiteral("D")), QStringLiteral("/mnt/d"));
    // A drive without a line gives an empty text here; the home folder that replaces it is chosen
    // later, in localPath.
    EXPECT_EQ(m.driveFolder(QStringLiteral("E")), QString());
    EXPECT_EQ(m.shareFolder(QStringLiteral("server1"), QStringLiteral("d")),
              QStringLiteral("/mnt/server1_d"));
    EXPECT_EQ(m.shareFolder(QStringLiteral("SERVER1"), QStringLiteral("mrv404")),
              QStringLiteral("/mnt/mrv404"));
    EXPECT_EQ(m.shareFolder(QStringLiteral("SERVER2"), QStringLiteral("D")), QString());
    // A folder without a settings file reads as empty settings, so the file is optional on a
    // machine.
    EXPECT_TRUE(MachineSettings::read(QDir(tmp.path()).filePath(QStringLiteral("none"))).shares.empty());
}

TEST(FixedPath, DriveRootMapsToTheMachinesFolder) {
    MachineSettings m;
    // The settings are filled in directly, so this test does not depend on reading the file.
    m.drives = {{QStringLiteral("C"), QStringLiteral("/home/supplies/drive_c")}};
    const QString backup = QStringLiteral("C:\\BAK_MRV404_17052567\\");
    // Under Windows the path comes back unchanged even though a folder is set for drive C; the
    // mapping applies to the Posix style only.
    EXPECT_EQ(localPath(backup, m, PathStyle::Windows), backup);
    EXPECT_EQ(localPath(backup, m, PathStyle::Posix),
              QStringLiteral("/home/supplies/drive_c/BAK_MRV404_17052567/"));
    EXPECT_EQ(localPath(QStringLiteral("c:\\MRV_EXCEL\\a.xlsx"), m, PathStyle::Posix),
              QStringLiteral("/home/supplies/drive_c/MRV_EXCEL/a.xlsx"));
    // No folder set for the drive: the home folder stands for its root.
    EXPECT_EQ(localPath(QStringLiteral("D:\\BAK_MRV404\\"), m, PathStyle::Posix),
              QDir::homePath() + QStringLiteral("/BAK_MRV404/"));
}

TEST(SharePath, TheWorkstationsTwoForms) {
    EXPECT_EQ(workstationProbes(QStringLiteral(" server1 "), QStringLiteral("d:\\mrv404\\data\\ "),
                                PathStyle::Windows),
              (QStringList{QStringLiteral("\\\\SERVER1\\D\\MRV404\\DATA\\"),
                           QStringLiteral("\\\\SERVER1\\MRV404\\DATA\\")}));
    // A Windows server's path is in capitals elsewhere too: its share is reached by the names the
    // server gives, on a mount that tells letter cases apart.
    EXPECT_EQ(
        workstationProbes(QStringLiteral("server1"), QStringLiteral("D:\\Mrv404\\Data\\"), PathStyle::Posix),
        (QStringList{QStringLiteral("\\\\SERVER1\\D\\MRV404\\DATA\\"),
                     QStringLiteral("\\\\SERVER1\\MRV404\\DATA\\")}));
    // A server that is not Windows has no drive: only the shared program folder's form.
    EXPECT_EQ(workstationProbes(QStringLiteral("SERVER1"), QStringLiteral("/MRV404/DATA/"), PathStyle::Posix),
              QStringList{QStringLiteral("\\\\SERVER1\\MRV404/DATA/")});
}

TEST(SharePath, ResolverMapsSharesToMountedFolders) {
    MachineSettings m;
    // One folder is written without a closing slash and one with it; the results below must have a
    // single slash at the join either way.
    m.shares = {{QStringLiteral("SERVER1"), QStringLiteral("D"), QStringLiteral("/mnt/server1_d")},
                {QStringLiteral("server1"), QStringLiteral("MRV404"), QStringLiteral("/mnt/mrv404/")}};
    EXPECT_EQ(resolveShare(QStringLiteral("\\\\server1\\d\\MRV404\\DATA\\"), m, PathStyle::Posix),
              QStringLiteral("/mnt/server1_d/MRV404/DATA/"));
    EXPECT_EQ(resolveShare(QStringLiteral("\\\\SERVER1\\mrv404\\DATA\\"), m, PathStyle::Posix),
              QStringLiteral("/mnt/mrv404/DATA/"));
    // This mixed form is what workstationProbes gives for a server that is not Windows, so the
    // share name has to end at either kind of slash.
    EXPECT_EQ(resolveShare(QStringLiteral("\\\\SERVER1\\MRV404/DATA/"), m, PathStyle::Posix),
              QStringLiteral("/mnt/mrv404/DATA/"));
    // An empty answer means that no folder is known: the server has no entry, the path names no
    // share, or it is a drive path and not a share at all.
    EXPECT_EQ(resolveShare(QStringLiteral("\\\\SERVER2\\D\\MRV404\\DATA\\"), m, PathStyle::Posix), QString());
    EXPECT_EQ(resolveShare(QStringLiteral("\\\\SERVER1"), m, PathStyle::Posix), QString());
    EXPECT_EQ(resolveShare(QStringLiteral("D:\\MRV404\\DATA\\"), m, PathStyle::Posix), QString());
    // On Windows the system reaches the share itself.
    EXPECT_EQ(resolveShare(QStringLiteral("\\\\SERVER2\\D\\X\\"), m, PathStyle::Windows),
              QStringLiteral("\\\\SERVER2\\D\\X\\"));
}

// The probes look for the data folder's database file under both forms, in their order.
TEST(SharePath, ProbesFindTheDataFolderThroughTheResolver) {
    QTemporaryDir tmp;
    const QString driveD = QDir(tmp.path()).filePath(QStringLiteral("server_d"));
    const QString data = QDir(driveD).filePath(QStringLiteral("MRV404/DATA"));
    ASSERT_TRUE(QDir().mkpath(data));
    MachineSettings m;
    // Only the program folder is mapped at first, so the form through drive D resolves to nothing
    // and the search has to go on to the second form.
    m.shares = {{QStringLiteral("SERVER1"), QStringLiteral("MRV404"),
                 QDir(driveD).filePath(QStringLiteral("MRV404"))}};
    const QString typed = QStringLiteral("D:\\MRV404\\DATA\\");
    // The mapped folder exists already, yet the answer is empty: a folder without a database file
    // does not count as found.
    EXPECT_EQ(findDataFolder(QStringLiteral("server1"), typed, m, PathStyle::Posix),
              QString()); // no database yet

    db::Database::createFolder(data, db::Folder::Data, {});
    EXPECT_EQ(findDataFolder(QStringLiteral("server1"), typed, m, PathStyle::Posix),
              data + QStringLiteral("/"));

    // A server that shares its whole drive D is reached by the first form.
    m.shares.push_back({QStringLiteral("SERVER1"), QStringLiteral("D"), driveD});
    // The program folder's entry now points where nothing was created, so the second form cannot
    // succeed and the find below must come through the new drive D entry.
    m.shares[0].folder = QDir(tmp.path()).filePath(QStringLiteral("elsewhere"));
    EXPECT_EQ(findDataFolder(QStringLiteral("SERVER1"), typed, m, PathStyle::Posix),
              data + QStringLiteral("/"));

    EXPECT_EQ(findDataFolder(QStringLiteral("SERVER9"), typed, m, PathStyle::Posix), QString());
}

// The lock is a file named after the program in capitals with "_Event" added, so "mrvwin" gives
// MRVWIN_Event. Both copies must use the same name and folder to meet at the same lock.
TEST(SingleInstancePath, ASecondCopyFindsTheLockHeld) {
    QTemporaryDir tmp;
    EXPECT_EQ(SingleInstance::lockPath(QStringLiteral("mrvwin"), tmp.path()),
              QDir(tmp.path()).filePath(QStringLiteral("MRVWIN_Event")));
    // The other copy holds its lock as long as `running` lives, and the blocking receive keeps it
    // inside the function until it is told to end or is killed.
    Peer first([&](Peer::Channel& c) {
        SingleInstance running;
        c.send(running.acquire(QStringLiteral("mrvwin"), tmp.path()) ? "held" : "refused");
        c.receive(); // runs until told to end
        return 0;
    });
    // Waiting for this answer fixes the order: without it the second copy could try before the
    // first has the lock, and be accepted.
    ASSERT_EQ(first.receive(), "held");

    TestSession s;
    SingleInstance second;
    EXPECT_FALSE(singleInstanceAccepted(second, tmp.path()));
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ไม่อนุญาตให้เรียกใช้โปรแกรมซ้ำ ! กรุณาตรวจสอบที่ Taskbar"));
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.title = QStringLiteral("ข้อผิดพลาด"), .icon = Icon::Stop}));

    // The lock goes with the copy that held it, even when it dies.
    first.kill();
    // The same object that was refused tries again, so a failed attempt must leave it able to take
    // the lock later.
    EXPECT_TRUE(singleInstanceAccepted(second, tmp.path()));
    EXPECT_TRUE(second.held());
}

} // namespace
} // namespace mrv::test
