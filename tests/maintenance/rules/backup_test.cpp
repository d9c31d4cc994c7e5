// The backup: the folder tree it writes and what it copies, the refusals of a folder that is no place
// for it (the data itself by any spelling among them), the question before an earlier backup is
// replaced, and the sub-folders made on request.
#include "maintenance/backup.h"

#include "maintenance/folders.h"

#include <QDirIterator>

#include "maintenance_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using maintenance::backupTo;
using maintenance::defaultBackupFolder;

// Adds a listing of file names to the maintenance fixture. TreeContent compares what trees hold,
// while this shows exactly which files exist, so a file too many fails a test as surely as a
// missing one.
class BackupTest : public MaintenanceTest {
protected:
    // Paths come back relative to the given folder, so lists taken from different roots can be
    // compared. Folders are not listed, so an empty one goes unseen here.
    QStringList filesIn(const QString& folder) const {
        QStringList out;
        // Without the Hidden filter a stray hidden file would not show in the list. Linked folders
        // are not entered, as the iterator is not told to follow them.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        // The iterator promises no order, so lists are comparable only once sorted.
        out.sort();
        return out;
    }
};

TEST_F(BackupTest, IntoTheMissingDefaultFolderMakesItsTreeCopiesEveryFileAndRemembersTheFolder) {
    const TreeContent before = dataContent(in.data);
    const QString folder = defaultBackupFolder();
    EXPECT_EQ(folder, QDir(drive).filePath(QStringLiteral("BAK_MRV404")) + QLatin1Char('/'));
    // The default folder must be missing here, so that the backup has to make it. Another missing
    // folder is refused, as the "gone/" row of the next test shows.
    ASSERT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(backupTo(folder));
    EXPECT_TRUE(isMessage(shown().back(), {.text = QStringLiteral("การสำรองข้อมูลถูกต้อง"),
                                           .title = QStringLiteral("การสำรองข้อมูลถูกต้อง"),
                                           .icon = Icon::Exclamation}));
    QStringList expected{QStringLiteral("Data/pasado.db")};
    for (int yy : allYears())
        expected << QStringLiteral("Data/Data%1/year.db").arg(yy);
    // Sorted as filesIn sorts: by character code "Data/Data60/year.db" comes before
    // "Data/pasado.db", though the data file was put in first.
    expected.sort();
    EXPECT_EQ(filesIn(folder), expected);
    // Compared with the content read before the backup, so a backup that altered the data while
    // copying it would fail too.
    EXPECT_TRUE(sameContent(backupContent(folder), before));
    EXPECT_EQ(maintenance::lastFolder(), folder);
    // Whatever use the backup makes of the data folder, the session must end with it attached
    // shared, so that other users can still work.
    EXPECT_EQ(s->database()->useOf(db::Folder::Data), db::Use::Shared);
}

TEST_F(BackupTest, RefusesAFolderThatIsNoPlaceForIt) {
    const QString link = tmp.filePath(QStringLiteral("program_link"));
    ASSERT_TRUE(QFile::link(in.program, link));
    struct Case {
        const char* what;
        QString folder;
        QString text, title;
    };
    const QString same = QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ เก็บข้อมูลกับเก็บโปรแกรมเป็นตัวเดียวกัน สำรองข้อมูลไม่ได้");
    const QString sameTitle = QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ตัวเดียวกัน");
    // The last three rows reach one folder by different strings. Comparing the text would catch
    // only the first of them, and tidying away "." and ".." still leaves the link, which has to be
    // resolved on the disk.
    const std::vector<Case> cases = {
        {"a drive root", QStringLiteral("/"), QStringLiteral("กรุณาสร้างโฟล์เดอร์ย่อย เพื่อจัดเก็บข้อมูลสำรองให้เป็นระบบ"),
         QStringLiteral("กรุณาสร้างโฟลเดอร์ย่อย")},
        {"a missing folder", tmp.filePath(QStringLiteral("gone/")),
         QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก กรุณาเลือก ไดร์ฟ:โฟลเดอร์ใหม่"),
         QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก")},
        {"the data folder", in.data + QLatin1Char('/'), same, sameTitle},
        {"the program folder, which holds it", in.program + QLatin1Char('/'), same, sameTitle},
        {"the program folder by another spelling", in.program + QStringLiteral("/./DATA/../"), same,
         sameTitle},
        {"the program folder through a link", link + QLatin1Char('/'), same, sameTitle},
    };
    const TreeContent before = dataContent(in.data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so that the count of one below speaks of this refusal alone.
        shown().clear();
        EXPECT_FALSE(backupTo(c.folder));
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(isMessage(shown()[0], {.text = c.text, .title = c.title}));
        EXPECT_FALSE(QFileInfo::exists(QDir(c.folder).filePath(QStringLiteral("Data"))) &&
                     !QFileInfo::exists(QDir(c.folder).filePath(QStringLiteral("DATA60"))));
    }
    EXPECT_TRUE(sameContent(dataContent(in.data), before));
    // None of the refused folders is remembered as the place of the last backup.
    EXPECT_EQ(maintenance::lastFolder(), QString());
}

// The backup replaces the chosen folder's Data: where that is a link to the data folder, or to a folder
// that holds it, the backup is refused and the data folder keeps every file.
TEST_F(BackupTest, AFolderWhoseDataLinksToTheDataIsRefusedAndTheDataStaysWhole) {
    const TreeContent before = dataContent(in.data);
    const QStringList files = filesIn(in.data);
    // Guards the comparison at the end of the loop: two empty lists would be equal and prove
    // nothing.
    ASSERT_GE(files.size(), 41); // the data file and forty years
    for (const QString& to : {in.data, in.program}) {
        SCOPED_TRACE(to.toStdString());
        // The name is numbered by the length of the target's path. The data folder lies inside the
        // program folder, so its path is longer and the two rounds get different folders; in a
        // shared one the second link could not be made.
        const QString folder = tmp.filePath(QStringLiteral("bak%1").arg(to.size()));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::link(to, QDir(folder).filePath(QStringLiteral("Data"))));
        shown().clear();
        EXPECT_FALSE(backupTo(folder + QLatin1Char('/')));
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(isMessage(shown()[0], {.text = QStringLiteral(
                                               "ชื่อไดร์ฟ:โฟลเดอร์ เก็บข้อมูลกับเก็บโปรแกรมเป็นตัวเดียวกัน สำรองข้อมูลไม่ได้"),
                                           .title = QStringLiteral("ชื่อไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"),
                                           .icon = Icon::Stop}));
        // The link itself must survive: neither removed nor replaced by a real folder.
        EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("Data"))).isSymLink());
        EXPECT_EQ(filesIn(in.data), files);
        EXPECT_TRUE(sameContent(dataContent(in.data), before));
    }
}

