/*
 * Holds what the line editor needs apart from its widgets: the fixed texts chosen by mode, the
 * turning of a catalogue row into a LineItem, and the resolving of a scanned code. A scan is first
 * classified by catalogue::readScan, then sought among the kinds and the goods, and the row found
 * goes through kindItem or goodsItem so that both sources yield the same four values. The look-ups
 * work on the session's database and its dta slots; refusals show their message here and come back
 * as a ScanResult, which tells the caller how to go on.
 */
#include "requisitions/entry.h"

#include "catalogue/goods.h"
#include "catalogue/lookup.h"
#include "catalogue/scan.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "data/sinka.h"
#include "data/typd11.h"
#include "db/database.h"

namespace mrv::requisitions {

namespace {
// Indents the second of the four help lines in each mode's texts, so that the explanation under
// the section heading starts like a paragraph.
const QString kEight(8, u' ');
} // namespace

QString editorTitle(const QString& yy, qint64 id) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy +
           QStringLiteral(" ] เพิ่ม/ลบ/แก้ไข รายการตั้งเบิกพัสดุ รหัสใบเบิกพัสดุ ") + QString::number(id);
}

// The texts are function-local statics, built once at the first call, so the returned reference
// stays valid and a caller may keep it instead of copying the strings.
const ModeTexts& modeTexts(EntryMode mode) {
    static const ModeTexts edit{
        QStringLiteral("แก้ไข รายการตั้งเบิกพัสดุ"),
        QStringLiteral("แก้ไข รายการตั้งเบิกพัสดุ"),
        {QStringLiteral("ส่วนของการ  แก้ไข รายการตั้งเบิกพัสดุ"),
         kEight + QStringLiteral("ใช้สำหรับ  แก้ไขรายการตั้งเบิกพัสดุ  โดยเลือก  Option Group"),
         QStringLiteral("เลือกดำเนินการ  เพื่อเพิ่มหรือลบรายการตั้งเบิกพัสดุ  และแก้ไขรายการ"),
         QStringLiteral("ตั้งเบิก  ตามตารางข้อมูลข้างล่างให้ถูกต้อง")}};
    static const ModeTexts del{QStringLiteral("ลบรายการตั้งเบิกพัสดุ  รายการ Pointer ชี้"),
                               QStringLiteral("ลบรายการตั้งเบิกพัสดุ  รายการ Pointer ชี้"),
                               {QStringLiteral("ส่วนของการ  ลบรายการ Pointer ชี้"),
                                kEight + QStringLiteral("ใช้สำหรับ  การลบรายการตั้งเบิกพัสดุ (ตารางข้อมูลด้านล่าง)"),
                                QStringLiteral("วิธีการลบ  ให้เลื่อน Pointer  ไปรายการที่ต้องการ  หรือคลิกที่รายการ"),
                                QStringLiteral("เพื่อเลือก  แล้วจึงเลือก  Option  นี้")}};
    static const ModeTexts barcode{QStringLiteral("เพิ่มรายการตั้งเบิกใหม่ ใช้บาร์โค้ด"),
                                   QStringLiteral("เพิ่มรายการตั้งเบิกใหม่  ใช้บาร์โค้ด"),
                                   {QStringLiteral("ส่วนของการ  เพิ่มรายการใหม่ ใช้บาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"),
                                    kEight + QStringLiteral("ใช้สำหรับ  การเพิ่มรายการตั้งเบิกใหม่  โดยใช้บาร์โค้ด"),
                                    QStringLiteral("ประเภท/ชนิด (พิมพ์ได้จากเมนูทะเบียน/ประเภท/ชนิด)  หรือใช้"),
                                    QStringLiteral("บาร์โค้ดสินค้าที่ติดข้างสินค้า (หรือพิมพ์จากเมนูกำหนดสินค้า/บาร์โค้ด)")}};
    static const ModeTexts kind{
        QStringLiteral("เพิ่มรายการตั้งเบิกใหม่ ใช้ชนิด"),
        QStringLiteral("เพิ่มรายการตั้งเบิกใหม่  ใช้ชนิด (คลิกที่คอลัมน์ชนิด เพื่อเพิ่มรายการตั้งเบิกพัสดุ)"),
        {QStringLiteral("ส่วนของการ  เพิ่มรายการตั้งเบิกใหม่ ใช้ชนิด"),
         kEight + QStringLiteral("ใช้สำหรับ  การเพิ่มรายการตั้งเบิกใหม่  โดยใช้ประเภท/ชนิด"),
         QStringLiteral("โดยข้อมูลจะแสดงทุกประเภท  ทุกชนิดที่มีทั้งหมดให้เลือก  หากต้องการ"),
         QStringLiteral("เพิ่มรายการตั้งเบิก  ให้คลิกที่คอลัมน์ชนิด")}};
    static const ModeTexts typeKind{
        QStringLiteral("เพิ่มรายการตั้งเบิกใหม่ ใช้ประเภท/ชนิด"),
        QStringLiteral("เพิ่มรายการตั้งเบิกใหม่  ใช้ประเภท/ชนิด (คลิกที่คอลัมน์ชนิด เพื่อเพิ่มรายการตั้งเบิกพัสดุ)"),
        {QStringLiteral("ส่วนของการ  เพิ่มรายการตั้งเบิกใหม่ ใช้ประเภท/ชนิด"),
         kEight + QStringLiteral("ใช้สำหรับ  การเพิ่มรายการตั้งเบิกใหม่  โดยใช้ประเภท/ชนิด"),
         QStringLiteral("โดยข้อมูลจะแสดงทุกประเภท  ส่วนชนิดจะแสดงตามประเภทที่เลือก"),
         QStringLiteral("หากต้องการเพิ่มรายการตั้งเบิก  ให้คลิกที่คอลัมน์ชนิด")}};
    static const ModeTexts goods{
        QStringLiteral("เพิ่มรายการตั้งเบิกใหม่ ใช้สินค้าบาร์โค้ด"),
        QStringLiteral("เพิ่มรายการตั้งเบิกใหม่  ใช้สินค้าบาร์โค้ด (คลิกที่คอลัมน์ชื่อสินค้า เพื่อเพิ่มรายการตั้งเบิกพัสดุ)"),
        {QStringLiteral("ส่วนของการ  เพิ่มรายการตั้งเบิกใหม่ ใช้สินค้าบาร์โค้ด"),
         kEight + QStringLiteral("ใช้สำหรับ  การเพิ่มรายการตั้งเบิกใหม่  โดยใช้ข้อมูลสินค้าบาร์โค้ด"),
         QStringLiteral("โดยข้อมูลจะแสดงตามสินค้าบาร์โค้ดที่ได้บันทึกไว้ หากต้องการเพิ่ม"),
         QStringLiteral("รายการตั้งเบิก  ให้คลิกที่คอลัมน์ชื่อสินค้า")}};
    switch (mode) {
    case EntryMode::Barcode:
        return barcode;
    case EntryMode::Kind:
        return kind;
    case EntryMode::TypeKind:
        return typeKind;
    case EntryMode::Goods:
        return goods;
    case EntryMode::Delete:
        return del;
    case EntryMode::Edit:
        // Edit leaves the switch and shares the final return, so a value outside the enumerators
        // also gets the edit texts and the reference is valid in each case.
        break;
    }
    return edit;
}

