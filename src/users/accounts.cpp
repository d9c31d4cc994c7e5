/*
 * Reads and writes the account rows of login, decides login attempts and answers the gates that
 * guard menu entries. Two paths lead to a row: the login form's shared cursor, whose pending edit
 * lets the write check compare it with what was read, and the table itself, addressed by record
 * number. Writes to login are made under a row or table lock. A successful login marks the row,
 * records the account in this machine's settings, rebuilds f_mysystem and then sets the current
 * user, whose row the rights gate reads again.
 */
#include "users/accounts.h"

#include "core/password.h"
#include "core/retrylock.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "core/writechecks.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "db/database.h"
#include "db/error.h"
#include "db/scopedlock.h"
#include "db/table.h"
#include "users/currentuser.h"
#include "users/rights.h"
#include "users/secret.h"

#include <QDir>
#include <QSettings>

namespace mrv::users {

namespace {

// Throws instead of returning null, so the callers below can use the reference without a test of
// their own.
db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}

// The field must exist in def: its index goes to the row without a check.
QString textAt(const std::vector<db::Value>& row, const db::TableDef& def, const char* field) {
    return row[size_t(def.fieldIndex(QString::fromLatin1(field)))].toText().trimmed();
}

// The in-use mark and the entry cell, all blank.
db::Assignments clearedMark() {
    // One list for every release, so that the four fields are blanked together and no start time
    // or machine name outlives its mark.
    return {{QStringLiteral("keypass"), QString()},
            {QStringLiteral("nowuse"), QString()},
            {QStringLiteral("start_logi"), QString()},
            {QStringLiteral("login_from"), QString()}};
}

} // namespace

QString programSettingsFile() {
    return QDir(session().programFolder).filePath(QStringLiteral("marovin.ini"));
}

QString initialPasswordHash() {
    QSettings ini(programSettingsFile(), QSettings::IniFormat);
    // A missing file or key yields an invalid QVariant, which becomes an empty string, so neither
    // needs a test here.
    return ini.value(kInitialPasswordHashKey).toString().trimmed();
}

std::optional<LoginRow> readLoginRow(qint64 recno) {
    auto t = loginTable();
    // Record numbers start at 1: with 5 records, both 0 and 6 give nothing.
    if (recno < 1 || recno > t->reccount()) return std::nullopt;
    std::vector<db::Value> v = t->readRow(recno);
    if (v.empty()) return std::nullopt;
    const db::TableDef& d = t->def();
    LoginRow r;
    r.recno = recno;
    r.userName = textAt(v, d, "cusername");
    r.fullName = textAt(v, d, "fullname");
    r.passwordHash = textAt(v, d, "cpassword");
    r.unuse = textAt(v, d, "unuse");
    r.desc = textAt(v, d, "desc");
    r.nowuse = textAt(v, d, "nowuse");
    r.startLogi = textAt(v, d, "start_logi");
    r.loginFrom = textAt(v, d, "login_from");
    r.menupass = textAt(v, d, "menupass");
    return r;
}

// Takes oldValue, not the pending edits, so the blank keypass set to start the buffer does not
// disturb the result. At the end of the table recno is 0, which is no valid record.
LoginRow rowOf(const db::Cursor& c) {
    LoginRow r;
    r.recno = c.eof() ? 0 : c.recno();
    auto t = [&](const char* f) { return c.oldValue(QString::fromLatin1(f)).toText().trimmed(); };
    r.userName = t("cusername");
    r.fullName = t("fullname");
    r.passwordHash = t("cpassword");
    r.unuse = t("unuse");
    r.desc = t("desc");
    r.nowuse = t("nowuse");
    r.startLogi = t("start_logi");
    r.loginFrom = t("login_from");
    r.menupass = t("menupass");
    return r;
}

QString loginTimeText(const QDateTime& at) {
    const QDate d = at.date();
    return datetoc(d) + QLatin1Char(' ') + at.time().toString(QStringLiteral("HH:mm:ss"));
}

db::Cursor& loginCursor() {
    return session().work()[QStringLiteral("login")];
}

std::shared_ptr<db::Table> loginTable() {
    return engine().table(data::login());
}

// --- login

