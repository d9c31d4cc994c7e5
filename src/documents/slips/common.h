#pragma once
// What the two slips share: their frame (pages, caption by the case kind), the case id and the
// requisition number, the requisitioner written by the posting or the cut (linked, read-only), the
// save/print page with its sheet choice, and the two prints (first sheet, continuation sheet).
#include "documents/continuation.h"
#include "documents/slips/slips.h"

namespace mrv::documents::slips {

inline constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;
inline const QString kLinkedTip = QStringLiteral("link จากฟอร์มโอนรายการจากใบเสร็จลงทะเบียน");
inline const QString kInspection = QStringLiteral("ใบตรวจรับพัสดุ");
// A signing line of the second page: "ลงชื่อ" and its dots (the signer's role follows).
inline const QString kSigning = QStringLiteral("ลงชื่อ") + QString(40, u'.');

// A stand-alone requisition (typebj "ใบเบิก "), not a posted receipt.
bool requisition(const Context& c);

// The three pages (the first of the slip type's lines page kind), the titles, the caption's id
// wording by the case kind.
void frame(DocumentDef& d, int type);

// The case id after "รหัสใบเบิกพัสดุ" and the requisition number after "เลขที่ จ." (linked).
struct Head {
    BoxRef id, number;
};
Head addHead(DocumentDef& d);

// The requisitioner as the posting or the cut wrote them: rank, name and position, linked, in a
// signer block ending "ผู้เบิก", with the hint where they are changed.
struct Requisitioner {
    BoxRef rank, name, position;
};
Requisitioner addRequisitioner(DocumentDef& d, int page);

// The save/print page: "พิมพ์แบบ" (the print style), "เลือกพิมพ์" (the first or a continuation
// sheet; the continuation only while the slip has one), the two notes boxes, the sheet count and
// the sheet, the print and settings buttons. The settings digits: style, sheet choice, both notes.
struct PrintPage {
    BoxRef mode, choice, notes1, notes2;
    continuation::PageBoxes sheets;
};
PrintPage addPrintPage(DocumentDef& d);

// The two prints on prtemp1: `first` while the first sheet is chosen or the slip has no
// continuation, else `next`, sheet p of N (dta(19) "p/N"). Each fills the print buffer under the
// case row's lock and then the slip-line table's; `values` are the slip's own slots.
void addPrints(DocumentDef& d, const PrintPage& p, const QString& first, const QString& next, bool requested,
               std::vector<PrintSlot> values);

// A signer block of the slip's second page; `bracketed`: the rank and name between "(" and ")".
void addSigner(DocumentDef& d, const char* id, const QString& caption, const BoxRef& rank, const BoxRef& name,
               const BoxRef& position = {}, const BoxRef& date = {}, bool bracketed = false);
// The inspection report's date as a link list shows it.
Source inspectionDateText();
// A value button: puts values into boxes, no case check.
Button valueButton(const char* id, int page, const QString& tip, std::vector<Fill> fills);
// Fills a button runs after its picker, answered or cancelled (the picker's own check first).
Button pickThenFill(Button picker, std::vector<Fill> fills);
// `value`, or blank while `test` gives a blank text.
Source unlessBlank(Source test, Source value);

} // namespace mrv::documents::slips
