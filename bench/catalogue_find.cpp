// Finding a kind among 5,000 by its transfer code (as the scans do) and by the beginning of its name
// (as the kind search does), against the same bare SQLite query on the same file. Each benchmark times
// the catalogue's own call; the bare statements are timed alongside and reported as `sqlite_ms`, with
// `ratio` = catalogue / bare.
#include "catalogue/codes.h"
#include "catalogue/lookup.h"
#include "catalogue/matching.h"
#include "data/typd11.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "size.h"
#include <chrono>
#include <random>

namespace {

using namespace mrv;
using Clock = std::chrono::steady_clock;

// At scale 1 there are 50 types of 100 kinds each, so kKinds is 5,000. Scaling changes the number
// of types, and kKinds stays a multiple of kKindsPerType.
const int kTypes = mrv::bench::scaled(50);
constexpr int kKindsPerType = 100;
const int kKinds = kTypes * kKindsPerType;
constexpr int kCodeLookups = 2000;
constexpr int kNameLookups = 200;

// The word repeats every eight kinds, so the number is what tells names apart: i = 13 takes
// words[5] and the number 0013. Up to 9999 the zero padding gives numbers one width, so none is
// the beginning of another and a prefix that ends in the number fits one kind.
QString nameOf(int i) {
    static const char* words[] = {"กระดาษ", "ปากกา", "แฟ้ม", "หมึก", "ดินสอ", "ยางลบ", "เทปกาว", "ซองจดหมาย"};
    return QStringLiteral("%1 รุ่นที่ %2 ชนิดพิเศษ")
        .arg(QString::fromUtf8(words[i % 8]))
        .arg(i, 4, 10, QLatin1Char('0'));
}

// Member order matters here: tmp is declared first and so destroyed last, after db has gone, and
// the destructor body closes the bare connection before either.
struct Catalogue {
    QTemporaryDir tmp;
    std::unique_ptr<db::Database> db;
    sqlite3* bare = nullptr;
    std::vector<QString> codes;

