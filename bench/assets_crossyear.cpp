// The cross-year asset report over 40 year folders of 2,000 assets each (half of them depreciated,
// with 6 schedule lines), built into this machine's subsum, against bare SQLite reading the same rows
// and columns of the same files (each year's register and schedules, the deleted rows left out).
// Reported: crossyear_ms, sqlite_ms and ratio = report / bare.
#include "againstbare.h"

#include "assets/crossyear.h"
#include "core/paths.h"
#include "core/session.h"
#include "data/lisub.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/database.h"
#include "db/table.h"

#include "../tests/assets/rules/crossyeardata.h"
#include "size.h"

#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

using namespace mrv;

test::CrossYearData years() {
    test::CrossYearData y;
    y.assets = bench::scaled(2000);
    return y;
}

struct Installation {
    QTemporaryDir tmp;
    QString data, program;
    SessionScope scope{Services{}};

    Installation() {
        data = tmp.filePath(QStringLiteral("DATA"));
        program = tmp.filePath(QStringLiteral("program"));
        years().makeFolders(data, program);
        Session& s = scope.get();
        s.pathdata = data;
        s.setDatabase(std::make_unique<db::Database>(program));
        db::Database& db = *s.database();
        db.attach(db::Folder::Data, data, db::Use::Shared);
        years().fill(db, data);
        s.work().open(data::subsum());
    }

    // The same rows and columns read with plain statements, one connection per year file.
    double bare() const {
        const auto t0 = bench::Clock::now();
        qint64 rows = 0;
        for (int yy = 60; yy <= 99; ++yy) {
            const QByteArray file = QDir(yearFolderPath(data, twoDigitYear(yy)))
                                        .filePath(db::databaseFileName(db::Folder::Year))
                                        .toUtf8();
            sqlite3* db = nullptr;
            sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (const char* sql :
                 {"SELECT typepd3, chanit, link, raykan, m_idno, yearngob, day1, s_total, y_use, y_sub, "
                  "status1, "
                  "s_sub, sut_sub FROM sub WHERE _del = 0 ORDER BY recno",
                  "SELECT link, day1, s_sub, sut_sub FROM lisub WHERE _del = 0 ORDER BY recno"}) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(st); ++c)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    ++rows;
                }
                sqlite3_finalize(st);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        const double ms = bench::ms(bench::Clock::now() - t0);
        return rows == 40 * years().rowsPerYear() ? ms : -1;
    }
};

Installation& installation() {
    static Installation in;
    return in;
}

void BM_CrossYearReport(benchmark::State& state) {
    Installation& in = installation();
    bench::againstBare(
        state, "crossyear", [&] { return in.bare(); },
        [&] { benchmark::DoNotOptimize(assets::buildCrossYear(int(state.range(0)), 2560, 2599)); });
}
BENCHMARK(BM_CrossYearReport)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
