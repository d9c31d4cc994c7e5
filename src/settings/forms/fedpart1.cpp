// The department picker.
#include "settings/forms/picker.h"

namespace mrv::settings {

// Describes the search over kgroup: the columns shown and the ways to search them. The definition
// is built on the first call and shared by later ones, so it must stay free of anything that
// depends on the year or the current row.
const PickerDef& fedpart1Def() {
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("kgroup");
        s.caption = QStringLiteral("ค้นหา หน่วยงาน");
        s.columns = {
            {QStringLiteral("รหัส"), QStringLiteral("idno"), {}, 60},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), {}, 70},
            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), {}, 340},
            {QStringLiteral("อักษรย่อชื่อหน่วยงาน"), QStringLiteral("yopart"), {}, 160},
        };
        using K = SearchMode::Kind;
        // The code is searched as a number of up to three digits, in line with the limit of 999
        // departments; the name and the abbreviation are searched by their beginning.
        s.modes = {
            {QStringLiteral("รหัส F3"), QStringLiteral("idno"), K::Number, 3, true},
            {QStringLiteral("ชื่อหน่วยงาน F4"), QStringLiteral("part"), K::Prefix, 50},
            {QStringLiteral("อักษรย่อชื่อหน่วยงาน F5"), QStringLiteral("yopart"), K::Prefix, 15},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบแล้วให้คลิกที่ตารางหรือ Enter")};
        return s;
    }();
    return def;
}

bool fedpart1() {
    return runPicker(fedpart1Def());
}

} // namespace mrv::settings
