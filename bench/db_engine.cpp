// The table engine against bare SQLite statements doing the same work on the same rows. Each
// benchmark times the engine; the same operation through bare statements is timed alongside (outside
// the benchmark's own clock) and reported as `sqlite_ms` with `ratio` = engine / bare.
#include "data/master2.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

#include "baresqlite.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "size.h"
#include <chrono>
#include <random>

namespace {

using namespace mrv;
using mrv::bench::bareColumns;
using mrv::bench::openBare;
using Clock = std::chrono::steady_clock;

// Must be even and above zero. Pack deletes the even record numbers and expects kRows / 2 rows to
// stay, so 100000 leaves 50000, while 5 rows would leave 3 where 5 / 2 gives 2. Seek takes a
// remainder by it.
const int kRows = mrv::bench::scaled(100000);
constexpr int kSeeks = 10000;

// master2 with a tag on the case id and line number, for the seeks.
const db::TableDef& lines() {
    // Keeps the fields of master2 and puts in one tag of its own. Seek names that tag in setOrder,
    // so the two spellings must agree. The bare index t_nd covers the same two columns.
    static const db::TableDef t(
        QStringLiteral("master2"), db::Folder::Year, 205, data::master2().fields(),
        {{QStringLiteral("master2nd9"), {QStringLiteral("idno"), QStringLiteral("order")}}});
    return t;
}

// The values of one row before either side stores them. The engine and the bare statements both
// fill from this struct, so the two tables hold the same data.
struct LineValues {
    int idno, order;
    QString raykan, nameunit, note;
    Decimal unit, price, amount;
};

LineValues lineOf(int i) {
    return {i / 20 + 1,
            i % 20 + 1,
            QStringLiteral("กระดาษถ่ายเอกสาร A4 80 แกรม รายการที่ %1").arg(i),
            QStringLiteral("รีม"),
            QStringLiteral("หมายเหตุ"),
            Decimal(i % 50 + 1),
            Decimal("125.50"),
            Decimal(i % 50 + 1) * Decimal("125.50")};
}

// Price and amount each go into two fields. Bare::fill and JointCommit bind the same ten values by
// position, so a field added here has to be added to both INSERT lists as well.
db::Assignments assignmentsOf(const LineValues& v) {
    return {{QStringLiteral("idno"), v.idno},         {QStringLiteral("order"), v.order},
            {QStringLiteral("raykan"), v.raykan},     {QStringLiteral("unit"), v.unit},
            {QStringLiteral("nameunit"), v.nameunit}, {QStringLiteral("perunit"), v.price},
            {QStringLiteral("perunit7"), v.price},    {QStringLiteral("tsum"), v.amount},
            {QStringLiteral("tsum7"), v.amount},      {QStringLiteral("note"), v.note}};
}

// An installation of one year folder and a program folder.
struct Engine {
    // Declared first so that it is destroyed last: the table and the database are released before
    // their folder is removed.
    QTemporaryDir tmp;
    std::unique_ptr<db::Database> db;
    std::shared_ptr<db::Table> table;
    Engine() {
        QDir(tmp.path()).mkpath(QStringLiteral("prog"));
        QDir(tmp.path()).mkpath(QStringLiteral("y"));
        db::Database::createFolder(tmp.filePath(QStringLiteral("y")), db::Folder::Year, {&lines()});
        db = std::make_unique<db::Database>(tmp.filePath(QStringLiteral("prog")));
        // Has to follow createFolder, which makes the year folder's data. The year number 66 is
        // also in the schema name y66 that Pack uses in its SQL.
        db->attach(db::Folder::Year, tmp.filePath(QStringLiteral("y")), db::Use::Exclusive, 66);
        table = db->table(lines(), 66);
    }
    // One transaction around all rows, as in Bare::fill, so each side pays for a single commit and
    // the comparison is about the appends.
    void fill() {
        auto tx = db->transaction();
        for (int i = 0; i < kRows; ++i)
            table->append(assignmentsOf(lineOf(i)));
        tx.commit();
    }
};

// The same schema and rows through bare statements.
struct Bare {
    QTemporaryDir tmp;
    sqlite3* db = nullptr;
    Bare() {
        db = openBare(tmp.filePath(QStringLiteral("bare.db")));
        exec(QStringLiteral("CREATE TABLE t (%1)").arg(bareColumns(lines())).toUtf8().constData());
        // Ends in recno so that the index alone gives the order of the bare seek's ORDER BY, with
        // no sort. The word order is an SQL keyword and needs its quotes.
        exec("CREATE INDEX t_nd ON t (idno, \"order\", recno)");
    }
    // The body of a destructor runs before members are destroyed, so the connection closes while
    // its folder still exists.
    ~Bare() { sqlite3_close(db); }
    void exec(const char* s) { sqlite3_exec(db, s, nullptr, nullptr, nullptr); }
    void fill() {
        exec("BEGIN IMMEDIATE");
        sqlite3_stmt* st;
        sqlite3_prepare_v2(
            db,
            "INSERT INTO t (idno,\"order\",raykan,unit,nameunit,perunit,perunit7,tsum,tsum7,note) "
            "VALUES (?,?,?,?,?,?,?,?,?,?)",
            -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            LineValues v = lineOf(i);
            // Named buffers keep the UTF-8 bytes alive through the bind calls. They end with each
            // pass of the loop, which is why the binds use SQLITE_TRANSIENT and have SQLite take
            // its own copy.
            QByteArray raykan = v.raykan.toUtf8(), unitName = v.nameunit.toUtf8(), note = v.note.toUtf8();
            sqlite3_bind_int64(st, 1, v.idno);
            sqlite3_bind_int64(st, 2, v.order);
            sqlite3_bind_text(st, 3, raykan.constData(), int(raykan.size()), SQLITE_TRANSIENT);
            // Decimals are stored as whole hundredths: a unit of 46 becomes 4600 and a price of
            // 125.50 becomes 12550. The readers undo this with fromScaled(..., 2), so the scale
            // must be the same in both places.
            sqlite3_bind_int64(st, 4, v.unit.toScaled(2));
            sqlite3_bind_text(st, 5, unitName.constData(), int(unitName.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 6, v.price.toScaled(2));
            sqlite3_bind_int64(st, 7, v.price.toScaled(2));
            sqlite3_bind_int64(st, 8, v.amount.toScaled(2));
            sqlite3_bind_int64(st, 9, v.amount.toScaled(2));
            sqlite3_bind_text(st, 10, note.constData(), int(note.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            // A statement that has been stepped must be reset before it can be bound again.
            // Reusing it this way means the INSERT is parsed once, not once a row.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec("COMMIT");
    }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The times are sums over all passes. The ratio divides the two sums, so runs cancels out and
// longer passes weigh more: engine 30 + 60 against bare 10 + 20 gives 90 / 30 = 3.
void report(benchmark::State& state, double engineMs, double bareMs, int runs) {
    state.counters["engine_ms"] = engineMs / runs;
    state.counters["sqlite_ms"] = bareMs / runs;
    state.counters["ratio"] = engineMs / bareMs;
}

void Append(benchmark::State& state) {
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine for each pass, built with the clock paused, so that each fill starts from
        // an empty table.
        Engine e;
        state.ResumeTiming();
        auto t0 = Clock::now();
        e.fill();
        engine += ms(Clock::now() - t0);
        state.PauseTiming();
        Bare b;
        auto t1 = Clock::now();
        b.fill();
        bare += ms(Clock::now() - t1);
        ++runs;
        state.ResumeTiming();
    }
    report(state, engine, bare, runs);
}

void ReadStoredOrder(benchmark::State& state) {
    Engine e;
    e.fill();
    Bare b;
    b.fill();
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // No order is set, so the cursor walks in stored order, which the bare query matches with
        // ORDER BY recno. The sum it gathers is later compared with the bare one, as proof that
        // both read the same amounts.
        db::Cursor c(e.table);
        qint64 n = 0;
        Decimal sum;
        for (bool ok = c.top(); ok; ok = c.next()) {
            sum += c.number(QStringLiteral("tsum"));
            benchmark::DoNotOptimize(c.text(QStringLiteral("raykan")));
            ++n;
        }
        if (n != kRows) state.SkipWithError("wrong row count");
        engine += ms(Clock::now() - t0);

        state.PauseTiming();
        auto t1 = Clock::now();
        sqlite3_stmt* st;
        sqlite3_prepare_v2(b.db, "SELECT * FROM t WHERE _del=0 ORDER BY recno", -1, &st, nullptr);
        Decimal bareSum;
        int cols = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Every column decoded, as the engine decodes a whole row.
            for (int col = 2; col < cols; ++col) {
                if (sqlite3_column_type(st, col) == SQLITE_INTEGER) {
                    benchmark::DoNotOptimize(Decimal::fromScaled(sqlite3_column_int64(st, col), 2));
                } else {
                    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                    benchmark::DoNotOptimize(QString::fromUtf8(p, sqlite3_column_bytes(st, col)));
                }
            }
            // Column 17 has to be tsum, since the total is checked against the engine's sum of
            // that field. A field added ahead of it in master2 moves the number.
            bareSum += Decimal::fromScaled(sqlite3_column_int64(st, 17), 2);
        }
        sqlite3_finalize(st);
        bare += ms(Clock::now() - t1);
        if (bareSum != sum) state.SkipWithError("sums differ");
        ++runs;
        state.ResumeTiming();
    }
    report(state, engine, bare, runs);
}

void Seek(benchmark::State& state) {
    Engine e;
    e.fill();
    Bare b;
    b.fill();
    // A fixed seed makes the generator give the same sequence on every run, so engine and bare
    // figures from different runs rest on the same keys.
    std::mt19937 rng(7);
    std::vector<std::pair<int, int>> keys;
    for (int i = 0; i < kSeeks; ++i) {
        int r = int(rng() % kRows);
        keys.emplace_back(r / 20 + 1, r % 20 + 1);
    }
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        db::Cursor c(e.table);
        c.setOrder(QStringLiteral("master2nd9"));
        int found = 0;
        for (auto [idno, order] : keys)
            found += c.seek({idno, order});
        if (found != kSeeks) state.SkipWithError("seek missed");
        engine += ms(Clock::now() - t0);

        state.PauseTiming();
        auto t1 = Clock::now();
        sqlite3_stmt* st;
        sqlite3_prepare_v2(
            b.db,
            "SELECT * FROM t WHERE _del=0 AND idno=? AND \"order\"=? ORDER BY idno, \"order\", recno LIMIT 1",
            -1, &st, nullptr);
        int bareFound = 0;
        for (auto [idno, order] : keys) {
            sqlite3_bind_int64(st, 1, idno);
            sqlite3_bind_int64(st, 2, order);
            if (sqlite3_step(st) == SQLITE_ROW) {
                ++bareFound;
                for (int col = 2; col < sqlite3_column_count(st); ++col) {
                    if (sqlite3_column_type(st, col) == SQLITE_INTEGER)
                        benchmark::DoNotOptimize(Decimal::fromScaled(sqlite3_column_int64(st, col), 2));
                    else
                        benchmark::DoNotOptimize(
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))));
                }
            }
            // Needed after a hit as well as a miss: LIMIT 1 leaves the statement on its row, and
            // binding the next key to it would be refused until it is reset.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        bare += ms(Clock::now() - t1);
        if (bareFound != kSeeks) state.SkipWithError("bare seek missed");
        ++runs;
        state.ResumeTiming();
    }
    report(state, engine, bare, runs);
}

