/*
 * Enters the seven case tools in the registry, each under its name with a caption, a description
 * and the function that runs it. f2money, fbi112 and fbi106, whose descriptions promise a true
 * result, go in as one braced entry; the other four are passed as plain arguments.
 */
#include "cases/forms/toolforms.h"

#include "cases/forms/f2a.h"
#include "cases/forms/f2money.h"
#include "cases/forms/fbi105.h"
#include "cases/forms/fbi106.h"
#include "cases/forms/fbi111.h"
#include "cases/forms/fbi112.h"
#include "cases/forms/fbi113.h"
#include "core/formregistry.h"

namespace mrv::cases {

void registerCaseToolForms(FormRegistry& r) {
    r.add({QStringLiteral("f2money"), kValueDialogCaption, 0,
           QStringLiteral("the payment figures of the current case; true when they were saved"), f2money});
    r.add(QStringLiteral("f2a"), QStringLiteral("รายการซื้อ/รายการจ้าง"), 0,
          QStringLiteral("the current case's receipt, lines, totals and transfer codes, read-only"), f2a);
    // The caption is a shared constant, as for f2money and fbi113, so a new wording belongs at its
    // definition and not here.
    r.add({QStringLiteral("fbi112"), kCopyTitle, 0,
           QStringLiteral("a new receipt case copied from an older one; true with master1 on the copy"),
           fbi112});
    r.add(QStringLiteral("fbi113"), CopyChooser::kTitle, 0,
          QStringLiteral("the copy's source chooser over the receipt cases"), fbi113);
    r.add({QStringLiteral("fbi106"), QStringLiteral("เลือกใบเสร็จ/ใบเบิกพัสดุเก่า"), 0,
           QStringLiteral("the case chooser; true with master1 on the chosen case"), fbi106});
    r.add(QStringLiteral("fbi105"), QStringLiteral("เปลี่ยนรหัสใบเสร็จ/ใบเบิกพัสดุ"), 0,
          QStringLiteral("the change of kind of the current case while it has no lines"), fbi105);
    // Depends on dta(7): the caller stores the transfer code there before opening it, as
    // Hub::pressPriceHistory does.
    r.add(QStringLiteral("fbi111"), QStringLiteral("ราคาย้อนหลัง"), 0,
          QStringLiteral("the year's lines of the transfer code in dta(7), with their prices"), fbi111);
}

} // namespace mrv::cases
