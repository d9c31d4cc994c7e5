#include "settings/officers.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/masterrows.h"

namespace mrv::settings::officers {

const QStringList& signerFields() {
    static const QStringList f = {
        QStringLiteral("sadmin1"),  QStringLiteral("admin1"),   QStringLiteral("admin2"),
        QStringLiteral("admin2_1"), QStringLiteral("admin2_2"), QStringLiteral("sadmin3"),
        QStringLiteral("admin3"),   QStringLiteral("admin4"),   QStringLiteral("sadmin5"),
        QStringLiteral("admin5"),   QStringLiteral("admin6"),   QStringLiteral("snhpasdo"),
        QStringLiteral("nhpasdo"),  QStringLiteral("snhmoney"), QStringLiteral("nhmoney")};
    return f;
}

bool executiveChosen() {
    db::Cursor& a = addressRow();
    return a.eof() || a.number(QStringLiteral("padmin1")) == Decimal(1);
}

void saveSigners(const std::vector<std::pair<QString, QString>>& texts, bool executive) {
    db::Cursor& a = addressRow();
    if (a.eof()) return;
    a.revert();
    db::Assignments values;
    for (const auto& [field, text] : texts)
        values.emplace_back(field, text);
    values.emplace_back(QStringLiteral("padmin1"), executive ? 1 : 2);
    // Every field, edited or not, under the row's lock; the last save wins.
    const db::RowLock lock(a, db::Wait::Forever);
    try {
        a.replace(values);
    } catch (...) {
        a.revert();
        throw;
    }
}

qint64 addOfficer() {
    db::Cursor& c = session().work()[QStringLiteral("namepas")];
    c.revert();
    db::Table& t = c.table();
    const db::TableLock lock(t, db::Wait::Forever);
    auto tx = t.database().transaction();
    const qint64 added = appendNumbered(t, {{QStringLiteral("sname"), QString(30, QLatin1Char(' '))},
                                            {QStringLiteral("name"), QStringLiteral("ชื่อ-สกุล รายการใหม่")},
                                            {QStringLiteral("point"), QStringLiteral("เจ้าหน้าที่")}});
    tx.commit();
    return added;
}

bool cellStored(const QString& field, const QString& before, const QString& after) {
    const bool blankRefused = field != QLatin1String("sname") && after.trimmed().isEmpty();
    return db::rtrimmed(after) != db::rtrimmed(before) && !blankRefused;
}

} // namespace mrv::settings::officers
