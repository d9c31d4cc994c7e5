/*
 * Lists the year's cases on the caller's master1 cursor, writes their marks and prints the marked
 * ones. Single marks go through finish() and the row's write check, bulk marks through
 * writeMarks() and the table lock. Pending edits are reverted before a list is changed or printed.
 */
#include "registers/orderregister.h"

#include "cases/pageprint.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "registers/summary.h"
#include "registers/worktable.h"

namespace mrv::registers {

namespace {

// All gives an empty filter, which leaves the filter it is joined to unchanged; moneyType counts
// only for MoneyType.
db::Filter groupFilter(RegisterGroup g, int moneyType) {
    switch (g) {
    case RegisterGroup::All:
        return {};
    case RegisterGroup::Posted:
        return db::Filter::eq(QStringLiteral("trantabian"), true);
    case RegisterGroup::NotPosted:
        return db::Filter::eq(QStringLiteral("trantabian"), false);
    case RegisterGroup::MoneyType:
        break;
    }
    return db::Filter::eq(QStringLiteral("ngob"), moneyType);
}

// Without the lock nothing is written, and the callers still list the cases again.
void writeMarks(db::Cursor& m, const db::Filter& which, const QString& mark) {
    m.revert();
    db::TableLock lock(m.table());
    if (!lock) return;
    auto tx = m.table().database().transaction();
    m.table().updateWhere({{QStringLiteral("get1"), mark}}, summaryCases() && which, false);
    tx.commit();
}

// At the end of the list there is no row to mark, which counts as success and not as a refusal.
bool finish(db::Cursor& m, const QString& mark) {
    if (m.eof()) return true;
    m.set(QStringLiteral("get1"), mark);
    // Compared after the set, so both sides are in the field's stored form. "+" on a row that
    // already has "#" ends here without a write or a write check.
    if (m.text(QStringLiteral("get1")) == m.oldValue(QStringLiteral("get1")).toText()) {
        m.revert();
        return true;
    }
    return commitChecked(QStringLiteral("master1"));
}

} // namespace

QString registerTitle(const QString& yy) {
    return QStringLiteral(" [ ปีงบประมาณ ") + yy + QStringLiteral(" ] ทะเบียนคุมใบสั่งซื้อ");
}

QString registerHeaderDefault(const QString& yy) {
    return QStringLiteral("ทะเบียนคุมใบสั่งซื้อ ปีงบประมาณ 25") + yy;
}

QString registerDateLine(const QDate& d) {
    return QStringLiteral("วันที่ ") + daytoc(d) + u' ' + monthtoc(d) + QStringLiteral(" พ.ศ. ") + yeartoc(d);
}

bool listRegisterCases(db::Cursor& m) {
    m.revert();
    m.setOrder({});
    m.setFilter(summaryCases());
    return m.top();
}

qint64 listMarkedCases(db::Cursor& m) {
    m.revert();
    m.setOrder({});
    m.setFilter(summaryCases() && markedRows());
    m.top();
    return m.count();
}

bool toggleRegisterMark(db::Cursor& m) {
    if (m.eof()) return true;
    // Blank becomes "#", anything else blank.
    return finish(m, m.text(QStringLiteral("get1")).trimmed().isEmpty() ? kMark : kNoMark);
}

bool setRegisterMark(db::Cursor& m, bool marked) {
    return finish(m, marked ? kMark : kNoMark);
}

void markRegister(db::Cursor& m, RegisterGroup group, int moneyType) {
    writeMarks(m, groupFilter(group, moneyType), kMark);
    listRegisterCases(m);
}

void clearRegister(db::Cursor& m) {
    writeMarks(m, {}, kNoMark);
    listRegisterCases(m);
}

// Unlike the two list functions, this keeps the order that m has.
void previewMoneyType(db::Cursor& m, int moneyType) {
    m.revert();
    m.setFilter(summaryCases() && groupFilter(RegisterGroup::MoneyType, moneyType));
    m.top();
}

bool printRegister(db::Cursor& m, const QString& header, const QDate& date, PrintTarget target,
                   const QString& pdfFile) {
    // The layout's texts must be in their slots before printPage() runs. m is not moved, because
    // its current case is where the page begins.
    session().dta(1) = header.trimmed();
    session().dta(2) = registerDateLine(date);
    m.revert();
    return cases::printPage(QStringLiteral("rekumbuy"), QStringLiteral("master1"), kRegisterRows, target,
                            pdfFile);
}

const RegisterMessages& registerMessages() {
    static const RegisterMessages m{
        {QStringLiteral("ปีงบประมาณนี้ ยังไม่มีใบเสร็จ"), QStringLiteral("ไม่มีใบเสร็จ"), Icon::Stop},
        paperQuestion(Paper::Portrait)};
    return m;
}

} // namespace mrv::registers
