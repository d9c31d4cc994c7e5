/*
 * Enters six requisition forms in the registry, each under its name with a Thai title, a short
 * description and the function that opens it. RequisitionHub::formOf answers with some of the same
 * names (fbi204, fbi207, fbi209), so a name changed here has to change there as well.
 */
#include "requisitions/forms/register.h"

#include "requisitions/forms/fbi202.h"
#include "requisitions/forms/fbi204.h"
#include "requisitions/forms/fbi207.h"
#include "requisitions/forms/fbi209.h"
#include "requisitions/forms/fbi212.h"

#include "core/formregistry.h"

namespace mrv::requisitions {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fbi202"), QStringLiteral("ทำใบเบิกพัสดุ (ฟอร์ม Center)"), 0,
          QStringLiteral("the requisition hub on the requisition master1 stands on: lines, line list, cut or "
                         "withdrawal, slips, catalogue"),
          openFbi202);
    r.add(QStringLiteral("fbi204"), QStringLiteral("เพิ่ม/ลบ/แก้ไข รายการตั้งเบิกพัสดุ"), 0,
          QStringLiteral("the requisition's line editor and its four add modes"), openFbi204);
    r.add(QStringLiteral("fbi207"), QStringLiteral("พิมพ์รายการตั้งเบิกพัสดุ"), 0,
          QStringLiteral("the print of the requisition's lines (layout retang)"), openFbi207);
    r.add(QStringLiteral("fbi209"), QStringLiteral("ตั้งค่าโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง"), 0,
          QStringLiteral("the cut of the requisition out of the consumables account"), openFbi209);
    // Passed as one braced value, unlike its neighbours: openFbi212 returns a bool that tells
    // whether a copy was made, while openFbi213 returns nothing.
    r.add({QStringLiteral("fbi212"), QStringLiteral("สร้างใบเบิกพัสดุใหม่จากใบเบิกพัสดุเก่า"), 0,
           QStringLiteral("a new requisition copied from an old one; true when made (master1 on it)"),
           openFbi212});
    r.add(QStringLiteral("fbi213"), QStringLiteral("เลือกใบเบิกพัสดุ"), 0,
          QStringLiteral("the model picker of the copy over master1 as the copy filtered it"), openFbi213);
}

} // namespace mrv::requisitions
