// The accounts form: New and Save with the rights strings they store, the administrator's password
// refused as a user password, barring and releasing, Cancel and Delete that change nothing.
#include "core/notice.h"
#include "core/password.h"
#include "ui/zkclass.h"
#include "users/forms/fusepas104.h"
#include "users/forms/passwordbox.h"

#include "ui/pageframe.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "support/messages.h"
#include "users_fixture.h"

namespace mrv::test {
namespace {

using users::ui::fusepas104;

// Drives the form through its keys and reads the result back with row(), so a test checks what was
// stored as well as what the form shows. Form rows count from 0 and records from 1: pointAt(1) is
// record 2, USER1.
class AccountsTest : public UsersTest {
protected:
    void SetUp() override {
        // The base class first builds the installation and its accounts; start() opens the session
        // on them, so this order must stay.
        UsersTest::SetUp();
        start();
        s->dta(5) = 1; // from the menu
    }
    // Waits until the window is active, because entries get their focus events only then, and some
    // checks depend on an entry being left.
    std::unique_ptr<fusepas104> open() {
        auto f = std::make_unique<fusepas104>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // Presses a key on the form as the user would, from the grid.
    void press(fusepas104& f, Qt::Key key) { QTest::keyClick(f.grid(), key); }
    // Positions are numbered from 1, as in the rights table, so p - 1 is the index into the 38
    // digits: allOnesBut({2}) gives "101" followed by 35 more ones. A position outside 1 to 38
    // would index outside the string.
    static QString allOnesBut(std::initializer_list<int> zeros) {
        QString r(38, QLatin1Char('1'));
        for (int p : zeros)
            r[p - 1] = QLatin1Char('0');
        return r;
    }
};

TEST_F(AccountsTest, PresetsAreTheStringsOfTheRightsTable) {
    // The two presets differ in positions 3 and 17, which are 1 for the control level and 0 for
    // key-in and print.
    EXPECT_EQ(users::controlLevelRights(), allOnesBut({2, 9, 10, 16, 18, 19, 20}));
    EXPECT_EQ(users::keyInAndPrintRights(), allOnesBut({2, 3, 9, 10, 16, 17, 18, 19, 20}));
}

TEST_F(AccountsTest, NewAccountGetsTheInitialPasswordAndTheControlLevel) {
    auto f = open();
    ASSERT_EQ(f->rowCount(), 4);
    // The answer is set before the key press, since the form asks its question while it handles
    // the key. Cancel must leave the four fixture records as they are.
    s.desktop.messages.answers = {Answer::Cancel};
    press(*f, Qt::Key_F7);
    EXPECT_EQ(users::loginTable()->reccount(), 4);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.title = QStringLiteral("เพิ่มผู้ใช้รายใหม่"), .defaultButton = 2}));

    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F7);
    ASSERT_EQ(users::loginTable()->reccount(), 5);
    EXPECT_EQ(currentNotice(), QStringLiteral("การเพิ่มผู้ใช้รายใหม่ ถูกต้อง"));
    // The fixture has four accounts, so the appended one is record 5.
    const users::LoginRow r = row(5);
    EXPECT_EQ(r.userName, users::kNewAccountName);
    EXPECT_TRUE(r.unuse.isEmpty());
    EXPECT_TRUE(r.nowuse.isEmpty());
    EXPECT_EQ(r.menupass, allOnesBut({2, 9, 10, 16, 18, 19, 20}));
    // The stored hash is salted, so it cannot be compared with a second hash of the same password;
    // it has to be verified. The initial password comes from the hash that the fixture put in the
    // ini file.
    EXPECT_TRUE(verifyPassword(r.passwordHash, kInitialPassword));
    // The form shows the new row ("รายการใหม่" sorts after the Latin names).
    EXPECT_EQ(f->pointedRecno(), 5);
    EXPECT_EQ(f->nameEntry()->text(), users::kNewAccountName);
    EXPECT_TRUE(f->mayWork()->isChecked());
    // The new row has no in-use mark, so there is nothing to keep or release, and no login time to
    // show.
    EXPECT_FALSE(f->inUseChoice()->isEnabled());
    EXPECT_EQ(f->otherChoice()->text(), QStringLiteral("ตอนนี้ไม่ได้ใช้โปรแกรม"));
    EXPECT_FALSE(f->timeBox()->isVisible());
}