void Pack(benchmark::State& state) {
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine e;
        e.fill();
        // Marks every second row as deleted straight in the table's SQL, without going through the
        // cursor or table methods. It is redone on a new engine each pass, because a pack uses the
        // marked rows up.
        e.db->execSql(QStringLiteral("UPDATE y66.master2 SET _del=1 WHERE recno % 2 = 0"));
        state.ResumeTiming();
        auto t0 = Clock::now();
        e.table->pack();
        engine += ms(Clock::now() - t0);
        state.PauseTiming();
        if (e.table->reccount() != kRows / 2) state.SkipWithError("pack lost rows");

        Bare b;
        b.fill();
        b.exec("UPDATE t SET _del=1 WHERE recno % 2 = 0");
        auto t1 = Clock::now();
        // The whole rebuild is one transaction, table changes included, so it is paid for with one
        // commit.
        b.exec("BEGIN IMMEDIATE");
        b.exec("DELETE FROM t WHERE _del=1");
        QStringList names;
        for (const auto& f : lines().fields())
            names << QStringLiteral("\"%1\"").arg(f.name);
        b.exec(QStringLiteral("CREATE TABLE t2 (%1)").arg(bareColumns(lines())).toUtf8().constData());
        // row_number() closes the gaps left by the deleted rows: records 1, 3, 5 become 1, 2, 3.
        // The column list is put in twice by the one arg call, so source and target columns stay
        // in the same order.
        b.exec(QStringLiteral("INSERT INTO t2 (recno,_del,%1) SELECT row_number() OVER (ORDER BY recno), "
                              "_del, %1 FROM t ORDER BY recno")
                   .arg(names.join(QLatin1Char(',')))
                   .toUtf8()
                   .constData());
        // Dropping the table drops its index too, which frees the name t_nd for the new index on
        // the renamed table.
        b.exec("DROP TABLE t");
        b.exec("ALTER TABLE t2 RENAME TO t");
        b.exec("CREATE INDEX t_nd ON t (idno, \"order\", recno)");
        b.exec("COMMIT");
        bare += ms(Clock::now() - t1);
        ++runs;
        state.ResumeTiming();
    }
    report(state, engine, bare, runs);
}

