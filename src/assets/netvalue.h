#pragma once
// The net asset value report (fsub105): a fill-in form whose typed figures and signature block go to
// resub105 in dta(5)..dta(27), printed once from the year's settings row. It reads nothing of the
// register and stores nothing.
#include "core/printlayout.h"

#include <QDate>
#include <QString>

namespace mrv::assets {

struct NetValueReport {
    QString year; // four digits
    QString buildingsCount, buildingsNet, equipmentCount, equipmentNet, totalNet;
    QString unvaluedBuildings, unvaluedBuildingsPercent, permanent, temporary, otherStructures;
    QString unvaluedEquipment, unvaluedEquipmentPercent;
    int publicAssets = 1;                          // 1 none, 2 some
    QString publicLine1, publicLine2, publicLine3; // handed as typed
    QString rank, name, position, position1, position2;
    QDate date;
};
// The defaults: the session's year, the executive of the year's settings row, today.
NetValueReport netValueDefaults();
// The fiscal year box: a changed year below 2535 or above 2599 takes back the year before.
QString netValueYearLeft(const QString& before, const QString& typed);
// The slots as the layout reads them.
void handNetValue(const NetValueReport& r);
bool printNetValue(const NetValueReport& r, PrintTarget target, const QString& pdfFile = {});

} // namespace mrv::assets