    // Creates the folder's tables, fills them through the engine, and only then opens the
    // read-only bare connection on the same file, so that both sides search identical rows.
    Catalogue() {
        QDir(tmp.path()).mkpath(QStringLiteral("prog"));
        QDir(tmp.path()).mkpath(QStringLiteral("data"));
        db::Database::createFolder(tmp.filePath(QStringLiteral("data")), db::Folder::Data, {&data::typd11()});
        db = std::make_unique<db::Database>(tmp.filePath(QStringLiteral("prog")));
        db->attach(db::Folder::Data, tmp.filePath(QStringLiteral("data")), db::Use::Shared);
        auto t = db->table(data::typd11());
        // One transaction covers all the appends. It must be committed before the bare connection
        // queries the file, because another SQLite connection does not see uncommitted rows.
        auto tx = db->transaction();
        for (int i = 0; i < kKinds; ++i) {
            // Types and kinds are numbered from 1: i = 237 gives type 237 / 100 + 1 = 3 and kind
            // 237 % 100 + 1 = 38.
            const QString type = catalogue::typeCode(i / kKindsPerType + 1);
            const QString kind = catalogue::kindCode(i % kKindsPerType + 1);
            const QString bar = catalogue::transferCode(catalogue::Register::Consumables, type, kind);
            // Kept in codes as well as in the table, so the lookups can draw from codes that are
            // known to exist.
            codes.push_back(bar);
            t->append({{QStringLiteral("get"), "#"},
                       {QStringLiteral("get1"), "#"},
                       {QStringLiteral("bar"), bar},
                       {QStringLiteral("typepd1"), type},
                       {QStringLiteral("chanit"), kind},
                       {QStringLiteral("n_chanit"), nameOf(i)},
                       {QStringLiteral("unit"), "ชิ้น"},
                       {QStringLiteral("place"), "ห้องพัสดุ"}});
        }
        tx.commit();
        const QByteArray file = QDir(tmp.filePath(QStringLiteral("data")))
                                    .filePath(db::databaseFileName(db::Folder::Data))
                                    .toUtf8();
        sqlite3_open_v2(file.constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Catalogue() { sqlite3_close(bare); }

    // Runs a prepared one-row query per bound text, decoding the row's every column as the engine
    // does; answers how many found a row.
    int bareRows(const char* sql, const std::vector<std::vector<QByteArray>>& binds) {
        sqlite3_stmt* st = nullptr;
        // Prepared once and rebound for each entry of binds, so the cost of parsing the SQL is
        // spread over all the lookups.
        sqlite3_prepare_v2(bare, sql, -1, &st, nullptr);
        int found = 0;
        for (const auto& b : binds) {
            // SQLite numbers its parameters from 1, hence i + 1.
            for (size_t i = 0; i < b.size(); ++i)
                sqlite3_bind_text(st, int(i) + 1, b[i].constData(), int(b[i].size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                ++found;
                for (int col = 2; col < sqlite3_column_count(st); ++col) {
                    // Integers are rebuilt as a Decimal of scale 2, everything else as text.
                    // DoNotOptimize keeps the compiler from dropping the unused results, which
                    // would make the bare side look cheaper.
                    if (sqlite3_column_type(st, col) == SQLITE_INTEGER)
                        benchmark::DoNotOptimize(Decimal::fromScaled(sqlite3_column_int64(st, col), 2));
                    else
                        benchmark::DoNotOptimize(
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                              sqlite3_column_bytes(st, col)));
                }
            }
            // A statement that has been stepped must be reset before it accepts new bindings.
            sqlite3_reset(st);
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements, so
        // this has to come before the destructor.
        sqlite3_finalize(st);
        return found;
    }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Times are averages per run, while the ratio uses the totals because runs cancels out: 30 ms
// against 20 ms over 5 runs reports 6, 4 and 1.5.
void report(benchmark::State& state, double mine, double bare, int runs) {
    state.counters["catalogue_ms"] = mine / runs;
    state.counters["sqlite_ms"] = bare / runs;
    state.counters["ratio"] = mine / bare;
}

void FindKindByTransferCode(benchmark::State& state) {
    Catalogue c;
    // The fixed seed repeats the same draw on every execution. A code may be drawn more than once.
    std::mt19937 rng(11);
    std::vector<QString> wanted;
    std::vector<std::vector<QByteArray>> binds;
    for (int i = 0; i < kCodeLookups; ++i) {
        wanted.push_back(c.codes[rng() % c.codes.size()]);
        // Converted to UTF-8 here, outside both timed stretches, and in the order of wanted, so
        // both sides look up the same codes.
        binds.push_back({wanted.back().toUtf8()});
    }
    double mine = 0, bare = 0;
    int runs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        int found = 0;
        for (const QString& code : wanted)
            found += catalogue::findKindByBar(*c.db, code).has_value();
        mine += ms(Clock::now() - t0);
        if (found != kCodeLookups) state.SkipWithError("a code was not found");

        // Keeps the bare query out of the time the benchmark library reports; its own cost is
        // measured with t1.
        state.PauseTiming();
        auto t1 = Clock::now();
        const int bareFound =
            c.bareRows("SELECT * FROM typd11 WHERE _del=0 AND bar=? ORDER BY bar, recno LIMIT 1", binds);
        bare += ms(Clock::now() - t1);
        if (bareFound != kCodeLookups) state.SkipWithError("a bare code was not found");
        ++runs;
        state.ResumeTiming();
    }
    report(state, mine, bare, runs);
}

void FindKindByNamePrefix(benchmark::State& state) {
    Catalogue c;
    std::mt19937 rng(13);
    std::vector<QString> prefixes;
    std::vector<std::vector<QByteArray>> binds;
    for (int i = 0; i < kNameLookups; ++i) {
        // The name up to its number: one kind each.
        const QString p = nameOf(int(rng() % kKinds)).section(u' ', 0, 2);
        prefixes.push_back(p);
        // The two bounds form a half-open range. The four bytes are UTF-8 for U+10FFFF, the
        // highest code point, so in bytewise order names that continue the prefix with any lower
        // character fall between p and the upper bound.
        binds.push_back({p.toUtf8(), p.toUtf8() + QByteArray("\xF4\x8F\xBF\xBF")});
    }
    double mine = 0, bare = 0;
    int runs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Making the cursor and setting its order are part of the measured time, once per
        // iteration; the filter changes with each prefix.
        db::Cursor k(c.db->table(data::typd11()));
        k.setOrder(QStringLiteral("typd11nd1"));
        int found = 0;
        for (const QString& p : prefixes) {
            k.setFilter(catalogue::prefixRule(data::typd11(), QStringLiteral("n_chanit"), p));
            found += k.top();
            // Reads a field of the record found, so that the timing covers fetching a value and
            // not just positioning.
            benchmark::DoNotOptimize(k.text(QStringLiteral("n_chanit")));
        }
        mine += ms(Clock::now() - t0);
        // Each prefix was cut from a stored name, so anything short of a full count means the
        // search itself failed.
        if (found != kNameLookups) state.SkipWithError("a name was not found");

        state.PauseTiming();
        auto t1 = Clock::now();
        const int bareFound =
            c.bareRows("SELECT * FROM typd11 WHERE _del=0 AND n_chanit >= ? AND n_chanit < ? "
                       "ORDER BY typepd1, chanit, recno LIMIT 1",
                       binds);
        bare += ms(Clock::now() - t1);
        if (bareFound != kNameLookups) state.SkipWithError("a bare name was not found");
        ++runs;
        state.ResumeTiming();
    }
    report(state, mine, bare, runs);
}

} // namespace

// The iteration count is fixed, so this makes 5 × 2,000 lookups on each side.
BENCHMARK(FindKindByTransferCode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FindKindByNamePrefix)->Unit(benchmark::kMillisecond)->Iterations(5);
