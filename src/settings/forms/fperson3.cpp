// The supplies-officer picker: a choice in the rank, name or position column hands the officer back
// in dta(45).
#include "settings/forms/picker.h"

namespace mrv::settings {

// Built by the lambda on the first call and kept until the program ends, so the reference returned
// stays valid for as long as a picker uses it.
const PickerDef& fperson3Def() {
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("namepas");
        s.caption = QStringLiteral("ค้นหา เจ้าหน้าที่พัสดุ");
        const QString rankTip = QStringLiteral("เช่น ว่าที่ร้อยตรี เป็นต้น");
        const QString nameTip = QStringLiteral("หากมียศ คีย์ชื่อ-นามสกุล หากไม่มียศ คีย์คำนำหน้าชื่อ ชื่อ-นามสกุล");
        // The closing false keeps a choice from being made in the number and barcode columns; the
        // other three leave it out and accept one.
        s.columns = {
            {QStringLiteral("ที่"), QStringLiteral("idno"), {}, 50, false},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), {}, 70, false},
            {QStringLiteral("ยศ"), QStringLiteral("sname"), rankTip, 120},
            {QStringLiteral("ชื่อ-นามสกุล"), QStringLiteral("name"), nameTip, 240},
            {QStringLiteral("ตำแหน่ง"), QStringLiteral("point"), {}, 240},
        };
        using K = SearchMode::Kind;
        s.modes = {
            {QStringLiteral("เลขที่ F5"), QStringLiteral("idno"), K::Number, 6, false},
            {QStringLiteral("ชื่อ-นามสกุล F6"), QStringLiteral("name"), K::Prefix, 60},
        };
        // An index into modes: 1 opens with the name search, 0 would be the number.
        s.startMode = 1;
        s.hint = {QStringLiteral("พบชื่อเจ้าหน้าที่พัสดุ ให้คลิกหรือ Enter "),
                  QStringLiteral("ที่ตารางคอลัมน์ยศ หรือ คอลัมน์ชื่อ-นามสกุล"), QStringLiteral("หรือ คอลัมน์ตำแหน่ง")};
        // The column is ignored: rank, name and position are handed back together wherever the
        // choice was made.
        s.chosen = [](const db::Cursor& c, const QString&) {
            PersonBuffer::fill(c, QStringLiteral("sname"), QStringLiteral("name"), QStringLiteral("point"));
        };
        return s;
    }();
    return def;
}

bool fperson3() {
    return runPicker(fperson3Def());
}

} // namespace mrv::settings
