// The account snapshot of 5,000 kinds and 50,000 movements (typd1, typd11 and a year's typd12 copied
// record for record into this machine's tpd1tmp, tpd11tmp and tpd12tmp), against INSERT ... SELECT
// of the same rows and columns (record numbers and deleted marks included) in bare SQLite on files of
// the same layout. Each benchmark times the catalogue's copySnapshot; the bare statements are timed
// alongside and reported as `sqlite_ms`, with `ratio` = catalogue / bare. "First" copies into empty
// work tables, "Again" over work tables already holding a copy (the usual case).
#include "catalogue/codes.h"
#include "catalogue/locks.h"
#include "catalogue/movements.h"
#include "catalogue/prices.h"
#include "catalogue/snapshot.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "db/database.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "size.h"
#include <chrono>

namespace {

using namespace mrv;
using Clock = std::chrono::steady_clock;

constexpr int kYear = 65;
constexpr int kTypes = 50;
constexpr int kKindsPerType = 100;
constexpr int kKinds = kTypes * kKindsPerType;
// Only the movements grow with the scale; the types and kinds stay at 50 and 5,000.
const int kMovements = mrv::bench::scaled(50000);

// Holds one set of source files and two separate sets of work tables: program receives the
// catalogue's copy, bareLocal the bare one. Both sides read the same data and year files, and
// neither overwrites the other's result.
struct Installation {
    QTemporaryDir tmp;
    QString data, year, program, bareLocal;
    std::unique_ptr<db::Database> db;
    sqlite3* bare = nullptr;

