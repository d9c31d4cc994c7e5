#include "budget/forms/register.h"

#include "budget/forms/fbi110.h"

#include "core/formregistry.h"

namespace mrv::budget {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fbi110"), QStringLiteral("เงินจัดสรร งาน/โครงการ"), 0,
          QStringLiteral("the hub's receipt against a budget project's allocation: allocated, used, "
                         "remaining, this receipt and what will remain, and its print"),
          openFbi110);
}

} // namespace mrv::budget
