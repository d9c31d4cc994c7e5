#pragma once
// The consumables account card (layout repd103, A4 landscape), one page at a time: the page's
// brought-forward line in ln0 and its movements in ln1..ln15 by their line numbers, composed from the
// account snapshot as it stands (with the touch-ups of the account view), and the dta slots the
// layout reads:
//   dta(5) print mode, dta(6) the 15 line flags ("1" prints; the first also governs ln0), dta(7) and
//   dta(8) the kind's highest and lowest level of the year, dta(9) the affiliation and dta(10) the
//   unit heading, dta(11) the six column flags (date; from/to with the document; receipt id and
//   line; unit price; received, issued and balance; note), dta(16) the type name, dta(17) 1 to print
//   the barcode, dta(18) 1 to print the page heading, dta(19) the sheet and page label.
#include "catalogue/printchoices.h"

#include "core/printlayout.h"
#include "db/cursor.h"
#include "db/decimal.h"

#include <QString>

namespace mrv::catalogue {

constexpr int kCardLineWidth = 167;

// A movement's line: date (18: day, Thai month, Buddhist year), received from / issued to (50),
// document (19), unit price (14, blank for 0), received (14, "   -" for 0), issued (14, "  -" for 0),
// balance (14, also 0.00), note (12), receipt id "/" line (12). Amounts with thousands commas.
QString cardMovementLine(const db::Cursor& movement);
// The brought-forward line: "ยอดยกมา" in the second column, the amount in the balance column.
QString cardBroughtForwardLine(const Decimal& amount);

struct CardChoices {
    PrintMode mode = PrintMode::FormAndData;
    QString lines = QString(15, u'1');  // dta(6)
    QString columns = QString(6, u'1'); // dta(11)
    bool barcode = true, heading = true;
    QString affiliation, unit; // dta(9), dta(10), trimmed when handed over
};
// The choices of the print of all accounts: everything, with the headings ftb104 left in dta(9)
// and dta(10).
CardChoices allAccountsChoices();

// The last page of the account in the snapshot (the n_page of its last row; 0 without rows).
int accountPages();
// Page `page` of the account of the kind in dta(35)/dta(36), into the print buffer and dta. A page
// without rows gets only the brought-forward line, with the brought-forward quantity.
void composeAccountPage(int page, const CardChoices& choices);
// repd103 for the buffer's record, with tpd1tmp and tpd11tmp on the kind.
bool printAccountCard(PrintTarget target, const QString& pdfFile = {});

} // namespace mrv::catalogue
