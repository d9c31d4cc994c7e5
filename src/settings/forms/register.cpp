/*
 * Fills the registry with the settings' forms and pickers, each under a name, a Thai caption, a
 * number, an English description and the function that runs it. Two shapes of entry are used:
 * pieces passed one by one, and a braced entry for the pickers whose function answers true or
 * false. Registering only hands over function addresses, so no window opens and no table is
 * touched here.
 */
#include "settings/forms/register.h"

#include "core/formregistry.h"
#include "settings/forms/entries.h"
#include "settings/forms/picker.h"

namespace mrv::settings {

void registerForms(FormRegistry& r) {
    // The forms behind the menu.
    r.add(QStringLiteral("fschool"), QStringLiteral("กำหนด สังกัด/ที่อยู่"), 5,
          QStringLiteral("the school's identity and address, and the year's parent agencies and tax id"),
          openFschool);
    // The description is English while the caption is the Thai text; both are wrapped in
    // QStringLiteral, so they are built at compile time.
    r.add(QStringLiteral("fperson"), QStringLiteral("กำหนด เจ้าหน้าที่"), 6,
          QStringLiteral("the year's default signers and its supplies officers"), openFperson);
    r.add(QStringLiteral("fedpart"), QStringLiteral("กำหนด หน่วยงาน"), 7,
          QStringLiteral("the departments and their officers of the year"), openFedpart);
    // openFvalue builds its dialog on the stack and runs it modally, so it returns only once the
    // form is closed.
    r.add(QStringLiteral("fvalue"), QStringLiteral("กำหนด ปีการศึกษา/ภาษี"), 8,
          QStringLiteral("the year's academic year and default VAT rate"), openFvalue);
    // The number 0 is shared by several entries, here and among the pickers, so it cannot serve to
    // tell entries apart; the name does that.
    r.add(QStringLiteral("fjad101"), QStringLiteral("กำหนด ชื่อเงินจัดสรร"), 0,
          QStringLiteral("the names of the year's ten allocation sources"), openFjad101);
    r.add(QStringLiteral("fjad102"), QStringLiteral("กำหนด เงินจัดสรรให้หน่วยงาน"), 0,
          QStringLiteral("the budget departments with their projects' allocated and used amounts"),
          openFjad102);
    r.add(QStringLiteral("fnamebu1"), QStringLiteral("กำหนด บุคลากร"), 11,
          QStringLiteral("the year's personnel with their signing and official positions"), openFnamebu1);
    r.add(QStringLiteral("fran101"), QStringLiteral("กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ"), 12,
          QStringLiteral("the regular shops of every year"), openFran101);
    r.add(QStringLiteral("ftra"), QStringLiteral("กำหนด ตราโรงเรียน"), 14,
          QStringLiteral("the school emblem's picture"), openFtra);
    r.add(QStringLiteral("flogo"), QStringLiteral("กำหนด ภาพพื้นจอภาพ"), 15,
          QStringLiteral("this machine's login picture and background pictures"), openFlogo);
    // Opened by other forms.
    r.add(QStringLiteral("fjad103"), QStringLiteral("พิมพ์สรุปการใช้งบจัดสรร"), 0,
          QStringLiteral("the allocation summary print of a department or a project (mode in dta(3))"),
          runFjad103);
    // The pickers: true on a choice, the chosen row current.
    r.add({QStringLiteral("fedpart1"), QStringLiteral("ค้นหา หน่วยงาน"), 0,
           QStringLiteral("department picker (kgroup)"), fedpart1});
    // fedpart2 returns nothing because it has no cancel, so it is added piece by piece like a form
    // rather than as a braced entry.
    r.add(QStringLiteral("fedpart2"), QStringLiteral("เลือก เจ้าหน้าที่หน่วยงาน"), 0,
          QStringLiteral("department-officer chooser (kgroup and the year's group)"), fedpart2);
    r.add({QStringLiteral("fran102"), QStringLiteral("ค้นหา บริษัท/ห้าง/ร้าน"), 0,
           QStringLiteral("shop picker (ran)"), fran102});
    // This picker, fnamebu2 and fnamebu3 leave their result in the person buffer as well as in the
    // current row, so a caller loads the buffer before running one of them.
    r.add({QStringLiteral("fperson3"), QStringLiteral("ค้นหา เจ้าหน้าที่พัสดุ"), 0,
           QStringLiteral("supplies-officer picker, the officer into the person buffer dta(45)"), fperson3});
    r.add({QStringLiteral("fnamebu2"), QStringLiteral("ค้นหา บุคลากร/ตำแหน่ง (ตัวเลือกลงชื่อ)"), 0,
           QStringLiteral("signer picker, the person and a signing position into dta(45)"), fnamebu2});
    r.add({QStringLiteral("fnamebu3"), QStringLiteral("ค้นหา บุคลากร/ตำแหน่งลงชื่อ (ตัวเลือกประธาน/กรรมการ)"), 0,
           QStringLiteral("committee picker, the person and an official position into dta(45)"), fnamebu3});
    // fjad104 is a void function, unlike the other searching pickers, hence the plain form of the
    // call.
    r.add(QStringLiteral("fjad104"), QStringLiteral("ค้นหา หน่วยงาน/งาน/โครงการ งบจัดสรร"), 0,
          QStringLiteral("project picker (boko); dta(4) the record boko is left on"), fjad104);
}

} // namespace mrv::settings
