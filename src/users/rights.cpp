/*
 * One table gives each menu position its caption, shortcut and kind, and the kind decides how a
 * stored rights string becomes check boxes and which boxes a preset ticks. boxesOf turns a stored
 * string into boxes and presetBoxes makes them from the table alone; rightsString turns either
 * result back into digits. Positions count from 1, while the table, the strings and the boxes are
 * indexed from 0, hence the n - 1 throughout.
 */
#include "users/rights.h"

#include <stdexcept>

namespace mrv::users {

namespace {

const std::array<RightEntry, kRightsCount>& entries() {
    using K = RightKind;
    // The order is the meaning: row n describes digit n of the stored strings, so moving or
    // inserting a row would give the digits already stored to other entries. The table is built
    // once and lives until the program ends, so the references rightEntry returns stay valid.
    static const std::array<RightEntry, kRightsCount> e{{
        {QStringLiteral("แสดง ผู้ใช้งานและระบบการทำงาน"), QStringLiteral("Alt+F2"), K::Rights},
        {QStringLiteral("กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"), {}, K::Admin},
        {QStringLiteral("เปลี่ยน ชื่อ-รหัสผ่าน"), {}, K::Rights},
        {QStringLiteral("กำหนด เครื่องพิมพ์"), {}, K::Rights},
        {QStringLiteral("กำหนด สังกัด/ที่อยู่"), QStringLiteral("Alt+F3"), K::Rights},
        {QStringLiteral("กำหนด เจ้าหน้าที่"), QStringLiteral("Alt+F5"), K::Rights},
        {QStringLiteral("กำหนด หน่วยงาน"), QStringLiteral("Alt+F6"), K::Rights},
        {QStringLiteral("กำหนด ปีการศึกษา/ภาษี"), {}, K::Rights},
        {QStringLiteral("กำหนด ชื่อเงินจัดสรร"), {}, K::Admin},
        {QStringLiteral("กำหนด เงินจัดสรรให้หน่วยงาน"), {}, K::Admin},
        {QStringLiteral("กำหนด บุคลาการ"), QStringLiteral("Alt+F7"), K::Rights},
        {QStringLiteral("กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ"), QStringLiteral("Alt+F8"), K::Rights},
        {QStringLiteral("กำหนด สินค้า/บาร์โค้ด"), QStringLiteral("Alt+F9"), K::Rights},
        {QStringLiteral("กำหนด ตราโรงเรียน"), {}, K::Rights},
        {QStringLiteral("กำหนด ภาพพื้นจอภาพ"), QStringLiteral("Alt+F11"), K::Rights},
        {QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่"), {}, K::Admin},
        {QStringLiteral("สำรองข้อมูล"), QStringLiteral("Alt+F12"), K::Rights},
        {QStringLiteral("เรียกใช้ข้อมูลสำรอง"), {}, K::Admin},
        {QStringLiteral("เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)"), {}, K::Admin},
        {QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)"), {}, K::Admin},
        {QStringLiteral("จบการทำงาน"), QStringLiteral("Alt+F4"), K::Kept},
        {QStringLiteral("ทะเบียน/ประเภท/ชนิด"), QStringLiteral("Alt+A"), K::Rights},
        {QStringLiteral("ทะเบียนคุมทรัพย์สิน"), QStringLiteral("Allt+B"), K::Rights},
        {QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ"), QStringLiteral("Allt+D"), K::Rights},
        {QStringLiteral("รายงานทะเบียนทรัพย์สิน"), QStringLiteral("Allt+E"), K::Rights},
        {QStringLiteral("หาค่าเสื่อมราคา"), QStringLiteral("Allt+G"), K::Rights},
        {QStringLiteral("จัดซื้อ/จัดจ้าง"), QStringLiteral("Alt+I"), K::Rights},
        {QStringLiteral("พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย."), QStringLiteral("Alt+J"), K::Rights},
        {QStringLiteral("ทำผลการตรวจสอบวัสดุสิ้นเปลือง"), QStringLiteral("Allt+N"), K::Rights},
        {QStringLiteral("ทำอนุญาตดำเนินงานตามโครงการ"), QStringLiteral("Alt+T"), K::Rights},
        {QStringLiteral("ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง"), QStringLiteral("Alt+U"), K::Rights},
        {QStringLiteral("ทะเบียนคุมใบสั่งซื้อ"), QStringLiteral("Alt+V"), K::Rights},
        {QStringLiteral("สรุปเงินงบประมาณ งาน/โครงการ"), QStringLiteral("Alt+X"), K::Rights},
        {QStringLiteral("วิธีใช้"), QStringLiteral("F1"), K::All},
        {QStringLiteral("แสดง/ไม่แสดง แถบเครื่องมือMarovin"), {}, K::All},
        {QString(), {}, K::All}, // the maker's web site: its caption is a setting
        {QStringLiteral("VDO สอนการใช้งาน"), {}, K::All},
        {QStringLiteral("เกี่ยวกับBoravel"), {}, K::All},
    }};
    return e;
}

} // namespace

const RightEntry& rightEntry(int position) {
    // Checked before the subtraction: 0 would otherwise wrap to a huge index. A bad position
    // throws here, whereas hasRight answers false.
    if (position < 1 || position > kRightsCount) throw std::out_of_range("rights position");
    return entries()[size_t(position - 1)];
}

QString rightCaption(int position, const QString& webSiteCaption) {
    const RightEntry& e = rightEntry(position);
    QString text = position == 36 ? webSiteCaption : e.caption;
    // Entries without a shortcut, 36 among them, get no trailing blanks.
    return e.shortcut.isEmpty() ? text : text + QStringLiteral("   ") + e.shortcut;
}

bool hasRight(const QString& menupass, int position) {
    // The size is tested before at(), which must not be called past the end. Position 17 of a
    // 16-character string is false, and so is a character other than "1".
    return position >= 1 && position <= menupass.size() && menupass.at(position - 1) == QLatin1Char('1');
}

// The stored string does not always come back unchanged: 38 times "1" returns through rightsString
// with "0" at 2, 9, 10, 16, 18, 19 and 20, while a blank string returns with "1" at 34 to 38 only.
RightBoxes boxesOf(const QString& menupass) {
    RightBoxes b{};
    for (int n = 1; n <= kRightsCount; ++n) {
        switch (rightEntry(n).kind) {
        case RightKind::Admin:
            b[size_t(n - 1)] = false;
            break;
        case RightKind::All:
            b[size_t(n - 1)] = true;
            break;
        case RightKind::Rights:
        // Kept shares this branch so that saving the boxes doesn't alter the exit entry's digit.
        case RightKind::Kept:
            b[size_t(n - 1)] = hasRight(menupass, n);
            break;
        }
    }
    return b;
}

RightBoxes presetBoxes(bool keyInAndPrint) {
    RightBoxes b{};
    for (int n = 1; n <= kRightsCount; ++n)
        b[size_t(n - 1)] = rightEntry(n).kind != RightKind::Admin;
    // Must follow the loop, which ticks both of these, as their kind is Rights. Position 21 stays
    // ticked in either preset, since no stored digit is consulted.
    if (keyInAndPrint) b[3 - 1] = b[17 - 1] = false;
    return b;
}

QString rightsString(const RightBoxes& boxes) {
    QString s;
    s.reserve(kRightsCount);
    // The array's order becomes the digit order, and the result has kRightsCount characters
    // whatever is ticked.
    for (bool t : boxes)
        s += t ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QString controlLevelRights() {
    // Seven positions are of kind Admin, so this string holds 31 ones and 7 zeros.
    return rightsString(presetBoxes(false));
}

QString keyInAndPrintRights() {
    // Two more zeros than the control level: 29 ones and 9 zeros.
    return rightsString(presetBoxes(true));
}

} // namespace mrv::users