LoginOutcome tryLogin(db::Cursor& login, QString& typed) {
    // The destructor wipes the caller's string on every way out, an exception included.
    struct Wiper {
        QString& s;
        ~Wiper() { wipe(s); }
    } wiper{typed};
    Session& s = session();
    // A buffered row: the lock then leaves the values as read, for the write check to compare.
    if (!login.modified()) login.set(QStringLiteral("keypass"), QString());
    db::RowLock lock(login, db::Wait::Forever);
    // Each refusal goes through here. The pending edit is dropped first so that it cannot be
    // written, then the lock is given up, and the refresh comes last.
    auto discard = [&] {
        login.revert();
        lock.unlock();
        login.refresh();
    };
    // Checked under the lock, so no other machine can change the row between this comparison and
    // the commit below. It comes before the blank test: a changed row gives Changed even when
    // nothing was typed.
    if (!chklogin1()) {
        discard();
        return LoginOutcome::Changed;
    }
    if (typed.trimmed().isEmpty()) {
        discard();
        return LoginOutcome::Blank;
    }
    // The administrator password never logs anybody in, whatever the row's own password. Both
    // hashes are verified side by side: a right password needs both answers.
    const LoginRow row = rowOf(login);
    // The result is the position of the first match: 0 is the administrator's hash, 1 the row's,
    // negative none. A text that fits both gives 0 and is refused.
    if (firstMatchingHash({s.password, row.passwordHash}, typed) != 1) {
        discard();
        return LoginOutcome::Wrong;
    }
    // Barred and in-use are tested after the password, so only someone who knows it learns the
    // account's state.
    if (row.barred()) {
        discard();
        return LoginOutcome::Barred;
    }
    if (row.inUse()) {
        discard();
        return LoginOutcome::InUse;
    }
    const QString machine = s.f_mysystem.computerName();
    login.set(QStringLiteral("keypass"), QString());
    login.set(QStringLiteral("nowuse"), kInUse);
    login.set(QStringLiteral("start_logi"), loginTimeText(s.services.clock->now()));
    login.set(QStringLiteral("login_from"), machine);
    // The commit must come before the unlock: until the mark is stored, another machine could log
    // in with the same account.
    login.commit();
    lock.unlock();
    const qint64 recno = login.recno();
    // Stored before rebuildMachineId, which reads this record back to build f_mysystem with the
    // new user number.
    engine().table(data::mysystem())->write(1, {{QStringLiteral("recno_user"), recno}});
    rebuildMachineId();
    setCurrentUser({recno, row.userName, machine});
    return LoginOutcome::Success;
}

std::optional<Message> loginRefusal(LoginOutcome outcome) {
    const QString title = QStringLiteral("เข้าโปรแกรมไม่ได้");
    switch (outcome) {
    case LoginOutcome::Barred:
        return Message{QStringLiteral("        ชื่อ-รหัสผ่าน รายนี้ถูกปรับให้ ห้ามใช้ ไม่สามารถเข้าโปรแกรมได้ "
                                      "หากต้องการปลดสถานภาพ ห้ามใช้ กรุณาคลิกเลือกปุ่มคำสั่ง รหัสผ่าน F4 ข้างล่าง"),
                       title, Icon::Stop, Buttons::Ok, 1};
    case LoginOutcome::InUse:
        return Message{
            QStringLiteral("        ชื่อ-รหัสผ่าน รายนี้กำลังใช้โปรแกรมอยู่ ไม่สามารถเข้าใช้งานในเวลาเดียวกันได้ "
                           "หากต้องการปลด กำลังใช้โปรแกรม กรุณาคลิกเลือกปุ่มคำสั่ง ถอนกำลังใช้โปรแกรม F7 ข้างล่าง"),
            title, Icon::Stop, Buttons::Ok, 1};
    // The caller must not dereference the result for the outcomes that land here.
    default:
        return std::nullopt;
    }
}

std::optional<Message> releaseRefusal(const LoginRow& row) {
    const QString title = QStringLiteral("ถอนการทำงานไม่ได้");
    // Tested before the mark, so a row that is both barred and in use is refused as barred.
    if (row.barred())
        return Message{QStringLiteral("ไม่สามารถ ถอนการทำงานได้ เพราะรายการที่ Pointer ชี้นี้มีสถานภาพเป็น ห้ามใช้"),
                       title, Icon::Stop, Buttons::Ok, 1};
    if (!row.inUse())
        return Message{
            QStringLiteral("        ไม่สามารถ ถอนการทำงานได้ เพราะรายการที่ Pointer ชี้นี้ ไม่ได้ใช้โปรแกรมในขณะนี้อยู่แล้ว"),
            title, Icon::Stop, Buttons::Ok, 1};
    return std::nullopt;
}