// The counterpart of the refusals: the data folder itself and the folder that holds it are
// refused, but one below it is a valid place. The path is given without a closing slash, which
// backupTo takes as well.
TEST_F(BackupTest, AFolderInsideTheDataFolderIsAccepted) {
    const QString inside = QDir(in.data).filePath(QStringLiteral("BAK"));
    ASSERT_TRUE(QDir().mkpath(inside));
    EXPECT_TRUE(backupTo(inside));
    // The data folder now holds BAK too; the comparison is narrowed to the years on both sides.
    EXPECT_TRUE(sameContent(yearsOf(backupContent(inside)), yearsOf(dataContent(in.data))));
}

TEST_F(BackupTest, AnEarlierBackupIsReplacedOnlyAfterTheQuestionsOk) {
    const QString folder = defaultBackupFolder();
    ASSERT_TRUE(backupTo(folder));
    const TreeContent first = backupContent(folder);
    // Changes the data after the first backup. Without this row the old and the new backup would
    // be equal, and the checks below could not tell a kept backup from a replaced one.
    s->database()->attach(db::Folder::Year, in.year(67), db::Use::Shared, 67);
    s->database()->table(data::master1(), 67)->append({{QStringLiteral("idno"), 4}});
    s->database()->detach(db::Folder::Year, 67);

    const Expected question{.text =
                                QStringLiteral("        ชื่อไดร์ฟ:โฟลเดอร์ ที่กำหนด มีข้อมูลพัสดุและทรัพย์สินแล้ว เลือก Ok "
                                               "สำรองข้อมูลใหม่ทับข้อมูลเดิม เลือก Cancel ยกเลิกการสำรองข้อมูล"),
                            .title = QStringLiteral("ไดร์ฟ:โฟลเดอร์ ที่กำหนด มีข้อมูลพัสดุและทรัพย์สินแล้ว"),
                            .icon = Icon::Question,
                            .buttons = Buttons::OkCancel,
                            .defaultButton = 1};
    shown().clear();
    s.desktop.messages.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(backupTo(folder));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(isMessage(shown()[0], question));
    // Cancel leaves the earlier backup as it was, without the row added since.
    EXPECT_TRUE(sameContent(backupContent(folder), first));

    shown().clear();
    EXPECT_TRUE(backupTo(folder)); // OK, the preselected answer
    // The first message, not the last: once the question is answered, the backup goes on and
    // reports its own result.
    EXPECT_TRUE(isMessage(shown()[0], question));
    EXPECT_TRUE(sameContent(backupContent(folder), dataContent(in.data)));
    EXPECT_FALSE(sameContent(backupContent(folder), first));
}