QString optionCaption(EntryMode mode) {
    switch (mode) {
    case EntryMode::Barcode:
        return QStringLiteral("เพิ่มรายการใหม่ ใช้บาร์โค้ด ............ F2");
    case EntryMode::Kind:
        return QStringLiteral("เพิ่มรายการใหม่ ใช้ชนิด.................. F3");
    case EntryMode::TypeKind:
        return QStringLiteral("เพิ่มรายการใหม่ ใช้ประเภท/ชนิด.... F4");
    case EntryMode::Goods:
        return QStringLiteral("เพิ่มรายการใหม่ ใช้สินค้าบาร์โค้ด.... F5");
    case EntryMode::Delete:
        return QStringLiteral("ลบรายการ Pointer ชี้ ................... F11");
    case EntryMode::Edit:
        break;
    }
    // Edit has no option button, and fbi204 asks for captions only from EntryMode 1 to 5, so the
    // empty string never reaches a button there.
    return {};
}

namespace notices {

Message scanNotConsumable() {
    return {QStringLiteral("บาร์โค้ดสินค้าที่คีย์ ไม่ใช่วัสดุสิ้นเปลือง"), QString(), Icon::Stop, Buttons::Ok, 1};
}
Message scanNotFound() {
    return {QStringLiteral("รหัสบาร์โค้ดที่คีย์ หาไม่พบ"), QString(), Icon::Stop, Buttons::Ok, 1};
}
Message goodsNotConsumable() {
    return {QStringLiteral("สินค้าบาร์โค้ดที่เลือก ไม่ใช่วัสดุสิ้นเปลือง"), QString(), Icon::Stop, Buttons::Ok, 1};
}

} // namespace notices

