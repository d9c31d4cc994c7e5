/*
 * Enters four forms in the registry, each with its key, title, a number, a description and the
 * function that opens it.
 */
#include "registers/forms/register.h"

#include "core/formregistry.h"
#include "registers/caseexport.h"
#include "registers/forms/f2skr1.h"
#include "registers/forms/fexport.h"
#include "registers/forms/fkumbuy.h"
#include "registers/lineexport.h"

namespace mrv::registers {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("f2skr1"), QStringLiteral("แบบ สขร.1"), 0,
          QStringLiteral(
              "the monthly procurement summary: each case's row and contract date, one month printed "
              "and written to skr1.xlsx"),
          openF2skr1);
    // The title is a shared constant, not a literal, so a change of its wording belongs at its
    // definition.
    r.add(QStringLiteral("fexport1"), kCaseExportTitle, 0,
          QStringLiteral(
              "the year's cases copied, marked, ordered and corrected, then written to excel1.xlsx or "
              "excel2.xlsx"),
          openFexport1);
    // kLineExportTitle is also the title of the start question in lineExportMessages(), so the
    // registry entry and that question carry the same wording.
    r.add(QStringLiteral("fexport2"), kLineExportTitle, 0,
          QStringLiteral(
              "the year's numbered case lines copied, marked, ordered and corrected, then written to "
              "excel11.xlsx or excel12.xlsx"),
          openFexport2);
    r.add(QStringLiteral("fkumbuy"), QStringLiteral("ทะเบียนคุมใบสั่งซื้อ"), 32,
          QStringLiteral(
              "the purchase-order register: cases marked in the list or in bulk, printed 20 at a time"),
          openFkumbuy);
}

} // namespace mrv::registers
