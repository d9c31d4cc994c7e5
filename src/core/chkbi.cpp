/*
 * Detects whether a case was changed since its fingerprint was put in dta(53). One builder,
 * fingerprintOf, lays out the fields, and its callers supply either the values the cursor shows or
 * those of the row read anew from the table. guardCase compares the stored form under a row lock
 * and hands the lock on, while ChkBi only reports the outcome.
 */
#include "core/chkbi.h"

#include "core/numtext.h"
#include "core/session.h"
#include "db/database.h"

#include <functional>

namespace mrv {

namespace {

using Field = std::function<db::Value(const QString&)>;

// Widths and order are fixed because the result is compared as one text: 7+16+25+1+5+5+1+5+1 make
// 66, and six totals of 14 add 84, giving 150.
QString fingerprintOf(const Field& field) {
    auto text = [&](const char* name, int width) {
        return field(QString::fromLatin1(name)).toText().leftJustified(width, QLatin1Char(' '), true);
    };
    auto number = [&](const char* name, int width, int decimals) {
        return str(field(QString::fromLatin1(name)).toNumber(), width, decimals);
    };
    QString s;
    s.reserve(150);
    s += text("typebj", 7);
    s += text("typenewold", 16);
    s += text("bab", 25);
    s += L2C(field(QStringLiteral("trantabian")).toBool());
    s += number("order", 5, 0);
    s += number("orderline", 5, 0);
    s += number("kidpasee", 1, 0);
    s += number("pasee", 5, 2);
    s += number("price2y", 1, 0);
    for (const char* total : {"total", "totalvat", "totalsum", "total7", "total7vat", "total7sum"})
        s += number(total, 14, 2);
    return s;
}

} // namespace

QString L2C(bool flag) {
    return flag ? QStringLiteral("T") : QStringLiteral("F");
}

QString caseFingerprint(const db::Cursor& master1) {
    return fingerprintOf([&](const QString& f) { return master1.value(f); });
}

QString storedCaseFingerprint(const db::Cursor& master1) {
    // With no current row, or none to be read back, the values shown by the cursor are used
    // instead.
    if (master1.eof()) return caseFingerprint(master1);
    const std::vector<db::Value> row = master1.table().readRow(master1.recno());
    if (row.empty()) return caseFingerprint(master1);
    const db::TableDef& def = master1.def();
    return fingerprintOf([&](const QString& f) { return row[size_t(def.fieldIndex(f))]; });
}

CaseGuard guardCase() {
    Session& s = session();
    db::Cursor& master1 = s.work()[QStringLiteral("master1")];
    // The lock comes before the stored row is read, so the comparison holds while the caller
    // writes.
    CaseGuard g{false, db::RowLock(master1, db::Wait::Forever)};
    if (storedCaseFingerprint(master1) == s.dta.text(53)) return g;
    g.changed = true;
    // Released before the message, so other machines do not wait on the row while it is shown.
    g.lock.unlock();
    s.refuse(QStringLiteral("-มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุหรือโอนลงทะเบียน"),
             QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ"));
    return g;
}

bool ChkBi() {
    // The temporary guard dies at the end of this statement and its lock goes with it.
    return guardCase().changed;
}

} // namespace mrv
