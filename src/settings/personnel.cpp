/*
 * Adds people to namebu, decides whether an edited value is worth storing, and joins rank and name
 * for display. The rank's field name is shared by all three, since a blank rank is legal and the
 * other fields must keep a text.
 */
#include "settings/personnel.h"

#include "core/session.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/masterrows.h"

namespace mrv::settings::personnel {

namespace {
const QString kRank = QStringLiteral("sname");
} // namespace

qint64 addPerson() {
    db::Cursor& c = session().work()[QStringLiteral("namebu")];
    c.revert();
    db::Table& t = c.table();
    // Held across the append and the numbering, and released after the transaction object is gone.
    const db::TableLock lock(t, db::Wait::Forever);
    auto tx = t.database().transaction();
    const qint64 recno =
        appendNumbered(t, {{kRank, QString(30, QLatin1Char(' '))},
                           {QStringLiteral("name"), QStringLiteral("ชื่อ-สกุล รายการใหม่")},
                           {QStringLiteral("point"), QStringLiteral("ตำแหน่งลงชื่อ รายการใหม่")},
                           {QStringLiteral("yopoint"), QStringLiteral("ตำแหน่งลงชื่อแบบย่อ รายการใหม่")},
                           {QStringLiteral("wpoint"), QStringLiteral("ตำแหน่ง รายการใหม่")},
                           {QStringLiteral("yowpoint"), QStringLiteral("ตำแหน่งแบบย่อ รายการใหม่")}});
    tx.commit();
    return recno;
}

// The comparison is exact, unlike officers::cellStored: "A" changed to "A " is stored here.
bool stored(const QString& field, const QString& before, const QString& after) {
    const bool keepsValue = field == kRank || !after.trimmed().isEmpty();
    return after != before && keepsValue;
}

QString rankAndName(const db::Cursor& c) {
    // A new person's rank is 30 blanks; trimming makes it empty, so the name stands alone without
    // a leading space.
    const QString rank = c.text(kRank).trimmed();
    const QString name = c.text(QStringLiteral("name")).trimmed();
    return rank.isEmpty() ? name : rank + QLatin1Char(' ') + name;
}

} // namespace mrv::settings::personnel
