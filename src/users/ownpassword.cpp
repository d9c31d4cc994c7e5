#include "users/ownpassword.h"

#include "core/password.h"
#include "core/retrylock.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/table.h"
#include "users/accounts.h"
#include "users/currentuser.h"
#include "users/secret.h"

namespace mrv::users {

namespace {
const QString kWrongTitle = QStringLiteral("รหัสผ่านไม่ถูกต้อง");
} // namespace

bool oldPasswordRight(QString& typed) {
    const auto row = currentUserRow();
    const bool right = row && verifyPassword(row->passwordHash, typed);
    wipe(typed);
    return right;
}

Message wrongPasswordRefusal() {
    return {QStringLiteral("รหัสผ่านไม่ถูกต้อง ไม่สามารถดำเนินการต่อได้"), kWrongTitle, Icon::Stop, Buttons::Ok, 1};
}

OwnSave saveOwnPassword(const QString& newName, const QString& first, const QString& second) {
    if (first.trimmed().isEmpty() || second.trimmed().isEmpty()) return OwnSave::Blank;
    // Trailing blanks never count in a password.
    if (db::rtrimmed(first) != db::rtrimmed(second)) return OwnSave::Mismatch;
    const qint64 recno = currentUser().recno;
    if (recno <= 0) return OwnSave::NobodyLoggedIn;
    // A save that is refused tells that the new password is the administrator's, and one that goes
    // through that it is not: every save is a guess, slowed down like the gates' refusals.
    Session& s = session();
    const qint64 now = s.services.clock->steadyMs();
    if (s.adminGuesses.waitSeconds(now) > 0) return OwnSave::TooSoon;
    s.adminGuesses.refused(now);
    auto t = loginTable();
    db::RowLock lock = lockRowRetrying(*t, recno);
    if (!lock) return OwnSave::GaveUp;
    QString typed = first;
    if (verifyPassword(session().password, typed)) {
        wipe(typed);
        // The same refusal as a wrong password: nothing here tells that the text is the
        // administrator's.
        session().message(wrongPasswordRefusal());
        return OwnSave::Refused;
    }
    const QString hash = hashPassword(typed);
    wipe(typed);
    t->write(recno, {{QStringLiteral("cusername"), newName}, {QStringLiteral("cpassword"), hash}});
    lock.unlock();
    CurrentUser renamed = currentUser();
    renamed.userName = newName.trimmed();
    setCurrentUser(renamed);
    return OwnSave::Saved;
}

std::optional<Message> ownSaveMessage(OwnSave outcome) {
    switch (outcome) {
    case OwnSave::Blank:
        return Message{QStringLiteral("รหัสผ่านครั้งที่ 1 และ/หรือ ครั้งที่ 2 เป็นว่าง ไม่สามารถจัดเก็บ ชื่อ-รหัสผ่าน ใหม่ได้"),
                       kWrongTitle, Icon::Stop, Buttons::Ok, 1};
    case OwnSave::Mismatch:
        return Message{QStringLiteral("รหัสผ่านครั้งที่ 1 และ 2 ไม่ตรงกัน ไม่สามารถจัดเก็บ ชื่อ-รหัสผ่าน ใหม่ได้"),
                       kWrongTitle, Icon::Stop, Buttons::Ok, 1};
    case OwnSave::TooSoon: {
        Session& s = session();
        return guessWaitMessage(s.adminGuesses.waitSeconds(s.services.clock->steadyMs()));
    }
    case OwnSave::Saved:
        return Message{QStringLiteral("การกำหนด ชื่อ-รหัสผ่าน ถูกต้อง"), QStringLiteral("ชื่อ-รหัสผ่านถูกต้อง"),
                       Icon::Exclamation, Buttons::Ok, 1};
    default:
        return std::nullopt;
    }
}

} // namespace mrv::users