bool releaseChecked(db::Cursor& login) {
    // As in tryLogin, the row needs a pending edit before it is locked, or the write check has
    // nothing as read to compare.
    if (!login.modified()) login.set(QStringLiteral("keypass"), QString());
    db::RowLock lock(login, db::Wait::Forever);
    if (!chklogin1()) {
        login.revert();
        lock.unlock();
        login.refresh();
        return false;
    }
    // Joins the blank mark to the buffered row; the commit writes it while the lock is still held,
    // as lock ends with the function.
    for (const auto& [f, v] : clearedMark())
        login.set(f, v);
    login.commit();
    return true;
}

bool releaseRetrying(qint64 recno) {
    auto t = loginTable();
    const db::RowLock lock = lockRowRetrying(*t, recno);
    // The lock tests false when the user gave up, and then nothing has been written.
    if (!lock) return false;
    t->write(recno, clearedMark());
    return true;
}

void rebuildMachineId() {
    auto t = engine().table(data::mysystem());
    std::vector<db::Value> v = t->readRow(1);
    // Without a settings record f_mysystem stays as it was.
    if (v.empty()) return;
    const db::TableDef& d = t->def();
    auto at = [&](const char* f) { return v[size_t(d.fieldIndex(QString::fromLatin1(f)))]; };
    session().f_mysystem = MachineId(
        MachineId::build(int(at("type_com").toNumber().toInt64()), at("com_name").toText().trimmed(),
                         at("run_name").toText().trimmed(), at("recno_user").toNumber().toInt64(),
                         at("login_from").toText().trimmed()));
}

// --- the accounts form

qint64 appendAccount() {
    auto t = loginTable();
    // Held until the function returns, so appends from other machines wait their turn.
    const db::TableLock lock(*t, db::Wait::Forever);
    return t->append({{QStringLiteral("cusername"), kNewAccountName},
                      {QStringLiteral("cpassword"), initialPasswordHash()},
                      {QStringLiteral("menupass"), controlLevelRights()}});
}

SaveOutcome saveAccount(qint64 recno, AccountEdit& e) {
    struct Wiper {
        QString& s;
        ~Wiper() { wipe(s); }
    } wiper{e.newPassword};
    auto t = loginTable();
    const db::RowLock lock(*t, recno, db::Wait::Forever);
    // Blanks alone count as no new password. Any other text is passed on untrimmed, both to the
    // comparison and to the hashing.
    const bool newPassword = !e.newPassword.trimmed().isEmpty();
    if (newPassword && verifyPassword(session().password, e.newPassword)) return SaveOutcome::AdminPassword;
    db::Assignments a{{QStringLiteral("cusername"), e.userName},
                      {QStringLiteral("fullname"), e.fullName},
                      {QStringLiteral("desc"), e.desc}};
    // When the password stays, cpassword is left out of the assignments, so the write does not
    // touch the stored hash.
    if (newPassword) a.emplace_back(QStringLiteral("cpassword"), hashPassword(e.newPassword));
    // Written on each save, so clearing the choice in the form lifts an earlier bar.
    a.emplace_back(QStringLiteral("unuse"), e.barred ? kBarred : QString());
    // A kept mark is the row's own as long as it is unchanged, so it is never written back: one
    // written back after a logout would bar the account's next login.
    const std::optional<LoginRow> now = readLoginRow(recno);
    // Read under the lock, so the answer still holds at the write. If the form showed a login at
    // 08:00 and the account has since logged out and in again at 09:00, nowuse is equal but
    // startLogi differs, and the newer mark is left alone. A missing row counts as not as shown.
    const bool asShown = now && now->nowuse == e.shownNowuse.trimmed() &&
                         now->startLogi == e.shownStartLogi.trimmed() &&
                         now->loginFrom == e.shownLoginFrom.trimmed();
    // Barring clears the mark whoever holds it now; a plain release also needs the mark to be the
    // one shown.
    if (e.barred || (!e.keepMark && asShown))
        for (const auto& [field, value] : clearedMark())
            a.emplace_back(field, value);
    a.emplace_back(QStringLiteral("menupass"), e.menupass);
    t->write(recno, a);
    return SaveOutcome::Saved;
}

