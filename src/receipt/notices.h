#pragma once
// The receipt's messages, as data: the receipt's logic answers with them, the forms show them.
#include "cases/notice.h"

namespace mrv::receipt {

using cases::Notice;

// A question box: text, title, buttons and the button Enter presses (counted from 1).
struct Question {
    QString text;
    QString title;
    Buttons buttons = Buttons::OkCancel;
    int defaultButton = 1;
    Icon icon = Icon::Question;
};

namespace notices {

// Under the lock of a guarded write: another machine changed or posted the case. The editor closes.
inline const Notice kCaseChanged{QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จ"),
                                 QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จ")};
// The pointed line was changed by another machine since it was read: the edit is dropped.
inline const Notice kLineChanged{QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
                                 QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้")};

inline const Notice kFractionG1{QStringLiteral("จำนวนหน่วยต้องเป็นจำนวนเต็ม เพราะโอนไปทะเบียนครุภัณฑ์"),
                                QStringLiteral("จำนวนหน่วยไม่ถูกต้อง")};
inline const Notice kFractionG2{QStringLiteral("จำนวนหน่วยต้องเป็นจำนวนเต็ม เพราะโอนไปทะเบียนคุมทรัพย์สิน"),
                                QStringLiteral("จำนวนหน่วยไม่ถูกต้อง")};

inline const Notice kIncomplete{QStringLiteral("บริษัท/ห้าง/ร้าน ที่อยู่ และ/หรือ เลขที่ใบเสร็จ เป็นว่าง กรุณากำหนดให้ถูกต้อง"),
                                QStringLiteral("ข้อมูลไม่ถูกต้อง")};
inline const Notice kQuantityMissing{
    QStringLiteral("มีบางรายการ จำนวนหน่วย น้อยกว่าหรือเท่ากับศูนย์ กรุณากำหนดให้ถูกต้อง"), QStringLiteral("ข้อมูลไม่ถูกต้อง")};

inline const Notice kNoTransferCode{QStringLiteral("ไม่สามารถเลือกได้ เพราะรายการที่เลือก ไม่มีรหัสโอน"),
                                    QStringLiteral("เลือกไม่ได้")};
inline const Notice kScanAgain{QStringLiteral("กรุณา ป้อนรหัสบาร์โค้ดใหม่อีกครั้ง"),
                               QStringLiteral("ป้อนรหัสบาร์โค้ดใหม่อีกครั้ง"), Icon::Exclamation};
// A goods barcode booked under a transfer code whose kind the catalogue no longer has: a line of
// that code would reach no account or register, so none is added.
inline const Notice kKindMissing{
    QStringLiteral("บาร์โค้ดสินค้านี้ ผูกกับรหัสโอนที่ไม่มีใน ทะเบียน/ประเภท/ชนิด แล้ว ไม่สามารถเพิ่มรายการได้ "
                   "กรุณาแก้ไขรหัสโอนของบาร์โค้ดสินค้าให้ถูกต้อง"),
    QStringLiteral("ไม่พบรหัสโอนของบาร์โค้ดสินค้า")};

inline const Notice kBadDate{QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                             QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง")};

inline const Question kFirstLine{
    QStringLiteral("        รายการที่จะเพิ่มนี้เป็นรายการแรกของใบเสร็จ หากไม่มีภาษี ให้กำหนดภาษีร้อยละศูนย์ "
                   "หากมีภาษีให้กำหนดให้ถูกต้อง เลือก Ok ทำต่อ เลือก Cancel แก้อัตราภาษี"),
    QStringLiteral("แก้อัตราภาษีมูลค่าเพิ่ม"), Buttons::OkCancel, 2};
inline const Question kNotFound{QStringLiteral("รหัสบาร์โค้ดที่คีย์ หาไม่พบ ต้องการเพิ่มสินค้าใหม่ ตามบาร์โค้ดที่คีย์หรือไม่"),
                                QStringLiteral("ไม่พบบาร์โค้ดที่คีย์"), Buttons::OkCancel, 1};
inline const Question kDelete{QStringLiteral("ต้องการลบรายการ pointer ชี้"), QString(), Buttons::OkCancel, 2};
inline const Question kSetEqual{
    QStringLiteral("เลือก Yes ให้ราคากลางเท่ากับราคาซื้อจ้าง , เลือก No ให้ราคาซื้อจ้างเท่ากับราคากลาง หรือ "
                   "เลือก Cancel ยกเลิก"),
    QStringLiteral("เลือกการให้ค่า"), Buttons::YesNoCancel, 3};

} // namespace notices

} // namespace mrv::receipt
