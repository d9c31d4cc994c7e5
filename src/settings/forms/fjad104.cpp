// The project picker: a row of boko, the project whose allocation a case uses.
#include "settings/forms/fjad104.h"

#include "settings/forms/entries.h"
#include "settings/forms/picker.h"

namespace mrv::settings {

const PickerDef& fjad104Def() {
    static const PickerDef def = [] {
        PickerDef s;
        s.table = QStringLiteral("boko");
        s.caption = QStringLiteral("ค้นหา หน่วยงาน/งาน/โครงการ งบจัดสรร");
        s.columns = {
            {QStringLiteral("ที่"), QStringLiteral("idno"), {}, 50},
            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), {}, 300},
            {QStringLiteral("งานฯที่"), QStringLiteral("order"), QStringLiteral("งาน/โครงการที่"), 60},
            {QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), {}, 300},
        };
        using K = SearchMode::Kind;
        s.modes = {
            {QStringLiteral("ที่"), QStringLiteral("idno"), K::Number, 4, true},
            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), K::Prefix, 50},
            {QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), K::Prefix, 50},
        };
        s.startMode = 1;
        s.hint = {QStringLiteral("พบหน่วยงาน/งาน/โครงการ คลิกที่ตารางเพื่อเลือก")};
        s.onTop = true;
        // A deleted project is never offered, whatever the caller's deleted setting.
        s.scope = db::Filter::deleted(false);
        return s;
    }();
    return def;
}

void fjad104() {
    runPicker(fjad104Def());
}

} // namespace mrv::settings
