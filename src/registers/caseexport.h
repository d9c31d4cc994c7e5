#pragma once
// The export of cases (F7 of the case list, the form fexport1) without the window: the copy of the
// year's cases into this machine's work table excel_1, one row per case with its columns as texts;
// the marks by month and by date range; the orders of page 2; and the two files, excel1 (14
// columns, as the office's customer asked) and excel2 (18 columns, every column).
#include "cases/caserow.h"
#include "db/cursor.h"
#include "registers/exportfile.h"
#include "registers/worktable.h"

#include <QDate>
#include <QString>

#include <vector>

namespace mrv::registers {

inline const QString kCaseExportTitle = QStringLiteral("Export จัดซื้อ/จัดจ้าง เป็น Excel");

// The procurement method as the export writes it: "ประกาศเชิญชวนทั่วไป", "คัดเลือก", "เฉพาะเจาะจง",
// and "อื่นๆ" for the method "อื่นๆ" and for anything else (blank in donations and requisitions).
QString exportMethod(const QString& bab);

// Every field of excel_1 for one case, as a fresh copy writes it.
db::Assignments caseExportRow(const cases::CaseRow& c);

// The fresh copy: every case of the year's master1 in case-id order, requisitions included, into
// excel_1 (its rows reused in physical order, the rest left free), in one transaction, under the
// wait window. False when the user stopped it: excel_1 is then as it was.
bool copyCases(db::Table& master1, db::Table& excel1);

// --- page 1: marks that add "#" to the rows in use
enum class DateField { Request, Order }; // d_nob, d_buy
// The rows whose date lies in the calendar month `month` (1..12) of any year.
qint64 markMonth(db::Cursor& excel1, DateField field, int month);
// The rows whose date lies between the two (both included, in either order).
qint64 markRange(db::Cursor& excel1, DateField field, const QDate& from, const QDate& to);

// --- page 2: the orders, in the order of the options
enum class CaseOrder { CaseId, RequestDate, OrderDate, OrderNumber, OwnNumber };
QString caseOrderTag(CaseOrder o);
QStringList caseOrderCaptions();

// --- page 3: the files
enum class CaseFile { Customer, All }; // excel1 (F8), excel2 (F9)
QString caseFileBase(CaseFile f);
const std::vector<ExportField>& caseFileFields(CaseFile f);
Message caseExportQuestion(CaseFile f);
QString caseExportDone(CaseFile f);
// The marked rows in use, in the cursor's order, into the file; the cursor is left where it was.
ExportOutcome exportCases(db::Cursor& excel1, CaseFile f);

// The start operation's questions and refusals.
struct CaseExportMessages {
    Message start, confirm, confirmAgain, noCase, nothingCopied, nothingMarked;
};
const CaseExportMessages& caseExportMessages();

} // namespace mrv::registers
