/*
 * Fills the registry handed in by the caller, first with the printer choice and the
 * pack-and-reindex form, then with whatever the subsystems add to that same registry; nothing is
 * opened or run here.
 */
#include "app/registerforms.h"

#include "app/subsystems.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "core/pack.h"

namespace mrv {

void registerProgramForms(FormRegistry& r) {
    r.add(QStringLiteral("printer"), QStringLiteral("กำหนด เครื่องพิมพ์"), 4,
          QStringLiteral("the printer of every later print of this run"), chooseRunPrinter);
    r.add(QStringLiteral("delrein"), QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่"), 0,
          QStringLiteral("pack and reindex of the chosen year, the data taken for this machine alone"),
          delrein);
    // Every subsystem, as src/CMakeLists.txt lists them.
    registerSubsystemForms(r);
}

} // namespace mrv
