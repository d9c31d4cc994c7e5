#include "settings/departments.h"

#include "core/session.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/masterrows.h"

namespace mrv::settings::departments {

const std::array<OfficerRow, 4> kOfficerRows = {{
    {"ชื่อเจ้าหน้าที่พัสดุหน่วยงาน", "sadmin", "admin"},
    {"ตำแหน่งเจ้าหน้าที่พัสดุหน่วยงาน", nullptr, "padmin"},
    {"ชื่อหัวหน้าหน่วยงาน", "shadmin", "hadmin"},
    {"ตำแหน่งหัวหน้าหน่วยงาน", nullptr, "phadmin"},
}};

namespace {

constexpr qint64 kLastCode = 999;
const QString kNew = QStringLiteral("รายการใหม่");

db::Cursor& kgroup() {
    return session().work()[QStringLiteral("kgroup")];
}
db::Cursor& group() {
    return session().work()[QStringLiteral("group")];
}

// Both whole tables, in the engine's order.
db::LockSet departmentLocks() {
    return db::LockSet(*session().database(), {{&kgroup().table(), 0}, {&group().table(), 0}},
                       db::Wait::Forever);
}

// Under the locks: a group row for every department that has none, each keyed by its own number.
void appendMissingGroupRows() {
    db::Table& k = kgroup().table();
    db::Table& g = group().table();
    for (qint64 n = g.reccount(); n < k.reccount(); ++n) {
        const qint64 r = g.append();
        g.write(r, {{QStringLiteral("recno_id"), r}});
    }
}

} // namespace

void followDepartment() {
    db::Cursor& k = kgroup();
    db::Cursor& g = group();
    g.revert();
    if (g.order() != QLatin1String("groupnd1")) g.setOrder(QStringLiteral("groupnd1"));
    if (k.eof()) {
        g.go(0);
        return;
    }
    g.seek({k.value(QStringLiteral("recno_id"))});
}

void completeGroupRows() {
    Session& s = session();
    db::Database& db = *s.database();
    kgroup().revert();
    group().revert();
    group().setOrder(QString());
    {
        const db::LockSet locks = departmentLocks();
        if (group().table().reccount() < kgroup().table().reccount()) {
            auto tx = db.transaction();
            appendMissingGroupRows();
            tx.commit();
        }
    }
    group().setOrder(QStringLiteral("groupnd1"));
    kgroup().top();
    followDepartment();
}

qint64 addDepartment() {
    db::Cursor& k = kgroup();
    k.revert();
    group().revert();
    group().setOrder(QString());
    qint64 added = 0;
    {
        const db::LockSet locks = departmentLocks();
        db::Table& t = k.table();
        // The code has three digits: a thousandth department would have no code of its own.
        if (t.reccount() < kLastCode) {
            auto tx = t.database().transaction();
            added = appendNumbered(t, {{QStringLiteral("part"), kNew}, {QStringLiteral("yopart"), kNew}}, 3);
            t.write(added, {{QStringLiteral("recno_id"), added}});
            // The year's row of the new department; a year whose rows fell behind (a department
            // added in another year meanwhile) is brought in step too.
            db::Table& g = group().table();
            const qint64 r = g.append();
            g.write(r, {{QStringLiteral("recno_id"), r}});
            appendMissingGroupRows();
            tx.commit();
        }
    }
    group().setOrder(QStringLiteral("groupnd1"));
    return added;
}

bool nameStored(const QString& before, const QString& after) {
    return db::rtrimmed(after) != db::rtrimmed(before) && !after.trimmed().isEmpty();
}

} // namespace mrv::settings::departments
