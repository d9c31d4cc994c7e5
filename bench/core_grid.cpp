// A master grid on a long list: the case list of a year with 10,000 cases, opened, shown and moved to
// its last row, against a bare SQLite query that reads the same rows (what a grid that loads every
// row needs at the least). Reported as `grid_ms`, `sqlite_ms` and `ratio` = grid / bare; the model
// alone (no painting) and every row read through the engine, as a grid that loads them all would,
// are set against the same query.
#include "data/master1.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "ui/mastergrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>

#include "againstbare.h"
#include "benchapp.h"
#include "size.h"

namespace {

using namespace mrv;
using bench::Clock;
using bench::ms;

const int kCases = mrv::bench::scaled(10000);

struct CaseYear {
    QTemporaryDir tmp;
    std::unique_ptr<db::Database> db;
    std::shared_ptr<db::Table> table;
    CaseYear() {
        QDir(tmp.path()).mkpath(QStringLiteral("prog"));
        QDir(tmp.path()).mkpath(QStringLiteral("y"));
        db::Database::createFolder(tmp.filePath(QStringLiteral("y")), db::Folder::Year, {&data::master1()});
        db = std::make_unique<db::Database>(tmp.filePath(QStringLiteral("prog")));
        db->attach(db::Folder::Year, tmp.filePath(QStringLiteral("y")), db::Use::Shared, 66);
        table = db->table(data::master1(), 66);
        auto tx = db->transaction();
        for (int i = 1; i <= kCases; ++i)
            table->append({{QStringLiteral("idno"), i},
                           {QStringLiteral("bar1"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))},
                           {QStringLiteral("ran"), QStringLiteral("ร้านค้าวัสดุการศึกษา สาขาที่ %1").arg(i % 97)},
                           {QStringLiteral("totalsum"), Decimal(i % 5000) + Decimal("0.75")}});
        tx.commit();
    }
    QString file() const {
        return QDir(tmp.filePath(QStringLiteral("y"))).filePath(db::databaseFileName(db::Folder::Year));
    }
};

const std::vector<GridColumn>& caseColumns() {
    static const std::vector<GridColumn> c = {
        {QStringLiteral("เลขที่"), QStringLiteral("idno"), false, 60},
        {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar1"), false, 80},
        {QStringLiteral("ผู้ขาย"), QStringLiteral("ran"), false, 300},
        {QStringLiteral("รวมเงิน"), QStringLiteral("totalsum"), false, 120}};
    return c;
}

double bareQuery(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto t0 = Clock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT recno, idno, bar1, ran, totalsum FROM master1 WHERE _del=0 ORDER BY recno",
                       -1, &st, nullptr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 1));
        benchmark::DoNotOptimize(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
        benchmark::DoNotOptimize(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))));
        benchmark::DoNotOptimize(Decimal::fromScaled(sqlite3_column_int64(st, 4), 2));
        ++rows;
    }
    sqlite3_finalize(st);
    const double took = ms(Clock::now() - t0);
    sqlite3_close(db);
    return rows == kCases ? took : -1;
}

void againstBare(benchmark::State& state, const char* name, const CaseYear& year,
                 const std::function<void()>& work) {
    bench::againstBare(
        state, name, [&year] { return bareQuery(year.file()); }, work);
}

void BM_GridToLastRow(benchmark::State& state) {
    bench::ensureApplication();
    CaseYear year;
    againstBare(state, "grid", year, [&] {
        db::Cursor cases(year.table);
        cases.top();
        MasterGrid g(cases, caseColumns());
        g.resize(800, 500);
        g.show();
        QCoreApplication::processEvents(); // the first rows painted
        g.setCurrentRecno(kCases);
        g.scrollTo(g.currentIndex());
        QCoreApplication::processEvents(); // the last rows painted
        if (cases.recno() != kCases) state.SkipWithError("the grid did not reach the last case");
        state.counters["rows_read"] = g.cursorModel()->rowsRead();
    });
}
BENCHMARK(BM_GridToLastRow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The model alone, without a widget painting it: opened, gone to its last row, the thirty rows a
// window shows there read; against the same bare query.
void BM_ModelToLastRow(benchmark::State& state) {
    CaseYear year;
    againstBare(state, "model", year, [&] {
        db::Cursor cases(year.table);
        cases.top();
        CursorModel m(cases, caseColumns());
        const int last = m.rowOf(kCases);
        for (int r = last; r > last - 30; --r)
            for (int c = 0; c < m.columnCount(); ++c)
                benchmark::DoNotOptimize(m.data(m.index(r, c), Qt::DisplayRole));
        if (last != kCases - 1) state.SkipWithError("the model did not find the last case");
        state.counters["rows_read"] = m.rowsRead();
    });
}
BENCHMARK(BM_ModelToLastRow)->Unit(benchmark::kMillisecond)->Iterations(20);

// What a grid that reads every row at its opening costs through the engine (the cell texts of every
// case, as the list widget of before made them), against the same bare query.
void BM_EveryRowThroughTheEngine(benchmark::State& state) {
    CaseYear year;
    againstBare(state, "engine", year, [&] {
        db::Cursor cases(year.table);
        int rows = 0;
        for (bool ok = cases.top(); ok; ok = cases.next(), ++rows)
            for (const GridColumn& c : caseColumns())
                benchmark::DoNotOptimize(gridText(cases.value(c.field)));
        if (rows != kCases) state.SkipWithError("wrong row count");
    });
}
BENCHMARK(BM_EveryRowThroughTheEngine)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
