// The login form: wrong, barred, in-use and good logins, the write check against another machine,
// the release with the administrator password, the keys to the accounts form and the mode reset,
// and the window entries.
#include "core/apphooks.h"
#include "core/writechecks.h"
#include "ui/zkclass.h"
#include "users/forms/fusepas101.h"
#include "users/forms/fusepas104.h"
#include "users/forms/gates.h"
#include "users/forms/passwordbox.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "support/messages.h"
#include "users_fixture.h"

namespace mrv::test {
namespace {

using users::ui::fopass;
using users::ui::fusepas101;
using users::ui::fusepas104;
using users::ui::RetryDialog;

// Both refusals are compared as whole strings, so the eight leading blanks are part of the
// expected text.
const QString kInUseRefusal = QStringLiteral(
    "        ชื่อ-รหัสผ่าน รายนี้กำลังใช้โปรแกรมอยู่ ไม่สามารถเข้าใช้งานในเวลาเดียวกันได้ หากต้องการปลด กำลังใช้โปรแกรม "
    "กรุณาคลิกเลือกปุ่มคำสั่ง ถอนกำลังใช้โปรแกรม F7 ข้างล่าง");
const QString kBarredRefusal =
    QStringLiteral("        ชื่อ-รหัสผ่าน รายนี้ถูกปรับให้ ห้ามใช้ ไม่สามารถเข้าโปรแกรมได้ หากต้องการปลดสถานภาพ ห้ามใช้ "
                   "กรุณาคลิกเลือกปุ่มคำสั่ง รหัสผ่าน F4 ข้างล่าง");

// Types passwords into the row entries as a user would and checks three results: the form's dialog
// result, the mark stored in the login table and the current user of the run. Tests call start()
// themselves, because some need an OtherMachine made first or another last user.
class LoginTest : public UsersTest {
protected:
    // The form open and active, pointed at a row (0-based, loginnd order = record order here).
    std::unique_ptr<fusepas101> open(int row) {
        auto f = std::make_unique<fusepas101>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        // Events still queued from showing the form run before pointAt(), so that they cannot move
        // the pointer after it.
        QCoreApplication::processEvents();
        f->pointAt(row);
        return f;
    }
    // Reads the stored row, not the form, so it tells what a login really wrote.
    bool markSet(qint64 recno) { return row(recno).inUse(); }
};

TEST_F(LoginTest, WrongPasswordAsksToRetryAndCancelEndsTheLogin) {
    start();
    auto f = open(1);
    ModalScript script;
    // The script is set up before typing, because the dialog opens inside the call that leaves the
    // entry and must be answered there.
    script.then<RetryDialog>([](RetryDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>()->text(), QStringLiteral("ชื่อ-รหัสผ่านไม่ถูกต้อง"));
        QTest::keyClick(d, Qt::Key_F12); // try again
    });
    typeAndLeave(f->entry(1), QStringLiteral("wrong"));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->entry(1)->text().isEmpty()); // the typed entry is discarded

