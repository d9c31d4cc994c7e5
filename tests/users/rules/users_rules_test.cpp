// The users' rules without a widget: the own-password save and its refusals, the rights gate before
// its dialog, and the refusals of a login and of a release.
#include "core/password.h"
#include "users/accounts.h"
#include "users/machinesettings.h"
#include "users/ownpassword.h"

#include "support/messages.h"
#include "users/accounts_fixture.h"

namespace mrv::test {
namespace {

using users::OwnSave;

class UsersRulesTest : public UsersTest {};

TEST_F(UsersRulesTest, OwnPasswordIsSavedOnlyForTwoEqualEntriesThatAreNotTheAdministrators) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    EXPECT_EQ(users::saveOwnPassword(QStringLiteral("USER1"), QStringLiteral("New1pass"),
                                     QStringLiteral("New1pass")),
              OwnSave::NobodyLoggedIn);
    loggedInAs(2);
    const QString hashBefore = row(2).passwordHash;
    struct Case {
        QString first, second;
        OwnSave outcome;
    };
    for (const Case& c : {Case{"", "New1pass", OwnSave::Blank}, Case{"New1pass", "   ", OwnSave::Blank},
                          Case{"New1pass", "New1pasS", OwnSave::Mismatch}}) {
        EXPECT_EQ(users::saveOwnPassword(QStringLiteral("ผู้ใช้ใหม่"), c.first, c.second), c.outcome)
            << c.first.toStdString() << "/" << c.second.toStdString();
        EXPECT_TRUE(users::ownSaveMessage(c.outcome).has_value());
    }
    EXPECT_TRUE(isMessage(*users::ownSaveMessage(OwnSave::Mismatch),
                          {.title = QStringLiteral("รหัสผ่านไม่ถูกต้อง"), .icon = Icon::Stop}));
    EXPECT_TRUE(s.desktop.messages.shown.empty()); // the checks before the lock tell nothing themselves

    // The administrator's password is refused as a wrong one.
    EXPECT_EQ(users::saveOwnPassword(QStringLiteral("ผู้ใช้ใหม่"), kAdminPassword, kAdminPassword),
              OwnSave::Refused);
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = QStringLiteral("รหัสผ่านไม่ถูกต้อง ไม่สามารถดำเนินการต่อได้"),
                                              .title = QStringLiteral("รหัสผ่านไม่ถูกต้อง")}));

    // Another machine holds the row: Retry/Cancel, and a cancel writes nothing.
    ASSERT_TRUE(other.lock(QStringLiteral("login"), 0, 2));
    s.desktop.messages.answers = {Answer::Cancel};
    EXPECT_EQ(users::saveOwnPassword(QStringLiteral("ผู้ใช้ใหม่"), QStringLiteral("New1pass"),
                                     QStringLiteral("New1pass")),
              OwnSave::GaveUp);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.buttons = Buttons::RetryCancel}));
    other.unlock(QStringLiteral("login"), 0, 2);
    EXPECT_EQ(row(2).passwordHash, hashBefore);
    EXPECT_EQ(row(2).userName, QStringLiteral("USER1"));

    // Trailing blanks do not count: the entries are equal and the save goes through.
    EXPECT_EQ(users::saveOwnPassword(QStringLiteral("ผู้ใช้ใหม่"), QStringLiteral("New1pass"),
                                     QStringLiteral("New1pass ")),
              OwnSave::Saved);
    EXPECT_TRUE(verifyPassword(row(2).passwordHash, QStringLiteral("New1pass")));
    EXPECT_EQ(row(2).userName, QStringLiteral("ผู้ใช้ใหม่"));
    EXPECT_EQ(users::currentUser().userName, QStringLiteral("ผู้ใช้ใหม่"));
    EXPECT_FALSE(users::loginTable()->holdsAny());
    QString typed = QStringLiteral("New1pass");
    EXPECT_TRUE(users::oldPasswordRight(typed));
    EXPECT_TRUE(typed.isEmpty()); // wiped
}

