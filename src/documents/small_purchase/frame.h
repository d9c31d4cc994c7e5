#pragma once
// What the small-purchase and staff-payment documents share beyond the kernel's parts: a blank date
// slice shows this machine's date, a stored amount read as a number and its blank slice as not yet
// written, an option kept as one digit in a text slice, the request memo's responsible person as the
// default signer, the print page of the memo-style forms and of the paged item lists, and the prints
// of both.
#include "documents/declaration.h"
#include "documents/parts.h"

namespace mrv::documents::small_purchase {

// This machine's date (a blank date slice shows it; the server-date buttons take kaddress's).
Source today();
// A date box on an 8-character date slice: its years are 2000-2099, a blank slice shows today.
Box dateSlice(const char* id, int page, const char* slice, const QString& label);
// A date box shown from a date slice and never stored (an earlier document's date), today while
// the slice is blank.
Box printedDate(const char* id, int page, const char* slice, const QString& label);
// A text box shown from `from` and never stored, `width` characters wide.
Box printedText(const char* id, int page, const QString& label, Source from, int width);

// An amount in a 14-character slice whose blank slice shows the box's default (a stored 0.00 stays
// 0.00): the kernel's money widget draws it.
const BoxKind& storedAmount();
Box amountSlice(const char* id, int page, const char* slice, const QString& label, Source whenBlank);

// An option kept as its digit in a one-character text slice: a blank slice shows `preset`. The box
// is added; its digit is written by the returned save item.
struct Digit {
    BoxRef box;
    SaveItem save;
};
Digit addDigit(DocumentDef& d, const char* id, int page, const char* slice, const QString& label,
               QStringList options, int preset);

// The request memo's responsible person (inspector 1 of the case): rank, name, and the position
// (60 characters, 70 with its 10 blanks in a 70-character box).
Source responsibleRank();
Source responsibleName();
Source responsiblePosition();

// A date box or a slice as the layouts print it ("5 มกราคม 2567"), blank for no date.
Source dayTextOf(const QString& box);
Source dayTextOfSlice(const char* slice);
// An amount box through formnum; in Thai words through tmon, trimmed.
Source amountOf(const QString& box);
Source wordsOf(const QString& box);
// Rank and name trimmed and joined without a blank ("ว่าที่ร้อยตรีสมชาย ใจดี").
Source rankAndName(const QString& rank, const QString& name);

// "หน้า 1 F2", "หน้า 1 ต่อ F3", "บันทึก / พิมพ์ F4".
std::vector<Page> memoPages();

// The request memo ("รายงานขอซื้อ") as a row of a link list: the columns it shows and what a click
// copies.
LinkRow memoRow(std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies);
// The request memo's date as its link lists show it.
Source memoDateText();
// The school's head who decides: the director's block and date on `page` in the slices
// `<prefix>_rank` .. `_pos2` and `<prefix>_director_date`, signing under the dotted line, with what
// its Part puts between "(" and ")".
struct DatedDirector {
    parts::DirectorBlock block;
    BoxRef date;
};
DatedDirector addDatedDirector(DocumentDef& d, int page, const char* prefix,
                               Signer::Bracket bracket = Signer::Bracket::None);
// The request memo's director (rank, name, two position lines; with `date`, its director's date too)
// copied into a form's director block, and the link list on the director's name that offers it.
std::vector<Fill> memoDirectorFills(const parts::DirectorBlock& director);
std::vector<Fill> memoDirectorFills(const parts::DirectorBlock& director, const BoxRef& date);
LinkList memoDirectorLink(int page, const parts::DirectorBlock& director, std::vector<Fill> copies);
// The link lists of a memo's head taken from the request memo: number, date and addressee (a part
// given none gets none).
void addMemoHeadLinks(DocumentDef& d, int page, const BoxRef& number, const BoxRef& date,
                      const BoxRef& addressee);

// The save/print page of the memo-style forms: print mode, emblem, the item-list question (F6) and
// the print buttons. `attachments` false: no item-list button.
struct MemoPrint {
    BoxRef mode, emblem;
};
MemoPrint addMemoPrintPage(DocumentDef& d, int page, bool attachments = true);
// Their print: dta(5) the mode, dta(6) the flags, dta(10) the emblem, then the form's own slots
// (filled under the case row's lock).
PrintPath memoPrint(const char* layout, const MemoPrint& p, std::vector<PrintSlot> own);

// The save/print page of the paged item lists (20 lines a page by the core's addln): the page count
// and the page to print, print mode, VAT lines, page numbers and where the signature prints.
struct ItemPages {
    BoxRef pages, page, mode, vat, numbers, signature;
};
ItemPages addItemPagesPage(DocumentDef& d, int page);
// Pages of 20 lines: int((orderline - 1) / 20) + 1.
int itemPageCount(int orderline);
// Their print of one page: dta(5), dta(6), dta(19), dta(22), dta(33), dta(34), dta(35), then the
// form's own header slots; the buffer by addln.
PrintPath itemPagesPrint(const char* layout, const ItemPages& p, std::vector<PrintSlot> own);

} // namespace mrv::documents::small_purchase

namespace mrv::documents::small_purchase {

// The save/print page of the forms that carry the case's lines on their own sheet up to `limit`
// lines and on continuation sheets (re2buy2) beyond: print mode, VAT lines, the choice of the
// sheet or a continuation sheet (which cannot be taken while the case has no more than `limit`
// lines), the sheet count and the sheet to print.
struct SheetPrint {
    BoxRef mode, vat, choice, pages, page;
};
SheetPrint addSheetPrintPage(DocumentDef& d, int page, int limit, const QString& sheetCaption,
                             const QString& continuationCaption);
// Its two prints: the document sheet `layout` with the form's own slots, or continuation sheet of
// heading kind `kind` headed by the `number` box as typed and the `date` box.
std::vector<PrintPath> sheetPrints(const char* layout, const SheetPrint& p, int limit, int kind,
                                   const BoxRef& number, const BoxRef& date, std::vector<PrintSlot> own);

} // namespace mrv::documents::small_purchase
