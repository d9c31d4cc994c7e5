#pragma once
// The monthly procurement summary (แบบ สขร.1, the form f2skr1) without the window: the case's row
// of the summary kept in the slices of skr1 .. skr6, its contract date d_skr, the numbering of the
// cases of each month, and one month's print (seven cases a page, re2skr1 with and re2skr2 without
// the signatures) and spreadsheet skr1. Requisitions are never listed, numbered, printed or exported.
// Cases that share a date keep case-id order everywhere: in the numbering, the month, the print and
// the spreadsheet.
#include "cases/caserow.h"
#include "core/printlayout.h"
#include "core/services.h"
#include "db/cursor.h"
#include "registers/exportfile.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace mrv::registers {

inline const QString kRequisitionKind = QStringLiteral("ใบเบิก ");
constexpr int kSummaryCasesPerPage = 7;

// Every case but the stand-alone requisitions.
db::Filter summaryCases();

// The numbering of every month at once, under master1's table lock, in the order of the contract
// dates: each case gets its place within its month in skr1 [1,5]; cases without a date count as a
// month of their own. Under the wait window; false when the user stopped it, and then no number
// changed.
bool renumber(db::Table& master1);
// The sequence text of n: right-aligned in 5 characters.
QString sequenceText(int n);

// --- page 1: the boxes of one case, by their slice names (skr_seq, skr_work1, ...)
struct SummaryBoxes {
    QString seq;
    std::array<QString, 3> work, bidders, chosen, reasons;
    Decimal budget, reference;
    QString method, contractLine, contractDate;
    std::array<QString, 2> agency;
    friend bool operator==(const SummaryBoxes&, const SummaryBoxes&) = default;
};
SummaryBoxes loadBoxes(const cases::CaseRow& c);
// Saves every box into skr1 .. skr6 under the case's row lock (the last save wins); d_skr and the
// numbers of the other cases are left alone.
void saveBoxes(db::Cursor& master1, const SummaryBoxes& b);

// The link buttons fill boxes from the case; nothing is stored.
enum class Link {
    Subject,   // work lines from the request's subject
    Goods,     // work lines from the goods of the payment approval
    Amount,    // the amount to purchase
    Reference, // the reference price
    Method,    // the method's short text
    Bidders,   // the seller and its price
    Chosen,    // the same for the selected
    ReasonRules, // "วงเงินงบประมาณ สอดคล้อง กับระเบียบ"
    ReasonPrice, // "อยู่ในวงเงิน งบประมาณและ เสนอราคาต่ำสุด"
    Contract,    // "สัญญาเลขที่" / "ลงวันที่"
    Agreement,   // "ข้อตกลงเลขที่" / "ลงวันที่"
    Agency,      // the requesting department
    All,         // F11: subject, amounts, method, bidders, selected, first reasons, contract, agency
};
void link(SummaryBoxes& b, Link which, const cases::CaseRow& c);

// --- the contract date of a case
enum class DateSource { Typed, YearStart, YearEnd, ServerDate, PostingDate };
// The date a button gives (YearStart, YearEnd, ServerDate, PostingDate) for the case.
QDate dateOf(DateSource source, const cases::CaseRow& c);
// Stores d_skr of the cursor's case under its row lock and renumbers; nothing when the date lies
// outside the fiscal year (the start and end buttons are not checked), which is answered.
std::optional<Message> storeDate(db::Cursor& master1, DateSource source, const QDate& d);

// --- page 2
struct SummaryMonth {
    QString caption; // "ต.ค. 66"
    QString heading; // "ตุลาคม 2566"
    int month = 0;
};
// The twelve months of fiscal year yy in fiscal order.
std::vector<SummaryMonth> summaryMonths(int yy);
// The cursor limited to the cases of the month, in date order, on the first; the count of them.
qint64 selectMonth(db::Cursor& master1, int month);
int summaryPages(qint64 cases);

struct Signer {
    QString rank, name, position1, position2;
    QDate date;
};
enum class Signatures { None, EveryPage, LastPage };
struct SummaryPrint {
    QString heading; // the editable heading text
    QDate reportDate;
    Signer officer, head, executive;
    bool executiveTwoLines = false; // padmin1 other than 1
    Signatures signatures = Signatures::None;
    bool printForm = true, printPageNumber = true;
    int fontSize = 12;
    int page = 1, pages = 0;
};
// The defaults of page 2 for the year's signers; every date the server date.
SummaryPrint summaryDefaults(const db::Cursor& address, const db::Cursor& namepas, const QDate& serverDate);
// The executive back to the year's settings (the reset button).
void resetExecutive(SummaryPrint& p, const db::Cursor& address);
// A font size outside 12 .. 14 is 12; a page outside 1 .. pages is 1.
int fontSizeOf(int typed);
int pageOf(int typed, int pages);
// "วันที่  5  เดือนมกราคม  พ.ศ. 2567"
QString reportDateText(const QDate& d);
// dta(8) .. dta(24) of the layouts.
void fillSummarySlots(const SummaryPrint& p);
QString summaryLayout(Signatures s, int page, int pages);
// One page of the month: the slots, then the layout over that page's cases (the cursor as
// selectMonth left it; afterwards on its first case again).
bool printSummaryPage(db::Cursor& master1, const SummaryPrint& p, PrintTarget target,
                      const QString& pdfFile = {});

// --- the spreadsheet
// The ten columns of a case's export row, from its slices.
db::Assignments summaryExportRow(const cases::CaseRow& c);
// Every case of the selection, in its order, into excel_skr1 and then the file skr1.
ExportOutcome exportSummary(db::Cursor& master1, db::Table& excelSkr1);
inline const QString kSummaryFile = QStringLiteral("skr1");
Message summaryExportQuestion();
inline const QString kSummaryExportDone = QStringLiteral("การ Export ข้อมูล สขร.1 เป็น Excel ถูกต้อง");

struct SummaryMessages {
    Message noCases, badDate, typedOutside, serverOutside, postingOutside, saveQuestion, paperSize;
};
const SummaryMessages& summaryMessages();

} // namespace mrv::registers
