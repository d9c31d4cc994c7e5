/*
 * Finds out who else is using the data, and holds the data folder exclusively for as long as a
 * DataAlone object lives. othersAtWork reads the login table, othersAtWorkRefusal turns its result
 * into a message, and nobodyElseWorks shows that message and answers false. DataAlone does not run
 * this check itself; it relies on the exclusive attach, which throws when it is refused.
 */
#include "maintenance/alone.h"

#include "core/session.h"
#include "core/workdata.h"
#include "data/login.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"
#include "users/accounts.h"
#include "users/currentuser.h"

namespace mrv::maintenance {

db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}

std::vector<WorkingUser> othersAtWork() {
    db::Database& db = engine();
    if (!db.isAttached(db::Folder::Data)) db.attach(db::Folder::Data, session().pathdata, db::Use::Shared);
    auto login = db.table(data::login());
    const qint64 own = users::currentUser().recno;
    std::vector<WorkingUser> out;
    const qint64 n = login->reccount();
    for (qint64 r = 1; r <= n; ++r) {
        // Record numbers start at 1. The user's own row is skipped, since it would otherwise
        // always count as somebody at work.
        if (r == own || login->isDeleted(r)) continue;
        const std::optional<users::LoginRow> row = users::readLoginRow(r);
        if (row && row->inUse()) out.push_back({row->userName, row->loginFrom, row->startLogi});
    }
    return out;
}

std::optional<Message> othersAtWorkRefusal(const QString& work) {
    const std::vector<WorkingUser> others = othersAtWork();
    if (others.empty()) return std::nullopt;
    QStringList names;
    for (const WorkingUser& u : others)
        names << u.userName + QStringLiteral(" (เครื่อง ") + u.loginFrom + QStringLiteral(" เข้าใช้ ") +
                     u.startLogi + QLatin1Char(')');
    return Message{QStringLiteral("        ") + work + QStringLiteral("ไม่ได้ เพราะผู้ใช้ท่านอื่นยังใช้โปรแกรมอยู่ : ") +
                       names.join(QStringLiteral(", ")) +
                       QStringLiteral("  กรุณาให้ผู้ใช้ทุกท่านจบออกจากโปรแกรมก่อน หากผู้ใช้ท่านใดจบไปแล้ว "
                                      "ให้ถอนการใช้โปรแกรมที่เมนู แสดง ผู้ใช้งานและระบบการทำงาน"),
                   QStringLiteral("มีผู้ใช้ท่านอื่นกำลังใช้โปรแกรม"), Icon::Stop, Buttons::Ok, 1};
}

bool nobodyElseWorks(const QString& work) {
    const std::optional<Message> refusal = othersAtWorkRefusal(work);
    if (refusal) session().message(*refusal);
    return !refusal;
}

DataAlone::DataAlone() {
    Session& s = session();
    db::Database& db = engine();
    // Tables, locks and folders are given up first, so that this program's own shared use does not
    // stand in the way of the exclusive attach.
    s.work().closeAll();
    db.releaseAllLocks();
    db.detachAll();
    try {
        db.attach(db::Folder::Data, s.pathdata, db::Use::Exclusive);
    } catch (...) {
        try {
            opendata(); // this machine keeps its shared use while the refusal is reported
        } catch (...) {
        }
        // Passes on the attach error even if reopening failed. The destructor does not run after a
        // throwing constructor, hence the reopening here.
        throw;
    }
}

DataAlone::~DataAlone() {
    try {
        // Changes not committed by now are undone before the data is reopened. No exception may
        // leave a destructor, as that would end the program.
        if (db::Database* db = session().database()) db->rollbackAll();
        opendata();
    } catch (...) {
        // The next menu entry opens the data again and reports what stops it.
    }
}

} // namespace mrv::maintenance
