/*
 * Prepares a report from session defaults, takes back a year typed out of range, and hands the
 * figures to the print through numbered session slots. The slots are shared state, so
 * printNetValue fills them right before it prints and overwrites what they held.
 */
#include "assets/netvalue.h"

#include "assets/linetext.h"

#include "core/session.h"
#include "core/sharedrows.h"

namespace mrv::assets {

NetValueReport netValueDefaults() {
    Session& s = session();
    db::Cursor& a = addressRow();
    NetValueReport r;
    r.year = QStringLiteral("25") + s.y_sele;
    r.rank = a.text(QStringLiteral("sadmin1")).trimmed();
    r.name = a.text(QStringLiteral("admin1")).trimmed();
    r.position = a.text(QStringLiteral("admin2")).trimmed();
    r.position1 = a.text(QStringLiteral("admin2_1")).trimmed();
    r.position2 = a.text(QStringLiteral("admin2_2")).trimmed();
    r.date = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    return r;
}

QString netValueYearLeft(const QString& before, const QString& typed) {
    if (typed == before) return before;
    bool ok = false;
    // Blanks around the number are dropped, so " 2563 " gives "2563"; a text that is no number
    // fails ok and the year before stands.
    const int y = typed.trimmed().toInt(&ok);
    return ok && y >= 2535 && y <= 2599 ? QString::number(y) : before;
}

void handNetValue(const NetValueReport& r) {
    ParameterBlock& d = session().dta;
    const QString texts[] = {r.year,
                             r.buildingsCount,
                             r.buildingsNet,
                             r.equipmentCount,
                             r.equipmentNet,
                             r.totalNet,
                             r.unvaluedBuildings,
                             r.unvaluedBuildingsPercent,
                             r.permanent,
                             r.temporary,
                             r.otherStructures,
                             r.unvaluedEquipment,
                             r.unvaluedEquipmentPercent};
    // The thirteen texts take slots 5 to 17 in array order, the year in 5 and
    // unvaluedEquipmentPercent in 17. Adding or moving one shifts those after it, and a fourteenth
    // would be overwritten by slot 18.
    int slot = 5;
    for (const QString& t : texts)
        d(slot++) = t.trimmed();
    // Any value but 2 is handed on as 1.
    d(18) = r.publicAssets == 2 ? 2 : 1;
    d(19) = r.publicLine1;
    d(20) = r.publicLine2;
    d(21) = r.publicLine3;
    d(22) = r.name.trimmed();
    d(23) = r.position.trimmed();
    d(24) = r.date.isValid() ? dateWords(r.date) : QString();
    d(25) = r.position1.trimmed();
    d(26) = r.position2.trimmed();
    d(27) = r.rank.trimmed();
}

bool printNetValue(const NetValueReport& r, PrintTarget target, const QString& pdfFile) {
    handNetValue(r);
    return printReport(QStringLiteral("resub105"), QStringLiteral("address"), target, false, pdfFile);
}

} // namespace mrv::assets
