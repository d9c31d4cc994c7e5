#include "budget/charged.h"

#include "budget/paging.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "data/master1.h"
#include "data/srupngob.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

namespace mrv::budget {

namespace {

using settings::alloc::Amounts;

db::Table& localList() {
    return *session().database()->table(data::srupngob());
}

// The columns of a listed receipt made of master1's fields.
const std::vector<db::ListedField>& listedColumns() {
    using Args = std::vector<db::Value>;
    static const std::vector<db::ListedField> columns{
        {QStringLiteral("idno"), {QStringLiteral("idno")}, {}},
        {QStringLiteral("typebj"), {QStringLiteral("typebj")}, {}},
        {QStringLiteral("typenewold"),
         {QStringLiteral("typenewold")},
         [](const Args& a) { return db::Value(characterText(a[0].toText())); }},
        {QStringLiteral("bab"),
         {QStringLiteral("bab")},
         [](const Args& a) { return db::Value(a[0].toText().left(13)); }},
        {QStringLiteral("ngob"),
         {QStringLiteral("ngob")},
         [](const Args& a) { return db::Value(moneyText(int(a[0].toNumber().toInt64()))); }},
        {QStringLiteral("dayown"),
         {QStringLiteral("dayown")},
         [](const Args& a) { return db::Value(datetocOrBlank(a[0].toDate())); }},
        {QStringLiteral("money"),
         {QStringLiteral("kidpasee"), QStringLiteral("total7sum"), QStringLiteral("totalsum")},
         [](const Args& a) { return a[a[0].toNumber().toInt64() == 1 ? 1 : 2]; }},
        {QStringLiteral("daybj"),
         {QStringLiteral("daybj")},
         [](const Args& a) { return db::Value(datetocOrBlank(a[0].toDate())); }},
        {QStringLiteral("book_lag"),
         {QStringLiteral("bookno"), QStringLiteral("lagti")},
         [](const Args& a) { return db::Value(bookAndNumber(a[0].toText(), a[1].toText())); }},
        {QStringLiteral("ranaddtel"),
         {QStringLiteral("ran"), QStringLiteral("add1"), QStringLiteral("tel1")},
         [](const Args& a) {
             return db::Value(shopAddressPhone(a[0].toText(), a[1].toText(), a[2].toText()));
         }},
    };
    return columns;
}

db::Filter chargedFilter(const ChargedScope& scope) {
    db::Filter f = db::Filter::eq(QStringLiteral("trantabian"), true) &&
                   db::Filter::eq(QStringLiteral("chayngob"), 1) &&
                   db::Filter::eq(QStringLiteral("nongob"), scope.department);
    if (scope.project) f = f && db::Filter::eq(QStringLiteral("orderngob"), *scope.project);
    return f;
}

// What a rebuilt list was made of: its tables as they stood (this instance's changes by their
// generations, any other connection's by the versions of their files) and the scope. Taken inside
// the rebuild's transaction, whose read of the files no other commit can come between.
struct ListSource {
    quint64 master1 = 0, list = 0; // the tables' serials
    quint64 master1Generation = 0, listGeneration = 0;
    qint64 yearVersion = -1, localVersion = -1;
    qint64 department = 0;
    std::optional<qint64> project;

