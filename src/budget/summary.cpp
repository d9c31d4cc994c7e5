#include "budget/summary.h"

#include "budget/paging.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "db/scopedlock.h"
#include "db/table.h"
#include "report/sheetpages.h"
#include "settings/allocation.h"

#include <optional>
#include <vector>

namespace mrv::budget {

namespace {

// The fields a summary line is made of, the amounts by source: jadsan1..10, then chay1..10.
const QStringList& amountFields() {
    static const QStringList fields = [] {
        QStringList f;
        for (int n = 1; n <= settings::alloc::kSources; ++n)
            f << settings::alloc::jadsan(n);
        for (int n = 1; n <= settings::alloc::kSources; ++n)
            f << settings::alloc::chay(n);
        return f;
    }();
    return fields;
}

// The live projects in department and project order, through a view of their own that reads what a
// line shows: the shared cursor keeps its row, filter and order.
db::Cursor projects() {
    db::Cursor& shared = settings::alloc::boko();
    db::Cursor c(shared.table().database().table(shared.def(), shared.table().year()));
    c.setShowDeleted(false);
    c.setFilter(db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    c.setOrder(QStringLiteral("bokond1"));
    c.setFields(QStringList{QStringLiteral("idno"), QStringLiteral("part"), QStringLiteral("krongkan")} +
                amountFields());
    return c;
}

// A project's allocated and used amounts over the ten sources.
struct ProjectAmounts {
    Decimal allocated, used;
};
class AmountReader {
public:
    explicit AmountReader(const db::TableDef& def) {
        for (const QString& f : amountFields())
            fields_.push_back(def.fieldIndex(f));
    }
    ProjectAmounts of(const db::Cursor& c) const {
        ProjectAmounts a;
        const size_t half = fields_.size() / 2;
        for (size_t i = 0; i < half; ++i) {
            a.allocated += c.value(fields_[i]).toNumber();
            a.used += c.value(fields_[half + i]).toNumber();
        }
        return a;
    }

private:
    std::vector<int> fields_;
};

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
    return summaryPages(page, page).front();
}

std::vector<SummaryPage> summaryPages(int first, int last) {
    first = std::max(first, 1);
    last = std::max(last, first);
    db::Cursor c = projects();
    const db::TableLock lock(c.table(), db::Wait::Forever);
    const AmountReader amounts(c.def());
    const qint64 skip = qint64(kProjectsPerPage) * (first - 1);
    Running carried;
    if (skip > 0) {
        // The projects before the first page, each source summed over them: the same totals as
        // adding them up a project at a time, the amounts being exact.
        const std::vector<Decimal> sums = c.sums(amountFields(), skip);
        Decimal allocated, used;
        for (size_t i = 0; i < sums.size() / 2; ++i) {
            allocated += sums[i];
            used += sums[sums.size() / 2 + i];
        }
        carried.add(allocated, used);
    }
    std::vector<SummaryPage> pages;
    bool ok = c.skipFromTop(skip);
    for (int page = first; page <= last; ++page) {
        SummaryPage out;
        out.totals = carried;
        if (page > 1) out.lines << broughtForward(out.totals);
        for (int taken = 0; ok && taken < kProjectsPerPage; ok = c.next(), ++taken) {
            const ProjectAmounts a = amounts.of(c);
            out.lines << projectLine(c, a.allocated, a.used);
            out.totals.add(a.allocated, a.used);
        }
        out.last = !ok;
        carried = out.totals;
        pages.push_back(std::move(out));
    }
    return pages;
}

void fillSummaryPrint(int page, int pages, const QDate& date) {
    writeSummaryPrint(summaryPage(page), page, pages, date);
}

void writeSummaryPrint(const SummaryPage& p, int page, int pages, const QDate& date) {
    Session& s = session();
    s.dta(slot::kPageLabel) = QStringLiteral("%1/%2").arg(page).arg(pages);
    db::Assignments lines;
    for (int i = 0; i < p.lines.size(); ++i)
        lines.emplace_back(QStringLiteral("ln%1").arg(i), p.lines[i]);
    writeln(lines);
    s.dta(16) = carryLabel(p.last);
    s.dta(13) = formnum(p.totals.allocated);
    s.dta(14) = formnum(p.totals.used);
    s.dta(15) = formnum(p.totals.remaining);
    s.dta(7) = date;
}

namespace {

// The pages as the count read them, for the state they were read in: a later print of a page in
// that state prints it from here, not from a read of the projects before it.
struct PagesRead {
    QByteArray key;
    std::vector<SummaryPage> pages;
};
std::optional<PagesRead> lastRead;

} // namespace

void prepareSummaryPrint(int page, int pages, const QDate& date) {
    const auto state = [&] {
        report::SheetsState state;
        state << settings::alloc::boko().table() << db::Value(date) << qint64(pages);
        return state;
    };
    // The pages are laid out in order from one read of the projects.
    std::vector<SummaryPage> read;
    const report::SheetStack stack{QStringLiteral("prtemp1"), false, pages,
                                   [](int) { return QStringLiteral("rejad104"); },
                                   [&](int sheet) {
                                       if (sheet == 1) read = summaryPages(1, pages);
                                       writeSummaryPrint(read[size_t(sheet - 1)], sheet, pages, date);
                                   }};
    const QByteArray before = state().key();
    const std::vector<int> counted = report::sheetPages(state, stack);
    if (int(read.size()) == pages && state().key() == before) lastRead = PagesRead{before, std::move(read)};
    if (lastRead && page >= 1 && page <= int(lastRead->pages.size()) && state().key() == lastRead->key)
        writeSummaryPrint(lastRead->pages[size_t(page - 1)], page, pages, date);
    else
        fillSummaryPrint(page, pages, date);
    session().dta(slot::kPageLabel) = report::stackLabel(counted, page);
}

} // namespace mrv::budget