// Small transactions that each write the data folder and two year folders together (a posting's
// shape): the engine's atomic commit across the share against the same three files attached to one
// bare connection.
constexpr int kJointCommits = 200;

void JointCommit(benchmark::State& state) {
    // The same fields under another name and folder kind, so one set of assignments fits all three
    // tables.
    const db::TableDef dataLines = lines().copyAs(QStringLiteral("dlines"), db::Folder::Data, 150);
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir tmp;
        QDir root(tmp.path());
        for (const char* d : {"prog", "DATA/DATA66", "DATA/DATA67"})
            root.mkpath(QString::fromLatin1(d));
        QString data = tmp.filePath(QStringLiteral("DATA"));
        db::Database::createFolder(data, db::Folder::Data, {&dataLines});
        for (int y : {66, 67})
            db::Database::createFolder(data + QStringLiteral("/DATA%1").arg(y), db::Folder::Year, {&lines()});
        db::Database d(tmp.filePath(QStringLiteral("prog")));
        d.attach(db::Folder::Data, data, db::Use::Shared);
        for (int y : {66, 67})
            d.attach(db::Folder::Year, data + QStringLiteral("/DATA%1").arg(y), db::Use::Shared, y);
        std::shared_ptr<db::Table> t[3] = {d.table(dataLines), d.table(lines(), 66), d.table(lines(), 67)};
        state.ResumeTiming();
        auto t0 = Clock::now();
        // One row in each of the three tables per transaction, so the commit is most of what is
        // measured, unlike Append with its single commit for all rows.
        for (int i = 0; i < kJointCommits; ++i) {
            auto tx = d.transaction();
            for (auto& table : t)
                table->append(assignmentsOf(lineOf(i)));
            tx.commit();
        }
        engine += ms(Clock::now() - t0);

        state.PauseTiming();
        QTemporaryDir btmp;
        sqlite3* b = nullptr;
        sqlite3_open(btmp.filePath(QStringLiteral("d.db")).toUtf8().constData(), &b);
        auto exec = [&](const QString& sql) {
            sqlite3_exec(b, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        };
        // ATTACH creates the year files beside d.db and must run outside a transaction. The first
        // arg fills in the path, the second the year, giving the schema names y66 and y67.
        for (int y : {66, 67})
            exec(QStringLiteral("ATTACH '%1' AS y%2")
                     .arg(btmp.filePath(QStringLiteral("y%1.db").arg(y)))
                     .arg(y));
        for (const char* s : {"main", "y66", "y67"}) {
            // With a rollback journal SQLite can commit several attached files as one unit; in WAL
            // mode each file would be atomic only by itself. FULL makes the commit wait for the
            // disk.
            exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(QLatin1String(s)));
            exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(QLatin1String(s)));
            exec(
                QStringLiteral("CREATE TABLE %1.t (recno INTEGER PRIMARY KEY, idno, \"order\", raykan, unit, "
                               "nameunit, perunit, perunit7, tsum, tsum7, note)")
                    .arg(QLatin1String(s)));
        }
        sqlite3_stmt* st[3];
        const char* names[3] = {"main", "y66", "y67"};
        for (int k = 0; k < 3; ++k)
            sqlite3_prepare_v2(
                b,
                QStringLiteral("INSERT INTO %1.t (idno,\"order\",raykan,unit,nameunit,perunit,perunit7,"
                               "tsum,tsum7,note) VALUES (?,?,?,?,?,?,?,?,?,?)")
                    .arg(QLatin1String(names[k]))
                    .toUtf8()
                    .constData(),
                -1, &st[k], nullptr);
        auto t1 = Clock::now();
        for (int i = 0; i < kJointCommits; ++i) {
            LineValues v = lineOf(i);
            QByteArray raykan = v.raykan.toUtf8();
            exec(QStringLiteral("BEGIN"));
            for (auto* s : st) {
                sqlite3_bind_int64(s, 1, v.idno);
                sqlite3_bind_int64(s, 2, v.order);
                sqlite3_bind_text(s, 3, raykan.constData(), int(raykan.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(s, 4, v.unit.toScaled(2));
                // A literal lives as long as the program, so SQLITE_STATIC spares the copy. raykan
                // is rebuilt each pass and needs SQLITE_TRANSIENT.
                sqlite3_bind_text(s, 5, "รีม", -1, SQLITE_STATIC);
                sqlite3_bind_int64(s, 6, v.price.toScaled(2));
                sqlite3_bind_int64(s, 7, v.price.toScaled(2));
                sqlite3_bind_int64(s, 8, v.amount.toScaled(2));
                sqlite3_bind_int64(s, 9, v.amount.toScaled(2));
                sqlite3_bind_text(s, 10, "หมายเหตุ", -1, SQLITE_STATIC);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
            exec(QStringLiteral("COMMIT"));
        }
        bare += ms(Clock::now() - t1);
        // Statements go first: sqlite3_close refuses a connection that still has open ones, and
        // the files would stay open while btmp is removed.
        for (auto* s : st)
            sqlite3_finalize(s);
        sqlite3_close(b);
        ++runs;
        state.ResumeTiming();
    }
    report(state, engine, bare, runs);
}

// A fixed number of passes keeps the library from searching for one by calling the function again
// and again, which would repeat the costly fills.
BENCHMARK(Append)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadStoredOrder)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Seek)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Pack)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(JointCommit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
