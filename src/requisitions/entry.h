#pragma once
// The line editor's modes without their widgets: the edit mode and the delete option, and the four
// ways of adding a line (barcode, kind, type and kind, goods) with what each hands to the add, the
// barcode look-up and the texts each mode shows. Every add is addmas3 (lines.h).
#include "requisitions/lines.h"

#include "db/cursor.h"

#include <QString>

#include <array>
#include <optional>

namespace mrv::requisitions {

enum class EntryMode { Edit = 0, Barcode = 1, Kind = 2, TypeKind = 3, Goods = 4, Delete = 5 };

// "[ ปีงบประมาณ 63 ] เพิ่ม/ลบ/แก้ไข รายการตั้งเบิกพัสดุ รหัสใบเบิกพัสดุ 7"
QString editorTitle(const QString& yy, qint64 id);

struct ModeTexts {
    QString heading, title;
    std::array<QString, 4> lines;
};
const ModeTexts& modeTexts(EntryMode mode);
// The caption of option 1..5 ("เพิ่มรายการใหม่ ใช้บาร์โค้ด ............ F2", ...).
QString optionCaption(EntryMode mode);

namespace notices {
Message scanNotConsumable();
Message scanNotFound();
Message goodsNotConsumable();
} // namespace notices

// A kind of typd11 as a line: its type and kind codes, its name and unit.
LineItem kindItem(const db::Cursor& typd11);
// A goods item of sinka as a line, its codes taken from its transfer code alone; nothing when that
// code is not a consumable's (it does not begin with "1").
std::optional<LineItem> goodsItem(const db::Cursor& sinka);

enum class ScanResult {
    Blank,         // nothing typed: the other box comes up
    End,           // "0": back to edit mode
    Item,          // a kind's or a goods item's line to add
    NotConsumable, // a goods item of another register: its message
    NotFound,      // neither a kind's nor a goods item's barcode: its message
    Changed,       // the requisition changed (checked before a goods look-up): its message; the editor closes
};
struct Scanned {
    ScanResult result = ScanResult::Blank;
    LineItem item;
};
// A scan box left with `typed`: a code beginning with "1" is sought first among the consumable
// kinds by their barcode, and any code that is no kind's among the goods items. Messages are shown
// here, the add is the caller's.
Scanned resolveScan(const QString& typed);

} // namespace mrv::requisitions