    Installation() {
        data = tmp.filePath(QStringLiteral("data"));
        year = tmp.filePath(QStringLiteral("data/DATA65"));
        program = tmp.filePath(QStringLiteral("program"));
        bareLocal = tmp.filePath(QStringLiteral("bare"));
        // Making the year folder also makes its parent, data, which is why data is not in the
        // list.
        for (const QString& f : {year, program, bareLocal})
            QDir().mkpath(f);
        db::Database::createFolder(data, db::Folder::Data, {&data::typd1(), &data::typd11()});
        db::Database::createFolder(year, db::Folder::Year, {&data::typd12()});
        // Both local folders get the same table definitions, so the two copies write to files of
        // the same layout.
        for (const QString& f : {program, bareLocal})
            db::Database::createFolder(f, db::Folder::Local,
                                       {&data::tpd1tmp(), &data::tpd11tmp(), &data::tpd12tmp()});
        db = std::make_unique<db::Database>(program);
        db->attach(db::Folder::Data, data, db::Use::Shared);
        db->attach(db::Folder::Year, year, db::Use::Shared, kYear);
        // Needs the Data and Year folders attached above, since it writes to tables in both.
        fill();

        const QByteArray local = QDir(bareLocal).filePath(db::databaseFileName(db::Folder::Local)).toUtf8();
        sqlite3_open_v2(local.constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
        // Makes SQLite sync to disk at commit, a cost that then counts in sqlite_ms. The setting
        // belongs to this connection and cannot be changed inside a transaction.
        exec("PRAGMA synchronous=FULL");
        // The aliases d and y are the schema names bareCopy selects from; main is the local file
        // opened above.
        attach(QDir(data).filePath(db::databaseFileName(db::Folder::Data)), "d");
        attach(QDir(year).filePath(db::databaseFileName(db::Folder::Year)), "y");
    }
    ~Installation() { sqlite3_close(bare); }

    void fill() {
        auto types = db->table(data::typd1());
        auto kinds = db->table(data::typd11());
        auto moves = db->table(data::typd12(), kYear);
        // A single transaction spans the appends to all three tables, in both folders.
        auto tx = db->transaction();
        for (int t = 1; t <= kTypes; ++t)
            types->append({{QStringLiteral("get"), "#"},
                           {QStringLiteral("idno"), catalogue::typeCode(t)},
                           {QStringLiteral("typepd1"), QStringLiteral("ประเภทวัสดุที่ %1").arg(t)}});
        for (int i = 0; i < kKinds; ++i) {
            // The last kind, i = 4999, gets type 4999 / 100 + 1 = 50 and kind 4999 % 100 + 1 =
            // 100.
            const QString type = catalogue::typeCode(i / kKindsPerType + 1);
            const QString kind = catalogue::kindCode(i % kKindsPerType + 1);
            kinds->append({{QStringLiteral("get"), "#"},
                           {QStringLiteral("bar"),
                            catalogue::transferCode(catalogue::Register::Consumables, type, kind)},
                           {QStringLiteral("typepd1"), type},
                           {QStringLiteral("chanit"), kind},
                           {QStringLiteral("n_chanit"), QStringLiteral("กระดาษถ่ายเอกสาร รุ่นที่ %1").arg(i)},
                           {QStringLiteral("unit"), "รีม"},
                           {QStringLiteral("place"), "ห้องพัสดุ"},
                           {catalogue::yearField(QStringLiteral("konglear"), kYear), Decimal(i % 40)},
                           {catalogue::yearField(QStringLiteral("n_high"), kYear), Decimal(100)}});
        }
        for (int m = 0; m < kMovements; ++m) {
            // Scatters the movements over the kinds instead of writing them kind by kind. 7919
            // shares no factor with 5,000, so any 5,000 consecutive values of m hit each kind
            // once, and 50,000 movements give ten per kind; m = 1 lands on kind 2919. The product
            // is taken in 64 bits because it exceeds a 32-bit int once m passes 271,181.
            const int i = int((std::int64_t(m) * 7919) % kKinds);
            // Movements come in threes that share an idcode: m = 3, 4 and 5 all get 2. The first
            // of each three has code 2 and 5 in rub, the other two have code 1 and 1 in jay. The
            // days run from 1 October 2021 to 30 September 2022 and then start again.
            const qint64 row = moves->append(
                {{QStringLiteral("typepd1"), catalogue::typeCode(i / kKindsPerType + 1)},
                 {QStringLiteral("chanit"), catalogue::kindCode(i % kKindsPerType + 1)},
                 {QStringLiteral("code"), m % 3 ? "1" : "2"},
                 {QStringLiteral("idcode"), m / 3 + 1},
                 {QStringLiteral("order"), 1},
                 {QStringLiteral("day1"), QDate(2021, 10, 1).addDays(m % 365)},
                 {QStringLiteral("raykan"), m % 3 ? "จ่ายให้นายสมชาย ใจดี" : "รับจากร้านเครื่องเขียนไทย"},
                 {QStringLiteral("agasan"), QStringLiteral("จ.%1/2565").arg(m)},
                 {QStringLiteral("idplace"), m % 12},
                 {QStringLiteral("place"), "วิชาการ"},
                 {QStringLiteral("rub"), Decimal(m % 3 ? 0 : 5)},
                 {QStringLiteral("jay"), Decimal(m % 3 ? 1 : 0)}});
            // The marked rows stay in the table, 1,000 of 50,000, and the copies must carry them
            // over with their mark.
            if (m % 50 == 0) moves->setDeleted(row, true); // withdrawn postings' free rows
        }
        tx.commit();
    }

    // Runs one or more statements on the bare connection and throws at the first that fails. The
    // message is copied before sqlite3_free releases it.
    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(bare, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string e = err ? err : "sqlite";
            sqlite3_free(err);
            throw std::runtime_error(e + " in: " + sql);
        }
    }
    void attach(const QString& file, const char* as) {
        exec(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                 .arg(file, QString::fromLatin1(as))
                 .toUtf8()
                 .constData());
    }

