// The budget summary of a year with 300 projects in 10 departments and 3,000 receipts charged to one
// department (both times MRV_BENCH_SCALE): every page of the summary of all projects laid out (30
// projects a page, each page carrying the running totals of the pages before it), and the receipts
// page of the department that holds them: its figures (the receipts counted and summed) and its
// first page of receipts read, as the grid and the print show them. Against two baselines in
// bare SQLite on the same file: `sums` reads the same sums straight (the projects' allocated and
// used totals, the receipts' amounts, two columns a row), `rows` reads one by one every row and
// column the summary's lines and the whole list are made of with the same texts, and writes the list
// into a work table (the work as the list was once made, made bare). Reported as
// `summary_ms`, `sums_ms`, `rows_ms` and the ratios `ratio_sums`, `ratio_rows`.
//
// BM_BudgetSummary lists the same department each time (a second look); BM_BudgetSummaryOtherDepartment
// points at department 1 and at department 2 in turn.
#include "budget/charged.h"
#include "budget/paging.h"
#include "budget/summary.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/srupngob.h"
#include "db/database.h"
#include "db/table.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "../tests/budget/rules/budgetdata.h"
#include "againstbare.h"
#include "baresqlite.h"
#include "benchapp.h"
#include "benchyear.h"
#include "size.h"

namespace {

using namespace mrv;
using bench::Clock;
using bench::ms;

test::BudgetData data() {
    test::BudgetData d;
    d.projects = bench::scaled(300);
    d.receipts = bench::scaled(3000);
    return d;
}

struct BudgetYear : bench::SessionYear {
    BudgetYear() { data().fill(*session().database(), kYear); }
};

constexpr const char* kCharged = "_del=0 AND trantabian=1 AND chayngob=1 AND nongob=?1 ORDER BY recno";

QByteArray projectsSql(const QString& columns) {
    return QStringLiteral("SELECT %1 FROM boko WHERE _del=0 AND del<>'*' ORDER BY idno, \"order\", recno")
        .arg(columns)
        .toUtf8();
}

QString amountsSum(const char* field) {
    QStringList f;
    for (int n = 1; n <= 10; ++n)
        f << QStringLiteral("%1%2").arg(QLatin1String(field)).arg(n);
    return f.join(u'+');
}

// The same sums read straight: every live project's allocated and used totals in department and
// project order, and the amounts of the department's charged receipts.
double bareSums(const QString& file, int department, const Decimal& expected, qint64 receipts) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto t0 = Clock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, projectsSql(amountsSum("jadsan") + u',' + amountsSum("chay")).constData(), -1, &st,
                       nullptr);
    std::int64_t a = 0, u = 0;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        a += sqlite3_column_int64(st, 0);
        u += sqlite3_column_int64(st, 1);
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db,
                       (QByteArray("SELECT idno, CASE kidpasee WHEN 1 THEN total7sum ELSE totalsum END FROM "
                                   "master1 WHERE ") +
                        kCharged)
                           .constData(),
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, department);
    std::int64_t sum = 0;
    int listed = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        sum += sqlite3_column_int64(st, 1);
        ++listed;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(a + u);
    const double took = ms(Clock::now() - t0);
    sqlite3_close(db);
    const bool same =
        rows == data().liveProjects() && listed == receipts && Decimal::fromScaled(sum, 2) == expected;
    return same ? took : -1;
}

// The same work made bare: every row and column the summary's lines and the list are made of read
// one by one, the lines and the list's rows made with the same texts, and the list written in place
// into a table of the same columns in a file of the engine's settings (a row that holds its receipt
// already left as it is, as the engine leaves it), in one transaction.
struct BareList {
    QTemporaryDir tmp;
    sqlite3* db = nullptr;
    BareList() {
        db = bench::openBare(tmp.filePath(QStringLiteral("bare.db")));
        sqlite3_exec(db,
                     QStringLiteral("CREATE TABLE srupngob (%1)")
                         .arg(bench::bareColumns(data::srupngob()))
                         .toUtf8()
                         .constData(),
                     nullptr, nullptr, nullptr);
    }
    ~BareList() { sqlite3_close(db); }

