/*
 * Hands the registry one entry for each budget form: its name, Thai title, a number, an English
 * description and the function that opens it. The open functions are passed here, not called, so
 * registering opens no form by itself. Each name matches the header that declares its open
 * function.
 */
#include "budget/forms/register.h"

#include "budget/forms/fanuyad101.h"
#include "budget/forms/fbi110.h"
#include "budget/forms/fjad106.h"

#include "core/formregistry.h"

namespace mrv::budget {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fbi110"), QStringLiteral("เงินจัดสรร งาน/โครงการ"), 0,
          QStringLiteral("the hub's receipt against a budget project's allocation: allocated, used, "
                         "remaining, this receipt and what will remain, and its print"),
          openFbi110);
    r.add(QStringLiteral("fjad106"), QStringLiteral("สรุปเงินงบประมาณ งาน/โครงการ"), 33,
          QStringLiteral("allocated, used and remaining by project and department, and the receipts "
                         "charged to each"),
          openFjad106);
    r.add(QStringLiteral("fanuyad101"), QStringLiteral("ขออนุญาตดำเนินงานตามโครงการ"), 30,
          QStringLiteral("the memo asking leave to spend part of a project's allocation, printed and "
                         "never stored"),
          openFanuyad101);
}

} // namespace mrv::budget
