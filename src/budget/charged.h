#pragma once
// The posted receipts charged to one budget department or project (pages 3 and 5 of the budget
// summary, layout rejad105), read from master1 as they are shown or printed (never copied), and the
// figures of a department handed to the allocation print fjad103 (page 2).
//
// A charged receipt is a case of master1 that is posted (trantabian), charged to a project
// (chayngob 1) of the department (nongob) and, for a project, of that project number (orderngob);
// its amount is the case amount (total7sum when its prices include VAT, else totalsum).
#include "cases/caserow.h"
#include "db/cursor.h"
#include "db/decimal.h"
#include "db/filter.h"
#include "settings/allocation.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace mrv::budget {

constexpr int kReceiptsPerPage = 18;

// What is listed: a department's receipts (any of its projects, live or not) or one project's.
struct ChargedScope {
    qint64 department = 0;
    std::optional<qint64> project; // the project number (order of boko)
    // The project's boko record, whose own figures are the totals (pages 5); none on page 3.
    qint64 projectRecno = 0;
};

// The receipts of the scope: master1's rows that pass it, in record order.
db::Filter chargedFilter(const ChargedScope& scope);
// The fields of master1 a listed receipt is made of.
const QStringList& chargedFields();

// The ten columns of a listed receipt, each as the list's field of that name holds it (srupngob,
// kept defined for the installations that have it).
struct ChargedRow {
    qint64 idno = 0;
    QString typebj, typenewold, bab, ngob, dayown;
    Decimal money;
    QString daybj, book_lag, ranaddtel;
};
// The receipt a cursor on master1 stands on (one that reads chargedFields at least).
ChargedRow chargedRow(const db::Cursor& master1);

// Texts of the row's columns.
QString characterText(const QString& typenewold); // "ซ่อมครุภัณฑ์เก่า" -> "ซ่อม/จ้างเหมา"
QString moneyText(int ngob); // 1 "งบประมาณ" .. 5 "อื่นๆ"
QString bookAndNumber(const QString& book, const QString& number);
QString shopAddressPhone(const QString& ran, const QString& add1, const QString& tel1);

struct ChargedTotals {
    Decimal allocated, used, remaining;
    Decimal fromReceipts; // the listed receipts' amounts
    Decimal atStart;      // used - fromReceipts (may be negative)
    qint64 receipts = 0;
};

// The department's (or project's) figures and its charged receipts' count and amount, read at one
// moment (a posting on another machine meanwhile shows whole or not at all).
ChargedTotals chargedTotals(const ChargedScope& scope);

// What the figures and the list are read from, as it stands: a change since (this instance's or
// another machine's) moves it.
struct ChargedMark {
    qint64 yearVersion = -1;
    quint64 master1 = 0, boko = 0; // the tables' serials and this instance's writes to them
    quint64 master1Changes = 0, bokoChanges = 0;
    friend bool operator==(const ChargedMark&, const ChargedMark&) = default;
};
ChargedMark chargedMark();

// The figures of a department summed over its live projects, and of a project, as stored now.
settings::alloc::Amounts departmentAmounts(qint64 department);

// Lines of rejad105: a receipt line (266 characters, the print keeps the first 250) and the
// brought-forward line with the total of the receipts before the page.
QString receiptLine(const ChargedRow& r);
QString receiptsBroughtForward(const Decimal& total);

struct ChargedPrint {
    ChargedScope scope; // no project: page 3 (every project of the department), else page 5
    QString departmentName, projectName;
    QDate date;
};
// dta(21) the heading, dta(22) the figures line, dta(23) the date line.
QString chargedHeading(const ChargedPrint& p);
QString chargedFigures(const ChargedTotals& t);
QString chargedDateLine(const QDate& d);
struct ChargedPage {
    QStringList lines; // ln0.. as the buffer takes them
    // Each line's shop, address and telephone whole (blank for the brought-forward line): its line
    // keeps the first 104 characters only.
    QStringList shops;
    Decimal running; // the amounts from the first receipt through the page's last
    bool last = false;
};
// Where a page of the list begins: the amounts of the receipts before it, the record of the last.
struct PageStart {
    Decimal running;
    qint64 after = 0;
};

// Page p of the list: its receipts read after the last of the page before (found with the total
// brought forward by one summing read), never the whole list.
ChargedPage chargedPage(const ChargedScope& scope, int page);
// The pages of the list one after the other from the first, as chargedPage gives each: the list read
// once, each page on from the one before.
class ChargedPages {
public:
    explicit ChargedPages(const ChargedScope& scope);
    // Where the next page begins.
    PageStart start() const;
    ChargedPage next();

private:
    db::Cursor rows_;
    bool more_ = false;
    int page_ = 0;
    Decimal running_;
    qint64 after_ = 0;
};
// Where the buffer holds each line's shop, address and telephone whole: ln50 for ln0, and so on.
constexpr int kWholeShopLines = 50;
// Fills the buffer and slots rejad105 reads for page p, the figures and the page read at one
// moment: dta(19) "p/pages", dta(21)..dta(23), ln0..ln18 and their shops in ln50..ln68, dta(16) the
// carry label, dta(15) the running total. Answers the figures printed.
ChargedTotals fillChargedPrint(const ChargedPrint& p, int page);
// The same from the figures and the page as read.
void writeChargedPrint(const ChargedPrint& p, int page, const ChargedTotals& totals, const ChargedPage& c);
// Page `page` of the list's `pages` made ready to print as the form prints it: filled, with dta(19)
// counting the pages of every page of the list (a page of receipts whose shops' addresses take two
// lines runs onto a second), each laid out once while the receipts, the allocations and the form's
// choices stay as they are. Answers the figures printed.
ChargedTotals prepareChargedPrint(const ChargedPrint& p, int page, int pages);

// Page 2's hand-over to fjad103: dta(3) = 3 and dta(21)..dta(36) (dta(34) not used).
void handDepartmentFigures(qint64 department, const QString& name, const settings::alloc::Amounts& a);

} // namespace mrv::budget
