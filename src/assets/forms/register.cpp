// The asset subsystem's line in the registry of forms.
#include "assets/forms/register.h"

#include "assets/forms/forms.h"

namespace mrv::assets {

// Each entry gives the registry a form's name, its caption, a description and a callable that
// opens it. The callables take no arguments, so a function that needs one has to be wrapped in a
// lambda that supplies it.
void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fsub101"), QStringLiteral("ทะเบียนคุมทรัพย์สิน"), 23,
          QStringLiteral("the year's asset control register: list, one asset's card, schedule and pictures, "
                         "prints and units"),
          [] { fsub101(); });
    r.add(QStringLiteral("fsub102"), QStringLiteral("เพิ่มรายการทะเบียนคุมทรัพย์สินด้วยตนเอง"), 0,
          QStringLiteral("an asset added to the register by hand, with its schedule"), fsub102);
    r.add(QStringLiteral("fsub104"), QStringLiteral("รายงานทะเบียนทรัพย์สิน"), 25,
          QStringLiteral("the assets of a range of years on the books, off the books or disposed of"),
          fsub104);
    r.add(QStringLiteral("fsub105"), QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ"), 24,
          QStringLiteral("the fill-in report of net asset value"), fsub105);
    r.add(QStringLiteral("fsub106"), QStringLiteral("หาค่าเสื่อมราคา"), 26,
          QStringLiteral("the depreciation schedule of a value, a life and a date, shown and printed only"),
          fsub106);
    // This entry and the next open the same function; the PerUnitBy value fixed in each lambda is
    // what separates person from department. A change in fsub107() therefore reaches both forms.
    r.add(QStringLiteral("fsub107"), QStringLiteral("ทะเบียนครุภัณฑ์แยกตามบุคลากร"), 0,
          QStringLiteral("the year's units by the person named at their posting"),
          [] { fsub107(PerUnitBy::Person); });
    r.add(QStringLiteral("fsub108"), QStringLiteral("ทะเบียนครุภัณฑ์แยกตามฝ่าย/กลุ่มฯ/งาน"), 0,
          QStringLiteral("the year's units by the department where they are"),
          [] { fsub107(PerUnitBy::Department); });
}

} // namespace mrv::assets
