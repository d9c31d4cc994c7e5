#pragma once
// Pieces that many declarations share, written once: the case-id box, the office line and its three
// buttons, the date buttons, the copy-date button, the person pickers, the print-all pair, the
// save/print page's option groups and buttons.
#include "documents/declaration.h"

namespace mrv::documents::parts {

inline const QString kRankTip = QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น");
inline const QString kServerTip = QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)");
inline const QString kLinkTip = QStringLiteral("Link จากรายงานต่างๆ");
inline const QString kReceipt = QStringLiteral("ใบเสร็จ");
inline const QString kStaffTip = QStringLiteral("เลือกจากบุคลากร/ตำแหน่ง (ลงชื่อ)");

// A box: the common cases in one line each.
Box text(const char* id, int page, Binding bind, const QString& label, Source source = {});
Box number(const char* id, int page, Binding bind, const QString& label, Source source = {});
Box money(const char* id, int page, Binding bind, const QString& label);
Box date(const char* id, int page, Binding bind, const QString& label);
Box hidden(Box b, Write write = Write::WhileOpen);
Box rank(const char* id, int page, Binding bind, Source source = {}, const char* blankOf = nullptr);

// The director's signature: rank, name and the two position lines (the second only while an acting
// director signs), in the slices `<prefix>_director_rank`, `_name`, `_pos1`, `_pos2`, each from the
// school's settings, every one blank with the name.
std::vector<Box> directorSigner(int page, const char* slicePrefix, const QString& caption);

// Beside the director's signature: the staff picker (rank, name, first position line) and, while an
// acting director signs, "ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่" putting back the school's settings.
std::vector<Button> directorButtons(int page);

// The read-only case id (dta(51)), shown, never stored.
Box caseIdBox(int page);
// "ส่วนราชการ": 200 characters printed through dta(7), never stored, the school and its address at
// every opening; its three fixed-value buttons (each checks first).
Box officeLine(int page);
std::vector<Button> officeLineButtons(int page);

enum class DateButton { FiscalStart, Server, FiscalEnd };
// The date buttons beside a date box (each checks first); `serverTip` for a tooltip worded apart.
std::vector<Button> dateButtons(const char* box, int page, std::initializer_list<DateButton> kinds,
                                const QString& serverTip = kServerTip);
// "Link วันเดือนปี ไปทุกช่อง ของฟอร์มนี้": the date of `from` into every box of `to`.
Button copyDate(const char* from, int page, std::initializer_list<const char*> to);
// A button that checks first and puts values into boxes.
Button fillButton(const char* id, int page, const QString& tip, std::vector<Fill> fills,
                  const char* beside = nullptr);

// A person picker: the boxes of the rank, name and position it fills (nullptr: not taken).
Button personPicker(const char* id, int page, Picker picker, const QString& caption, const QString& tip,
                    const char* rankBox, const char* nameBox, const char* positionBox);

// "พิมพ์" / "ไม่พิมพ์": every element flag ticked or cleared (checks first).
std::vector<Button> printAll(int page);
// The case viewer "รายการ F5", outside the pages.
Button viewer();

// The save/print page: "เลือกรายการพิมพ์" (1 data, 2 form and data, 3 form) and, where the form has
// one, "หัวกระดาษพิมพ์ " (1-5).
Box printModeBox(int page);
Box emblemBox(int page);
// Preview, print, paper size, keep and restore the settings.
std::vector<Button> printButtons(int page);

} // namespace mrv::documents::parts
