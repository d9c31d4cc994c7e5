// The rights gate (silent pass and password path), the administrator password gate with its retry
// dialog, and the work-alone confirmation.
#include "users/forms/gates.h"
#include "users/forms/passwordbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "support/messages.h"
#include "users_fixture.h"

namespace mrv::test {
namespace {

using users::ui::fchkclo;
using users::ui::fmenupa;
using users::ui::fopass;
using users::ui::RetryDialog;

const QString kNotFound = QStringLiteral("รหัสผ่านที่คีย์ หาไม่พบ");

class GatesTest : public UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        start();
    }
    // The rights gate for an entry, answering its dialog (if it opens) with the given entries in
    // turn; an empty list cancels it at once.
    bool rightsGate(int seleMenu, std::vector<QString> entries, bool* opened = nullptr) {
        s->sele_menu = seleMenu;
        ModalScript script;
        bool shown = false;
        script.then<fmenupa>([&](fmenupa* d) {
            shown = true;
            for (const QString& e : entries) {
                if (!d->isVisible()) break;
                typeAndLeave(d->entry(), e);
            }
            if (d->isVisible()) QTest::keyClick(d->entry(), Qt::Key_Escape);
        });
        const bool result = users::fmenupa();
        if (!shown) script.discard();
        if (opened) *opened = shown;
        return result;
    }
};

TEST_F(GatesTest, LoggedInUserWithTheRightPassesSilently) {
    loggedInAs(2); // USER1, control level
    bool opened = true;
    EXPECT_TRUE(rightsGate(1, {}, &opened));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(rightsGate(27, {}, &opened));
    EXPECT_FALSE(opened);
    // Without the right (USER1 lacks nothing of the control level, so take 3 away) the gate asks.
    users::loginTable()->write(2, {{QStringLiteral("menupass"), users::keyInAndPrintRights()}});
    EXPECT_FALSE(rightsGate(3, {}, &opened));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(GatesTest, AfterTheReleaseTheOwnPasswordOrTheAdministratorsLetsIn) {
    loggedInAs(2);
    ASSERT_TRUE(users::releaseRetrying(2)); // released from another form
    bool opened = false;
    EXPECT_TRUE(rightsGate(6, {fixtureAccounts()[1].password}, &opened));
    EXPECT_TRUE(opened);
    // Any account that may authorise it, from this machine: USER2 for entry 6.
    EXPECT_TRUE(rightsGate(6, {fixtureAccounts()[2].password}));
    // The administrator password opens any rights-gated entry.
    EXPECT_TRUE(rightsGate(17, {kAdminPassword}));
    EXPECT_TRUE(shownTexts().empty());
    // The current user's row is never changed by the gate.
    EXPECT_FALSE(row(2).inUse());
}

TEST_F(GatesTest, RefusalsNeverTellWhosePasswordItIs) {
    loggedInAs(3); // USER2, key-in and print: no right 3
    users::loginTable()->write(3, {{QStringLiteral("nowuse"), QString()}});
    // Wrong, a right password without the right, and a barred account's password: the same words.
    EXPECT_FALSE(rightsGate(
        3, {QStringLiteral("nothing"), fixtureAccounts()[2].password, fixtureAccounts()[3].password}));
    ASSERT_EQ(shownTexts().size(), 3u);
    for (const Message& m : s.desktop.messages.shown) {
        EXPECT_EQ(m.text, kNotFound);
        EXPECT_EQ(m.title, QStringLiteral("รหัสผ่านไม่ถูกต้อง"));
        EXPECT_EQ(m.icon, Icon::Stop);
    }
    // A password shared by a barred account that comes first in loginnd order and a later one with
    // the right: the first match decides. (A minute later: three refusals in a row make the next
    // attempt wait.)
    clearShown();
    s.desktop.clock.pass(60);
    users::loginTable()->write(2, {{QStringLiteral("cpassword"), cheapHash(QStringLiteral("Same1"))},
                                   {QStringLiteral("unuse"), users::kBarred}});
    users::loginTable()->write(1, {{QStringLiteral("cpassword"), cheapHash(QStringLiteral("Same1"))}});
    EXPECT_TRUE(rightsGate(5, {QStringLiteral("Same1")})); // ADMIN comes first and may
    users::loginTable()->write(1, {{QStringLiteral("cpassword"), cheapHash(QStringLiteral("Other"))}});
    EXPECT_FALSE(rightsGate(5, {QStringLiteral("Same1")}));
    users::loginTable()->write(3, {{QStringLiteral("cpassword"), cheapHash(QStringLiteral("Same1"))}});
    EXPECT_FALSE(rightsGate(5, {QStringLiteral("Same1")})); // USER1 (barred) before USER2
    EXPECT_EQ(s.desktop.messages.last().text, kNotFound);
}

TEST_F(GatesTest, BarredCurrentUserIsRefusedEvenWithAPassword) {
    loggedInAs(2);
    users::loginTable()->write(2, {{QStringLiteral("unuse"), users::kBarred}});
    bool opened = true;
    EXPECT_FALSE(rightsGate(1, {kAdminPassword}, &opened));
    EXPECT_FALSE(opened);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("สถานภาพของท่านเป็น ห้ามใช้ ไม่สามารถเข้าเมนูนี้ได้"),
                           .title = QStringLiteral("สถานภาพ ห้ามใช้")}));
}

