#pragma once
// A message box as data: the case logic answers with these, the forms show them.
#include "core/services.h"

#include <QString>

namespace mrv::cases {

struct Notice {
    QString text;
    QString title;
    Icon icon = Icon::Stop;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// Shows the notice in an OK box through the session's message service.
void show(const Notice& n);

// The texts shared by several case operations.
namespace notices {

// The row's lock was not granted (another machine holds it, or the wait was given up): nothing written.
inline const Notice kLockRefused{QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่"),
                                 QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้")};
// The administrator's edit lock (edit_log false) is set on the case: nothing written.
inline const Notice kEditLocked{QStringLiteral("ไม่สามารถบันทึกได้ เพราะผู้ควบคุมระบบได้กำหนดให้แก้ไขรายการต่างๆ ไม่ได้"),
                                QStringLiteral("บันทึกไม่ได้")};
// The guard: another machine changed the case since this form took its fingerprint.
inline const Notice kCaseChanged{QStringLiteral("-มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุหรือโอนลงทะเบียน"),
                                 QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ")};
// The case row is gone (the year was restarted meanwhile).
inline const Notice kCaseGone{QStringLiteral("ไม่พบรายการนี้ในแฟ้มข้อมูล"), QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้")};
// A date that a two-digit-year slice cannot carry, with the date box's own wording.
inline const Notice kBadDate{QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                             QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง")};
// An amount wider than its slice.
inline const Notice kBadAmount{QStringLiteral("จำนวนเงิน ไม่ถูกต้อง กรุณากำหนดใหม่"),
                               QStringLiteral("จำนวนเงิน ไม่ถูกต้อง")};

} // namespace notices

} // namespace mrv::cases
