// The budget summary of a year with 300 projects in 10 departments and 3,000 charged receipts: every
// page of the summary of all projects laid out (30 projects a page, each page adding up the projects
// before it, as the print does), and the receipts of the department that holds them all listed in
// this machine's work table, against a bare SQLite query of the same sums (the projects' allocated
// and used amounts, the receipts' amounts of the department). Reported as `summary_ms`, `sqlite_ms`
// and `ratio` = summary / bare.
#include "budget/charged.h"
#include "budget/paging.h"
#include "budget/summary.h"
#include "core/session.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/master1.h"
#include "db/database.h"
#include "db/table.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "againstbare.h"
#include "benchapp.h"
#include "benchyear.h"
#include "size.h"

namespace {

using namespace mrv;
using bench::Clock;
using bench::ms;

constexpr int kDepartments = 10, kProjects = 300;
const int kReceipts = mrv::bench::scaled(3000);

// The year of the benchmark: its departments, projects and charged receipts written through the
// session's engine.
struct BudgetYear : bench::SessionYear {
    BudgetYear() {
        db::Database& d = *session().database();
        auto tx = d.transaction();
        auto so = d.table(data::bokoso(), kYear);
        auto ko = d.table(data::boko(), kYear);
        for (int dep = 1; dep <= kDepartments; ++dep)
            so->append({{QStringLiteral("idno"), dep},
                        {QStringLiteral("part"), QStringLiteral("กลุ่มงานที่ %1").arg(dep)}});
        for (int p = 0; p < kProjects; ++p)
            ko->append({{QStringLiteral("idno"), p % kDepartments + 1},
                        {QStringLiteral("order"), p / kDepartments + 1},
                        {QStringLiteral("part"), QStringLiteral("กลุ่มงานที่ %1").arg(p % kDepartments + 1)},
                        {QStringLiteral("krongkan"), QStringLiteral("โครงการพัฒนาคุณภาพการศึกษา %1").arg(p)},
                        {QStringLiteral("jadsan1"), Decimal(10000 + p)},
                        {QStringLiteral("jadsan2"), Decimal(500)},
                        {QStringLiteral("chay1"), Decimal(p) + Decimal("0.25")}});
        auto m1 = d.table(data::master1(), kYear);
        for (int r = 1; r <= kReceipts; ++r)
            m1->append({{QStringLiteral("idno"), r},
                        {QStringLiteral("typebj"), QStringLiteral("จัดซื้อ")},
                        {QStringLiteral("typenewold"), QStringLiteral("ซื้อของใหม่")},
                        {QStringLiteral("bab"), QStringLiteral("วิธีเฉพาะเจาะจง")},
                        {QStringLiteral("ngob"), 1},
                        {QStringLiteral("ran"), QStringLiteral("ร้านสมใจพาณิชย์")},
                        {QStringLiteral("add1"), QStringLiteral("12 ถนนมิตรภาพ อำเภอเมือง จังหวัดขอนแก่น")},
                        {QStringLiteral("tel1"), QStringLiteral("043-123456")},
                        {QStringLiteral("lagti"), QString::number(r)},
                        {QStringLiteral("daybj"), QDate(2023, 11, 1)},
                        {QStringLiteral("dayown"), QDate(2023, 11, 8)},
                        {QStringLiteral("kidpasee"), 2},
                        {QStringLiteral("totalsum"), Decimal(r) + Decimal("0.50")},
                        {QStringLiteral("trantabian"), true},
                        {QStringLiteral("chayngob"), 1},
                        {QStringLiteral("nongob"), 1},
                        {QStringLiteral("orderngob"), r % 30 + 1}});
        tx.commit();
    }
};

// The same sums read straight: every live project's allocated and used totals in department and
// project order, and the amounts of the department's charged receipts.
double bareSums(const QString& file, const Decimal& expected) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto t0 = Clock::now();
    QStringList allocated, used;
    for (int n = 1; n <= 10; ++n) {
        allocated << QStringLiteral("jadsan%1").arg(n);
        used << QStringLiteral("chay%1").arg(n);
    }
    const QByteArray projects =
        QStringLiteral("SELECT %1, %2 FROM boko WHERE _del=0 ORDER BY idno, \"order\"")
            .arg(allocated.join(u'+'), used.join(u'+'))
            .toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, projects.constData(), -1, &st, nullptr);
    std::int64_t a = 0, u = 0;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        a += sqlite3_column_int64(st, 0);
        u += sqlite3_column_int64(st, 1);
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(
        db,
        "SELECT idno, CASE kidpasee WHEN 1 THEN total7sum ELSE totalsum END FROM master1 WHERE "
        "_del=0 AND trantabian=1 AND chayngob=1 AND nongob=1 ORDER BY recno",
        -1, &st, nullptr);
    std::int64_t receipts = 0;
    int listed = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        receipts += sqlite3_column_int64(st, 1);
        ++listed;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(a + u);
    const double took = ms(Clock::now() - t0);
    sqlite3_close(db);
    const bool same =
        rows == kProjects && listed == kReceipts && Decimal::fromScaled(receipts, 2) == expected;
    return same ? took : -1;
}

void BM_BudgetSummary(benchmark::State& state) {
    bench::ensureApplication();
    BudgetYear year;
    Decimal fromReceipts;
    bench::againstBare(
        state, "summary", [&] { return bareSums(year.file(), fromReceipts); },
        [&] {
            const int pages = budget::pageCount(budget::liveProjects(), budget::kProjectsPerPage, 1);
            budget::Running grand;
            for (int p = 1; p <= pages; ++p)
                grand = budget::summaryPage(p).totals;
            benchmark::DoNotOptimize(grand.remaining);
            const budget::ChargedTotals t = budget::rebuildCharged({1, std::nullopt, 0});
            if (t.receipts != kReceipts) state.SkipWithError("the list missed receipts");
            fromReceipts = t.fromReceipts;
        });
}
BENCHMARK(BM_BudgetSummary)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