    static ListSource now(db::Database& db, const db::Table& master1, const db::Table& list,
                          const ChargedScope& scope) {
        return {master1.serial(),
                list.serial(),
                master1.generation(),
                list.generation(),
                db.fileVersion(db::Folder::Year, master1.year()),
                db.fileVersion(db::Folder::Local),
                scope.department,
                scope.project};
    }
    friend bool operator==(const ListSource&, const ListSource&) = default;
};
struct LastListed {
    ListSource source;
    qint64 receipts = 0;
    Decimal fromReceipts;
};
LastListed& lastListed() {
    static LastListed last;
    return last;
}

Amounts projectAmounts(qint64 recno) {
    db::Cursor& shared = settings::alloc::boko();
    db::Cursor c(shared.table().database().table(shared.def(), shared.table().year()));
    if (!c.go(recno)) return {};
    return settings::alloc::amountsOf(c);
}

QString group(const QString& label, const Decimal& d) {
    return label + QStringLiteral("  ") + formnum(d) + QStringLiteral("  บาท");
}

} // namespace

QString characterText(const QString& typenewold) {
    if (typenewold.trimmed() == QStringLiteral("ซ่อมครุภัณฑ์เก่า")) return QStringLiteral("ซ่อม/จ้างเหมา");
    return typenewold;
}

QString moneyText(int ngob) {
    switch (ngob) {
    case 1:
        return QStringLiteral("งบประมาณ");
    case 2:
        return QStringLiteral("นอกงบประมาณ");
    case 3:
        return QStringLiteral("บริจาค/ช่วยเหลือ");
    case 4:
        return QStringLiteral("อุดหนุน");
    case 5:
        return QStringLiteral("อื่นๆ");
    default:
        return {};
    }
}

QString bookAndNumber(const QString& book, const QString& number) {
    const QString b = book.trimmed(), n = number.trimmed();
    if (b.isEmpty()) return n;
    if (n.isEmpty()) return b;
    return b + u'/' + n;
}

QString shopAddressPhone(const QString& ran, const QString& add1, const QString& tel1) {
    return ran.trimmed() + QStringLiteral(" / ") + add1.trimmed() + QStringLiteral(" / ") + tel1.trimmed();
}

ChargedRow listedRow(const db::Cursor& c) {
    ChargedRow r;
    r.idno = c.number(QStringLiteral("idno")).toInt64();
    r.typebj = c.text(QStringLiteral("typebj"));
    r.typenewold = c.text(QStringLiteral("typenewold"));
    r.bab = c.text(QStringLiteral("bab"));
    r.ngob = c.text(QStringLiteral("ngob"));
    r.dayown = c.text(QStringLiteral("dayown"));
    r.money = c.number(QStringLiteral("money"));
    r.daybj = c.text(QStringLiteral("daybj"));
    r.book_lag = c.text(QStringLiteral("book_lag"));
    r.ranaddtel = c.text(QStringLiteral("ranaddtel"));
    return r;
}

Amounts departmentAmounts(qint64 department) {
    return settings::alloc::projectSums(department);
}

ChargedTotals rebuildCharged(const ChargedScope& scope) {
    db::Cursor& shared = session().work()[QStringLiteral("master1")];
    db::Database& db = *session().database();
    db::Table& list = localList();
    ChargedTotals t;
    auto tx = db.transaction();
    const Amounts a =
        scope.project ? projectAmounts(scope.projectRecno) : departmentAmounts(scope.department);
    t.allocated = a.allocatedTotal();
    t.used = a.usedTotal();
    t.remaining = t.allocated - t.used;

    auto master1 = shared.table().database().table(data::master1(), shared.table().year());
    // The list as the last rebuild left it, when neither it nor master1 changed since: rebuilding
    // would write what it holds, so the receipts' figures are those it was made with.
    const ListSource source = ListSource::now(db, *master1, list, scope);
    std::optional<LastListed> made;
    if (source == lastListed().source) {
        t.receipts = lastListed().receipts;
        t.fromReceipts = lastListed().fromReceipts;
    } else {
        // Row k of the list is physical row k, recalled (left as it is when it holds that receipt
        // already); the rows past the list are marked deleted. Made by SQLite from master1's rows
        // in one statement, the columns' texts by the functions a single receipt's row is made by.
        t.receipts = list.listFrom(*master1, chargedFilter(scope), listedColumns());
        if (t.receipts > 0)
            t.fromReceipts = list.sums({QStringLiteral("money")}, db::Filter::recnoIn(1, t.receipts)).front();
        made = LastListed{ListSource::now(db, *master1, list, scope), t.receipts, t.fromReceipts};
    }
    tx.commit();
    // A rollback (of this transaction or one around it) moves the tables' generations past these.
    if (made) lastListed() = *made;
    t.atStart = t.used - t.fromReceipts;
    return t;
}

QString receiptLine(const ChargedRow& r) {
    const QString line = numberColumn(r.idno, 6) + column(r.typebj, 7) + column(r.typenewold, 16) +
                         column(r.bab, 13) + column(r.ngob, 16) + column(r.dayown, 19) +
                         amountColumn(r.money) + column(r.daybj, 19) + column(r.book_lag, 30) +
                         column(r.ranaddtel, 120);
    return line.left(250);
}

QString receiptsBroughtForward(const Decimal& total) {
    return (QString(6 + 7 + 16 + 13 + 16, u' ') + column(QString(5, u' ') + QStringLiteral("ยอดยกมา"), 19) +
            amountColumn(total))
        .leftJustified(250, u' ', true);
}

QString chargedHeading(const ChargedPrint& p) {
    return QStringLiteral("สรุปใบเสร็จที่ใช้เงินจัดสรรของหน่วยงาน  ") + p.departmentName.trimmed() +
           QStringLiteral("    งาน/โครงการ  ") +
           (p.department ? QStringLiteral("รวมทุกงาน/โครงการ") : p.projectName.trimmed());
}

QString chargedFigures(const ChargedTotals& t) {
    return QStringList{
        group(QStringLiteral("งบจัดสรร"), t.allocated), group(QStringLiteral("ใช้แล้วเริ่มต้น"), t.atStart),
        group(QStringLiteral("ใช้แล้วจากใบเสร็จ"), t.fromReceipts), group(QStringLiteral("รวมใช้แล้ว"), t.used),
        group(QStringLiteral("คงเหลือ"), t.remaining)}
        .join(QStringLiteral("  "));
}

QString chargedDateLine(const QDate& d) {
    return QStringLiteral("สรุป ณ วันที่ ") + daytoc(d) + QStringLiteral(" เดือน") + monthtoc(d) +
           QStringLiteral(" พ.ศ. ") + yeartoc(d);
}

ChargedPage chargedPage(int page) {
    db::Cursor rows(session().database()->table(data::srupngob()));
    const qint64 skip = qint64(kReceiptsPerPage) * (std::max(page, 1) - 1);
    ChargedPage out;
    // The receipts before the page summed by the engine, and the page's own read from its first.
    if (skip > 0) out.running = rows.sums({QStringLiteral("money")}, skip).front();
    bool ok = rows.skipFromTop(skip);
    if (page > 1) out.lines << receiptsBroughtForward(out.running);
    for (int taken = 0; ok && taken < kReceiptsPerPage; ok = rows.next(), ++taken) {
        const ChargedRow r = listedRow(rows);
        out.lines << receiptLine(r);
        out.running += r.money;
    }
    out.last = !ok;
    return out;
}

void fillChargedPrint(const ChargedPrint& p, int page, int pages) {
    Session& s = session();
    s.dta(slot::kPageLabel) = QStringLiteral("%1/%2").arg(page).arg(pages);
    s.dta(21) = chargedHeading(p);
    s.dta(22) = chargedFigures(p.totals);
    s.dta(23) = chargedDateLine(p.date);
    clearln();
    const ChargedPage c = chargedPage(page);
    db::Assignments lines;
    for (int i = 0; i < c.lines.size(); ++i)
        lines.emplace_back(QStringLiteral("ln%1").arg(i), c.lines[i]);
    s.work()[QStringLiteral("prtemp1")].replace(lines);
    s.dta(16) = carryLabel(c.last);
    s.dta(15) = formnum(c.running);
}

void handDepartmentFigures(qint64 department, const QString& name, const Amounts& a) {
    Session& s = session();
    s.dta(slot::kSummaryMode) = 3;
    s.dta(slot::kSummaryDepartmentId) = numberColumn(department, 4);
    s.dta(slot::kSummaryDepartmentName) = name;
    s.dta(slot::kSummaryTotals) = a.allocatedTotal();
    s.dta(slot::kSummaryTotals + 1) = a.usedTotal();
    s.dta(slot::kSummaryTotals + 2) = a.allocatedTotal() - a.usedTotal();
    for (int n = 1; n <= settings::alloc::kSources; ++n) {
        const Decimal al = a.allocated[size_t(n - 1)], us = a.used[size_t(n - 1)];
        s.dta(slot::summarySourceSlot(n)) = str(al, 20, 2) + str(us, 20, 2) + str(al - us, 20, 2);
    }
}

} // namespace mrv::budget
