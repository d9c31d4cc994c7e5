#pragma once
// The account table login as this subsystem reads and writes it: the row's fields, the in-use mark,
// the login attempt, the releases of a mark, new accounts and the accounts form's save. Forms call
// these and show the outcomes; nothing here opens a widget except the Retry/Cancel question of a
// refused lock.
#include "core/services.h"
#include "db/cursor.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace mrv::users {

inline const QString kInUse = QStringLiteral("กำลังใช้โปรแกรม");
inline const QString kBarred = QStringLiteral("ห้ามใช้");
inline const QString kNewAccountName = QStringLiteral("รายการใหม่");

// The program's own settings file in the program folder, and the key under which the setup tool
// keeps the hash of the password that new accounts receive.
QString programSettingsFile();
inline const QString kInitialPasswordHashKey = QStringLiteral("accounts/initial_password_hash");
// The hash new accounts receive; blank when the installation has none (such an account cannot log
// in until the accounts form gives it a password).
QString initialPasswordHash();

// One stored row of login, texts trimmed (the hash too).
struct LoginRow {
    qint64 recno = 0;
    QString userName, fullName, passwordHash, unuse, desc, nowuse, startLogi, loginFrom, menupass;
    bool barred() const { return unuse == kBarred; }
    bool inUse() const { return nowuse == kInUse; }
};
// The row as the table holds it now; nothing when there is no such record.
std::optional<LoginRow> readLoginRow(qint64 recno);
LoginRow rowOf(const db::Cursor& login); // the cursor's current row as read

// The login time text: day, Thai month, Buddhist year and hh:mm:ss.
QString loginTimeText(const QDateTime& at);

// The shared login cursor of the working set; and the table itself.
db::Cursor& loginCursor();
std::shared_ptr<db::Table> loginTable();

// --- login

enum class LoginOutcome {
    Changed, // another machine changed the row since it was read: nothing written
    Blank,   // nothing typed: nothing written
    Wrong,   // neither the row's password, or the administrator's: nothing written
    Barred,  // the row's password, the account barred
    InUse,   // the row's password, the account's in-use mark set
    Success, // the mark set, this machine's last user recorded, f_mysystem rebuilt
};
// Tries the current row of the login cursor with the typed entry (wiped). The cursor's row is
// buffered (an edit pending) so that the write check compares what this machine read.
LoginOutcome tryLogin(db::Cursor& login, QString& typed);
// The refusal of a barred account or of one in use; none for the other outcomes (a changed row has
// the write check's refusal, a wrong entry the retry dialog).
std::optional<Message> loginRefusal(LoginOutcome outcome);

// The login form's release: under the row lock, after the write check. False when the row had
// changed (nothing written).
bool releaseChecked(db::Cursor& login);
// The who-is-working release: the row's lock with fail-at-once attempts and Retry/Cancel, no write
// check. False when the user gave up.
bool releaseRetrying(qint64 recno);

// Why the in-use mark of a row cannot be released: the account is barred, or not in use now.
std::optional<Message> releaseRefusal(const LoginRow& row);

// Rebuilds f_mysystem from this machine's settings row.
void rebuildMachineId();

// --- the accounts form

// Appends a new account under the table lock (waiting); returns its record number.
qint64 appendAccount();

struct AccountEdit {
    QString userName, fullName, desc;
    QString newPassword; // blank: the password stays; wiped by saveAccount
    bool barred = false;
    bool keepMark = false; // "กำลังใช้โปรแกรม" chosen: the mark shown stays
    // The in-use mark as the form showed it. A mark that changed since (a logout, another login)
    // is left as the row holds it: the form's choice was about the mark it showed.
    QString shownNowuse, shownStartLogi, shownLoginFrom;
    QString menupass;
};
enum class SaveOutcome { Saved, AdminPassword };
// Writes the row under its lock (waiting). A new password equal to the administrator password is
// refused and nothing is written. Barring clears the mark; a release clears it only while the row
// still holds the mark shown.
SaveOutcome saveAccount(qint64 recno, AccountEdit& edit);

// --- the gates

// The current user's row read again; nothing when nobody logged in on this run or the row is gone.
std::optional<LoginRow> currentUserRow();
// The current user may open the entry without a password: his own live login on this machine, not
// barred, with the right.
bool silentPass(const LoginRow& row, int seleMenu);
// The rights gate before its dialog: a barred current user is refused, one who may pass silently
// passes, anyone else is asked for a password of someone who may authorise the entry.
enum class RightsGate { Pass, Barred, Ask };
RightsGate rightsGate(int seleMenu);
Message barredUserRefusal();
enum class Authorisation { Admin, Granted, Refused, TooSoon };
// Who a typed entry authorises for the entry: the administrator password, else the first account in
// loginnd order whose password it is, when that account is not barred and has the right. A refusal
// does not tell whether the text is some account's password (the gate's one refusal says nothing
// of it either), so it is found without verifying the accounts that could not change it.
Authorisation authorise(const QString& typed, int seleMenu);

// The administrator password check of the gates; `typed` as entered (leading blanks are removed).
// An entry at the administrator password gate: refused without being checked while guesses must
// wait (the form then shows guessWaitMessage), and counted.
enum class AdminEntry { Right, Wrong, TooSoon };
AdminEntry checkAdminEntry(const QString& typed);

} // namespace mrv::users