    double run(const QString& file, int department, qint64 receipts) {
        sqlite3* src = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr);
        const auto t0 = Clock::now();
        sqlite3_exec(src, "BEGIN", nullptr, nullptr, nullptr);
        auto text = [](sqlite3_stmt* st, int c) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                     sqlite3_column_bytes(st, c));
        };
        auto date = [](sqlite3_stmt* st, int c) {
            return QDate::fromString(
                QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(st, c))), Qt::ISODate);
        };
        QStringList amounts;
        for (int n = 1; n <= 10; ++n)
            amounts << QStringLiteral("jadsan%1").arg(n);
        for (int n = 1; n <= 10; ++n)
            amounts << QStringLiteral("chay%1").arg(n);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            src, projectsSql(QStringLiteral("idno, part, krongkan, ") + amounts.join(u',')).constData(), -1,
            &st, nullptr);
        int rows = 0;
        Decimal runningAllocated, runningUsed;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Decimal allocated, used;
            for (int c = 3; c < 13; ++c)
                allocated += Decimal::fromScaled(sqlite3_column_int64(st, c), 2);
            for (int c = 13; c < 23; ++c)
                used += Decimal::fromScaled(sqlite3_column_int64(st, c), 2);
            runningAllocated += allocated;
            runningUsed += used;
            benchmark::DoNotOptimize(budget::numberColumn(sqlite3_column_int64(st, 0), 4) +
                                     budget::column(text(st, 1), 50) + budget::column(text(st, 2), 50) +
                                     budget::amountColumn(allocated) + budget::amountColumn(used) +
                                     budget::amountColumn(allocated - used));
            ++rows;
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(
            src,
            (QByteArray("SELECT idno, typebj, typenewold, bab, ngob, dayown, kidpasee, total7sum, "
                        "totalsum, daybj, bookno, lagti, ran, add1, tel1 FROM master1 WHERE ") +
             kCharged)
                .constData(),
            -1, &st, nullptr);
        sqlite3_bind_int(st, 1, department);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *rewrite = nullptr, *append = nullptr;
        sqlite3_prepare_v2(
            db,
            "UPDATE srupngob SET idno=?1, typebj=?2, typenewold=?3, bab=?4, ngob=?5, dayown=?6, "
            "money=?7, daybj=?8, book_lag=?9, ranaddtel=?10, _del=0 WHERE recno=?11 AND "
            "(idno, typebj, typenewold, bab, ngob, dayown, money, daybj, book_lag, ranaddtel, _del) "
            "IS NOT (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0)",
            -1, &rewrite, nullptr);
        sqlite3_prepare_v2(
            db,
            "INSERT INTO srupngob (idno, typebj, typenewold, bab, ngob, dayown, money, daybj, "
            "book_lag, ranaddtel, recno) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
            -1, &append, nullptr);
        qint64 held = 0;
        {
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(db, "SELECT count(*) FROM srupngob", -1, &count, nullptr);
            sqlite3_step(count);
            held = sqlite3_column_int64(count, 0);
            sqlite3_finalize(count);
        }
        qint64 listed = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int vat = sqlite3_column_int(st, 6);
            const QByteArray cols[] = {
                text(st, 1).toUtf8(),
                budget::characterText(text(st, 2)).toUtf8(),
                text(st, 3).left(13).toUtf8(),
                budget::moneyText(sqlite3_column_int(st, 4)).toUtf8(),
                datetocOrBlank(date(st, 5)).toUtf8(),
                datetocOrBlank(date(st, 9)).toUtf8(),
                budget::bookAndNumber(text(st, 10), text(st, 11)).toUtf8(),
                budget::shopAddressPhone(text(st, 12), text(st, 13), text(st, 14)).toUtf8()};
            sqlite3_stmt* w = ++listed <= held ? rewrite : append;
            sqlite3_bind_int64(w, 1, sqlite3_column_int64(st, 0));
            for (int c : {0, 1, 2, 3, 4})
                sqlite3_bind_text(w, c + 2, cols[c].constData(), int(cols[c].size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(w, 7, sqlite3_column_int64(st, vat == 1 ? 7 : 8));
            for (int c : {5, 6, 7})
                sqlite3_bind_text(w, c + 3, cols[c].constData(), int(cols[c].size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(w, 11, listed);
            sqlite3_step(w);
            sqlite3_reset(w);
        }
        sqlite3_finalize(st);
        sqlite3_finalize(rewrite);
        sqlite3_finalize(append);
        sqlite3_stmt* beyond = nullptr;
        sqlite3_prepare_v2(db, "UPDATE srupngob SET _del=1 WHERE recno>? AND _del=0", -1, &beyond, nullptr);
        sqlite3_bind_int64(beyond, 1, listed);
        sqlite3_step(beyond);
        sqlite3_finalize(beyond);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(src, "COMMIT", nullptr, nullptr, nullptr);
        const double took = ms(Clock::now() - t0);
        sqlite3_close(src);
        return rows == data().liveProjects() && listed == receipts ? took : -1;
    }
};

void summarise(benchmark::State& state, bool alternate) {
    bench::ensureApplication();
    BudgetYear year;
    budget::ChargedTotals listed = budget::chargedTotals({1, std::nullopt, 0});
    BareList bare;
    bare.run(year.file(), 2, -1);
    bare.run(year.file(), 1, -1);
    int department = 1;
    bench::againstBares(
        state, "summary",
        {{"sums", [&] { return bareSums(year.file(), department, listed.fromReceipts, listed.receipts); }},
         {"rows", [&] { return bare.run(year.file(), department, listed.receipts); }}},
        [&] {
            if (alternate) department = department == 1 ? 2 : 1;
            const int pages = budget::pageCount(budget::liveProjects(), budget::kProjectsPerPage, 1);
            const std::vector<budget::SummaryPage> laid = budget::summaryPages(1, pages);
            benchmark::DoNotOptimize(laid.back().totals.remaining);
            const budget::ChargedScope scope{department, std::nullopt, 0};
            listed = budget::chargedTotals(scope);
            const budget::ChargedPage first = budget::chargedPage(scope, 1);
            benchmark::DoNotOptimize(first.running);
            if (department == 1 &&
                (listed.receipts != data().receipts ||
                 first.lines.size() != std::min<qint64>(listed.receipts, budget::kReceiptsPerPage)))
                state.SkipWithError("the list missed receipts");
        });
}

void BM_BudgetSummary(benchmark::State& state) {
    summarise(state, false);
}
BENCHMARK(BM_BudgetSummary)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BudgetSummaryOtherDepartment(benchmark::State& state) {
    summarise(state, true);
}
BENCHMARK(BM_BudgetSummaryOtherDepartment)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
