// The signer picker and, built the same way, the committee picker: the year's personnel with one
// pair of position columns; a choice in either of them hands the person back in dta(45) with the
// position of that column.
#include "settings/forms/fnamebu2.h"

namespace mrv::settings {

PickerDef namebuPickerDef(bool committee) {
    PickerDef s;
    s.table = QStringLiteral("namebu");
    s.caption = committee ? QStringLiteral("ค้นหา บุคลากร/ตำแหน่งลงชื่อ (ตัวเลือกประธาน/กรรมการ)")
                          : QStringLiteral("ค้นหา บุคลากร/ตำแหน่ง (ตัวเลือกลงชื่อ)");
    const QString full = committee ? QStringLiteral("wpoint") : QStringLiteral("point");
    const QString brief = committee ? QStringLiteral("yowpoint") : QStringLiteral("yopoint");
    s.columns = {
        {QStringLiteral("ที่"), QStringLiteral("idno"), {}, 50, false},
        {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), {}, 70, false},
        {QStringLiteral("ยศ"), QStringLiteral("sname"), QStringLiteral("เช่น ว่าที่ร้อยตรี เป็นต้น"), 110, false},
        {QStringLiteral("ชื่อ-นามสกุล"), QStringLiteral("name"),
         QStringLiteral("หากมียศ คีย์ชื่อ-นามสกุล หากไม่มียศ คีย์คำนำหน้าชื่อ ชื่อ-นามสกุล"), 220, false},
        {committee ? QStringLiteral("ตำแหน่ง (ตีวเลือกประธาน/กรรมการ)") : QStringLiteral("ตำแหน่ง (ลงชื่อ)"),
         full,
         {},
         240},
        {committee ? QStringLiteral("ตำแหน่งแบบย่อ (ตีวเลือกประธาน/กรรมการ)")
                   : QStringLiteral("ตำแหน่งแบบย่อ (ลงชื่อ)"),
         brief,
         {},
         200},
    };
    using K = SearchMode::Kind;
    s.modes = {
        {QStringLiteral("เลขที่ F5"), QStringLiteral("idno"), K::Number, 6, false},
        {QStringLiteral("ชื่อ-นามสกุล F6"), QStringLiteral("name"), K::Prefix, 60},
    };
    s.startMode = 1;
    s.hint = committee ? QStringList{QStringLiteral("พบชื่อบุคลากร ให้คลิกหรือ Enter ที่ตารางคอลัมน์ตำแหน่งลงชื่อ"),
                                     QStringLiteral("หรือคอลัมน์ตำแหน่งลงชื่อแบบย่อ")}
                       : QStringList{QStringLiteral("พบชื่อบุคลากร ให้คลิกหรือ Enter ที่ตารางคอลัมน์ตำแหน่ง"),
                                     QStringLiteral("หรือ คอลัมน์ตำแหน่งแบบย่อ")};
    s.onTop = true;
    // The position of the column the choice was made in: full or short.
    s.chosen = [](const db::Cursor& c, const QString& column) {
        PersonBuffer::fill(c, QStringLiteral("sname"), QStringLiteral("name"), column);
    };
    return s;
}

const PickerDef& fnamebu2Def() {
    static const PickerDef def = namebuPickerDef(false);
    return def;
}

bool fnamebu2() {
    return runPicker(fnamebu2Def());
}

} // namespace mrv::settings
