#include "budget/summary.h"

#include "budget/paging.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "db/scopedlock.h"
#include "db/table.h"
#include "settings/allocation.h"

namespace mrv::budget {

namespace {

// The live projects in department and project order, through a view of their own: the shared cursor
// keeps its row, filter and order.
db::Cursor projects() {
    db::Cursor& shared = settings::alloc::boko();
    db::Cursor c(shared.table().database().table(shared.def(), shared.table().year()));
    c.setShowDeleted(false);
    c.setFilter(db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    c.setOrder(QStringLiteral("bokond1"));
    return c;
}

QString projectLine(const db::Cursor& c, const Decimal& allocated, const Decimal& used) {
    return numberColumn(c.number(QStringLiteral("idno")).toInt64(), 4) +
           column(c.text(QStringLiteral("part")), 50) + column(c.text(QStringLiteral("krongkan")), 50) +
           amountColumn(allocated) + amountColumn(used) + amountColumn(allocated - used);
}

QString broughtForward(const Running& r) {
    return QString(4 + 50, u' ') + column(QString(10, u' ') + QStringLiteral("ยอดยกมา"), 50) +
           amountColumn(r.allocated) + amountColumn(r.used) + amountColumn(r.remaining);
}

} // namespace

qint64 liveProjects() {
    db::Cursor c = projects();
    const db::TableLock lock(c.table(), db::Wait::Forever);
    return c.count();
}

SummaryPage summaryPage(int page) {
    db::Cursor c = projects();
    const db::TableLock lock(c.table(), db::Wait::Forever);
    SummaryPage out;
    const qint64 skip = qint64(kProjectsPerPage) * (std::max(page, 1) - 1);
    qint64 n = 0;
    bool ok = c.top();
    for (; ok && n < skip; ok = c.next(), ++n) {
        const settings::alloc::Amounts a = settings::alloc::amountsOf(c);
        out.totals.add(a.allocatedTotal(), a.usedTotal());
    }
    if (page > 1) out.lines << broughtForward(out.totals);
    for (int taken = 0; ok && taken < kProjectsPerPage; ok = c.next(), ++taken) {
        const settings::alloc::Amounts a = settings::alloc::amountsOf(c);
        out.lines << projectLine(c, a.allocatedTotal(), a.usedTotal());
        out.totals.add(a.allocatedTotal(), a.usedTotal());
    }
    out.last = !ok;
    return out;
}

void fillSummaryPrint(int page, int pages, const QDate& date) {
    Session& s = session();
    s.dta(19) = QStringLiteral("%1/%2").arg(page).arg(pages);
    clearln();
    const SummaryPage p = summaryPage(page);
    db::Assignments lines;
    for (int i = 0; i < p.lines.size(); ++i)
        lines.emplace_back(QStringLiteral("ln%1").arg(i), p.lines[i]);
    s.work()[QStringLiteral("prtemp1")].replace(lines);
    s.dta(16) = carryLabel(p.last);
    s.dta(13) = formnum(p.totals.allocated);
    s.dta(14) = formnum(p.totals.used);
    s.dta(15) = formnum(p.totals.remaining);
    s.dta(7) = date;
}

} // namespace mrv::budget
