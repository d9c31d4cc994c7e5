/*
 * Enters three of the cases' forms in the registry, each under its name with a caption, a number,
 * a description and the function that opens it.
 */
#include "cases/forms/register.h"

#include "cases/forms/fbi101.h"
#include "cases/forms/fbi102.h"
#include "cases/forms/fbi103.h"
#include "core/formregistry.h"

namespace mrv::cases {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fbi101"), QStringLiteral("จัดซื้อ/จัดจ้าง"), 27,
          QStringLiteral("the case list of the year: old cases, new receipts and requisitions, copies, "
                         "the monthly summary and the exports"),
          openFbi101);
    r.add(QStringLiteral("fbi102"), QStringLiteral("ทำหลักฐานต่างๆ (ฟอร์ม Center)"), 0,
          QStringLiteral("the case hub on the case master1 stands on: receipt, posting, registers and "
                         "the board of document forms"),
          openFbi102);
    // Passed as one braced entry, unlike the two above; its description promises true on a choice,
    // so runFbi103 must keep to that.
    r.add({QStringLiteral("fbi103"), QStringLiteral("กำหนด วัน/เดือน/ปี เริ่มต้นให้กับรายการใหม่"), 0,
           QStringLiteral("the start date of a new case into dta(43); true on a choice"), runFbi103});
}

} // namespace mrv::cases
