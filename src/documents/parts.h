#pragma once
// Pieces that many declarations share, written once: boxes of each kind, the case-id box, the office
// line and its three buttons, the date buttons, the copy-date button, the person pickers, the value
// dialog's button, the director's signature, the print-all pair, the save/print page's option
// groups and buttons. Builders of one box hand back the Box to adjust and add; builders of a block
// add it to the declaration and hand back its handles.
#include "documents/declaration.h"

namespace mrv::documents::parts {

inline const QString kRankTip = QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น");
inline const QString kServerTip = QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)");
inline const QString kLinkTip = QStringLiteral("Link จากรายงานต่างๆ");
inline const QString kReceipt = QStringLiteral("ใบเสร็จ");
inline const QString kStaffTip = QStringLiteral("เลือกจากบุคลากร/ตำแหน่ง (ลงชื่อ)");
// The heading of a memo's first page, as the printed memo's head.
inline const QString kMemoHeading = QStringLiteral("บันทึกข้อความ");
// The dotted signature line of a memo's signer blocks.
inline const QString kSignatureLine = QStringLiteral("ลงชื่อ") + QString(95, u'.');

// A box: the common cases in one line each.
Box text(const char* id, int page, Binding bind, const QString& label, Source source = {});
Box number(const char* id, int page, Binding bind, const QString& label, Source source = {});
Box money(const char* id, int page, Binding bind, const QString& label);
Box date(const char* id, int page, Binding bind, const QString& label);
Box hidden(Box b, Write write = Write::WhileOpen);
Box rank(const char* id, int page, Binding bind, Source source = {}, const BoxRef& blankOf = {});
// Shown and printed, never stored: the default at every opening.
Box printedOnly(Box b, Source from);
// A choice the form fixes at every opening (printed, never stored), `preset` chosen.
Box optionBox(const char* id, int page, const QString& label, QStringList options, int preset);
Box checkBox(const char* id, int page, const QString& label, int preset);

// The director's signature: rank, name and the two position lines (the second only while an acting
// director signs), in the slices `<prefix>_director_rank`, `_name`, `_pos1`, `_pos2`, each from the
// school's settings, every one blank with the name.
struct DirectorBlock {
    BoxRef rank, name, pos1, pos2;
};
DirectorBlock directorSigner(DocumentDef& d, int page, const char* slicePrefix, const QString& caption);
// The same block in the slices `<slices>_rank`, `_name`, `_pos1`, `_pos2` (an executive who signs an
// order, an announcement or a letter).
DirectorBlock executiveSigner(DocumentDef& d, int page, const QString& slices, const QString& caption);
// The signer entry of such a block, dated by `date`, under `caption`.
Signer directorSignature(const QString& id, int page, const DirectorBlock& block, const BoxRef& date,
                         const QString& caption = kSignatureLine);
// Beside the director's signature: the staff picker (rank, name, first position line) and, while an
// acting director signs, "ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่" putting back the school's settings.
std::vector<Button> directorButtons(int page, const DirectorBlock& director);

// Every signer block of the declaration so far with its rank and name between "(" and ")".
void bracketNames(DocumentDef& d);

// The core's item-page builder, for a path of the item pages: it takes the case row's lock itself
// (the path takes none) and fills these slots.
Buffer itemPageBuffer();

// The read-only case id (the hub's), shown, never stored.
Box caseIdBox(int page);
// "ส่วนราชการ": 200 characters printed through dta(7), never stored, the school and its address at
// every opening; its three fixed-value buttons (each checks first).
Box officeLine(int page);
std::vector<Button> officeLineButtons(int page, const BoxRef& office);

enum class DateButton { FiscalStart, Server, FiscalEnd };
// The date buttons beside a date box (each checks first); `serverTip` for a tooltip worded apart.
std::vector<Button> dateButtons(const BoxRef& box, int page, std::initializer_list<DateButton> kinds,
                                const QString& serverTip = kServerTip);
// "Link วันเดือนปี ไปทุกช่อง ของฟอร์มนี้": the date of `from` into every box of `to`.
Button copyDate(const BoxRef& from, int page, std::initializer_list<BoxRef> to);
// A button that checks first and puts values into boxes (beside the first of them unless told).
Button fillButton(const char* id, int page, const QString& tip, std::vector<Fill> fills, Anchor beside = {});

// A picker: the boxes of the parts it fills in the kind's order (a person's rank, name and
// position; a department's name, number and abbreviation; a plan and a project), an empty handle
// for a part not taken. It stands by the second box, else the third.
Button personPicker(const char* id, int page, const PickerKind& picker, const QString& caption,
                    const QString& tip, const BoxRef& first, const BoxRef& second, const BoxRef& third);
// "มูลค่าสินค้าหรือบริการ": the value dialog f2money on the case, then the boxes take its figures as
// stored (saved or cancelled).
Button valueDialogButton(int page, const BoxRef& beside, std::vector<Fill> fills);
// A button that opens a help text or manual; writes nothing.
Button helpButton(const char* id, int page, const QString& caption, const QString& tip,
                  std::function<void()> help);

// "พิมพ์" / "ไม่พิมพ์": every element flag ticked or cleared (checks first).
std::vector<Button> printAll(int page);
// The case viewer "รายการ F5", outside the pages.
Button viewer();

// The save/print page: the print mode "พิมพ์แบบ " (1 data, 2 form and data, 3 form) and, where the
// form has one, the letterhead "หัวกระดาษพิมพ์ " (1-5), the box kEmblemBox, whose school emblem
// alone tells where that emblem is set. A form whose own choice is "พิมพ์แบบ" labels the mode
// kPrintModeHeading instead.
inline const QString kPrintModeLabel = QStringLiteral("พิมพ์แบบ ");
Box printModeBox(int page);
inline const QString kEmblemBox = QStringLiteral("emblem");
Box emblemBox(int page);
// The heading "เลือกรายการพิมพ์" over the page's print choices: a wording at the page's top, added
// after the page's other top wording so that it stands right over the choices.
Text printChoicesHeading(int page);
// A case-lines page's price captions: the reference-price source over the reference unit price,
// "รวม(ราคากลาง)" over the reference amount where the page names it, "ราคา/หน่วย" and "จำนวนเงินรวม"
// over the prices paid.
PriceCaptions linePriceCaptions(bool referenceAmount);
// The estimate's grouping: "ราคากลาง" over both reference columns, "หน่วยละ" and "จำนวนเงิน" over
// the prices paid.
PriceCaptions groupedPriceCaptions();
// The same captions, the total rows' captions run on in dots.
PriceCaptions dotted(PriceCaptions c);
// A choice the stored print settings keep that the form never shows (a tax wording no print reads):
// it takes its digit when the settings are restored, and a settings save writes that digit back.
Box hiddenChoice(const char* id, int page, QStringList options, int preset);
// Preview, print, paper size, keep and restore the settings.
std::vector<Button> printButtons(int page);

} // namespace mrv::documents::parts
