#pragma once
// What the five inspection forms share: their pages, the report number (read-only once posted),
// the date buttons, the due date written with d_song only when it changed, the links to the earlier
// documents, the inspectors by the arrangement, the amounts block of the value dialog, the print
// page and its two prints (the report, or one continuation sheet of the case's lines).
#include "documents/approval.h"
#include "documents/continuation.h"
#include "documents/inspections/inspections.h"
#include "documents/parts.h"

namespace mrv::documents::inspections {

constexpr int kPage1 = 0, kPage2 = 1, kPrint = 2;

inline const QString kRequest = QStringLiteral("รายงานขอซื้อ/ขอจ้าง");
inline const QString kConsideration = QStringLiteral("รายงานผลการพิจารณา");
inline const QString kOrder = QStringLiteral("ใบสั่งซื้อ/สั่งจ้าง");
inline const QString kWholeOrder = QStringLiteral("ใบสั่งซื้อ/ใบสั่งจ้าง");
inline const QString kHeadOfficer = QStringLiteral("หัวหน้าเจ้าหน้าที่");
inline const QString kIncomeTax = QStringLiteral("ภาษีเงินได้");
inline const QString kAmountTip =
    QStringLiteral("แก้ไขที่ ปุ่มคำสั่ง มูลค่าสินค้าหรือบริการ (ปุ่มด้านบนรูป เปิดเอกสารสีน้ำเงิน หน้า 1 F2)");
inline const QString kDueTip = QStringLiteral("หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์");

// The three pages, the viewer and the print page's title line by the form's title.
void addPages(DocumentDef& d);

// --- sources
Source orderDue();                                     // orderDueDate of the row
Source textOf(const char* field, int from, int width); // a part of a text field ("story" [1,70])
Source considerationNumber();                          // its number and one blank
Source unlessBlank(const char* nameSlice, Source stored, Source fallback); // fallback on a blank name
Source dateOf(Source date);                                                // a date as a link row shows it
Source amount(Decimal Amounts::*figure); // a figure of the amounts block, stored now
Source days();                           // its days of late delivery
Source storedTaxLabel();                 // the dialog's tax wording, trimmed

// --- boxes
// A print-only box: its default at every opening, never stored.
Box shownOnly(const char* id, int page, int width, const QString& label, Source from);
// A read-only box the value dialog's figures fill, shown from `from` at every opening.
Box linkedAmount(const char* id, int page, const BoxKind& kind, const QString& label, Source from,
                 const QString& tip);
// The report number ("เลขที่ ร."): typed while the case is not posted (its link list stands by it
// and hides with it), shown read-only with its tooltip once it is posted; the posting owns it then.
struct ReportNumber {
    BoxRef typed, shown;
};
ReportNumber addReportNumber(DocumentDef& d);
// Its values from the request memo and the consideration report: the number as it stands while
// the case is posted.
Source reportNumberFrom(const ReportNumber& n, Source number);

// A date bound to a field; `tip` for the due date.
BoxRef addDate(DocumentDef& d, const char* id, int page, const char* field, const QString& label);
// The due date: daymob and d_song are written only when it was changed here.
BoxRef addDueDate(DocumentDef& d, int page, const QString& label);
SaveItem dueDateWrite(const BoxRef& due);
// The date buttons: the fiscal-year ones, the server's and the posting date's for the report date;
// the server's for each other date; the copy of the report date into `to`.
void addDateButtons(DocumentDef& d, const BoxRef& reportDate, std::vector<BoxRef> serverDates,
                    std::initializer_list<BoxRef> copyTo);

// --- link lists by the rows of the earlier documents
LinkRow dateRow(const QString& document, Source date, const BoxRef& box);
void addDateList(DocumentDef& d, const char* id, const BoxRef& box,
                 std::vector<std::pair<QString, Source>> rows);
// A list of two person rows (the request memo's and the consideration report's), each its rank
// and name (and date) as the row copies them.
struct PersonRow {
    QString document;
    std::vector<Fill> copies; // rank, name, then the rest
};
void addPersonList(DocumentDef& d, const char* id, int page, const BoxRef& beside,
                   std::vector<PersonRow> rows);

// The addressee's values: the request memo's, the consideration report's (the head of supplies
// while it names none).
Source requestAddressee();
Source considerationAddressee();

// The director one earlier document names, as the director's list and the whole-document list copy
// it: the request memo's (the school's director while its name is blank) and the consideration
// report's (name and positions each from the school's settings while blank, its date or d_anu3).
std::vector<Fill> requestDirector(const parts::ApprovalBlock& b);
std::vector<Fill> considerationDirector(const parts::ApprovalBlock& b);
void addDirectorList(DocumentDef& d, const char* id, const parts::ApprovalBlock& b);

// --- the inspectors, by the arrangement chosen on page 2 (at the opening the request memo's)
struct Inspectors {
    BoxRef arrangement;
    BoxRef rank[3], name[3];
};
Inspectors addInspectors(DocumentDef& d, int page);
// Whether row n (1..3) shows under the arrangement: 1 always, 2 for 2-4, 3 for 2 and 4.
bool inspectorShown(int arrangement, int row);
// dta(21), dta(22), dta(41): rank and name of each shown row, 90 blanks for a row not shown.
Source inspectorSlot(const Inspectors& in, int row);

// --- the amounts block (types 2 and 3): read-only, refilled from the row after the value dialog
struct AmountBoxes {
    BoxRef value, vat, tax, days, rate, penalty, net;
    BoxRef taxLabel; // hidden: the stored wording the tax box's label shows
};
// `valueLabel` before the goods value; the tooltip on every box, or (a hire's type 2) on all but the
// goods value and the days.
AmountBoxes addAmounts(DocumentDef& d, int page, const QString& valueLabel, bool valueAndDaysTip = true);
std::vector<Fill> amountFills(const AmountBoxes& a);
// The save: while the goods value is not yet written, the figures shown then (the receipt's, nothing
// deducted) become the stored ones; once written, what the value dialog stored stays, read under the
// save's lock, so a dialog saved meanwhile on another machine is kept.
SaveItem amountsWrite();

// --- the print page
struct PrintPage {
    BoxRef mode, wording, choice, append;
    continuation::PageBoxes sheets;
};
// The print mode, the wording (types 1 and 2: "ใบสั่งซื้อ"/"ตกลงซื้อ"), the choice between the report
// and the continuation list (refused without lines), the append box (types 1 and 2), the sheets,
// the VAT flag last, the buttons and the note on the due date.
// `hireReportChoice`: the report choice's hire wording, where it differs.
PrintPage addPrintPage(DocumentDef& d, const QStringList& wording, const QString& reportChoice, bool append,
                       const QString& note, const QString& hireReportChoice = {});
// The continuation sheet under the inspection heading, and the report by `layout`; the mode and the
// flags in dta(5), dta(6) for both.
void addPrints(DocumentDef& d, const PrintPage& p, QStringList layouts,
               std::function<QString(const DocumentModel&)> layout, std::vector<PrintSlot> values);
// A trimmed box in a slot before the lock.
PrintSlot boxSlot(int slot, const BoxRef& box);

// The notes under "หมายเหตุ" on the print page.
inline const QString kDueNote = QStringLiteral(
    "หากแก้ไข  ตามที่ ... ครบกำหนดส่งมอบวันที่ ...  จะทำให้  1) ทราบผลและอนุมัติเบิกจ่าย ตรงบัดนี้... ได้ส่งมอบพัสดุแล้ว ... "
    "ลงวันที่ ...เปลี่ยนตาม");
inline const QString kType3DueNote = QStringLiteral(
    "หากแก้ไข  ข้อ 1. ครบกำหนด  วันที่ ...  จะทำให้  ทราบผลและอนุมัติเบิกจ่าย ตรงบัดนี้... ได้ส่งมอบพัสดุแล้ว ... ลงวันที่ "
    "...เปลี่ยนตาม");

} // namespace mrv::documents::inspections
