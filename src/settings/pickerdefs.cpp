// The definitions of the settings' pickers: departments, shops, supplies officers, signers and
// committee members, and projects.
#include "settings/pickers.h"

namespace mrv::settings {

// The department picker.
const PickerDef& fedpart1Def() {
    // Built by the lambda on the first call and kept for the life of the program, so the returned
    // reference stays valid and later calls cost nothing.
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("kgroup");
        s.caption = QStringLiteral("ค้นหา หน่วยงาน");
        // No column switches choosing off with a trailing false, as the person pickers do, so a
        // click in any of the four chooses the department.
        s.columns = {
            {QStringLiteral("รหัส"), QStringLiteral("idno"), {}, 60},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), {}, 70},
            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), {}, 340},
            {QStringLiteral("อักษรย่อชื่อหน่วยงาน"), QStringLiteral("yopart"), {}, 160},
        };
        using K = SearchMode::Kind;
        // Each mode searches one of the columns shown above; only the barcode column has no mode
        // of its own.
        s.modes = {
            {QStringLiteral("รหัส F3"), QStringLiteral("idno"), K::Number, 3, true},
            {QStringLiteral("ชื่อหน่วยงาน F4"), QStringLiteral("part"), K::Prefix, 50},
            {QStringLiteral("อักษรย่อชื่อหน่วยงาน F5"), QStringLiteral("yopart"), K::Prefix, 15},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบแล้วให้คลิกที่ตารางหรือ Enter")};
        // No `chosen` step is set: the result is simply the row kgroup is left on.
        return s;
    }();
    return def;
}

// The shop picker.
const PickerDef& fran102Def() {
    static const PickerDef def = [] {
        PickerDef s;
        // The table and its name column are both called "ran"; here it is the table, in the
        // columns and modes below it is the field.
        s.table = QStringLiteral("ran");
        s.caption = QStringLiteral("ค้นหา บริษัท/ห้าง/ร้าน");
        // The deletion mark comes first because deleted shops can be in this list: no scope is
        // set, so the table's own deleted setting decides.
        s.columns = {
            {QStringLiteral("ลบ"), QStringLiteral("del"), {}, 30},
            {QStringLiteral("เลขที่"), QStringLiteral("idno"), {}, 60},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar1"), {}, 70},
            {QStringLiteral("ชื่อบริษัท/ห้าง/ร้าน"), QStringLiteral("ran"), {}, 300},
            {QStringLiteral("ชื่อเจ้าของหรือชื่อผู้ขาย"), QStringLiteral("nsale"), {}, 240},
        };
        using K = SearchMode::Kind;
        // The captions name F5 to F7 and the two tips below name F8 and F9, so the keys must stay
        // distinct when one is changed.
        s.modes = {
            {QStringLiteral("เลขที่ F5"), QStringLiteral("idno"), K::Number, 6, true},
            {QStringLiteral("ชื่อ บริษัท/ห้าง/ร้าน F6"), QStringLiteral("ran"), K::Prefix, 70},
            {QStringLiteral("ชื่อเจ้าของหรือผู้ขาย F7"), QStringLiteral("nsale"), K::Prefix, 70},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบชื่อ บริษัท/ห้าง/ร้าน ให้คลิกที่ตารางเพื่อเลือก")};
        // Among the definitions here, only this one sets tips for the jumps to the first and last
        // row.
        s.firstTip = QStringLiteral("ไปรายการแรก F8");
        s.lastTip = QStringLiteral("ไปรายการสุดท้าย F9");
        return s;
    }();
    return def;
}

// The supplies-officer picker: a choice in the rank, name or position column hands the officer back
// in dta(45).
const PickerDef& fperson3Def() {
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("namepas");
        s.caption = QStringLiteral("ค้นหา เจ้าหน้าที่พัสดุ");
        const QString rankTip = QStringLiteral("เช่น ว่าที่ร้อยตรี เป็นต้น");
        const QString nameTip = QStringLiteral("หากมียศ คีย์ชื่อ-นามสกุล หากไม่มียศ คีย์คำนำหน้าชื่อ ชื่อ-นามสกุล");
        // The trailing false keeps the number and barcode columns from choosing; the other three
        // leave it out and do choose.
        s.columns = {
            {QStringLiteral("ที่"), QStringLiteral("idno"), {}, 50, false},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), {}, 70, false},
            {QStringLiteral("ยศ"), QStringLiteral("sname"), rankTip, 120},
            {QStringLiteral("ชื่อ-นามสกุล"), QStringLiteral("name"), nameTip, 240},
            {QStringLiteral("ตำแหน่ง"), QStringLiteral("point"), {}, 240},
        };
        using K = SearchMode::Kind;
        // The number search passes false as its last value, where the department, shop and project
        // pickers pass true.
        s.modes = {
            {QStringLiteral("เลขที่ F5"), QStringLiteral("idno"), K::Number, 6, false},
            {QStringLiteral("ชื่อ-นามสกุล F6"), QStringLiteral("name"), K::Prefix, 60},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบชื่อเจ้าหน้าที่พัสดุ ให้คลิกหรือ Enter "),
                  QStringLiteral("ที่ตารางคอลัมน์ยศ หรือ คอลัมน์ชื่อ-นามสกุล"), QStringLiteral("หรือ คอลัมน์ตำแหน่ง")};
        // The column name is ignored: whichever of the three columns was clicked, the position
        // comes from `point`. The lambda captures nothing, so it can live in the static
        // definition.
        s.chosen = [](const db::Cursor& c, const QString&) {
            PersonBuffer::fill(c, QStringLiteral("sname"), QStringLiteral("name"), QStringLiteral("point"));
        };
        return s;
    }();
    return def;
}

