#include "receipt/forms/register.h"

#include "core/formregistry.h"
#include "receipt/forms/fbi104.h"
#include "receipt/forms/fbi107.h"

namespace mrv::receipt {

void registerForms(FormRegistry& r) {
    // Opened by the case hub on its case (F2 and F3).
    r.add(QStringLiteral("fbi104"), QStringLiteral("เพิ่ม/ลบ/แก้ไข ใบเสร็จ"), 0,
          QStringLiteral("the receipt editor of the hub's case: vendor, VAT, lines and totals"), openFbi104);
    r.add(QStringLiteral("fbi107"), QStringLiteral("พิมพ์ใบเสร็จ"), 0,
          QStringLiteral("the receipt print of the hub's case, one page of 13 lines at a time"), openFbi107);
}

} // namespace mrv::receipt
