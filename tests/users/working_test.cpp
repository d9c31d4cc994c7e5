// The who-is-working form and its release of an in-use mark, and the own-password form.
#include "core/password.h"
#include "ui/zkclass.h"
#include "users/forms/fusepas105.h"
#include "users/forms/fusepas106.h"
#include "users/forms/gates.h"
#include "users/forms/machineblock.h"
#include "users/forms/passwordbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "support/messages.h"
#include "users_fixture.h"

namespace mrv::test {
namespace {

using users::ui::fopass;
using users::ui::fusepas105;
using users::ui::fusepas106;

const QString kLockRefused = QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่");

// List rows count from 0 and login rows from 1, so pointAt(1) points at login row 2, USER1, and
// row(2) reads that account back from the table.
class WhoIsWorkingTest : public UsersTest {
protected:
    // Waits until the form is the active window, because keyboard focus, and with it the leaving
    // of an entry, works only in an active window.
    std::unique_ptr<fusepas105> open() {
        auto f = std::make_unique<fusepas105>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // An empty password stands for Escape in the gate. The script is local, so its destructor
    // fails the test when no gate has opened: call this only where the release gets as far as
    // asking. Retry/Cancel messages are not its business; they take their answers from
    // s.desktop.messages.answers.
    void releaseWith(fusepas105& f, const QString& password) {
        ModalScript script;
        // Queued before the key press, which returns only once the gate has closed again.
        script.then<fopass>([password](fopass* d) {
            if (password.isEmpty())
                QTest::keyClick(d->entry(), Qt::Key_Escape);
            else
                typeAndLeave(d->entry(), password);
        });
        QTest::keyClick(f.list(), Qt::Key_F7);
    }
};

TEST_F(WhoIsWorkingTest, TheMachinesValuesCanBeSelectedWithTheMouse) {
    start();
    loggedInAs(2);
    auto f = open();
    users::MachineBlock* block = f->machineBlock();
    for (QLabel* value : {block->machineValue(), block->screenValue(), block->computerValue(),
                          block->programValue(), block->dataValue()}) {
        SCOPED_TRACE(value->text().toStdString());
        // The enter event takes the same point three times: within the label, within its window
        // and on the screen.
        const QPointF at = value->rect().center();
        QEnterEvent enter(at, value->mapTo(value->window(), at), value->mapToGlobal(at));
        QApplication::sendEvent(value, &enter);
        // A double click selects the word under it. A short text may end before the middle of a
        // wide label, so the click lands 2 pixels from the left edge.
        QTest::mouseDClick(value, Qt::LeftButton, Qt::NoModifier, QPoint(2, value->height() / 2));
        EXPECT_TRUE(value->hasSelectedText());
    }
}

TEST_F(WhoIsWorkingTest, ListsEveryAccountAndReleasesOnlyARowInUse) {
    start();
    loggedInAs(2);
    auto f = open();
    ASSERT_EQ(f->rowCount(), 4);
    EXPECT_EQ(f->list()->columnCount(), 5); // no password column
    // Column 1 shows the bar, here of login row 4; column 2 shows the in-use mark and column 4 the
    // machine logged in from, here of login row 2.
    EXPECT_EQ(f->list()->item(3, 1)->text(), users::kBarred);
    EXPECT_EQ(f->list()->item(1, 2)->text(), users::kInUse);
    EXPECT_EQ(f->list()->item(1, 4)->text(), QStringLiteral("SERVER"));
    EXPECT_EQ(f->machineBlock()->computerValue()->text(), QStringLiteral("SERVER"));

    EXPECT_FALSE(f->releaseButton()->isEnabled());
    QTest::keyClick(f->list(), Qt::Key_F7); // disabled: nothing
    EXPECT_TRUE(shownTexts().empty());

    f->pointAt(1);
    EXPECT_EQ(f->releaseButton()->text(), QStringLiteral("ถอน USER1 กำลังใช้โปรแกรม F7"));
    ASSERT_TRUE(f->releaseButton()->isEnabled());
    releaseWith(*f, {}); // Cancel in the administrator gate
    EXPECT_TRUE(row(2).inUse());
    releaseWith(*f, kAdminPassword);
    EXPECT_FALSE(row(2).inUse());
    EXPECT_TRUE(row(2).loginFrom.isEmpty());
    // No pointAt comes between the release and these checks: the form itself must refresh the list
    // and disable the button for the row still pointed at.
    EXPECT_TRUE(f->list()->item(1, 2)->text().isEmpty());
    EXPECT_FALSE(f->releaseButton()->isEnabled());

    // Releasing one's own mark ends the silent pass of the rights gate.
    s->sele_menu = 1;
    // The dialog class and the function that opens it share the name fmenupa. The function returns
    // false for the Escape, and `asked` proves that the dialog was really shown and not refused
    // beforehand.
    ModalScript gate;
    bool asked = false;
    gate.then<users::ui::fmenupa>([&](users::ui::fmenupa* d) {
        asked = true;
        QTest::keyClick(d->entry(), Qt::Key_Escape);
    });
    EXPECT_FALSE(users::fmenupa());
    EXPECT_TRUE(asked);
}

TEST_F(WhoIsWorkingTest, RowLockedElsewhereAsksRetryOrCancel) {
    addMachine(in, 2);
    OtherMachine pc2(in, 2);
    start();
    markInUse(3, QStringLiteral("PC2"));
    ASSERT_TRUE(pc2.lock(QStringLiteral("login"), 0, 3));
    auto f = open();
    f->pointAt(2);
    // The lock stays held throughout, so Retry runs into it again and brings the second message,
    // which Cancel ends: two messages in all.
    s.desktop.messages.answers = {Answer::Retry, Answer::Cancel};
    releaseWith(*f, kAdminPassword);
    ASSERT_EQ(shownTexts().size(), 2u);
    EXPECT_TRUE(isMessage(
        s.desktop.messages.last(),
        {.text = kLockRefused, .title = QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"), .buttons = Buttons::RetryCancel}));
    EXPECT_TRUE(row(3).inUse()); // Cancel: unchanged
    // Giving up must leave the connection waiting for locks, as the rest of the program shares it.
    EXPECT_TRUE(s->database()->waitsForLocks());

    // Freed meanwhile: Retry takes it.
    clearShown();
    // The lock is let go while the message is up, so the first try is refused and the Retry
    // succeeds: one message, counted from zero after clearShown().
    s.desktop.messages.onShow = [&](const Message&) { pc2.unlock(QStringLiteral("login"), 0, 3); };
    s.desktop.messages.answers = {Answer::Retry};
    releaseWith(*f, kAdminPassword);
    EXPECT_EQ(shownTexts().size(), 1u);
    EXPECT_FALSE(row(3).inUse());
}

TEST_F(WhoIsWorkingTest, BarredOrIdleRowsAreRefused) {
    start();
    // Row 4 is barred, and the button is enabled only for a row in use. With both marks set the
    // click gets through to the refusal, and the bar is what it names.
    users::loginTable()->write(4, {{QStringLiteral("nowuse"), users::kInUse}});
    auto f = open();
    f->pointAt(3);
    ASSERT_TRUE(f->releaseButton()->isEnabled());
    // No script is waiting here: the refusal has to come before the administrator gate, which
    // nothing would answer.
    f->releaseButton()->click();
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ไม่สามารถ ถอนการทำงานได้ เพราะรายการที่ Pointer ชี้นี้มีสถานภาพเป็น ห้ามใช้"));
    EXPECT_TRUE(row(4).inUse());

    // A mark released on another machine after the row was pointed at.
    f->pointAt(1);
    markInUse(2, QStringLiteral("PC5"));
    // Pointing again makes the form take up the mark just written. The release that follows goes
    // past the form, so the button stays enabled and the click has to look at the row itself.
    f->pointAt(1);
    ASSERT_TRUE(f->releaseButton()->isEnabled());
    users::releaseRetrying(2);
    f->releaseButton()->click();
    EXPECT_EQ(
        s.desktop.messages.last().text,
        QStringLiteral("        ไม่สามารถ ถอนการทำงานได้ เพราะรายการที่ Pointer ชี้นี้ ไม่ได้ใช้โปรแกรมในขณะนี้อยู่แล้ว"));
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ถอนการทำงานไม่ได้"));
    EXPECT_EQ(shownTexts().size(), 2u); // no administrator gate
}

class OwnPasswordTest : public UsersTest {
protected:
    // The login comes before any form is opened, because the form shows the name of the user
    // logged in.
    void SetUp() override {
        UsersTest::SetUp();
        start();
        loggedInAs(2); // USER1
    }
    std::unique_ptr<fusepas106> open() {
        auto f = std::make_unique<fusepas106>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // fixtureAccounts() counts from 0, so its entry 1 is USER1, login row 2. The right old
    // password is what enables OK, and typeNew has no effect without it.
    void rightOld(fusepas106& f) {
        typeAndLeave(f.oldPassword(), fixtureAccounts()[1].password);
        ASSERT_TRUE(f.okButton()->isEnabled());
    }
    // The texts are set directly, without key strokes; F12 then acts as OK.
    void typeNew(fusepas106& f, const QString& a, const QString& b) {
        f.newPassword1()->setText(a);
        f.newPassword2()->setText(b);
        QTest::keyClick(f.newPassword2(), Qt::Key_F12);
    }
};

TEST_F(OwnPasswordTest, WrongOldPasswordStopsEverythingAndF12DoesNothingBefore) {
    auto f = open();
    EXPECT_EQ(f->oldName()->text(), QStringLiteral("USER1"));
    EXPECT_FALSE(f->okButton()->isEnabled());
    EXPECT_FALSE(f->newPassword1()->isEnabled());
    QTest::keyClick(f->oldPassword(), Qt::Key_F12); // OK disabled: nothing
    EXPECT_TRUE(shownTexts().empty());
    // Enter leaves the entry, and leaving it is what checks the password.
    typeAndLeave(f->oldPassword(), QStringLiteral("Kx7QV"));
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("รหัสผ่านไม่ถูกต้อง ไม่สามารถดำเนินการต่อได้"));
    EXPECT_TRUE(f->oldPassword()->text().isEmpty());
    EXPECT_FALSE(f->okButton()->isEnabled());
    // Leaving it empty with Esc shows the message before the form closes.
    f->oldPassword()->setFocus();
    QTest::keyClick(f->oldPassword(), Qt::Key_Escape);
    EXPECT_EQ(shownTexts().size(), 2u);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(verifyPassword(row(2).passwordHash, fixtureAccounts()[1].password));
}

TEST_F(OwnPasswordTest, NewPasswordsMustBeTypedTwiceTheSameAndNotBeTheAdministrators) {
    auto f = open();
    rightOld(*f);
    EXPECT_FALSE(f->oldPassword()->isEnabled());
    struct Case {
        QString a, b, text;
    };
    const QString blank = QStringLiteral("รหัสผ่านครั้งที่ 1 และ/หรือ ครั้งที่ 2 เป็นว่าง ไม่สามารถจัดเก็บ ชื่อ-รหัสผ่าน ใหม่ได้");
    const QString differ = QStringLiteral("รหัสผ่านครั้งที่ 1 และ 2 ไม่ตรงกัน ไม่สามารถจัดเก็บ ชื่อ-รหัสผ่าน ใหม่ได้");
    // One form serves all four cases, so each refusal must leave it open and usable for the next.
    // "Abc9" and "abc9" differ only in case, which is enough for a mismatch.
    for (const Case& c :
         {Case{{}, QStringLiteral("abc"), blank}, Case{QStringLiteral("abc"), {}, blank},
          Case{QStringLiteral("Abc9"), QStringLiteral("abc9"), differ},
          // The administrator's password: refused as any wrong password is.
          Case{kAdminPassword, kAdminPassword, QStringLiteral("รหัสผ่านไม่ถูกต้อง ไม่สามารถดำเนินการต่อได้")}}) {
        typeNew(*f, c.a, c.b);
        EXPECT_TRUE(
            isMessage(s.desktop.messages.last(), {.text = c.text, .title = QStringLiteral("รหัสผ่านไม่ถูกต้อง")}))
            << c.a.toStdString() << "/" << c.b.toStdString();
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_TRUE(verifyPassword(row(2).passwordHash, fixtureAccounts()[1].password));
    // A refusal must not keep the record locked, or other machines could not change the row.
    EXPECT_FALSE(s->database()->table(data::login())->holdsRecord(2));
}

TEST_F(OwnPasswordTest, SaveWritesTheNewNameAndPasswordHash) {
    auto f = open();
    rightOld(*f);
    f->newName()->setFocus();
    f->newName()->setText(QString()); // left blank: the old name comes back
    // Moving the focus away is what restores the name, so the name entry had to have the focus
    // first.
    f->newPassword1()->setFocus();
    EXPECT_EQ(f->newName()->text(), QStringLiteral("USER1"));
    f->newName()->setFocus();
    f->newName()->setText(QStringLiteral("สมศรี"));
    // Trailing blanks do not count: "Zt5nw" and "Zt5nw   " are equal, and the hash saved is that
    // of the text without them.
    typeNew(*f, QStringLiteral("Zt5nw"), QStringLiteral("Zt5nw   "));
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("การกำหนด ชื่อ-รหัสผ่าน ถูกต้อง"), .icon = Icon::Exclamation}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(row(2).userName, QStringLiteral("สมศรี"));
    EXPECT_TRUE(verifyPassword(row(2).passwordHash, QStringLiteral("Zt5nw")));
    expectNoPasswordInFiles({QStringLiteral("Zt5nw"), fixtureAccounts()[1].password});
}

TEST_F(OwnPasswordTest, TickingShowsTheTypedCharactersInAllThreeEntries) {
    auto f = open();
    for (auto* p : {f->oldPassword(), f->newPassword1(), f->newPassword2()})
        EXPECT_EQ(p->echoMode(), QLineEdit::Password);
    // The old password has not been given yet, so newPassword1 is still disabled; the tick must
    // reach it all the same.
    f->showTyped()->click();
    for (auto* p : {f->oldPassword(), f->newPassword1(), f->newPassword2()})
        EXPECT_EQ(p->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(shownTexts().empty()); // ticking is no leaving of the old-password entry
}

} // namespace
} // namespace mrv::test