TEST_F(AccountsTest, SaveForcesTheAdministratorsAndEveryonesPositions) {
    // The administrator's digits "1" and everyone's "0" as stored; 21 stays as stored unless a
    // preset is pressed.
    users::loginTable()->write(
        2, {{QStringLiteral("menupass"), allOnesBut({1, 3, 21, 22, 34, 35, 36, 37, 38})}});
    auto f = open();
    f->pointAt(1);
    // Position 2 is stored as "1" here, yet its box is clear and disabled: the forced value
    // already applies on display, before any save.
    EXPECT_FALSE(f->rightBox(2)->isChecked());
    EXPECT_FALSE(f->rightBox(2)->isEnabled());
    EXPECT_EQ(f->rightBox(2)->toolTip(), QStringLiteral("สำหรับ เจ้าหน้าที่ควบคุมระบบเท่านั้น"));
    // The opposite case: 36 is stored as "0" but shown ticked. Box 21 below is shown as stored, in
    // spite of its tool tip.
    EXPECT_TRUE(f->rightBox(36)->isChecked());
    EXPECT_FALSE(f->rightBox(21)->isChecked());
    EXPECT_EQ(f->rightBox(21)->toolTip(), QStringLiteral("ผู้ใช้โปรแกรมทุกคน ต้องเลือกได้"));
    f->rightBox(22)->setChecked(true);
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("ต้องการบันทึกข้อมูล"));
    EXPECT_EQ(currentNotice(), QStringLiteral("การบันทึกข้อมูล ถูกต้อง"));
    // Traced from the stored zeros {1, 3, 21, 22, 34 to 38}: 2, 9, 10, 16, 18, 19 and 20 are
    // forced to 0, 34 to 38 are forced to 1, 22 follows the tick just made, and 1, 3 and 21 stay 0
    // as stored.
    EXPECT_EQ(row(2).menupass, allOnesBut({1, 2, 3, 9, 10, 16, 18, 19, 20, 21}));

    // The key-in-and-print preset, saved: 21 ticked again.
    press(*f, Qt::Key_F6);
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    // The preset replaces the earlier choices instead of adding to them: position 1, saved as 0
    // above, is 1 again together with 21, and 17 becomes 0.
    EXPECT_EQ(row(2).menupass, allOnesBut({2, 3, 9, 10, 16, 17, 18, 19, 20}));
    press(*f, Qt::Key_F5);
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    EXPECT_EQ(row(2).menupass, users::controlLevelRights());
}

TEST_F(AccountsTest, SaveWritesNameAndNewPasswordAndKeepsABlankPasswordEntry) {
    auto f = open();
    f->pointAt(2);
    // The name comes back when the entry is left, so the entry must have the focus before it is
    // emptied and lose it afterwards.
    f->nameEntry()->setFocus();
    f->nameEntry()->setText(QString()); // left blank: back to the name it had
    f->fullNameEntry()->setFocus();
    EXPECT_EQ(f->nameEntry()->text(), QStringLiteral("USER2"));
    f->fullNameEntry()->setText(QStringLiteral("นางสาวพัสดุ ดีมาก"));
    f->passwordEntry()->setText(QStringLiteral("n3wPw"));
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    users::LoginRow r = row(3);
    EXPECT_EQ(r.userName, QStringLiteral("USER2"));
    EXPECT_EQ(r.fullName, QStringLiteral("นางสาวพัสดุ ดีมาก"));
    EXPECT_TRUE(verifyPassword(r.passwordHash, QStringLiteral("n3wPw")));
    EXPECT_TRUE(f->passwordEntry()->text().isEmpty()); // empty on every display

    // Hashing the same password again would give a different string because of the salt, so an
    // equal hash proves that the second save did not write a new one.
    const QString hash = r.passwordHash;
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12); // nothing typed: the password stays
    EXPECT_EQ(row(3).passwordHash, hash);
    expectNoPasswordInFiles({QStringLiteral("n3wPw")});
}

TEST_F(AccountsTest, AdministratorPasswordOrCancelLeavesTheRowAsItWas) {
    auto f = open();
    f->pointAt(1);
    const users::LoginRow before = row(2);
    // The full name is changed along with the password to show that the refusal covers the whole
    // row and not just the password.
    f->fullNameEntry()->setText(QStringLiteral("ไม่บันทึก"));
    f->passwordEntry()->setText(kAdminPassword);
    // Ok is ready for the save, so the row does not stay unchanged because of a cancelled
    // question.
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = QStringLiteral("ห้ามกำหนดรหัสผ่าน ตรงกับรหัสผู้ควบคุมระบบ"),
                                              .title = QStringLiteral("กำหนดรหัสผ่านไม่ถูกต้อง")}));
    EXPECT_EQ(row(2).fullName, before.fullName);
    EXPECT_EQ(row(2).passwordHash, before.passwordHash);
    EXPECT_EQ(f->fullNameEntry()->text(), before.fullName); // the stored value shown again

    f->fullNameEntry()->setText(QStringLiteral("ไม่บันทึก"));
    s.desktop.messages.answers = {Answer::Cancel};
    press(*f, Qt::Key_F12);
    EXPECT_EQ(row(2).fullName, before.fullName);
    EXPECT_EQ(f->fullNameEntry()->text(), before.fullName);
}

