/*
 * Selects the posted receipts charged to a department or project, totals them and lays them out as
 * pages of 18 in the print buffer and the dta slots. chargedFilter alone decides which receipts
 * count, so the totals and the pages rest on the same rows. A page needs the running total and the
 * last record before it, which come from a summing read (chargedPage), from walking the list
 * (ChargedPages) or from the starts kept in lastRead. prepareChargedPrint counts the sheets first
 * and writes the wanted page last, since both go through the same buffer.
 */
#include "budget/charged.h"

#include "budget/paging.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "data/master1.h"
#include "data/srupngob.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/runsums.h"
#include "db/table.h"
#include "report/sheetpages.h"

#include <limits>
#include <optional>
#include <vector>

namespace mrv::budget {

namespace {

using settings::alloc::Amounts;

// Opens master1 for the database and year of the shared work cursor. Callers put cursors of their
// own on it, so reading a list does not move the shared one.
std::shared_ptr<db::Table> master1Table() {
    const db::Cursor& shared = session().work()[QStringLiteral("master1")];
    return shared.table().database().table(data::master1(), shared.table().year());
}

// A receipt's amount: total7sum when its prices include VAT, else totalsum.
const db::ChosenNumber& amount() {
    static const db::ChosenNumber a{db::Filter::eq(QStringLiteral("kidpasee"), 1),
                                    QStringLiteral("total7sum"), QStringLiteral("totalsum")};
    return a;
}

// A text as the list's field of that name stores it: without trailing blanks, cut to its width.
QString listed(const char* field, const QString& text) {
    const db::TableDef& list = data::srupngob();
    const db::Bound b = db::encode(list.field(list.fieldIndex(QString::fromLatin1(field))), db::Value(text),
                                   db::TextOverflow::Cut);
    return QString::fromUtf8(std::get<QByteArray>(b));
}

Amounts projectAmounts(qint64 recno) {
    db::Cursor& shared = settings::alloc::boko();
    // A cursor of its own, so that the shared boko cursor keeps its row. A record that cannot be
    // reached gives default Amounts.
    db::Cursor c(shared.table().database().table(shared.def(), shared.table().year()));
    if (!c.go(recno)) return {};
    return settings::alloc::amountsOf(c);
}

QString group(const QString& label, const Decimal& d) {
    return label + QStringLiteral("  ") + formnum(d) + QStringLiteral("  บาท");
}

} // namespace

db::Filter chargedFilter(const ChargedScope& scope) {
    db::Filter f = db::Filter::eq(QStringLiteral("trantabian"), true) &&
                   db::Filter::eq(QStringLiteral("chayngob"), 1) &&
                   db::Filter::eq(QStringLiteral("nongob"), scope.department);
    // Tests whether a project was given, not its value: project number 0 still narrows the list,
    // and only an absent one takes in all projects.
    if (scope.project) f = f && db::Filter::eq(QStringLiteral("orderngob"), *scope.project);
    return f;
}

const QStringList& chargedFields() {
    // The page cursors are limited to these fields, so a field newly read in chargedRow or
    // takeReceipt has to be added here too.
    static const QStringList fields{
        QStringLiteral("idno"),     QStringLiteral("typebj"),    QStringLiteral("typenewold"),
        QStringLiteral("bab"),      QStringLiteral("ngob"),      QStringLiteral("dayown"),
        QStringLiteral("kidpasee"), QStringLiteral("total7sum"), QStringLiteral("totalsum"),
        QStringLiteral("daybj"),    QStringLiteral("bookno"),    QStringLiteral("lagti"),
        QStringLiteral("ran"),      QStringLiteral("add1"),      QStringLiteral("tel1")};
    return fields;
}

QString characterText(const QString& typenewold) {
    // Trimmed for the comparison only; other texts are returned just as they came.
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
    // The slash appears only between two filled parts: "12" and "345" give "12/345", a blank book
    // gives "345".
    if (b.isEmpty()) return n;
    if (n.isEmpty()) return b;
    return b + u'/' + n;
}

QString shopAddressPhone(const QString& ran, const QString& add1, const QString& tel1) {
    // Unlike bookAndNumber, this keeps its separators when parts are blank, so the result is never
    // empty.
    return ran.trimmed() + QStringLiteral(" / ") + add1.trimmed() + QStringLiteral(" / ") + tel1.trimmed();
}

ChargedRow chargedRow(const db::Cursor& c) {
    const auto stored = [&c](const char* f) { return c.storedText(QString::fromLatin1(f)); };
    ChargedRow r;
    r.idno = c.number(QStringLiteral("idno")).toInt64();
    r.typebj = listed("typebj", stored("typebj"));
    r.typenewold = listed("typenewold", characterText(stored("typenewold")));
    r.bab = listed("bab", stored("bab").left(13));
    r.ngob = listed("ngob", moneyText(int(c.number(QStringLiteral("ngob")).toInt64())));
    r.dayown = listed("dayown", datetocOrBlank(c.date(QStringLiteral("dayown"))));
    // Has to choose the same field as amount(). The engine sums by that rule for the totals and
    // the amount brought forward, while the page adds up r.money; if the two differed, running
    // totals would not meet from page to page.
    r.money = c.number(c.number(QStringLiteral("kidpasee")).toInt64() == 1 ? QStringLiteral("total7sum")
                                                                           : QStringLiteral("totalsum"));
    r.daybj = listed("daybj", datetocOrBlank(c.date(QStringLiteral("daybj"))));
    r.book_lag = listed("book_lag", bookAndNumber(stored("bookno"), stored("lagti")));
    r.ranaddtel = listed("ranaddtel", shopAddressPhone(stored("ran"), stored("add1"), stored("tel1")));
    return r;
}

Amounts departmentAmounts(qint64 department) {
    return settings::alloc::projectSums(department);
}

ChargedTotals chargedTotals(const ChargedScope& scope) {
    // Holds the allocation figures and the receipts' sum to one moment. fillChargedPrint calls
    // this inside a read of its own, so ReadTransaction has to allow nesting.
    db::ReadTransaction read(*session().database());
    const Amounts a =
        scope.project ? projectAmounts(scope.projectRecno) : departmentAmounts(scope.department);
    ChargedTotals t;
    t.allocated = a.allocatedTotal();
    t.used = a.usedTotal();
    // With 1000 allocated, 600 used and receipts of 450, remaining is 400 and atStart is 150, the
    // part of the use that the listed receipts do not explain.
    t.remaining = t.allocated - t.used;
    const db::RunSums receipts = db::runSums(*master1Table(), chargedFilter(scope), {amount()});
    t.receipts = receipts.rows;
    // One amount was asked for, so the sums hold one entry.
    t.fromReceipts = receipts.sums.front();
    t.atStart = t.used - t.fromReceipts;
    return t;
}

ChargedMark chargedMark() {
    const auto master1 = master1Table();
    const db::Table& boko = settings::alloc::boko().table();
    return {master1->database().fileVersion(db::Folder::Year, master1->year()), master1->serial(),
            boko.serial(), master1->changes(), boko.changes()};
}

QString receiptLine(const ChargedRow& r) {
    const QString line = numberColumn(r.idno, 6) + column(r.typebj, 7) + column(r.typenewold, 16) +
                         column(r.bab, 13) + column(r.ngob, 16) + column(r.dayown, 19) +
                         amountColumn(r.money) + column(r.daybj, 19) + column(r.book_lag, 30) +
                         column(r.ranaddtel, 120);
    // The columns before the shop take 146 positions, which leaves 104 of its 120.
    // ChargedPage::shops carries the full text for that reason.
    return line.left(250);
}

QString receiptsBroughtForward(const Decimal& total) {
    // The 58 blanks span the first five columns of receiptLine, which puts the label under dayown
    // and the total under the amounts. A width changed there must change here as well.
    return (QString(6 + 7 + 16 + 13 + 16, u' ') + column(QString(5, u' ') + QStringLiteral("ยอดยกมา"), 19) +
            amountColumn(total))
        .leftJustified(250, u' ', true);
}

QString chargedHeading(const ChargedPrint& p) {
    return QStringLiteral("สรุปใบเสร็จที่ใช้เงินจัดสรรของหน่วยงาน  ") + p.departmentName.trimmed() +
           QStringLiteral("    งาน/โครงการ  ") +
           (!p.scope.project ? QStringLiteral("รวมทุกงาน/โครงการ") : p.projectName.trimmed());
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

namespace {

// A page opened at the running total brought to it: a later page begins with the brought-forward line.
ChargedPage openedPage(int page, const Decimal& running) {
    ChargedPage out;
    out.running = running;
    if (page > 1) {
        out.lines << receiptsBroughtForward(out.running);
        // Keeps `shops` in step with `lines`, because writeChargedPrint reads both with one index.
        out.shops << QString();
    }
    return out;
}

// The receipt the cursor stands on, taken onto the page.
void takeReceipt(ChargedPage& out, const db::Cursor& rows) {
    const ChargedRow r = chargedRow(rows);
    out.lines << receiptLine(r);
    // Built again from the stored fields, since r.ranaddtel has already been cut to the list
    // field's width.
    out.shops << shopAddressPhone(rows.storedText(QStringLiteral("ran")),
                                  rows.storedText(QStringLiteral("add1")),
                                  rows.storedText(QStringLiteral("tel1")));
    out.running += r.money;
}

// Page `page` of the list from where it begins: its receipts, read on from the last before it.
ChargedPage pageFrom(const ChargedScope& scope, int page, const PageStart& start) {
    // Only the page number decides on the brought-forward line here; the total it shows is the one
    // given in `start`.
    ChargedPage out = openedPage(page, start.running);
    db::Cursor rows(master1Table());
    rows.setFields(chargedFields());
    rows.setFilter(chargedFilter(scope) &&
                   db::Filter::recnoIn(start.after + 1, std::numeric_limits<qint64>::max()));
    bool ok = rows.top();
    // The cursor steps on after each receipt taken, so after the 18th it has already looked for a
    // 19th.
    for (int taken = 0; ok && taken < kReceiptsPerPage; ok = rows.next(), ++taken)
        takeReceipt(out, rows);
    // True for a page that ends the list with exactly 18 receipts, and also for an empty list.
    out.last = !ok;
    return out;
}

// The figures and where each page begins, as the pages' count read them, for the state they were
// read in: a later print of a page in that state reads its own receipts only, not the whole list.
struct ListRead {
    QByteArray key;
    ChargedTotals totals;
    std::vector<PageStart> starts;
};
// Holds one list at a time. It is used only while its key equals the present state, so a print
// with another scope, name or date does not pick up these starts.
std::optional<ListRead> lastRead;

} // namespace

ChargedPage chargedPage(const ChargedScope& scope, int page) {
    // Keeps the sum and the page on the same rows: a receipt posted between the two reads could
    // otherwise be missed or counted twice.
    db::ReadTransaction read(*session().database());
    const auto master1 = master1Table();
    const db::Filter charged = chargedFilter(scope);
    // Page 3 skips 18 * 2 = 36 receipts. A page below 1 is treated as 1, and the 64-bit factor
    // keeps a large page number from overflowing.
    const qint64 skip = qint64(kReceiptsPerPage) * (std::max(page, 1) - 1);
    // The receipts before the page summed by the engine, which also finds where the page begins.
    PageStart start;
    if (skip > 0) {
        const db::RunSums before = db::runSums(*master1, charged, {amount()}, skip);
        start = {before.sums.front(), before.lastRecno};
    }
    return pageFrom(scope, page, start);
}

ChargedPages::ChargedPages(const ChargedScope& scope) : rows_(master1Table()) {
    rows_.setFields(chargedFields());
    rows_.setFilter(chargedFilter(scope));
    // Between calls the cursor stands on the next receipt not yet taken, and more_ says whether
    // there is one.
    more_ = rows_.top();
}

PageStart ChargedPages::start() const {
    // Must be asked before next(), which moves both values on to the following page.
    return {running_, after_};
}

ChargedPage ChargedPages::next() {
    ChargedPage out = openedPage(++page_, running_);
    for (int taken = 0; more_ && taken < kReceiptsPerPage; more_ = rows_.next(), ++taken) {
        takeReceipt(out, rows_);
        // Noted before the loop steps the cursor on, so it names the last receipt taken and not
        // the first of the next page.
        after_ = rows_.recno();
    }
    out.last = !more_;
    running_ = out.running;
    return out;
}

ChargedTotals fillChargedPrint(const ChargedPrint& p, int page) {
    ChargedTotals totals;
    ChargedPage c;
    {
        // Read at one moment; the buffer written after, as nothing is written inside a read.
        db::ReadTransaction read(*session().database());
        totals = chargedTotals(p.scope);
        c = chargedPage(p.scope, page);
    }
    writeChargedPrint(p, page, totals, c);
    return totals;
}

void writeChargedPrint(const ChargedPrint& p, int page, const ChargedTotals& totals, const ChargedPage& c) {
    Session& s = session();
    // The plain count by receipts, 18 to a page; prepareChargedPrint replaces it afterwards with
    // the sheets as laid out.
    s.dta(slot::kPageLabel) =
        QStringLiteral("%1/%2").arg(page).arg(pageCount(totals.receipts, kReceiptsPerPage, 0));
    s.dta(21) = chargedHeading(p);
    s.dta(22) = chargedFigures(totals);
    s.dta(23) = chargedDateLine(p.date);
    db::Assignments lines;
    for (int i = 0; i < c.lines.size(); ++i) {
        lines.emplace_back(QStringLiteral("ln%1").arg(i), c.lines[i]);
        lines.emplace_back(QStringLiteral("ln%1").arg(kWholeShopLines + i), c.shops[i]);
    }
    writeln(lines);
    s.dta(16) = carryLabel(c.last);
    s.dta(15) = formnum(c.running);
}

ChargedTotals prepareChargedPrint(const ChargedPrint& p, int page, int pages) {
    const auto state = [&] {
        report::SheetsState state;
        // Has to take in whatever the printed pages depend on, because equal keys let earlier
        // counts and starts be used again. The -1 keeps "no project" apart from project number 0.
        state << *master1Table() << settings::alloc::boko().table() << p.scope.department
              << p.scope.project.value_or(-1) << p.scope.projectRecno << p.departmentName << p.projectName
              << db::Value(p.date);
        return state;
    };
    // The pages are laid out in order from one read of the list, which notes where each begins.
    ListRead read;
    std::optional<ChargedPages> list;
    const report::SheetStack stack{QStringLiteral("prtemp1"), false, pages,
                                   [](int) { return QStringLiteral("rejad105"); },
                                   [&](int sheet) {
                                       // Relies on the sheets being asked for in order from 1: the
                                       // list opens on the first, and next() takes no page number.
                                       if (sheet == 1) {
                                           // Covers the totals and the opening of the list only.
                                           // Later sheets are read after it has ended, which is
                                           // why the state is compared again after the count.
                                           db::ReadTransaction one(*session().database());
                                           read.totals = chargedTotals(p.scope);
                                           list.emplace(p.scope);
                                       }
                                       // Comes before next() in the line below, so that starts[k -
                                       // 1] is where page k begins.
                                       read.starts.push_back(list->start());
                                       writeChargedPrint(p, sheet, read.totals, list->next());
                                   }};
    const QByteArray before = state().key();
    const std::vector<int> counted = report::sheetPages(state, stack);
    // The starts are kept only if this call laid out every page and the state did not move
    // meanwhile. When fewer sheets were laid out, what lastRead already holds stays in place.
    if (int(read.starts.size()) == pages && state().key() == before) {
        read.key = before;
        lastRead = std::move(read);
    }

    ChargedTotals totals;
    std::optional<ChargedPage> c;
    {
        db::ReadTransaction one(*session().database());
        // The key is compared inside the same read that fetches the page, so the remembered start
        // fits the rows. The bounds guard the index: with no starts, every page falls through to
        // fillChargedPrint.
        if (lastRead && page >= 1 && page <= int(lastRead->starts.size()) && state().key() == lastRead->key) {
            totals = lastRead->totals;
            c = pageFrom(p.scope, page, lastRead->starts[size_t(page - 1)]);
        }
    }
    // Written even when the page was laid out during the count, since the sheets after it have
    // gone through the same buffer.
    if (c)
        writeChargedPrint(p, page, totals, *c);
    else
        totals = fillChargedPrint(p, page);
    // Must follow the write above, which sets this slot to the plain page count.
    session().dta(slot::kPageLabel) = report::stackLabel(counted, page);
    return totals;
}

void handDepartmentFigures(qint64 department, const QString& name, const Amounts& a) {
    Session& s = session();
    s.dta(slot::kSummaryMode) = 3;
    s.dta(slot::kSummaryDepartmentId) = numberColumn(department, 4);
    s.dta(slot::kSummaryDepartmentName) = name;
    s.dta(slot::kSummaryTotals) = a.allocatedTotal();
    s.dta(slot::kSummaryTotals + 1) = a.usedTotal();
    s.dta(slot::kSummaryTotals + 2) = a.allocatedTotal() - a.usedTotal();
    // Sources count from 1, the arrays from 0. Each slot holds allocated, used and the difference
    // one after another, each formatted at width 20 with 2 decimals: 1000 and 400 give 1000.00,
    // 400.00 and 600.00.
    for (int n = 1; n <= settings::alloc::kSources; ++n) {
        const Decimal al = a.allocated[size_t(n - 1)], us = a.used[size_t(n - 1)];
        s.dta(slot::summarySourceSlot(n)) = str(al, 20, 2) + str(us, 20, 2) + str(al - us, 20, 2);
    }
}

} // namespace mrv::budget
