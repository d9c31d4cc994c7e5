#pragma once
// The receipt editor fbi104 without its widgets. It works on the session's working set as the case
// hub leaves it (master1 on the case row, master2 filtered to the case's lines, the pointed line its
// current row) and on the case context in dta(51), dta(53), dta(57)-dta(59). A form binds to it:
// show view() after each call, send the user's input as plain values, and follow the Step returned.
// Messages and questions go through the session's message service; every write goes through the
// receipt's operations, under its locks, as soon as the box or cell is left.
#include "receipt/arithmetic.h"
#include "receipt/catalogue.h"
#include "receipt/edits.h"
#include "receipt/header.h"
#include "receipt/panel.h"
#include "receipt/receipt.h"

#include "cases/board.h"
#include "cases/caserow.h"

#include <QString>

#include <array>
#include <functional>

namespace mrv::receipt {

// The seven line actions "เลือกดำเนินการ", F3 to F9.
enum class LineAction {
    ByBarcode,
    FromCatalogue,
    Uncoded,
    Explanation,
    CodeByBarcode,
    CodeFromCatalogue,
    Delete
};
constexpr int kLineActions = 7;
const QString& actionCaption(LineAction a);
inline const QString kActionsHint = QStringLiteral("เลือกดำเนินการใดๆ หากเป็นบาร์โค้ด หยุดคีย์ 0 แล้ว Enter");
inline const QString kScanHint = QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)");

// Which actions the case allows, with their tooltips: by kind, character and whether it has lines.
std::array<cases::ButtonState, kLineActions> actionStates(const cases::CaseRow& c);

// "[ ปีงบประมาณ 67 ] เพิ่ม/ลบ/แก้ไข ใบเสร็จ เป็นใบเสร็จของ" + kind and method + " รหัสใบเสร็จ " + id.
QString editorCaption(const QString& yy, const cases::CaseRow& c);
QString consumablesPageCaption(const QString& yy);
inline const QString kDurablesPageCaption = QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิก");

// The exit test: the first coded line (in line order) whose quantity is 0 or less; 0 when none.
qint64 lineWithoutQuantity(const std::vector<ReceiptLine>& lines);
// Vendor, address and number must not be blank.
bool headerComplete(const Header& h);

enum class ScanMode { None, NewLines, CodeChange, Shop };

struct EditorView {
    QString caption, page1Caption;
    Header header;    // the header boxes; header.daybj is the hidden date
    QString dateText; // the date box: datetocw of the hidden date
    Decimal rate;
    bool rateEditable = false;
    int vatMode = cases::kVatOnTop;
    int source = 3;
    QString sourceButton, sourceLabel;
    std::array<cases::ButtonState, kLineActions> actions;
    cases::PointedLine pointed;
    KindPanel panel;
    cases::CaseTotals totals;
    ScanMode scan = ScanMode::None;
};

// Where the form goes after an input.
enum class Step {
    Done,          // the screen shows the stored case; the focus stays (or goes to the grid)
    Stays,         // refused (its message shown): the editor stays as it was
    Closed,        // the editor has closed (another machine changed the case, or Esc passed)
    FocusRate,     // the first-line question answered Cancel: focus on the rate box
    FocusQuantity, // Esc refused on a line's quantity: focus there (quantityLine())
    Scanning,      // the barcode entry goes on: the other box takes the next code
    ScanEnded,     // the barcode entry ended: focus on the vendor box (the telephone box after a shop)
};

enum class HeaderBox { Vendor, Address, Phone, Book, Number };

class ReceiptEditor {
public:
    // Opens a form modally by name and tells whether it chose something (the shop picker "fran102").
    // Forms: "ftb101_1" (the line picker), "ftb101" (code change), "fsinka101" (a new goods barcode),
    // "fran102" (shop picker), "fbi111" (price history).
    using Opener = std::function<bool(const QString& form)>;

    ReceiptEditor(Catalogue& catalogue, Opener open);

    // The opening: caption and page captions, then the activation.
    Step open();
    // The activation routine: the case checked (closing on a change), the screen reloaded.
    Step activate();
    const EditorView& view() const { return view_; }
    bool closed() const { return closed_; }
    qint64 quantityLine() const { return quantityLine_; }

    // --- line actions and the barcode boxes
    Step press(LineAction a);
    Step scan(const QString& box);

    // --- the grid; moving into it runs the activation on the row moved to
    Step pointAt(qint64 master2Recno);
    Step leaveNumber(MoneyCell cell, const Decimal& typed);
    Step leaveText(TextCell cell, const QString& typed);
    Step rightClickItem();

    // --- the case's rate, VAT mode, source and totals; the kind panel
    Step leaveRate(const Decimal& before, const Decimal& typed);
    Step chooseVatMode(int mode);
    Step chooseSource(int source);
    Step leaveTotal(TotalBox box, const Decimal& before, const Decimal& typed);
    Step clickReference(int box);
    Step setEqual();

    // --- header and vendor
    Step leaveHeader(HeaderBox box, const QString& typed);
    // `typed` as the box holds it while edited (dd/mm/yyyy of the Buddhist era).
    Step leaveDate(const QString& typed);
    Step serverDate();
    Step pickShop();
    Step shopByBarcode();

    // Esc: the completeness test, then the close.
    Step exit();
    // Every close: the issue quantities set (not on a case another machine changed or posted).
    void close();

private:
    Receipt receipt() const;
    // Shows the outcome's message, keeps the fingerprint, closes on a changed case.
    Step settle(const Receipt& r, const Result& res);
    Step guardCase(); // ChkBi: Done, or Closed after its message
    bool firstLineConfirmed();
    Step scanCode(const QString& code);
    Step scanShop(const QString& box);
    Step notFound(const QString& code);
    void load();

    Catalogue& catalogue_;
    Opener open_;
    EditorView view_;
    bool closed_ = false;
    qint64 quantityLine_ = 0;
};

} // namespace mrv::receipt