    ModalScript again;
    again.then<RetryDialog>([](RetryDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // Differs from USER1's password Kx7qv in the case of its last letter alone.
    typeAndLeave(f->entry(1), QStringLiteral("Kx7qV")); // case counts
    EXPECT_FALSE(f->isVisible());
    // Cancelling the retry ends the whole login: the form closes as rejected, without a mark and
    // without a current user.
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(markSet(2));
    EXPECT_FALSE(users::currentUser().loggedIn());
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(LoginTest, RetryStaysOnTheAccountTriedSoItsRightPasswordThenLogsIn) {
    start();
    // Enter and Tab both leave the entry for the next row's, where the focus stood while the
    // retry dialog was open.
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        auto f = open(1);
        ModalScript script;
        script.then<RetryDialog>([](RetryDialog* d) { QTest::keyClick(d, Qt::Key_F12); });
        QTest::keyClicks(f->entry(1), QStringLiteral("wrong"));
        QTest::keyClick(f->entry(1), leave);
        ASSERT_TRUE(script.done());
        // The desktop gives the form back its activation, and with it the focus it had.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        // Leaving entry 1 had moved the focus towards row 2; after the retry both the pointer and
        // the list must be back on the account that was tried.
        EXPECT_EQ(f->pointedRow(), 1);
        EXPECT_EQ(f->list()->currentRow(), 1);
        // The user types on where the focus now is.
        QWidget* typedInto = QApplication::focusWidget();
        ASSERT_EQ(typedInto, f->entry(1));
        QTest::keyClicks(typedInto, fixtureAccounts()[1].password);
        QTest::keyClick(typedInto, Qt::Key_Return);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_TRUE(markSet(2));
        // Record 3 belongs to the next row, the one the focus had moved to, so a mark there would
        // mean that the wrong account was logged in.
        EXPECT_FALSE(markSet(3));
        // Clears the mark for the second pass; otherwise the Tab round would be refused as an
        // account in use.
        users::loginTable()->write(2, {{QStringLiteral("nowuse"), QString()}});
    }
}

TEST_F(LoginTest, TheAdministratorPasswordNeverLogsInAndIsRefusedLikeAWrongOne) {
    // Even an account whose own password is the administrator's.
    start();
    // The typed password now matches the row's own hash, so a plain comparison with the account
    // would let it in. The refusal has to come from the check against the administrator's
    // password.
    users::loginTable()->write(2, {{QStringLiteral("cpassword"), cheapHash(kAdminPassword)}});
    auto f = open(1);
    ModalScript script;
    script.then<RetryDialog>([](RetryDialog* d) { d->retryButton()->click(); });
    typeAndLeave(f->entry(1), kAdminPassword);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(markSet(2));
    EXPECT_TRUE(shownTexts().empty()); // no message that names whose password it is
}

TEST_F(LoginTest, BarredAccountAndAccountInUseAreRefused) {
    addMachine(in, 2);
    // The other machine is made before start(), as the fixture requires.
    OtherMachine pc2(in, 2);
    start();
    // USER1 logged in on PC2 (its own commit), USER3 barred.
    pc2.write(QStringLiteral("login"), 0, 2,
              {{QStringLiteral("nowuse"), users::kInUse},
               {QStringLiteral("start_logi"), QStringLiteral("17 พฤษภาคม 2567 08:00:00")},
               {QStringLiteral("login_from"), QStringLiteral("PC2")}});
    auto f = open(3);
    // The right password is typed here and again for USER1, so both refusals come from the state
    // of the account and not from the password.
    typeAndLeave(f->entry(3), fixtureAccounts()[3].password);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(),
                  {.text = kBarredRefusal, .title = QStringLiteral("เข้าโปรแกรมไม่ได้"), .icon = Icon::Stop}));
    EXPECT_FALSE(markSet(4));

    // Pointing at the row again shows PC2's mark, which enables the release button and puts the
    // account's name in its text.
    f->pointAt(1);
    EXPECT_TRUE(f->releaseButton()->isEnabled());
    EXPECT_EQ(f->releaseButton()->text(), QStringLiteral("ถอน USER1 กำลังใช้โปรแกรม F7"));
    typeAndLeave(f->entry(1), fixtureAccounts()[1].password);
    ASSERT_EQ(shownTexts().size(), 2u);
    EXPECT_EQ(s.desktop.messages.last().text, kInUseRefusal);
    EXPECT_EQ(row(2).loginFrom, QStringLiteral("PC2")); // the other machine's mark stays
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->entry(1)->text().isEmpty());
    // A refused try must not leave the typed password in the row either.
    EXPECT_TRUE(rawField(2, "keypass").trimmed().isEmpty());
}