TEST_F(UsersRulesTest, RightsGateAndTheRefusalsOfALoginAndARelease) {
    start();
    s->sele_menu = 27;
    EXPECT_EQ(users::rightsGate(27), users::RightsGate::Ask); // nobody logged in on this run
    loggedInAs(3);                                            // USER2: key-in and print
    EXPECT_EQ(users::rightsGate(27), users::RightsGate::Pass);
    EXPECT_EQ(users::rightsGate(17), users::RightsGate::Ask); // no right to the backup
    users::loginTable()->write(3, {{QStringLiteral("unuse"), users::kBarred}});
    EXPECT_EQ(users::rightsGate(27), users::RightsGate::Barred);

    const users::LoginRow barred = row(4), inUse = row(3), idle = row(2);
    EXPECT_TRUE(isMessage(*users::releaseRefusal(barred), {.title = QStringLiteral("ถอนการทำงานไม่ได้")}));
    EXPECT_TRUE(users::releaseRefusal(idle)->text.contains(QStringLiteral("ไม่ได้ใช้โปรแกรมในขณะนี้")));
    users::loginTable()->write(3, {{QStringLiteral("unuse"), QString()}});
    EXPECT_FALSE(users::releaseRefusal(row(3)).has_value());
    EXPECT_TRUE(inUse.inUse());
    for (auto o : {users::LoginOutcome::Barred, users::LoginOutcome::InUse})
        EXPECT_TRUE(isMessage(*users::loginRefusal(o),
                              {.title = QStringLiteral("เข้าโปรแกรมไม่ได้"), .icon = Icon::Stop}));
    for (auto o : {users::LoginOutcome::Success, users::LoginOutcome::Wrong, users::LoginOutcome::Blank,
                   users::LoginOutcome::Changed})
        EXPECT_FALSE(users::loginRefusal(o).has_value());
}

// Guesses of the administrator password through the own-password save and the gate, and of any
// password through the rights gate, are slowed down once a few in a row have been refused.
TEST_F(UsersRulesTest, PasswordGuessesWaitAfterRefusalsInARow) {
    start();
    loggedInAs(2);
    FixedClock& clock = s.desktop.clock;
    const QString guess = QStringLiteral("Guess123");
    for (int n = 0; n < GuessThrottle::kFreeGuesses; ++n)
        EXPECT_EQ(users::saveOwnPassword(QStringLiteral("USER1"), guess, guess), OwnSave::Saved);
    const QString hash = row(2).passwordHash;
    // The next one is too soon: nothing is written, not even the administrator's password compared.
    EXPECT_EQ(users::saveOwnPassword(QStringLiteral("USER1"), kAdminPassword, kAdminPassword),
              OwnSave::TooSoon);
    EXPECT_TRUE(users::ownSaveMessage(OwnSave::TooSoon)->text.contains(QStringLiteral("2 วินาที")));
    EXPECT_EQ(users::checkAdminEntry(kAdminPassword), users::AdminEntry::TooSoon); // the same secret
    EXPECT_EQ(row(2).passwordHash, hash);
    clock.pass(2);
    EXPECT_EQ(users::checkAdminEntry(QStringLiteral("wrong")), users::AdminEntry::Wrong);
    EXPECT_EQ(users::checkAdminEntry(kAdminPassword), users::AdminEntry::TooSoon); // now 4 seconds
    clock.pass(4);
    EXPECT_EQ(users::checkAdminEntry(kAdminPassword), users::AdminEntry::Right);
    EXPECT_EQ(users::checkAdminEntry(QStringLiteral("wrong")), users::AdminEntry::Wrong); // started over

    s->sele_menu = 27;
    for (int n = 0; n < GuessThrottle::kFreeGuesses; ++n)
        EXPECT_EQ(users::authorise(QStringLiteral("nobody1"), 27), users::Authorisation::Refused);
    EXPECT_EQ(users::authorise(kAdminPassword, 27), users::Authorisation::TooSoon);
    clock.pass(2);
    EXPECT_EQ(users::authorise(kAdminPassword, 27), users::Authorisation::Admin);

    // The machine's clock set back an hour meanwhile: the wait still ends once its seconds have passed.
    for (int n = 0; n < GuessThrottle::kFreeGuesses; ++n)
        EXPECT_EQ(users::authorise(QStringLiteral("nobody1"), 27), users::Authorisation::Refused);
    clock.at = clock.at.addSecs(-3600);
    EXPECT_EQ(users::authorise(kAdminPassword, 27), users::Authorisation::TooSoon);
    clock.pass(2);
    EXPECT_EQ(users::authorise(kAdminPassword, 27), users::Authorisation::Admin);
}

