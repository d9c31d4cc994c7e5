#include "app/registerforms.h"

#include "budget/forms/register.h"
#include "cases/forms/register.h"
#include "cases/forms/toolforms.h"
#include "catalogue/forms/register.h"
#include "catalogue/forms/registeraccounts.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "core/pack.h"
#include "documents/forms/register.h"
#include "maintenance/forms/register.h"
#include "posting/forms/register.h"
#include "receipt/forms/register.h"
#include "registers/forms/register.h"
#include "requisitions/forms/register.h"
#include "settings/forms/register.h"
#include "users/forms/register.h"

namespace mrv {

void registerProgramForms(FormRegistry& r) {
    r.add(QStringLiteral("printer"), QStringLiteral("กำหนด เครื่องพิมพ์"), 4,
          QStringLiteral("the printer of every later print of this run"), chooseRunPrinter);
    r.add(QStringLiteral("delrein"), QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่"), 0,
          QStringLiteral("pack and reindex of the chosen year, the data taken for this machine alone"),
          delrein);
    users::registerForms(r);
    settings::registerForms(r);
    cases::registerForms(r);
    catalogue::registerForms(r);
    catalogue::registerAccountForms(r);
    cases::registerCaseToolForms(r);
    documents::registerForms(r);
    receipt::registerForms(r);
    registers::registerForms(r);
    posting::registerForms(r);
    requisitions::registerForms(r);
    budget::registerForms(r);
    maintenance::registerForms(r);
}

} // namespace mrv