TEST_F(LoginTest, GoodLoginSetsTheMarkRecordsTheUserAndRebuildsTheMachineString) {
    // Record 2 is the last user, which is form row 1; the form must open there without pointAt().
    start(/*lastUser*/ 2);
    auto f = std::make_unique<fusepas101>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_EQ(f->pointedRow(), 1); // on this machine's last user
    f->pointAt(2);
    // Set just before the login, since this is the time that the mark takes. The year is written
    // in the Buddhist era: 2025 + 543 = 2568.
    s.desktop.clock.at = QDateTime(QDate(2025, 2, 15), QTime(23, 59, 58)); // the longest time text
    typeAndLeave(f->entry(2), fixtureAccounts()[2].password);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(shownTexts().empty());

    const users::LoginRow r = row(3);
    EXPECT_EQ(r.nowuse, users::kInUse);
    EXPECT_EQ(r.startLogi, QStringLiteral("15 กุมภาพันธ์ 2568 23:59:58"));
    EXPECT_EQ(r.loginFrom, QStringLiteral("SERVER"));
    // A good login leaves keypass as eight blanks, so the typed password is not kept there.
    EXPECT_EQ(rawField(3, "keypass"), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(mysystemField("recno_user"), db::Value(3));
    // The record number is stored twice: as a number in recno_user and as text in the machine
    // string, right-aligned in four characters from index 101. Record 3 gives three blanks and
    // "3".
    EXPECT_EQ(s->f_mysystem.text().mid(101, 4), QStringLiteral("   3"));
    EXPECT_EQ(s->f_mysystem.computerName(), QStringLiteral("SERVER"));
    // The string is read by position, so rebuilding it must not change its length.
    EXPECT_EQ(s->f_mysystem.text().size(), 155);
    EXPECT_EQ(users::currentUser().recno, 3);
    EXPECT_EQ(users::currentUser().userName, QStringLiteral("USER2"));
    // The other rows are untouched.
    EXPECT_FALSE(markSet(1));
    EXPECT_FALSE(markSet(2));
    // Searches the raw bytes of the installation's files, which also covers places that the table
    // checks above do not read.
    expectNoPasswordInFiles({fixtureAccounts()[2].password, kAdminPassword});
}

TEST_F(LoginTest, EightCharactersMoveOnAndTryAtOnce) {
    start();
    // The fixture passwords are shorter than eight characters, so one that fills the entry is
    // stored first.
    users::loginTable()->write(2, {{QStringLiteral("cpassword"), cheapHash(QStringLiteral("Ab3dEf7h"))}});
    auto f = open(1);
    f->entry(1)->setFocus();
    // No Enter or Tab follows: the eighth character alone leaves the entry and starts the login.
    QTest::keyClicks(f->entry(1), QStringLiteral("Ab3dEf7h"));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(markSet(2));
}

TEST_F(LoginTest, RowChangedOnAnotherMachineIsRefusedByTheWriteCheck) {
    addMachine(in, 2);
    OtherMachine pc2(in, 2);
    start();
    auto f = open(1); // this machine reads USER1's row
    // Changes a field that the login itself does not set. The row still differs from what this
    // machine read, and that is enough for the refusal.
    pc2.write(QStringLiteral("login"), 0, 2, {{QStringLiteral("fullname"), QStringLiteral("แก้ที่เครื่องอื่น")}});
    typeAndLeave(f->entry(1), fixtureAccounts()[1].password);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = writeRefusalText(QStringLiteral("login")),
                                                      .title = QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้")}));
    // The refused write leaves the row as the other machine wrote it: no mark, and its full name
    // kept.
    EXPECT_FALSE(markSet(2));
    EXPECT_EQ(row(2).fullName, QStringLiteral("แก้ที่เครื่องอื่น"));
    // Read again, the row logs in at the next try.
    typeAndLeave(f->entry(1), fixtureAccounts()[1].password);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(markSet(2));
}

TEST_F(LoginTest, BlankEntryLeftWritesAndShowsNothing) {
    start();
    auto f = open(1);
    const QString before = rawField(2, "start_logi");
    f->entry(1)->setFocus();
    // Tab leaves entry 1 and Up leaves entry 2, both blank. Neither may count as a try, so no
    // dialog is scripted.
    QTest::keyClick(f->entry(1), Qt::Key_Tab);
    QTest::keyClick(f->entry(2), Qt::Key_Up);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_EQ(rawField(2, "start_logi"), before);
    EXPECT_FALSE(markSet(2));
}

TEST_F(LoginTest, ReleaseNeedsTheAdministratorPasswordAndF7ActsOnlyOnARowInUse) {
    start();
    // The mark names this very machine, and still the account has to be released before it can log
    // in.
    markInUse(2, QStringLiteral("SERVER")); // left over from a run that did not exit through the program
    auto f = open(0);
    EXPECT_FALSE(f->releaseButton()->isEnabled());
    QTest::keyClick(f->entry(0), Qt::Key_F7); // nothing: the button is disabled
    EXPECT_TRUE(shownTexts().empty());

    f->pointAt(1);
    ASSERT_TRUE(f->releaseButton()->isEnabled());
    {
        ModalScript script;
        // Cancelling the password gate must stop the release before anything is written.
        script.then<fopass>([](fopass* d) { QTest::keyClick(d->cancelButton(), Qt::Key_Escape); });
        QTest::keyClick(f->entry(1), Qt::Key_F7);
    }
    EXPECT_TRUE(markSet(2)); // cancelled: the mark stays
    {
        ModalScript script;
        script.then<fopass>([](fopass* d) { typeAndLeave(d->entry(), kAdminPassword); });
        QTest::keyClick(f->entry(1), Qt::Key_F7);
    }
    // The release clears all three fields of the mark, not just nowuse.
    const users::LoginRow r = row(2);
    EXPECT_TRUE(r.nowuse.isEmpty());
    EXPECT_TRUE(r.startLogi.isEmpty());
    EXPECT_TRUE(r.loginFrom.isEmpty());
    EXPECT_FALSE(f->releaseButton()->isEnabled());
    // The focus is back in the released row's entry, so the user can type the password at once.
    EXPECT_EQ(f->focusWidget(), f->entry(1));
    // Released, the account logs in again.
    typeAndLeave(f->entry(1), fixtureAccounts()[1].password);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(LoginTest, F4OpensTheAccountsFormFromTheLoginWithItsNotices) {
    start();
    auto f = open(1);
    ModalScript script;
    // The steps follow the order in which the dialogs open: the password gate first, then the
    // accounts form, which is closed at once.
    script.then<fopass>([](fopass* d) { typeAndLeave(d->entry(), kAdminPassword); })
        .then<fusepas104>([](fusepas104* a) { QTest::keyClick(a, Qt::Key_Escape); });
    QTest::keyClick(f->entry(1), Qt::Key_F4);
    EXPECT_TRUE(script.done());
    // AccountsTest sets this to 1 for the form opened from the menu; on the way through the login
    // it must be 0 afterwards.
    EXPECT_EQ(s->dta(5), db::Value(0));
    const auto& shown = s.desktop.messages.shown;
    // The accounts form shows two notices on this path, the second with the question icon.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, QStringLiteral("แจ้งให้ทราบ !"));
    EXPECT_EQ(shown[1].title, QStringLiteral("แจ้งให้ทราบ ! อีกครั้ง"));
    EXPECT_EQ(shown[1].icon, Icon::Question);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("        กรุณาจดบันทึก ชื่อ-รหัสผ่าน")));
    // Back on the login form, which works as before.
    EXPECT_TRUE(f->isVisible());
    typeAndLeave(f->entry(1), fixtureAccounts()[1].password);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(LoginTest, ModeResetAsksAndEndsTheLoginWithTheModeCleared) {
    start();
    auto f = open(0);
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->entry(0), Qt::Key_F5);
    EXPECT_TRUE(f->isVisible());
    // Cancel keeps both the form and the mode. Ok, further down, changes type_com from 1 to 0 and
    // ends the login as rejected.
    EXPECT_EQ(mysystemField("type_com"), db::Value(1));
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->entry(0), Qt::Key_F5);
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("เปลี่ยนระบบการทำงาน"));
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(mysystemField("type_com"), db::Value(0));
}

