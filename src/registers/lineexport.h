#pragma once
// The export of case lines (F8 of the case list, the form fexport2) without the window: the copy of
// the year's numbered lines into this machine's work table excel_2, one row per line with the case's
// and the line's values as display texts and the catalogue's names of its transfer code; the marks
// by group; the orders of page 2; and the two files excel11 and excel12, 23 columns each.
#include "cases/caserow.h"
#include "db/cursor.h"
#include "registers/exportfile.h"
#include "registers/worktable.h"

#include <QString>

#include <vector>

namespace mrv::registers {

inline const QString kLineExportTitle = QStringLiteral("Export รายการในจัดซื้อ/จัดจ้าง เป็น Excel");
inline const QString kPostedText = QStringLiteral("โอนลงทะเบียนแล้ว");
inline const QString kNotPostedText = QStringLiteral("ยังไม่ได้โอนลงทะเบียน");
inline const QString kConsumablesText = QStringLiteral("บัญชีวัสดุสิ้นเปลือง");
inline const QString kDurablesText = QStringLiteral("ทะเบียนครุภัณฑ์");

// The fields of excel_2 that come from the case, the same for each of its lines.
db::Assignments lineCaseTexts(const cases::CaseRow& c);

// The names of a transfer code in the catalogue: register, type and kind texts.
struct CodeNames {
    QString tabian, type, chanit;
    friend bool operator==(const CodeNames&, const CodeNames&) = default;
};
// The names of typd1, typd11, typd3 and typd31, read when it is made (so that a transaction that
// uses it later touches no catalogue table).
class CodeNamer {
public:
    explicit CodeNamer(db::Database& db);
    ~CodeNamer();
    CodeNames names(const QString& codeown);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The line's own fields (order, item, quantity, unit, price and amount in the case's VAT view) of a
// master2 row, for a case of VAT mode `kidpasee`.
db::Assignments lineTexts(const db::Cursor& master2, int kidpasee);

// The fresh copy: every numbered line of every case with numbered lines, in case-id and line order,
// into excel_2 (rows reused in physical order), in one transaction under the wait window. False
// when the user stopped it (excel_2 as it was). `copied` gets the count of rows in use.
bool copyLines(db::Table& master1, db::Table& master2, db::Table& excel2, qint64* copied = nullptr);

// --- page 1: marks by group, each adding "#"
enum class LineGroup { Posted, NotPosted, Consumables, Durables, Uncoded };
db::Filter lineGroupFilter(LineGroup g);

// --- page 2
enum class LineOrder { CaseId, Item, Posting, Register, OwnNumber };
QString lineOrderTag(LineOrder o);
QStringList lineOrderCaptions();

// --- page 3
enum class LineFile { Page, Customer }; // excel11 (F8), excel12 (F9)
QString lineFileBase(LineFile f);
const std::vector<ExportField>& lineFileFields(LineFile f);
Message lineExportQuestion(LineFile f);
QString lineExportDone(LineFile f);
// The marked rows in use in `no` order into the file.
ExportOutcome exportLines(db::Cursor& excel2, LineFile f);

struct LineExportMessages {
    Message start, confirm, confirmAgain, noCase, noLines, nothingCopied, nothingMarked;
};
const LineExportMessages& lineExportMessages();

} // namespace mrv::registers
