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

#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

using namespace mrv;

constexpr int kAssetsPerYear = 2000;
constexpr int kKinds = 20;

struct Installation {
    QTemporaryDir tmp;
    QString data, program;
    SessionScope scope{Services{}};

    Installation() {
        data = tmp.filePath(QStringLiteral("DATA"));
        program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
        QDir().mkpath(data);
        db::Database::createFolder(data, db::Folder::Data, {&data::typd3(), &data::typd31()});
        db::Database::createFolder(program, db::Folder::Local, {&data::subsum()});
        for (int yy = 60; yy <= 99; ++yy) {
            const QString folder = yearFolderPath(data, twoDigitYear(yy));
            QDir().mkpath(folder);
            db::Database::createFolder(folder, db::Folder::Year, {&data::sub(), &data::lisub()});
        }
        Session& s = scope.get();
        s.pathdata = data;
        s.setDatabase(std::make_unique<db::Database>(program));
        db::Database& db = *s.database();
        db.attach(db::Folder::Data, data, db::Use::Shared);
        {
            auto tx = db.transaction();
            db.table(data::typd3())->append({{"idno", "00001"}, {"typepd3", "ที่ดิน"}});
            db.table(data::typd3())->append({{"idno", "00012"}, {"typepd3", "ครุภัณฑ์สำนักงาน"}});
            for (int k = 1; k <= kKinds; ++k)
                db.table(data::typd31())
                    ->append({{"typepd3", "00012"},
                              {"chanit", QStringLiteral("%1").arg(k, 7, 10, QLatin1Char('0'))},
                              {"n_chanit", QStringLiteral("ชนิดครุภัณฑ์ที่ %1").arg(k)}});
            tx.commit();
        }
        for (int yy = 60; yy <= 99; ++yy)
            fillYear(db, yy);
        s.work().open(data::subsum());
    }

    void fillYear(db::Database& db, int yy) {
        db.attach(db::Folder::Year, yearFolderPath(data, twoDigitYear(yy)), db::Use::Shared, yy);
        {
            auto sub = db.table(data::sub(), yy);
            auto lisub = db.table(data::lisub(), yy);
            auto tx = db.transaction();
            const QDate registered(2500 + yy - 544, 11, 20);
            for (int i = 1; i <= kAssetsPerYear; ++i) {
                const QString link =
                    QStringLiteral("%1%2").arg(i, 6, 10, QLatin1Char('0')).arg(1, 5, 10, QLatin1Char('0'));
                const bool life = i % 2 == 0;
                sub->append({{"link", link},
                             {"code", 1},
                             {"m_idno", i},
                             {"yearngob", QStringLiteral("25%1").arg(yy)},
                             {"typepd3", "00012"},
                             {"chanit", QStringLiteral("%1").arg(i % kKinds + 1, 7, 10, QLatin1Char('0'))},
                             {"raykan", QStringLiteral("ครุภัณฑ์รายการที่ %1").arg(i)},
                             {"day1", registered},
                             {"s_total", Decimal(12000)},
                             {"y_use", life ? " 5" : "  "},
                             {"y_sub", Decimal(life ? 2400 : 0)},
                             {"status1", i % 7 == 0 ? 2 : 1},
                             {"sut_sub", Decimal(12000)}});
                if (!life) continue;
                for (int n = 1; n <= 6; ++n)
                    lisub->append({{"link", link},
                                   {"order", n},
                                   {"day1", QDate(2500 + yy - 543 + n - 1, 9, 30)},
                                   {"s_sub", Decimal(n == 6 ? 11999 : 2000 * n)},
                                   {"sut_sub", Decimal(n == 6 ? 1 : 12000 - 2000 * n)}});
            }
            tx.commit();
        }
        db.detach(db::Folder::Year, yy);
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
        return rows == 40 * (kAssetsPerYear + kAssetsPerYear / 2 * 6) ? ms : -1;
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