// Reads the row the cursor stands on, so the caller must position it first. The values are filled
// by position (type, kind, name, unit) and are all strings: a changed order would still compile
// but store codes in the wrong fields. goodsItem keeps the same order.
LineItem kindItem(const db::Cursor& typd11) {
    return {typd11.text(QStringLiteral("typepd1")), typd11.text(QStringLiteral("chanit")),
            typd11.text(QStringLiteral("n_chanit")), typd11.text(QStringLiteral("unit"))};
}

// The transfer code bar2 is cut by position: one register digit, five characters of type, seven of
// kind. "1012340005678" gives type "01234" and kind "0005678". An empty code fails the test for
// the leading "1" and yields nothing, so a goods row without a transfer code is refused like one
// of another register.
std::optional<LineItem> goodsItem(const db::Cursor& sinka) {
    const QString bar2 = sinka.text(QStringLiteral("bar2"));
    if (!bar2.startsWith(u'1')) return std::nullopt;
    return LineItem{bar2.mid(1, 5), bar2.mid(6, 7), sinka.text(QStringLiteral("n_sinka")),
                    sinka.text(QStringLiteral("unit"))};
}

// Blank and End return before the database is touched. For a real code the result says which
// message was already shown, so the caller must not show another, and the item is filled only with
// ScanResult::Item.
Scanned resolveScan(const QString& typed) {
    const catalogue::ScanEntry e = catalogue::readScan(typed);
    if (e.kind == catalogue::ScanKind::Blank) return {ScanResult::Blank, {}};
    if (e.kind == catalogue::ScanKind::End) return {ScanResult::End, {}};
    Session& s = session();
    db::Database& db = *s.database();
    const QString code = e.value;
    // The leading "1" decides whether the kinds are searched at all. A code that begins so but
    // matches no kind falls through to the goods search, because a goods barcode may start with
    // the same digit.
    if (code.startsWith(u'1')) {
        if (const std::optional<catalogue::FoundKind> k = catalogue::findKindByBar(db, code)) {
            // The look-up gives just a record number. A cursor of its own is placed on it, so the
            // positions and filters of the editor's list cursors are left alone.
            db::Cursor kinds(db.table(data::typd11()));
            kinds.go(k->recno);
            return {ScanResult::Item, kindItem(kinds)};
        }
    } else if (storedCaseFingerprint(s.work()[QStringLiteral("master1")]) != s.dta.text(slot::kFingerprint)) {
        s.message(notices::requisitionChanged());
        return {ScanResult::Changed, {}};
    }
    const std::optional<qint64> g = catalogue::findGoods(db, code);
    if (!g) {
        s.message(notices::scanNotFound());
        return {ScanResult::NotFound, {}};
    }
    db::Cursor goods(db.table(data::sinka()));
    goods.go(*g);
    const std::optional<LineItem> item = goodsItem(goods);
    // The goods row exists but belongs to another register, which gets a different message from a
    // barcode that was not found.
    if (!item) {
        s.message(notices::scanNotConsumable());
        return {ScanResult::NotConsumable, {}};
    }
    return {ScanResult::Item, *item};
}

} // namespace mrv::requisitions
