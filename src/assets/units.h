#pragma once
// The units of an asset (rows of the per-unit durable register typd32) as the register's third page
// and the per-unit registers by person and by department correct them: the unit number, the note, the
// place of use and the condition, each under the unit row's lock and write check; the renumbering of
// one asset's units and the change of the school abbreviation at the head of their numbers; and the
// unit prints, 15 units a page, as a detail list (repd401) or as barcode labels (repd402).
#include "core/printlayout.h"
#include "core/services.h"
#include "db/cursor.h"
#include "db/decimal.h"

#include <QString>

#include <optional>

namespace mrv::assets {

inline constexpr int kUnitsPerPage = 15;
// The conditions of a unit in their cycle: blank, "ชำรุด", "เสื่อมคุณภาพ", "สูญหาย", "ไม่ใช้".
QString nextCondition(const QString& stored);
// Pages of the unit prints: 0 for no unit, else (units - 1) div 15 + 1.
int unitPageCount(const Decimal& units);

// The units of the current asset listed: dta(16) its receipt id, dta(17) its line, `typd32` filtered
// to them (in record order) on the first; answers the page count of its unit count.
int listAssetUnits();

// The write protocol of one unit row (the current `typd32` row): its lock; a freed row drops the edit
// (the form closes); a typed value equal to the one at the focus writes nothing; the write check
// chktypd32, whose failure drops the edit (the form stays); then the change.
enum class UnitEdit { Stored, Unchanged, Freed, Conflict };
// A typed cell left: "s_bar" (which rebuilds s_idno as the trimmed abbreviation + the trimmed number,
// cut to 30) or "s_notekru".
UnitEdit editUnitText(const QString& field, const QString& before, const QString& after);
// A department chosen for the unit's place of use.
UnitEdit placeUnit(qint64 departmentId, const QString& shortName);
// A click on the condition: the next one in the cycle.
UnitEdit stepCondition();
// The message of an edit that did not store (none for Stored and Unchanged).
std::optional<Message> unitEditMessage(UnitEdit e);

// "ให้ค่าเลขที่หรือรหัส(ทะเบียนทรัพย์สิน) ใหม่ F12": after the question, the listed units numbered
// abbreviation + receipt id/line/1.., /yy in list order under the whole table's lock (durable numbers
// untouched). False when cancelled.
bool renumberUnits();
// "เริ่มแก้อักษรย่อโรงเรียน": after the question, the old abbreviation replaced by the new one at the head
// of s_idno and idno of every listed unit, only when every one of them begins with it in both.
enum class Abbreviation { Cancelled, OldBlank, NewBlank, Mismatch, Changed };
Abbreviation changeAbbreviation(const QString& oldText, const QString& newText);

struct UnitPrint {
    bool labels = false; // repd402, else repd401
    int page = 1;
    int mode = 2;
    QString affiliation, unit;
    bool heading = true, barcode = true;
    QString columns = QStringLiteral("1111"); // dta(18)
};
// The page's lines into the print buffer (ln51, ln61..ln75, ln81..ln95; lines 1-50 kept) from the
// listed units, and the layout run. A page outside 1..count is page 1.
bool printUnits(const UnitPrint& p, PrintTarget target, const QString& pdfFile = {});
// The lines of one unit row (the current row of `units`): the detail line (250 positions) and the
// label line (1-12 receipt id/line, 13-15 the place's id, 16-47 "*" + the unit number + "*" or blanks;
// 48-79 the same number when a barcode can carry it, for the label's bars).
QString unitDetailLine(const db::Cursor& units);
QString unitLabelLine(const db::Cursor& units);

} // namespace mrv::assets
