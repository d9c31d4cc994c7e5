// The shop picker.
#include "settings/forms/picker.h"

namespace mrv::settings {

// The definition is built by the lambda on the first call and kept in a function static, so later
// calls return the same object and the reference stays valid for the rest of the run.
const PickerDef& fran102Def() {
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("ran");
        s.caption = QStringLiteral("ค้นหา บริษัท/ห้าง/ร้าน");
        s.columns = {
            {QStringLiteral("ลบ"), QStringLiteral("del"), {}, 30},
            {QStringLiteral("เลขที่"), QStringLiteral("idno"), {}, 60},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar1"), {}, 70},
            {QStringLiteral("ชื่อบริษัท/ห้าง/ร้าน"), QStringLiteral("ran"), {}, 300},
            {QStringLiteral("ชื่อเจ้าของหรือชื่อผู้ขาย"), QStringLiteral("nsale"), {}, 240},
        };
        using K = SearchMode::Kind;
        // Each mode searches a field that is also a column above, so the user sees the value that
        // matched. The shop number is looked up as a number, the two names by prefix.
        s.modes = {
            {QStringLiteral("เลขที่ F5"), QStringLiteral("idno"), K::Number, 6, true},
            {QStringLiteral("ชื่อ บริษัท/ห้าง/ร้าน F6"), QStringLiteral("ran"), K::Prefix, 70},
            {QStringLiteral("ชื่อเจ้าของหรือผู้ขาย F7"), QStringLiteral("nsale"), K::Prefix, 70},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบชื่อ บริษัท/ห้าง/ร้าน ให้คลิกที่ตารางเพื่อเลือก")};
        s.firstTip = QStringLiteral("ไปรายการแรก F8");
        s.lastTip = QStringLiteral("ไปรายการสุดท้าย F9");
        return s;
    }();
    return def;
}

// Keeps no state of its own; the result is whatever runPicker reports.
bool fran102() {
    return runPicker(fran102Def());
}

} // namespace mrv::settings
