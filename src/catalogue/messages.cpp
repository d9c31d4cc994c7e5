/*
 * Builds the catalogue's message boxes and short notices; showing them and acting on the answer is
 * left to the caller. Refusals and warnings pass through stop and warn, which differ only in their
 * icon, while the two adding questions are written out because they also offer Cancel.
 */
#include "catalogue/messages.h"

#include "core/writechecks.h"

namespace mrv::catalogue {

namespace {

Message stop(const QString& text, const QString& title) {
    return {text, title, Icon::Stop, Buttons::Ok, 1};
}
Message warn(const QString& text, const QString& title) {
    return {text, title, Icon::Exclamation, Buttons::Ok, 1};
}

} // namespace

// Button 2, Cancel, is preselected, so a bare Enter does not add a type. The text warns that an
// added type can be changed but not deleted.
Message addTypeQuestion() {
    return {QStringLiteral("โปรแกรมจะเพิ่มประเภท เพิ่มแล้วไม่สามารถลบออกได้ แต่สามารถแก้ไขได้"),
            QStringLiteral("เพิ่มประเภท"), Icon::Question, Buttons::OkCancel, 2};
}

Message addKindQuestion() {
    return {QStringLiteral("โปรแกรมจะเพิ่มชนิด เพิ่มแล้วไม่สามารถลบออกได้ แต่สามารถแก้ไขได้"), QStringLiteral("เพิ่มชนิด"),
            Icon::Question, Buttons::OkCancel, 2};
}

Message fixedTypeTakesNoKind() {
    return stop(QStringLiteral("ประเภทที่เลือกเป็น ที่ดิน หรือ อาคาร/สิ่งปลูกสร้าง ไม่สามารถเพิ่มชนิดได้"),
                QStringLiteral("เพิ่มชนิดไม่ได้"));
}

// 99999 is the largest number a five-character code holds. The figure is part of the text, so it
// must be changed by hand if the code width changes.
Message typeCodesUsedUp() {
    return stop(QStringLiteral("รหัสประเภทถึง 99999 แล้ว ไม่สามารถเพิ่มประเภทได้"), QStringLiteral("เพิ่มประเภทไม่ได้"));
}

// The limit counts within one type: another type can still have kind codes left.
Message kindCodesUsedUp() {
    return stop(QStringLiteral("รหัสชนิดของประเภทนี้ถึง 9999999 แล้ว ไม่สามารถเพิ่มชนิดได้"),
                QStringLiteral("เพิ่มชนิดไม่ได้"));
}

Message changedByOther() {
    return stop(writeRefusalText(QStringLiteral("typd11")), QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"));
}

// The title is the register's own, which tells the user where the code was looked for.
Message noSuchType(Register r) {
    return stop(QStringLiteral("ไม่มี รหัสประเภท ตามที่คีย์"), registerDef(r).title);
}

Message noSuchKind(Register r) {
    return stop(QStringLiteral("ไม่มี รหัสชนิด ตามที่คีย์"), registerDef(r).title);
}

// The digits 1 and 3 are fixed in the text and must stay in step with the register definitions.
Message badRegisterDigit() {
    return stop(QStringLiteral("รหัส ไม่ถูกต้อง รหัสต้องเป็น 1=วัสดุสิ้นเปลือง 3=ครุภัณฑ์"), QStringLiteral("รหัสไม่ถูกต้อง"));
}

Message permanentRegisterDiscontinued() {
    return warn(QStringLiteral("        บัญชีวัสดุถาวร ยกเลิก คลิกปุ่มคำสั่ง อธิบาย ทะเบียน/ประเภท/ชนิด เพื่อดูคำอธิบาย"),
                QStringLiteral("บัญชีวัสดุถาวร ยกเลิก"));
}

Message durableAccountDiscontinued() {
    return warn(QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน"),
                QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน"));
}

Message noMovements() {
    return stop(QStringLiteral("ประเภท/ชนิด วัสดุสิ้นเปลือง ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย"),
                QStringLiteral("วัสดุสิ้นเปลือง"));
}

Message goodsAlreadyThere() {
    return warn(QStringLiteral("สินค้านี้ มีแล้ว กรุณาแก้ไขและบันทึก  หรือยกเลิก"), QStringLiteral("สินค้ามีแล้ว"));
}

Message transferCodeNotFound() {
    return stop(QStringLiteral("หารหัสโอน ทะเบียน/ประเภท/ชนิด ไม่พบ"), QString());
}

Message goodsCodesMissing() {
    return warn(QStringLiteral("กรุณากำหนด บาร์โค้ดสินค้า และบาร์โค้ดโอน ให้ถูกต้อง"), QStringLiteral("กำหนด บาร์โค้ด"));
}

QString savedNotice() {
    return QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง");
}

// This and scanHint both promise that 0 followed by Enter ends the scanning, so change them
// together.
QString scanTip() {
    return QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)");
}

QString scanHint() {
    return QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)");
}

} // namespace mrv::catalogue