TEST_F(GatesTest, BlankEntryDoesNothingInEitherGate) {
    EXPECT_FALSE(rightsGate(1, {QStringLiteral("   ")}));
    ModalScript script;
    bool stillOpen = false;
    script.then<fopass>([&](fopass* d) {
        typeAndLeave(d->entry(), QStringLiteral("  "));
        stillOpen = d->isVisible() && !d->okButton()->isEnabled();
        QTest::keyClick(d->entry(), Qt::Key_Escape);
    });
    EXPECT_FALSE(users::fopass());
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(GatesTest, AdministratorGateRetriesUntilCancelAndTakesLeadingBlanks) {
    {
        ModalScript script;
        bool okEnabledAfterRetry = false;
        script
            .then<fopass>([](fopass* d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("ส่วนนี้สำคัญ"));
                EXPECT_FALSE(d->okButton()->isEnabled());
                typeAndLeave(d->entry(), QStringLiteral("wrong"));
            })
            .then<RetryDialog>([](RetryDialog* r) {
                EXPECT_EQ(r->findChild<QLabel*>()->text(), QStringLiteral("รหัสผ่านไม่ถูกต้อง"));
                QTest::keyClick(r, Qt::Key_F12);
            })
            .then<fopass>(
                [&](fopass* d) {
                    okEnabledAfterRetry = d->okButton()->isEnabled() && d->entry()->text().isEmpty();
                    d->entry()->setText(QStringLiteral("sup3rad")); // case counts
                    d->okButton()->click();
                },
                /*again*/ true)
            .then<RetryDialog>([](RetryDialog* r) { QTest::keyClick(r, Qt::Key_Escape); });
        EXPECT_FALSE(users::fopass());
        EXPECT_TRUE(okEnabledAfterRetry);
    }
    {
        ModalScript script;
        script.then<fopass>(
            [](fopass* d) { typeAndLeave(d->entry(), QStringLiteral(" ") + kAdminPassword); });
        EXPECT_TRUE(users::fopass());
    }
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(GatesTest, F12ThroughTheOkButtonTriesOnce) {
    ModalScript script;
    int retries = 0;
    auto retry = [&](RetryDialog* r) {
        ++retries;
        r->retryButton()->click();
    };
    script.then<fopass>([](fopass* d) { typeAndLeave(d->entry(), QStringLiteral("no")); })
        .then<RetryDialog>(retry)
        .then<fopass>(
            [](fopass* d) {
                // OK is enabled now: F12 from the entry leaves it for OK, which tries it once.
                d->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(d));
                d->entry()->setFocus();
                QTest::keyClicks(d->entry(), QStringLiteral("nope"));
                QTest::keyClick(d->entry(), Qt::Key_F12);
            },
            true)
        .then<RetryDialog>(retry)
        // A second try of the same press would open another retry dialog here instead.
        .then<fopass>([](fopass* d) { typeAndLeave(d->entry(), kAdminPassword); }, true);
    EXPECT_TRUE(users::fopass());
    EXPECT_EQ(retries, 2);
}

TEST_F(GatesTest, WorkAloneConfirmationReturnsTheAnswer) {
    for (auto [key, expected] : {std::pair{Qt::Key_F12, true}, std::pair{Qt::Key_Escape, false}}) {
        ModalScript script;
        script.then<fchkclo>([key = key](fchkclo* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("ทำงานคนเดียว ยุติเครือข่ายชั่วคราว"));
            QTest::keyClick(d, key);
        });
        EXPECT_EQ(users::fchkclo(), expected);
    }
}

} // namespace
} // namespace mrv::test
