#include "catalogue/forms/registeraccounts.h"

#include "catalogue/forms/allaccountsprint.h"
#include "catalogue/forms/fchk101.h"
#include "catalogue/forms/fchk102.h"
#include "catalogue/forms/frehilo.h"
#include "catalogue/forms/ftb104.h"
#include "catalogue/forms/ftb108.h"
#include "core/formregistry.h"

namespace mrv::catalogue {

void registerAccountForms(FormRegistry& r) {
    // Opened by the catalogue form (F11) and the case hub (F4) once they built the snapshot.
    r.add(QStringLiteral("ftb108"), QStringLiteral("บัญชีวัสดุสิ้นเปลือง"), 0,
          QStringLiteral(
              "the account view of the kind in dta(35)/dta(36) on the account snapshot its caller built"),
          openFtb108);
    // Opened by the print of all accounts, from the catalogue form and the receipt's line picker.
    r.add(kHeadingsChooser, HeadingsChooser::title(), 0,
          QStringLiteral("the affiliation and unit headings of the account cards (dta(9), dta(10))"),
          openFtb104);
    // The forms behind the menu.
    r.add(QStringLiteral("fchk101"), QStringLiteral("พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย."), 28,
          QStringLiteral("the year-end balances of every consumable kind, numbering the year's movements"),
          openFchk101);
    r.add(QStringLiteral("fchk102"), QStringLiteral("ทำผลการตรวจสอบวัสดุสิ้นเปลือง"), 29,
          QStringLiteral("this machine's discrepancy list of the annual check, and its print"), openFchk102);
    r.add(QStringLiteral("frehilo"), QStringLiteral("ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง"), 31,
          QStringLiteral("the highest, lowest and remaining quantities of every consumable kind"),
          openFrehilo);
}

} // namespace mrv::catalogue
