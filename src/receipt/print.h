#pragma once
// The receipt print fbi107 without its widgets: thirteen lines a page in the print buffer prtemp1,
// a brought-forward line at the top of every page after the first, carried-forward totals at the
// foot of every page but the last, and on the last page the case's stored totals with the amount in
// Thai words. Layout rebill1 prints the page without the reference amounts, rebill2 with them.
//
// Print line of a receipt line (191 characters): 1-5 line number, 6-55 item, 56-75 quantity,
// 76-85 unit name, 86-105 reference unit price, 106-125 unit price, 126-145 amount, 146-158 transfer
// code, 159-160 useful life, 161-171 asset key (case id and line number of a durable article),
// 172-191 reference amount; zero values print blank.
#include "receipt/lines.h"

#include "cases/caserow.h"
#include "core/printlayout.h"
#include "db/value.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace mrv::receipt {

constexpr int kPageLines = 13;
inline const QString kNoLinesTip = QStringLiteral("ยังไม่มีรายการในใบเสร็จ");

// INT((orderline - 1) / 13) + 1; 0 without lines.
int pageCount(int orderline);

QString quantityText(const Decimal& unit);
QString printLine(const ReceiptLine& line, qint64 idno, int vatMode);
QString broughtForwardLine(const Decimal& amount, const Decimal& reference);

// One page as the layouts receive it: the buffer lines from ln0 and the totals slots.
struct ReceiptPage {
    std::vector<QString> lines; // ln0, ln1, ...
    bool last = false;
    std::map<int, db::Value> values; // dta slot: value
};
// Page `page` (1..) of the case's lines, the VAT split printed or not. The last page carries the
// case's stored totals; the others the running sums of the printed amounts.
ReceiptPage buildPage(const std::vector<ReceiptLine>& lines, const cases::CaseRow& c, int page,
                      bool printVat);

// The form's boxes, filled from the case when it opens and never stored.
struct PrintBoxes {
    qint64 idno = 0;
    QString title = QStringLiteral("ใบเสร็จรับเงิน");
    QDate date;
    QString book, number, vendor, address, phone, note;
    int pages = 0;
    int page = 0;
    int mode = 2;    // 1 data, 2 form and data, 3 form
    int layout = 1;  // 1 rebill1, 2 rebill2
    bool vat = true; // "พิมพ์ภาษีมูลค่าเพิ่ม"
};
PrintBoxes printBoxes(const cases::CaseRow& c);
QString printTitle(const QString& yy);
// The page spinner left with a page outside 1..pages goes back to 1.
int chosenPage(int typed, int pages);
// The header slots handed to the layout.
std::map<int, db::Value> headerSlots(const PrintBoxes& b, const QString& bar1);

enum class PrintOutcome { Printed, NoLines, Changed, Failed };
// Under the case row's lock (its fingerprint compared with dta(53)) and the lines' table lock, the
// chosen page goes into prtemp1 and its slots into dta; the locks are given back before the layout
// prints. Changed: the message has been shown and nothing printed; the form closes.
PrintOutcome printPage(const PrintBoxes& b, PrintTarget target, const QString& pdfFile = {});

} // namespace mrv::receipt