    // The same copy in bare SQLite: every row with its record number and deleted mark, the same
    // columns, in one transaction.
    void bareCopy() {
        // Builds the column list of a table, starting with the record number and deleted mark,
        // which are added by hand here. An empty only means every field. Names are quoted because
        // some, such as order, are SQL keywords.
        auto columns = [](const db::TableDef& def, const QStringList& only) {
            QStringList c{QStringLiteral("recno"), QStringLiteral("_del")};
            for (const auto& f : def.fields())
                if (only.isEmpty() || only.contains(f.name)) c << QStringLiteral("\"%1\"").arg(f.name);
            return c.join(u',');
        };
        // The only typd11 fields the bare statement copies. Of the fields kept per year, it takes
        // just the three of kYear.
        const QStringList kindCols = {"get",
                                      "bar",
                                      "typepd1",
                                      "chanit",
                                      "n_chanit",
                                      "size",
                                      "unit",
                                      "place",
                                      "code",
                                      catalogue::yearField("n_high", kYear),
                                      catalogue::yearField("n_low", kYear),
                                      catalogue::yearField("konglear", kYear)};
        const QString t1 = columns(data::typd1(), {});
        const QString t11 = columns(data::typd11(), kindCols);
        const QString t12 = columns(data::typd12(), {});
        // Each list fills both the INSERT and the SELECT, so values match their columns by name
        // whatever order the two tables store them in. Deleting first lets the copy be repeated
        // without piling up rows.
        const QString sql =
            QStringLiteral(
                "BEGIN;"
                "DELETE FROM main.tpd1tmp; INSERT INTO main.tpd1tmp (%1) SELECT %1 FROM d.typd1;"
                "DELETE FROM main.tpd11tmp; INSERT INTO main.tpd11tmp (%2) SELECT %2 FROM d.typd11;"
                "DELETE FROM main.tpd12tmp; INSERT INTO main.tpd12tmp (%3) SELECT %3 FROM y.typd12;"
                "COMMIT;")
                .arg(t1, t11, t12);
        exec(sql.toUtf8().constData());
    }
    void bareEmpty() {
        exec("DELETE FROM main.tpd1tmp; DELETE FROM main.tpd11tmp; DELETE FROM main.tpd12tmp;");
    }
    // Replaces the catalogue's work tables with newly created ones. The source folders lie outside
    // program, so they survive and need no refilling, but the new Database must attach them again.
    void emptyWorkTables() {
        // A fresh program folder's work tables.
        db.reset();
        QDir(program).removeRecursively();
        QDir().mkpath(program);
        db::Database::createFolder(program, db::Folder::Local,
                                   {&data::tpd1tmp(), &data::tpd11tmp(), &data::tpd12tmp()});
        db = std::make_unique<db::Database>(program);
        db->attach(db::Folder::Data, data, db::Use::Shared);
        db->attach(db::Folder::Year, year, db::Use::Shared, kYear);
    }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Times both sides on one Installation. With again set, each side makes one untimed copy first, so
// even the first measured iteration writes over existing rows.
void run(benchmark::State& state, bool again) {
    Installation in;
    double mine = 0, bare = 0;
    int runs = 0;
    if (again) {
        catalogue::copySnapshot(*in.db, kYear, catalogue::SnapshotCaller::Catalogue);
        in.bareCopy();
    }
    for (auto _ : state) {
        // Emptied before each iteration, since the copy made by the previous one would otherwise
        // turn this into the other case. The clock is paused so that the rebuilding is not
        // counted.
        if (!again) {
            state.PauseTiming();
            in.emptyWorkTables();
            in.bareEmpty();
            state.ResumeTiming();
        }
        auto t0 = Clock::now();
        if (!catalogue::copySnapshot(*in.db, kYear, catalogue::SnapshotCaller::Catalogue))
            state.SkipWithError("not copied");
        mine += ms(Clock::now() - t0);

        // The bare copy runs in every iteration next to the catalogue's, but outside the library's
        // own timing.
        state.PauseTiming();
        auto t1 = Clock::now();
        in.bareCopy();
        bare += ms(Clock::now() - t1);
        ++runs;
        state.ResumeTiming();
    }
    // Checks the catalogue's last copy. The expected number includes the rows marked deleted, so a
    // copy that skipped them would not pass.
    if (in.db->table(data::tpd12tmp())->reccount() != kMovements) state.SkipWithError("rows missing");
    state.counters["catalogue_ms"] = mine / runs;
    state.counters["sqlite_ms"] = bare / runs;
    state.counters["ratio"] = mine / bare;
}

void SnapshotFirst(benchmark::State& state) {
    run(state, false);
}
void SnapshotAgain(benchmark::State& state) {
    run(state, true);
}

} // namespace

// Each case is measured over three copies per side.
BENCHMARK(SnapshotFirst)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SnapshotAgain)->Unit(benchmark::kMillisecond)->Iterations(3);