// --- the gates

std::optional<LoginRow> currentUserRow() {
    const CurrentUser& u = currentUser();
    if (!u.loggedIn()) return std::nullopt;
    // Read afresh on each call, so a bar or a change of rights made after the login takes effect
    // at the next gate.
    return readLoginRow(u.recno);
}

bool silentPass(const LoginRow& row, int seleMenu) {
    // Stricter than barred(): any text in unuse, not just kBarred, stops the silent pass. A mark
    // set from another machine stops it too.
    return row.loginFrom == session().f_mysystem.computerName() && row.unuse.isEmpty() && row.inUse() &&
           hasRight(row.menupass, seleMenu);
}

RightsGate rightsGate(int seleMenu) {
    const std::optional<LoginRow> row = currentUserRow();
    if (!row) return RightsGate::Ask;
    if (row->barred()) return RightsGate::Barred;
    return silentPass(*row, seleMenu) ? RightsGate::Pass : RightsGate::Ask;
}

Message barredUserRefusal() {
    return {QStringLiteral("สถานภาพของท่านเป็น ห้ามใช้ ไม่สามารถเข้าเมนูนี้ได้"), QStringLiteral("สถานภาพ ห้ามใช้"),
            Icon::Stop, Buttons::Ok, 1};
}

AdminEntry checkAdminEntry(const QString& typed) {
    Session& s = session();
    const qint64 now = s.services.clock->steadyMs();
    // Returns before the password is verified and before refused() is called, so an entry made
    // during the wait is not counted.
    if (s.adminGuesses.waitSeconds(now) > 0) return AdminEntry::TooSoon;
    // Strips leading spaces only; "  ab " is checked as "ab ".
    qsizetype lead = 0;
    while (lead < typed.size() && typed.at(lead) == QLatin1Char(' '))
        ++lead;
    QString t = typed.mid(lead);
    bool ok = verifyPassword(s.password, t);
    wipe(t);
    if (!ok) {
        s.adminGuesses.refused(now);
        return AdminEntry::Wrong;
    }
    s.adminGuesses.accepted();
    return AdminEntry::Right;
}

Authorisation authorise(const QString& typed, int seleMenu) {
    Session& s = session();
    const qint64 now = s.services.clock->steadyMs();
    if (s.accountGuesses.waitSeconds(now) > 0) return Authorisation::TooSoon;
    // The lambda gathers its several returns into one result, so the guess counter is updated in a
    // single place below.
    const Authorisation a = [&] {
        // The first account in loginnd order whose password it is decides. Only an account that may
        // open the entry can let it open, so the administrator's and those accounts' hashes are
        // verified first; the others matter only when they come before such a match.
        QStringList mayOpen{s.password}, mayNot;
        // With accounts A (may not), B (may), C (may not), D (may), mayOpen is {admin, B, D},
        // mayNot is {A, C} and this is {1, 2}. A match on D checks A and C before it; a match on B
        // checks A alone.
        std::vector<qsizetype> mayNotBefore; // for each account that may open: the others before it
        db::Cursor c(loginTable());
        c.setOrder(QStringLiteral("loginnd"));
        for (bool ok = c.top(); ok; ok = c.next()) {
            const LoginRow row = rowOf(c);
            // A barred account goes to mayNot even if it has the right, since it can still come
            // first with the same password.
            if (!row.barred() && hasRight(row.menupass, seleMenu)) {
                mayOpen.append(row.passwordHash);
                mayNotBefore.push_back(mayNot.size());
            } else {
                mayNot.append(row.passwordHash);
            }
        }
        const int first = firstMatchingHash(mayOpen, typed);
        if (first == 0) return Authorisation::Admin;
        if (first < 0) return Authorisation::Refused;
        // Position 0 of mayOpen is the administrator, so account number first has its count at
        // first - 1.
        const QStringList before = mayNot.mid(0, mayNotBefore[size_t(first - 1)]);
        // An earlier account with the same password decides, and it may not open the entry.
        return firstMatchingHash(before, typed) < 0 ? Authorisation::Granted : Authorisation::Refused;
    }();
    if (a == Authorisation::Admin || a == Authorisation::Granted)
        s.accountGuesses.accepted();
    else
        s.accountGuesses.refused(now);
    return a;
}

} // namespace mrv::users