// The first account in loginnd order (ADMIN, USER1, USER2, USER3) whose password the entry is
// decides: it lets the entry open only when it may open it, whatever accounts come after it.
TEST_F(UsersRulesTest, RightsGateIsDecidedByTheFirstAccountWhosePasswordItIs) {
    start();
    const QString same = QStringLiteral("Same1");
    const QString control = users::controlLevelRights(), keyIn = users::keyInAndPrintRights();
    struct Case {
        std::vector<int> sharing;         // rows whose password is `same`
        QString user1Rights, user2Rights; // USER3 stays barred
        users::Authorisation outcome;
    } cases[] = {
        {{2}, control, keyIn, users::Authorisation::Granted},
        {{3}, control, keyIn, users::Authorisation::Refused},    // no right 3
        {{4}, control, control, users::Authorisation::Refused},  // barred
        {{2, 3}, keyIn, control, users::Authorisation::Refused}, // USER1 without the right comes first
        {{3, 4}, keyIn, control, users::Authorisation::Granted}, // the barred one comes after
        {{2, 3}, control, keyIn, users::Authorisation::Granted},
        {{}, control, control, users::Authorisation::Refused},
    };
    for (const Case& c : cases) {
        for (qint64 r = 1; r <= 4; ++r)
            users::loginTable()->write(
                r, {{QStringLiteral("cpassword"),
                     cheapHash(std::find(c.sharing.begin(), c.sharing.end(), r) != c.sharing.end()
                                   ? same
                                   : QStringLiteral("Own%1").arg(r))}});
        users::loginTable()->write(2, {{QStringLiteral("menupass"), c.user1Rights}});
        users::loginTable()->write(3, {{QStringLiteral("menupass"), c.user2Rights}});
        s.desktop.clock.pass(120); // no wait after earlier refusals
        EXPECT_EQ(users::authorise(same, 3), c.outcome) << c.sharing.size() << " sharing";
    }
    // The administrator password lets in before any account that shares it.
    users::loginTable()->write(1, {{QStringLiteral("cpassword"), cheapHash(kAdminPassword)},
                                   {QStringLiteral("unuse"), users::kBarred}});
    EXPECT_EQ(users::authorise(kAdminPassword, 3), users::Authorisation::Admin);
}

#ifndef _WIN32
// The login's machine block: a program folder that is no Windows path keeps its letters, and the data
// folder shown is the one opened.
TEST(MachineBlockText, FoldersKeepTheirLettersOffWindowsAndTheDataIsTheFolderOpened) {
    EXPECT_EQ(users::programFolderText(1, QStringLiteral("/tmp/mrvshot/MRV404"), QStringLiteral("ROOM2")),
              QStringLiteral("/tmp/mrvshot/MRV404/"));
    EXPECT_EQ(users::dataFolderText(1, QStringLiteral("/tmp/mrvshot/MRV404"), {}),
              QStringLiteral("/tmp/mrvshot/MRV404/DATA/"));
    // The folder this run opened, when it is not the program folder's own (a copied program folder).
    EXPECT_EQ(users::dataFolderText(1, QStringLiteral("/tmp/mrvshot/COPY"),
                                    QStringLiteral("/tmp/mrvshot/MRV404/DATA/")),
              QStringLiteral("/tmp/mrvshot/MRV404/DATA/"));
}
#endif

} // namespace
} // namespace mrv::test