TEST_F(AccountsTest, BarringOrReleasingClearsTheMarkAndOnlyTheMarkShown) {
    // The marks are written before the form opens, so that it reads them for its first display.
    markInUse(2, QStringLiteral("PC7"));
    markInUse(3, QStringLiteral("PC8"));
    markInUse(1, QStringLiteral("PC9"));
    auto f = open();

    f->pointAt(1);
    EXPECT_TRUE(f->inUseChoice()->isChecked());
    EXPECT_EQ(f->otherChoice()->text(), QStringLiteral("ถอนการใช้โปรแกรม"));
    EXPECT_EQ(f->machineBox()->text(), QStringLiteral("PC7"));
    f->barred()->click();
    EXPECT_FALSE(f->workingBlock()->isVisible());
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    // Barring is stored together with the cleared mark: the machine PC7 must be gone from the row
    // as well.
    EXPECT_EQ(row(2).unuse, users::kBarred);
    EXPECT_FALSE(row(2).inUse());
    EXPECT_TRUE(row(2).loginFrom.isEmpty());

    f->pointAt(2);
    f->otherChoice()->click();
    EXPECT_FALSE(f->inUseChoice()->isEnabled());
    EXPECT_FALSE(f->machineBox()->isVisible());
    s.desktop.messages.answers = {Answer::Ok};
    press(*f, Qt::Key_F12);
    EXPECT_FALSE(row(3).inUse());
    EXPECT_TRUE(row(3).startLogi.isEmpty());

    // The mark shown is kept or released only while the row still holds it: a logout or a new login
    // since the display stands.
    const QString kShown = QStringLiteral("1 ตุลาคม 2567 08:00:00");
    // Differs from the text that markInUse() writes, so a row holding it counts as a new login
    // since the display. kShown equals that text and stands for an unchanged mark.
    const QString kLater = QStringLiteral("28 กุมภาพันธ์ 2568 23:59:58");
    // Each case writes a mark after the display and then saves, with or without the release. An
    // empty machineAfter means that the row must end without a mark.
    const struct {
        const char* what;
        bool release;
        QString nowuse, startLogi, loginFrom; // written on another machine after the display
        QString machineAfter;                 // the row's machine after the save
    } cases[] = {
        {"kept, unchanged", false, users::kInUse, kShown, QStringLiteral("PC9"), QStringLiteral("PC9")},
        {"kept, logged out", false, {}, {}, {}, {}},
        {"kept, new login", false, users::kInUse, kLater, QStringLiteral("PC4"), QStringLiteral("PC4")},
        {"released, unchanged", true, users::kInUse, kShown, QStringLiteral("PC9"), {}},
        {"released, new login", true, users::kInUse, kLater, QStringLiteral("PC4"), QStringLiteral("PC4")},
    };
    for (const auto& c : cases) {
        markInUse(1, QStringLiteral("PC9"));
        // From the second case on the form already stands on row 0, so it is pointed away and back
        // to read the mark just written.
        f->pointAt(2);
        f->pointAt(0);
        ASSERT_EQ(f->machineBox()->text(), QStringLiteral("PC9")) << c.what;
        // This write falls between the display and the save, which leaves the form holding an
        // outdated mark in three of the five cases.
        users::loginTable()->write(1, {{QStringLiteral("nowuse"), c.nowuse},
                                       {QStringLiteral("start_logi"), c.startLogi},
                                       {QStringLiteral("login_from"), c.loginFrom}});
        if (c.release) f->otherChoice()->click();
        s.desktop.messages.answers = {Answer::Ok};
        press(*f, Qt::Key_F12);
        const users::LoginRow r = row(1);
        EXPECT_EQ(r.loginFrom, c.machineAfter) << c.what;
        EXPECT_EQ(r.inUse(), !c.machineAfter.isEmpty()) << c.what;
        // The time must go or stay with the machine. In "released, new login" the release was
        // chosen for PC9's mark, so PC4's later login keeps its time kLater.
        EXPECT_EQ(r.startLogi, c.machineAfter.isEmpty() ? QString() : c.startLogi) << c.what;
    }

    // A barred account taken back to "may work" shows its (cleared) working block again.
    f->pointAt(1);
    // Record 2 was barred by the first save of this test.
    EXPECT_TRUE(f->barred()->isChecked());
    f->mayWork()->click();
    EXPECT_TRUE(f->workingBlock()->isVisible());
    EXPECT_FALSE(f->inUseChoice()->isEnabled());
}

TEST_F(AccountsTest, DeleteIsAlwaysRefusedAndF2F3TurnThePages) {
    auto f = open();
    press(*f, Qt::Key_F8);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.title = QStringLiteral("ลบชื่อ-รหัสผ่าน ไม่ได้"), .icon = Icon::Stop}));
    EXPECT_EQ(users::loginTable()->reccount(), 4);
    // The count alone would not show a record that is merely marked as deleted, so the deletion
    // mark is checked too.
    EXPECT_FALSE(users::loginTable()->isDeleted(1));
    press(*f, Qt::Key_F3);
    EXPECT_EQ(f->pages()->currentPage(), 1);
    press(*f, Qt::Key_F2);
    EXPECT_EQ(f->pages()->currentPage(), 0);
    press(*f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
} // namespace mrv::test