TEST_F(LoginTest, WindowEntriesTakeOnlyValuesInRange) {
    start();
    std::vector<QRect> placed;
    // Collects the rectangles instead of moving a real main window.
    appHooks().setMainWindowGeometry = [&](const QRect& r) { placed.push_back(r); };
    auto f = open(0);
    // stored is the value expected in the field after the entry is left: the typed one if it is in
    // range, otherwise the one that was there before.
    struct Case {
        int entry;
        const char* typed;
        const char* field;
        int stored;
    };
    // 101, 637 and 1537 are out of range, so xleft stays -1, xwidth 638 and yheight 460; -10, 2048
    // and 100 are taken. The cases build on each other, and their results add up to the final
    // rectangle.
    for (const Case& c :
         {Case{0, "101", "xleft", -1}, Case{0, "-10", "xleft", -10}, Case{2, "637", "xwidth", 638},
          Case{2, "2048", "xwidth", 2048}, Case{1, "100", "ytop", 100}, Case{3, "1537", "yheight", 460}}) {
        txtdata* box = f->geometryEntry(c.entry);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        // Typing may already have moved the focus on, and then no Tab is needed to leave the
        // entry.
        if (box->hasFocus()) QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(mysystemField(c.field), db::Value(c.stored)) << c.typed;
        // After a refused value the entry must show the stored one again, not what was typed.
        EXPECT_EQ(box->text(), QString::number(c.stored)) << c.typed;
    }
    ASSERT_FALSE(placed.empty());
    // Made up of the accepted -10, 100 and 2048 and of the height 460, whose only typed value was
    // refused.
    EXPECT_EQ(placed.back(), QRect(-10, 100, 2048, 460));
    appHooks() = {};
}

// Needs no installation or session, as the text depends on the given time alone.
TEST(LoginTimeText, HoldsTheWholeTime) {
    struct Case {
        QDateTime at;
        const char* text;
    };
    // The day has no leading zero, while hours, minutes and seconds have two digits: 9 February
    // 2025, 7:05:09 ends in "2568 07:05:09".
    for (const Case& c : {Case{QDateTime(QDate(2024, 10, 5), QTime(8, 30, 15)), "5 ตุลาคม 2567 08:30:15"},
                          Case{QDateTime(QDate(2025, 2, 15), QTime(23, 59, 58)), "15 กุมภาพันธ์ 2568 23:59:58"},
                          Case{QDateTime(QDate(2025, 2, 9), QTime(7, 5, 9)), "9 กุมภาพันธ์ 2568 07:05:09"}})
        EXPECT_EQ(users::loginTimeText(c.at), QString::fromUtf8(c.text));
}

} // namespace
} // namespace mrv::test
