#pragma once
// The continuation sheets: a case's lines, 28 to a sheet of 145-character rows, with the amount
// brought forward from the earlier sheets and carried to the next, the carried amount split into
// the amount before VAT and the VAT, and on the last sheet the case's stored totals with the total
// in Thai words. One builder and one layout (re2buy2) serve every document that prints them: the
// orders, the inspection reports, the quotation, the loan contract and the purchase summary's
// attachment differ only by their heading kind, the heading's number and date, their VAT-lines box
// and the line count from which they offer the sheets.
//
// buildSheet is a pure function of the lines and the case's figures; a declaration prints the
// sheets through printPath(), whose buffer reads the case under the print's lock of the case row.
#include "cases/totals.h"
#include "documents/declaration.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace mrv::cases {
class CaseRow;
}

namespace mrv::documents::continuation {

inline constexpr int kRowsPerSheet = 28;
inline constexpr int kRowWidth = 145;
// ln0..ln28: the brought-forward row and 28 lines (sheet 1: 28 lines and a blank ln28).
inline constexpr int kBufferRows = kRowsPerSheet + 1;
inline const QString kLayout = QStringLiteral("re2buy2");

// dta(28): what the layout heads the sheet with.
enum class Heading {
    PurchaseOrder = 1,
    HireOrder = 2,
    Inspection = 3,
    Quotation = 4,
    LoanContract = 5,    // with the contract's number and due date
    PurchaseSummary = 6, // with the number and date of the memo it is attached to
};

// One line of the case in the case's VAT view (the fields ending in 7 when the prices include VAT).
struct Line {
    qint64 order = 0; // 0: an explanation, surcharge or discount line, which takes a row all the same
    QString text;
    Decimal quantity;
    QString unit;
    Decimal referencePrice, price, amount;
};

// What the sheets read of the case record.
struct Figures {
    bool vatInside = false; // kidpasee 1
    Decimal rate;           // pasee, percent
    cases::CaseTotals totals;
};

struct Request {
    int page = 1;  // 1..pages
    int pages = 1; // as the calling form shows it
    bool vatLines = true;
    Heading heading = Heading::PurchaseOrder;
    QString number; // kinds 5 and 6; empty for the others
    QDate date;     // kinds 5 and 6; the workstation's date for the others
};

struct Sheet {
    QStringList rows; // ln0..ln28, each kRowWidth characters (blanks where no row stands)
    bool last = false;
    QString pageLabel;  // dta(19): "2/5"
    Decimal total;      // dta(14): carried forward, or the case total on the last sheet
    QString words;      // dta(15): "(" + the total in words + ")" on the last sheet
    QString totalLabel; // dta(16)
    Decimal vat;        // dta(24)
    Decimal net;        // dta(25): before VAT
    QString netLabel;   // dta(26)
    QString basis; // dta(27): "(ราคารวมภาษี)" or "(ราคาไม่รวมภาษี)" with the VAT lines
};

// Sheets for a case of `orderline` lines: int((orderline - 1) / 28) + 1.
int sheetCount(int orderline);

// The 145-character row of a line: number 5, item 50, quantity 20 (".00" dropped), unit 10,
// reference unit price 20, unit price 20, amount 20; a zero quantity blanks the unit too, a zero
// amount its column, an explanation line its number.
QString sheetRow(const Line& l);
QString broughtForwardRow(const Decimal& amount);
// The row that stands for lines printed on attached pages: "ตามรายการที่แนบ P หน้า", the count of
// numbered lines, "รายการ" and the total in the amount column.
QString summaryRow(int pages, qint64 numbered, const Decimal& total);

Sheet buildSheet(const std::vector<Line>& lines, const Figures& f, const Request& r);

// The case's lines in line order, in the VAT view of the case, and its figures.
std::vector<Line> caseLines(const cases::CaseRow& row);
// The same, read once for the sheets printed one after another: read again when the case, its VAT
// view or the lines table (on this machine or another) changed since.
const std::vector<Line>& storedLines(const cases::CaseRow& row);
Figures figuresOf(const cases::CaseRow& row);

// The sheet into the print buffer prtemp1 (ln0..ln100 blanked first) and its slots of dta: 14, 15,
// 16, 19, 23-28, 46, 47.
void writeSheet(const Sheet& s, const Request& r);
const std::vector<int>& sheetSlots();

// --- a declaration's side

// "ใบต่อพัสดุมีทั้งหมด" N "หน้า ต้องการพิมพ์หน้า" p on the page: N set after each save, p put back to
// 1 when it is left outside 1..N.
struct PageBoxes {
    BoxRef pages, page;
};
PageBoxes addPageBoxes(DocumentDef& d, int page);
// The same for sheets counted by a document's own rule from the case as stored (the requisition
// slips' 30-line sheets).
PageBoxes addPageBoxes(DocumentDef& d, int page, Source sheets);
// Whether a case of `orderline` lines is offered the sheets by a document that offers them above
// `above` lines.
inline bool offered(int orderline, int above) {
    return orderline > above;
}

// The print of one sheet. The caller's own slots (the print mode, the element flags) go in
// `values`; the request is worked out from the form at the print.
struct PrintDef {
    QString id = QStringLiteral("continuation");
    When when;
    PageBoxes boxes;
    Heading heading = Heading::PurchaseOrder;
    std::function<bool(const Context&)> vatLines;
    Source number, date; // kinds 5 and 6 (empty: none, the workstation's date)
    std::vector<PrintSlot> values;
};
PrintPath printPath(const PrintDef& plan);

} // namespace mrv::documents::continuation
