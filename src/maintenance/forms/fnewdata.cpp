/*
 * Shows the choices for restarting the program's data in every fiscal year and starts the restart.
 * Captions, check boxes and the fields of RestartChoices are tied together only by position, from
 * C1 to C7. OK reads the boxes at that moment and hands them to restartAll, whose answer decides
 * whether the dialog closes.
 */
#include "maintenance/forms/fnewdata.h"

#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::maintenance {

namespace {

// The order is binding: entry 0 labels C1, which choices() reads as departments, and entry 6
// labels C7, read as durables. Moving a caption without changing choices() would make a tick
// delete something other than its text says.
const std::array<const char*, 7> kCaptions = {
    "ลบ  ชื่อหน่วยงานออกหมด  เช่น หมวดวิชา ฝ่าย งาน กลุ่มสาระ ฯลฯ ซึ่งมีหน้าที่ทำรายงานของซื้อ-ขอจ้าง และเก็บพัสดุ "
    "(คงไว้ 1 รายการเพื่อเริ่มต้น)",
    "ลบ  ชื่อบุคลากรและตำแหน่งออกหมด  ชื่อบุคลากรและตำแหน่ง  ใช้เพื่อเลือกทำรายงานต่างๆ (คงไว้ 6 รายการเพื่อเริ่มต้น)",
    "ลบ  ข้อมูลบริษัท/ห้าง/ร้าน  ที่ซื้อประจำ  ออกหมด  ใช้เพื่อเลือกทำรายงานต่างๆ (คงไว้ 1 รายการเพื่อเริ่มต้น)",
    "ลบ  ชื่อสินค้า/บาร์โค้ด  ออกหมด  ใช้เพื่อเลือกทำใบเสร็จ (คงไว้ 1 รายการเพื่อเริ่มต้น)",
    "ลบ  ชื่อประเภทและชนิด วัสดุสิ้นเปลืองออกหมด (คงไว้ 1 รายการเพื่อเริ่มต้น)",
    "ลบ  เจ้าหน้าที่พัสดุออกหมด  เจ้าหน้าที่พัสดุ  ใช้เพื่อเลือกทำรายงานต่างๆ (คงไว้ 1 รายการเพื่อเริ่มต้น)",
    "ลบ  ชื่อประเภทและชนิด ครุภัณฑ์ออกหมด (คงไว้ 2 รายการ ได้แก่  ที่ดิน,อาคารและสิ่งปลูกสร้าง  เพื่อเริ่มต้น)",
};

// Each entry is one line on screen, not one paragraph: note 1 takes one line, note 2 three and
// note 3 four, eight in all. If a line is removed, lower the array size too; otherwise the last
// entry is a null pointer and shows as an empty line.
const std::array<const char*, 8> kNote = {
    "หมายเหตุ  1.  หากข้อมูลในโปรแกรมต้องการเก็บไว้  ควรสำรองข้อมูลไว้ก่อน  แล้วจึงเลือกทำงานเมนูนี้",
    "2.  รายการข้างบน  สามารถลบ(มีเครื่องหมายถูก)  หรือคงไว้(ปลดเครื่องหมายถูก)  เพื่อเริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ) "
    "ได้  แต่บางรายการ",
    "ที่ไม่มีให้เลือก  โปรแกรมจะลบข้อมูลออกแน่ๆ  ได้แก่  รายงานต่างๆ  ใบเสร็จทุกปีงบประมาณ  บัญชีวัสดุสิ้นเปลือง  "
    "ทะเบียนคุมทรัพย์สิน  และ",
    "ใบเบิกพัสดุ",
    "3.  สามารถเริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)  ได้ที่เมนู  จัดการระบบ/เริ่มต้นปีงบประมาณใหม่ (บางปีงบประมาณ)  "
    "โดยปีงบประมาณ",
    "ที่เลือก  รายงานต่างๆ  ใบเสร็จ  บัญชีวัสดุสิ้นเปลือง  ทะเบียนทรัพย์สิน  และใบเบิกพัสดุ  จะถูกลบออกหมด  "
    "ส่วนปีงบประมาณอื่นที่ไม่ได้เลือก",
    "ข้อมูลจะอยู่คงเดิม  ดังนั้น  หากทำงานปีงบประมาณใดผิด  หรือต้องการเริ่มต้นโปรแกรมใหม่  เฉพาะบางปีงบประมาณ  "
    "สามารถเลือกเริ่มต้น",
    "โปรแกรมใหม่ (บางปีงบประมาณ)  ได้ตามเมนูดังกล่าว",
};

} // namespace

fnewdata::fnewdata(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)"));
    // CustomizeWindowHint turns off the default decorations, so the window has just the title and
    // close button listed here, and stays on top.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new lbtitle(QStringLiteral("เลือกรายการเพื่อลบข้อมูล"), this));
    for (size_t i = 0; i < boxes_.size(); ++i) {
        // A QCheckBox starts unticked and nothing here ticks it, so master data is cut down only
        // where the user asks for it.
        boxes_[i] = new QCheckBox(QString::fromUtf8(kCaptions[i]), this);
        // Names count from 1 while the array counts from 0: i = 0 gives C1 and i = 6 gives C7, the
        // same numbering box() takes.
        boxes_[i]->setObjectName(QStringLiteral("C%1").arg(i + 1));
        layout->addWidget(boxes_[i]);
    }
    for (const char* line : kNote) {
        auto* l = new lbitem(QString::fromUtf8(line), this);
        // Keeps the label from guessing the format, so the text appears exactly as written.
        l->setTextFormat(Qt::PlainText);
        layout->addWidget(l);
    }
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(
        helpButton(this, QStringLiteral("71 หรือ 2-33"), QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)")));
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    onClick(ok_, [this] {
        // When restartAll returns false the dialog stays open with its ticks unchanged, and the
        // user can correct them or cancel.
        if (restartAll(choices())) accept();
    });
    // Closes without calling restartAll, so the ticks have no effect.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    bindCaptionKeys();
}

// box(n) reads boxes_[n - 1] with no range check, so only 1 to 7 may be passed. An eighth choice
// needs a larger array, a caption, and a line here.
RestartChoices fnewdata::choices() const {
    RestartChoices c;
    c.departments = box(1)->isChecked();
    c.personnel = box(2)->isChecked();
    c.shops = box(3)->isChecked();
    c.goods = box(4)->isChecked();
    c.consumables = box(5)->isChecked();
    c.officers = box(6)->isChecked();
    c.durables = box(7)->isChecked();
    return c;
}

void openFnewdata() {
    // The dialog is modal and lives on the stack. Its result is not passed on, so the caller
    // cannot tell a restart from a Cancel.
    fnewdata f(QApplication::activeWindow());
    f.exec();
}

} // namespace mrv::maintenance