TEST_F(BackupTest, AnotherUserAtWorkStopsItNamingWho) {
    markAtWork(2, QStringLiteral("PC2"));
    const QString folder = defaultBackupFolder();
    EXPECT_FALSE(backupTo(folder));
    EXPECT_TRUE(
        isMessage(shown().back(), {.title = QStringLiteral("มีผู้ใช้ท่านอื่นกำลังใช้โปรแกรม"), .icon = Icon::Stop}));
    EXPECT_TRUE(
        shown().back().text.contains(QStringLiteral("USER1 (เครื่อง PC2 เข้าใช้ 17 พฤษภาคม 2567 09:15:00)")));
    // Looks for the copied data file rather than the folder, so it leaves open whether the folder
    // was made before the refusal.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Data/pasado.db"))));
}

// Needs no fixture, as the question is built from the path's text alone. With a drive, "D:" is
// named apart and the separator after it dropped; without one the path stays whole, leading slash
// included.
TEST(SubFolderQuestion, NamesTheDriveApartWhereThePathHasOne) {
    EXPECT_EQ(maintenance::subFolderQuestion(QStringLiteral("D:\\BAK\\ปี2567")),
              QStringLiteral("        ต้องการสร้างโฟล์เดอร์สำรองข้อมูลที่ ไดรฟ์ D: โฟล์เดอร์ BAK\\ปี2567"));
    EXPECT_EQ(maintenance::subFolderQuestion(QStringLiteral("/home/supplies/ปี2567")),
              QStringLiteral("        ต้องการสร้างโฟล์เดอร์สำรองข้อมูลที่ โฟล์เดอร์ /home/supplies/ปี2567"));
}

TEST_F(BackupTest, SubFoldersAreMadeWithTheirTreeUnderTheChosenFolder) {
    // A chosen folder long enough that a name of the box's 25 characters reaches the limit.
    QString base = tmp.path() + QLatin1Char('/');
    // Fills the path up to 80 characters, and the slash makes 81: a temporary path of 20 gives 21
    // with its slash, then 59 letters. A temporary path too long for this gets no filling and
    // stops at the next check.
    base += QString(80 - int(base.size()), QLatin1Char('b')) + QLatin1Char('/');
    ASSERT_EQ(base.size(), 81);
    ASSERT_TRUE(QDir().mkpath(base));
    struct Case {
        const char* what;
        QString name;
        Answer answer;
        bool made;
        QString title; // of the one message
    };
    const QString ask = QStringLiteral("สร้างโฟล์เดอร์สำรองข้อมูล");
    const QString bad = QStringLiteral("ชื่อไม่ถูกต้อง");
    // The limit is met from both sides: 81 + 18 = 99 characters is accepted, 81 + 19 = 100 is
    // refused. The order of rows matters, since the last one needs the folder that the first one
    // made.
    const std::vector<Case> cases = {
        {"a plain name", QStringLiteral("สำรอง2567"), Answer::Ok, true, ask},
        {"cancelled", QStringLiteral("ไม่ทำ"), Answer::Cancel, false, ask},
        {"a path of 99 characters", QString(18, QLatin1Char('n')), Answer::Ok, true, ask},
        {"a path of 100 characters", QString(19, QLatin1Char('m')), Answer::Ok, false, bad},
        {"a name that climbs out", QStringLiteral(".."), Answer::Ok, false, bad},
        {"a name with a separator", QStringLiteral("a/b"), Answer::Ok, false, bad},
        {"a name already there", QStringLiteral("สำรอง2567"), Answer::Ok, false,
         QStringLiteral("โปรแกรมผิดพลาด")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown().clear();
        // Assigned rather than appended: a name refused before any question would leave its answer
        // behind for the next row.
        s.desktop.messages.answers = {c.answer};
        const QString after = maintenance::makeSubFolder(base, c.name);
        const QString path = base + c.name;
        // Rows with this title end at the question, whether OK or Cancel: making the folder brings
        // no further message.
        if (c.title == ask) {
            ASSERT_EQ(shown().size(), 1u);
            // The folder as it was chosen, whole: a path without a drive has nothing to cut.
            EXPECT_TRUE(isMessage(
                shown()[0], {.text = QStringLiteral("        ต้องการสร้างโฟล์เดอร์สำรองข้อมูลที่ โฟล์เดอร์ ") + path,
                             .title = ask,
                             .icon = Icon::Question,
                             .defaultButton = 1}));
        } else {
            EXPECT_TRUE(isMessage(shown().back(), {.title = c.title, .icon = Icon::Stop}));
        }
        // The result is the folder to go on with: the new one with a closing slash, or the chosen
        // one unchanged after a cancel or a refusal.
        EXPECT_EQ(after, c.made ? path + QLatin1Char('/') : base);
        if (c.made) {
            // The tree of year folders is there before any backup has run; the two ends of the
            // range, 60 and 99, stand for the forty years.
            EXPECT_TRUE(QFileInfo(QDir(path).filePath(QStringLiteral("Data/Data60"))).isDir());
            EXPECT_TRUE(QFileInfo(QDir(path).filePath(QStringLiteral("Data/Data99"))).isDir());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("b"))));
}

} // namespace
} // namespace mrv::test
