// The maintenance dialogs as the user drives them: the backup's folder chooser and sub-folder box,
// the restore from the menu ending the program, the restart of every year with its boxes.
#include "core/apphooks.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "maintenance/backup.h"
#include "maintenance/folders.h"
#include "maintenance/forms/fbackup.h"
#include "maintenance/forms/fnewdata.h"
#include "maintenance/forms/frestore.h"
#include "maintenance/forms/register.h"
#include "ui/zkclass.h"
#include "users/currentuser.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "maintenance/rules/maintenance_fixture.h"
#include "support/formdriving.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

class MaintenanceForms : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        hooks = appHooks();
        maintenance::registerForms(formRegistry());
    }
    void TearDown() override {
        formRegistry().clear();
        appHooks() = hooks;
    }
    AppHooks hooks;
};

TEST_F(MaintenanceForms, BackupChoosesAFolderMakesASubFolderAndBacksUpIntoIt) {
    auto f = showForm<maintenance::fbackup>();
    const QString fallback = maintenance::defaultBackupFolder();
    EXPECT_EQ(f->folder(), fallback);
    EXPECT_FALSE(f->nameBox()->isEnabled());

    s.desktop.files.folders = {drive};
    QTest::keyClick(f.get(), Qt::Key_F4);
    EXPECT_EQ(f->folder(), drive + QLatin1Char('/'));
    QTest::keyClick(f.get(), Qt::Key_F4); // the chooser cancelled: the default folder
    EXPECT_EQ(f->folder(), fallback);
    s.desktop.files.folders = {drive};
    QTest::keyClick(f.get(), Qt::Key_F4);

    QTest::keyClick(f.get(), Qt::Key_F5);
    ASSERT_TRUE(f->nameBox()->isEnabled());
    EXPECT_TRUE(f->nameBox()->hasFocus());
    for (QWidget* w : {static_cast<QWidget*>(f->chooseButton()), static_cast<QWidget*>(f->subFolderButton()),
                       static_cast<QWidget*>(f->okButton())})
        EXPECT_FALSE(w->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_F12); // OK is off while a name is typed
    EXPECT_TRUE(f->isVisible());
    enterAndLeave(f->nameBox(), QStringLiteral("ปี2567"), f->cancelButton());
    const QString made = QDir(drive).filePath(QStringLiteral("ปี2567"));
    EXPECT_EQ(shown().back().title, QStringLiteral("สร้างโฟล์เดอร์สำรองข้อมูล"));
    EXPECT_EQ(f->folder(), made + QLatin1Char('/'));
    EXPECT_FALSE(f->nameBox()->isEnabled());
    EXPECT_TRUE(f->nameBox()->text().isEmpty());
    EXPECT_TRUE(f->okButton()->isEnabled());

    QTest::keyClick(f.get(), Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(QDir(made).filePath(QStringLiteral("Data/Data99/year.db"))).isFile());
    EXPECT_EQ(shown().back().text, QStringLiteral("การสำรองข้อมูลถูกต้อง"));
    // The next backup or restore dialog opens where this one backed up.
    auto next = showForm<maintenance::frestore>();
    EXPECT_EQ(next->folder(), made + QLatin1Char('/'));
}

// The folder box changes only through the chooser: typed keys change nothing, and it is grey as every
// box that takes no keys, not white as a box that is typed into.
TEST_F(MaintenanceForms, TheFolderBoxTakesNoKeysAndLooksIt) {
    auto f = showForm<maintenance::fbackup>();
    const QString before = f->folder();
    QTest::mouseClick(f->folderBox(), Qt::LeftButton);
    EXPECT_FALSE(f->folderBox()->hasFocus());
    QTest::keyClicks(f->folderBox(), QStringLiteral("D:\\OTHER"));
    EXPECT_EQ(f->folder(), before);
    keepPicture(f.get(), "maintenance/fbackup.png");
    txtbackground display;
    display.resize(f->folderBox()->size());
    f->folderBox()->setText(QString()); // the ground where the folder's text stood
    EXPECT_EQ(groundOf(f->folderBox(), 20), groundOf(&display, 20));
}

TEST_F(MaintenanceForms, RestoreFromTheMenuEndsTheProgramWithTheRestoredAccounts) {
    users::setCurrentUser({1, QStringLiteral("ADMIN"), QStringLiteral("SERVER")});
    markAtWork(1, QStringLiteral("SERVER"));
    const QString backup = maintenance::defaultBackupFolder();
    ASSERT_TRUE(maintenance::backupTo(backup));
    const TreeContent saved = backupContent(backup);
    s->database()->attach(db::Folder::Year, in.year(66), db::Use::Shared, 66);
    s->database()->table(data::master1(), 66)->append({{QStringLiteral("idno"), 4}});
    s->database()->detach(db::Folder::Year, 66);

    bool quit = false;
    appHooks().quit = [&] { quit = true; };
    appHooks().fopass = [] { return true; };
    appHooks().fchkclo = [] { return true; };
    s.desktop.files.folders = {backup};
    whenModal<maintenance::frestore>([](maintenance::frestore* f) {
        QTest::keyClick(f, Qt::Key_F4);
        QTest::keyClick(f, Qt::Key_F12);
    });
    wmenu(118);
    users::clearCurrentUser();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(sameContent(yearsOf(dataContent(in.data)), yearsOf(saved)));
    EXPECT_EQ(shown().back().title, QStringLiteral("เรียกใช้ข้อมูลสำรองถูกต้อง"));
    // The restored login row of this machine's user no longer carries its in-use mark.
    db::Database d(tmp.path());
    d.attach(db::Folder::Data, in.data, db::Use::Shared);
    EXPECT_EQ(field(*d.table(data::login()), 1, QStringLiteral("nowuse")).toText().trimmed(), QString());
}

TEST_F(MaintenanceForms, RestartOfEveryYearCutsWhatItsBoxesTick) {
    auto f = showForm<maintenance::fnewdata>();
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(f->box(n)->isChecked());
    QTest::mouseClick(f->box(1), Qt::LeftButton, {}, QPoint(5, f->box(1)->height() / 2));
    QTest::mouseClick(f->box(4), Qt::LeftButton, {}, QPoint(5, f->box(4)->height() / 2));
    const TreeContent before = dataContent(in.data);

    s.desktop.messages.answers = {Answer::Ok, Answer::Cancel};
    QTest::keyClick(f.get(), Qt::Key_F12);
    EXPECT_TRUE(f->isVisible()); // Cancel at the second question: the dialog stays, nothing changed
    EXPECT_TRUE(f->box(1)->isChecked());
    EXPECT_TRUE(sameContent(dataContent(in.data), before));

    ok(2);
    QTest::keyClick(f.get(), Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(shown().back().text, QStringLiteral("การเริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ เสร็จสมบูรณ์"));
    db::Database& db = *s->database();
    EXPECT_EQ(db.table(data::kgroup())->reccount(), 1);
    EXPECT_EQ(db.table(data::sinka())->reccount(), 1);
    EXPECT_EQ(db.table(data::ran())->reccount(), 2);
}

} // namespace
} // namespace mrv::test
