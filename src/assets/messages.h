#pragma once
// The messages the asset forms share: a row another user freed or changed meanwhile, and the refusals
// that several of the register's pages give alike.
#include "core/services.h"

namespace mrv::assets::messages {

// Another user freed the row (a withdrawal of its posting, a delete): exclamation, OK; the form closes.
inline Message freedRow() {
    return {QStringLiteral("ไม่สามารถแก้ไขข้อมูลได้ เพราะข้อมูลถูกแก้ไข โดยผู้ใช้ท่านอื่น"), QStringLiteral("แก้ไขข้อมูลไม่ได้"),
            Icon::Exclamation};
}
// Another user changed the row since it was read: stop, OK.
inline Message writeConflict() {
    return {QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
            QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"), Icon::Stop};
}
inline Message barcodeNotFound() {
    return {QStringLiteral("บาร์โค้ดที่คีย์ หาไม่พบ"), QString(), Icon::Exclamation};
}
// A date outside the session's (or the chosen) fiscal year.
inline Message registrationOutsideYear() {
    return {QStringLiteral("        วันที่ลงทะเบียนจะต้องอยู่ในช่วง วันเริ่มต้นปีงบประมาณ และ วันสิ้นสุดปีงบประมาณ เท่านั้น"),
            QStringLiteral("กำหนดวันที่ไม่ถูกต้อง"), Icon::Stop};
}
inline Message unitsNotWhole() {
    return {QStringLiteral("จำนวนหน่วยต้องเป็นจำนวนเต็ม เพราะเป็นทะเบียนครุภัณฑ์"), QStringLiteral("จำนวนหน่วยไม่ถูกต้อง"),
            Icon::Stop};
}
// The paper question of the landscape prints (the card, the units, the calculator).
inline Message paperLandscape() {
    return {QStringLiteral(
                "        กำหนด Setting Printer พิมพ์แนวนอน ตั้งเครื่องพิมพ์ขนาดกระดาษ A4 คลิก No แสดงการตั้งเครื่องพิมพ์"),
            QStringLiteral("ขนาดกระดาษ"), Icon::Question, Buttons::YesNo, 1};
}

} // namespace mrv::assets::messages
