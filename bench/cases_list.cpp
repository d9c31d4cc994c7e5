// The case list of a year with 10,000 cases (times MRV_BENCH_SCALE): the real form opened on the session's
// year, shown and painted, moved to its first case and back to its last (Ctrl+Home, Ctrl+End) and painted
// there, against a bare SQLite query that reads the same columns of every case (what a list that loads every
// row needs at the least). Reported as `list_ms`, `sqlite_ms`, `ratio` = list / bare and the rows the list
// read.
#include "cases/forms/fbi101.h"
#include "core/session.h"
#include "db/database.h"
#include "db/decimal.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include "../tests/cases/caseyear.h"
#include "againstbare.h"
#include "benchapp.h"
#include "benchyear.h"
#include "size.h"

namespace {

using namespace mrv;
using bench::Clock;
using bench::ms;

const int kCases = bench::scaled(10000);
constexpr int kYear = 67;

void press(QWidget* w, Qt::Key k) {
    QKeyEvent key(QEvent::KeyPress, k, Qt::ControlModifier);
    QApplication::sendEvent(w, &key);
}

// A year of kCases cases.
struct CaseYear : bench::SessionYear {
    CaseYear() { test::fillCases(*session().database(), kYear, kCases, QDate(2023, 10, 2)); }
};

// The columns the list shows, of every case.
double bareQuery(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto t0 = Clock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT recno, bar1, typebj, typenewold, bab, daybj, ran, kidpasee, totalsum, total7sum, "
        "trantabian FROM master1 WHERE _del=0 ORDER BY recno",
        -1, &st, nullptr);
    int rows = 0;
    auto text = [st](int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 1; c <= 6; ++c)
            benchmark::DoNotOptimize(text(c));
        const int column = sqlite3_column_int(st, 7) == 1 ? 9 : 8;
        benchmark::DoNotOptimize(Decimal::fromScaled(sqlite3_column_int64(st, column), 2));
        benchmark::DoNotOptimize(sqlite3_column_int(st, 10));
        ++rows;
    }
    sqlite3_finalize(st);
    const double took = ms(Clock::now() - t0);
    sqlite3_close(db);
    return rows == kCases ? took : -1;
}

void BM_CaseListToLastCase(benchmark::State& state) {
    bench::ensureApplication();
    CaseYear year;
    bench::againstBare(
        state, "list", [&year] { return bareQuery(year.file()); },
        [&state] {
            cases::fbi101 list;
            list.show();
            QCoreApplication::processEvents(); // the last cases painted
            MasterGrid* grid = list.grid();
            press(grid, Qt::Key_Home);
            QCoreApplication::processEvents();
            press(grid, Qt::Key_End);
            QCoreApplication::processEvents();
            if (grid->currentRecno() != kCases) state.SkipWithError("the list did not reach the last case");
            state.counters["rows_read"] = grid->cursorModel()->rowsRead();
            state.counters["cases"] = kCases;
        });
}
BENCHMARK(BM_CaseListToLastCase)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
