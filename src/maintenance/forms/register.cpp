/*
 * Lists the four data maintenance entries for the form registry, each with its name, Thai title,
 * number, description and the function to call. Nothing runs here.
 */
#include "maintenance/forms/register.h"

#include "core/formregistry.h"
#include "maintenance/forms/fbackup.h"
#include "maintenance/forms/fnewdata.h"
#include "maintenance/forms/frestore.h"
#include "maintenance/restart.h"

namespace mrv::maintenance {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fbackup"), QStringLiteral("สำรองข้อมูล"), 17,
          QStringLiteral("the data folder and its forty year folders copied into a backup folder"),
          openFbackup);
    r.add({QStringLiteral("frestore"), QStringLiteral("เรียกใช้ข้อมูลสำรอง"), 0,
           QStringLiteral(
               "a backup put back in the data folder, earlier versions converted; true when restored"),
           openFrestore});
    // No open function as for the other three: newdataone itself is registered, because it asks
    // its questions directly and takes the year from the session.
    r.add(QStringLiteral("newdataone"), QStringLiteral("เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)"), 0,
          QStringLiteral("the chosen fiscal year emptied and reseeded"), newdataone);
    r.add(QStringLiteral("fnewdata"), QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)"), 0,
          QStringLiteral("every fiscal year reset, master data cut down as chosen"), openFnewdata);
}

} // namespace mrv::maintenance