// The signer picker and, built the same way, the committee picker: the year's personnel with one
// pair of position columns; a choice in either of them hands the person back in dta(45) with the
// position of that column.
PickerDef namebuPickerDef(bool committee) {
    // Returned by value, because each of the two callers keeps its own static copy.
    PickerDef s;
    s.table = QStringLiteral("namebu");
    s.caption = committee ? QStringLiteral("ค้นหา บุคลากร/ตำแหน่งลงชื่อ (ตัวเลือกประธาน/กรรมการ)")
                          : QStringLiteral("ค้นหา บุคลากร/ตำแหน่ง (ตัวเลือกลงชื่อ)");
    // The flag picks the pair of fields: true gives wpoint and yowpoint, false gives point and
    // yopoint. The same two names feed the columns below.
    const QString full = committee ? QStringLiteral("wpoint") : QStringLiteral("point");
    const QString brief = committee ? QStringLiteral("yowpoint") : QStringLiteral("yopoint");
    // Rank and name are barred from choosing here, unlike in fperson3Def. The clicked column's
    // field is taken as the position, so a choice in the name column would hand the name back as
    // the position.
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
    // Neither mode searches a position, so these are the same for signers and committee members.
    s.modes = {
        {QStringLiteral("เลขที่ F5"), QStringLiteral("idno"), K::Number, 6, false},
        {QStringLiteral("ชื่อ-นามสกุล F6"), QStringLiteral("name"), K::Prefix, 60},
    };
    s.startMode = 1;
    // The hint has to name the columns that choose, so it changes together with the column list.
    s.hint = committee ? QStringList{QStringLiteral("พบชื่อบุคลากร ให้คลิกหรือ Enter ที่ตารางคอลัมน์ตำแหน่งลงชื่อ"),
                                     QStringLiteral("หรือคอลัมน์ตำแหน่งลงชื่อแบบย่อ")}
                       : QStringList{QStringLiteral("พบชื่อบุคลากร ให้คลิกหรือ Enter ที่ตารางคอลัมน์ตำแหน่ง"),
                                     QStringLiteral("หรือ คอลัมน์ตำแหน่งแบบย่อ")};
    s.onTop = true;
    // The position of the column the choice was made in: full or short.
    s.chosen = [](const db::Cursor& c, const QString& column) {
        // A choice in the short column of the committee picker arrives with `column` "yowpoint",
        // and that field's text becomes the position in the buffer.
        PersonBuffer::fill(c, QStringLiteral("sname"), QStringLiteral("name"), column);
    };
    return s;
}

const PickerDef& fnamebu2Def() {
    // Built once with the signing positions; a change in namebuPickerDef reaches this picker and
    // the committee picker alike.
    static const PickerDef def = namebuPickerDef(false);
    return def;
}

const PickerDef& fnamebu3Def() {
    // A separate static object from the one in fnamebu2Def, so running one picker cannot alter the
    // other's definition.
    static const PickerDef def = namebuPickerDef(true);
    return def;
}

// The project picker: a row of boko, the project whose allocation a case uses.
const PickerDef& fjad104Def() {
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("boko");
        s.caption = QStringLiteral("ค้นหา หน่วยงาน/งาน/โครงการ งบจัดสรร");
        // "order" is a field of boko and also a reserved word in SQL, so it cannot stand unquoted
        // in a statement.
        s.columns = {
            {QStringLiteral("ที่"), QStringLiteral("idno"), {}, 50},
            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), {}, 300},
            {QStringLiteral("งานฯที่"), QStringLiteral("order"), QStringLiteral("งาน/โครงการที่"), 60},
            {QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), {}, 300},
        };
        using K = SearchMode::Kind;
        // These captions name no function keys, unlike the modes of the other pickers in the
        // settings.
        s.modes = {
            {QStringLiteral("ที่"), QStringLiteral("idno"), K::Number, 4, true},
            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), K::Prefix, 50},
            {QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), K::Prefix, 50},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบหน่วยงาน/งาน/โครงการ คลิกที่ตารางเพื่อเลือก")};
        // Set here and for the two personnel pickers, but not for departments, shops or supplies
        // officers.
        s.onTop = true;
        // A deleted project is never offered, whatever the caller's deleted setting.
        s.scope = db::Filter::deleted(false);
        // Like the department and shop pickers it has no `chosen` step, so the caller reads the
        // project from boko's current row.
        return s;
    }();
    return def;
}

} // namespace mrv::settings
