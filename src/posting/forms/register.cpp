/*
 * Puts the two posting forms, fbi109 and fbi108, into the registry it is given, each with its Thai
 * title, a description and the function that opens it; nothing is opened here.
 */
#include "posting/forms/register.h"

#include "posting/forms/fbi108.h"
#include "posting/forms/fbi109.h"

#include "core/formregistry.h"

namespace mrv::posting {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fbi109"), QStringLiteral("ตั้งค่าโอน และบันทึกโอนลงทะเบียน"), 0,
          QStringLiteral("the posting of the hub's receipt into the consumables account, the asset "
                         "registers and a project's allocation"),
          openFbi109);
    r.add(QStringLiteral("fbi108"), QStringLiteral("ถอนการลงทะเบียน"), 0,
          QStringLiteral("the withdrawal of the hub's posted receipt from the registers"), fbi108);
}

} // namespace mrv::posting
