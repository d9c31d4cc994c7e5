// A line inserted at the top of a receipt of 500 lines (times MRV_BENCH_SCALE): the year's one free row
// lies before all of the
// case's lines, so insertline moves every line one row earlier, writes the new line into the last
// row and recomputes the twelve totals and the counters of the case row, in one transaction under
// the case row's and the lines' locks. The same row updates through bare statements are timed
// alongside (outside the benchmark's clock) and reported as `sqlite_ms`, with `ratio` = engine / bare.
#include "cases/caserow.h"
#include "cases/totals.h"
#include "data/master1.h"
#include "data/master2.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "receipt/storage.h"

#include "baresqlite.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "size.h"
#include <chrono>

namespace {

using namespace mrv;
using mrv::bench::bareColumns;
using mrv::bench::openBare;
using Clock = std::chrono::steady_clock;

// Both databases are filled with this many lines behind one free row, so the lines start in
// records 2 to kLines + 1, and record kLines + 1 is where either insert has to end.
const int kLines = mrv::bench::scaled(500);
constexpr int kYear = 67;

QString itemText(int i) {
    return QStringLiteral("กระดาษถ่ายเอกสาร A4 80 แกรม รายการที่ %1").arg(i);
}

receipt::LineMoney moneyOf(int i) {
    receipt::LineMoney m;
    m.unit = Decimal(i % 7 + 1);
    m.perunit = Decimal("125.50");
    m.perunit7 = Decimal("134.29");
    m.tsum = m.unit * m.perunit;
    m.tsumvat = (m.tsum * Decimal(7) / Decimal(100)).round(2);
    m.tsum7 = m.tsum + m.tsumvat;
    m.pric2y = Decimal(120);
    m.pric2y7 = Decimal("128.40");
    m.ktsum = m.unit * m.pric2y;
    m.ktsumvat = (m.ktsum * Decimal(7) / Decimal(100)).round(2);
    m.ktsum7 = m.ktsum + m.ktsumvat;
    return m;
}

// The line carries no prices, so the case's sums stay as they were and only its counters grow.
// Bare::insert writes the same values as literals; a change here has to be made there too.
receipt::NewLine newLine() {
    receipt::NewLine l;
    l.codeown = QStringLiteral("1000010000001");
    l.raykan = QStringLiteral("แฟ้มเอกสาร");
    l.unit = Decimal(1);
    l.nameunit = QStringLiteral("แฟ้ม");
    return l;
}

// A year folder with case 1 of kLines lines after one free row, on an engine of its own.
struct Engine {
    // Declared first and so destroyed last: the tables and the database are let go before the
    // folder under them is removed.
    QTemporaryDir tmp;
    std::unique_ptr<db::Database> db;
    std::shared_ptr<db::Table> master1, master2;
    Engine() {
        QDir(tmp.path()).mkpath(QStringLiteral("prog"));
        QDir(tmp.path()).mkpath(QStringLiteral("y"));
        db::Database::createFolder(tmp.filePath(QStringLiteral("y")), db::Folder::Year,
                                   {&data::master1(), &data::master2()});
        db = std::make_unique<db::Database>(tmp.filePath(QStringLiteral("prog")));
        db->attach(db::Folder::Year, tmp.filePath(QStringLiteral("y")), db::Use::Shared, kYear);
        master1 = db->table(data::master1(), kYear);
        master2 = db->table(data::master2(), kYear);
        auto tx = db->transaction();
        // Appended before any line, this row gets record 1. Appended later it would lie behind
        // lines that then need not move, and the benchmark would measure less work.
        master2->setDeleted(master2->append(receipt::freeRowValues()), true);
        std::vector<cases::LineAmounts> amounts;
        for (int i = 1; i <= kLines; ++i) {
            const receipt::LineMoney m = moneyOf(i);
            // The money fields come first, and the fields that tie the line to case 1 and give its
            // place are added to the same list, so each line is written by one append.
            db::Assignments a = m.assignments();
            a.insert(a.end(), {{QStringLiteral("idno"), 1},
                               {QStringLiteral("order"), i},
                               {QStringLiteral("codeown"), QStringLiteral("1000010000001")},
                               {QStringLiteral("raykan"), itemText(i)},
                               {QStringLiteral("nameunit"), QStringLiteral("รีม")}});
            master2->append(a);
            // Kept in the order tsum, tsum7, ktsum, ktsum7, the order in which Bare::insert hands
            // over its sums.
            amounts.push_back({m.tsum, m.tsum7, m.ktsum, m.ktsum7});
        }
        // The totals come from the very amounts just written, at 7 percent tax, so the case row
        // agrees with its lines before the insert is timed.
        db::Assignments c = cases::computeTotals(amounts, Decimal(7)).assignments();
        c.insert(c.end(), {{QStringLiteral("idno"), 1},
                           {QStringLiteral("edit_log"), true},
                           {QStringLiteral("typebj"), QStringLiteral("จัดซื้อ")},
                           {QStringLiteral("kidpasee"), 2},
                           {QStringLiteral("pasee"), Decimal(7)},
                           {QStringLiteral("price2y"), 3},
                           {QStringLiteral("order"), kLines},
                           {QStringLiteral("orderline"), kLines}});
        master1->append(c);
        tx.commit();
    }
    bool insert() {
        db::Cursor m1(master1);
        db::Cursor m2(master2);
        // The case row is the only record of master1. The cursor must stand on it before the
        // fingerprint is taken from it below.
        m1.go(1);
        m2.setFilter(receipt::caseFilter(1));
        m2.top();
        receipt::Receipt r{m1, m2, cases::storedFingerprint(m1), {}};
        return receipt::insertline(r, newLine()).done();
    }
};

// The same rows in a bare database: master2's columns, and the case row's counters and totals.
struct Bare {
    QTemporaryDir tmp;
    sqlite3* db = nullptr;
    Bare() {
        db = openBare(tmp.filePath(QStringLiteral("bare.db")));
        exec(QStringLiteral("CREATE TABLE m2 (%1)").arg(bareColumns(data::master2())).toUtf8().constData());
        QStringList totals{QStringLiteral("recno INTEGER PRIMARY KEY"), QStringLiteral("\"order\" INTEGER"),
                           QStringLiteral("orderline INTEGER")};
        // The column names are taken from an empty CaseTotals, the same source insert() takes its
        // SET list from, so the two cannot drift apart.
        for (const auto& [name, v] : cases::CaseTotals{}.assignments())
            totals << name + QStringLiteral(" INTEGER");
        exec(QStringLiteral("CREATE TABLE m1 (%1)").arg(totals.join(QLatin1Char(','))).toUtf8().constData());

        exec("BEGIN IMMEDIATE");
        // First row of the table, the counterpart of the engine's free row; insert() finds it by
        // _del=1 and del='*'. The lines below name neither column, so the defaults have to leave
        // them live for the later SELECT.
        exec("INSERT INTO m2 (_del, del, y_sub) VALUES (1, '*', '')");
        sqlite3_stmt* st =
            prepare("INSERT INTO m2 (idno,codeown,\"order\",raykan,unit,nameunit,pric2y,pric2y7,"
                    "ktsum,ktsumvat,ktsum7,perunit,perunit7,tsum,tsumvat,tsum7,y_sub) "
                    "VALUES (1,'1000010000001',?,?,?,'รีม',?,?,?,?,?,?,?,?,?,?,'')");
        for (int i = 1; i <= kLines; ++i) {
            const receipt::LineMoney m = moneyOf(i);
            const QByteArray text = itemText(i).toUtf8();
            sqlite3_bind_int64(st, 1, i);
            sqlite3_bind_text(st, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            // Parameters 1 and 2 are the order and the text; the eleven amounts follow from 3 in
            // the order of the column list, where nameunit is a literal and takes no number. Each
            // is bound as an integer of hundredths: 125.50 becomes 12550.
            int n = 3;
            for (const Decimal* d : {&m.unit, &m.pric2y, &m.pric2y7, &m.ktsum, &m.ktsumvat, &m.ktsum7,
                                     &m.perunit, &m.perunit7, &m.tsum, &m.tsumvat, &m.tsum7})
                sqlite3_bind_int64(st, n++, d->toScaled(2));
            sqlite3_step(st);
            // A statement has to be reset before it can be bound again. The old bindings survive
            // the reset, but every parameter is bound anew for each line.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec(QStringLiteral("INSERT INTO m1 (recno, \"order\", orderline) VALUES (1, %1, %1)")
                 .arg(kLines)
                 .toUtf8()
                 .constData());
        exec("COMMIT");
    }
    ~Bare() { sqlite3_close(db); }
    void exec(const char* s) { sqlite3_exec(db, s, nullptr, nullptr, nullptr); }
    // The statement belongs to the caller and has to be finalized, since sqlite3_close does not
    // close a connection that still has statements.
    sqlite3_stmt* prepare(const char* s) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, s, -1, &st, nullptr);
        return st;
    }

    // The free row taken and blanked, the later lines moved one row earlier, the new line last, the
    // totals and counters of the case row: the row writes insertline makes.
    bool insert() {
        // Seventeen columns in the order of the parameters of the move statement below. A column
        // added or moved here must be added or moved there, and the loop's 17 and the 18 of recno
        // follow the count.
        static const char* content = "codeown,\"order\",raykan,unit,nameunit,pric2y,pric2y7,perunit,perunit7,"
                                     "tsum,tsumvat,tsum7,note,y_sub,ktsum,ktsumvat,ktsum7";
        exec("BEGIN IMMEDIATE");
        sqlite3_stmt* free = prepare("SELECT recno FROM m2 WHERE _del=1 AND del='*' ORDER BY recno LIMIT 1");
        if (sqlite3_step(free) != SQLITE_ROW) return false;
        const sqlite3_int64 row = sqlite3_column_int64(free, 0);
        sqlite3_finalize(free);
        // From here the row is live and belongs to case 1, so the SELECT of the later lines would
        // match it too, were it not for recno>?.
        sqlite3_stmt* blank = prepare(
            "UPDATE m2 SET _del=0, del='', idno=1, codeown='', \"order\"=0, raykan='', unit=0, nameunit='', "
            "pric2y=0, pric2y7=0, ktsum=0, ktsumvat=0, ktsum7=0, perunit=0, perunit7=0, tsum=0, tsumvat=0, "
            "tsum7=0, note='', y_sub='' WHERE recno=?");
        sqlite3_bind_int64(blank, 1, row);
        sqlite3_step(blank);
        sqlite3_finalize(blank);

        sqlite3_stmt* later = prepare(
            (QStringLiteral(
                 "SELECT recno,%1 FROM m2 WHERE _del=0 AND idno=1 AND del<>'*' AND recno>? ORDER BY recno")
                 .arg(QLatin1String(content)))
                .toUtf8()
                .constData());
        sqlite3_stmt* move =
            prepare("UPDATE m2 SET codeown=?,\"order\"=?,raykan=?,unit=?,nameunit=?,pric2y=?,"
                    "pric2y7=?,perunit=?,perunit7=?,tsum=?,tsumvat=?,tsum7=?,note=?,y_sub=?,"
                    "ktsum=?,ktsumvat=?,ktsum7=? WHERE recno=?");
        sqlite3_bind_int64(later, 1, row);
        // The record to be filled next. With 500 lines it starts at 1: the line in 2 goes to 1,
        // and 2 becomes the target, until the line in 501 has gone to 500 and 501 is left for the
        // new line.
        sqlite3_int64 target = row;
        while (sqlite3_step(later) == SQLITE_ROW) {
            // Column 0 is recno, so column c of the SELECT falls on parameter c of the UPDATE. The
            // values pass over in their stored type, and each line keeps its own order number.
            for (int c = 1; c <= 17; ++c)
                sqlite3_bind_value(move, c, sqlite3_column_value(later, c));
            sqlite3_bind_int64(move, 18, target);
            sqlite3_step(move);
            sqlite3_reset(move);
            // Set only after the move, and reading in recno order is what makes this work: a write
            // goes only into a record already read, so no line is overwritten before it is copied.
            target = sqlite3_column_int64(later, 0);
        }
        sqlite3_finalize(later);
        sqlite3_finalize(move);
        // unit=100 is one unit in hundredths.
        sqlite3_stmt* fresh = prepare(
            "UPDATE m2 SET idno=1, codeown='1000010000001', \"order\"=?, raykan='แฟ้มเอกสาร', unit=100, "
            "nameunit='แฟ้ม', note='', pric2y=0, pric2y7=0, ktsum=0, ktsumvat=0, ktsum7=0, perunit=0, "
            "perunit7=0, "
            "tsum=0, tsumvat=0, tsum7=0, y_sub='' WHERE recno=?");
        sqlite3_bind_int64(fresh, 1, kLines + 1);
        sqlite3_bind_int64(fresh, 2, target);
        sqlite3_step(fresh);
        sqlite3_finalize(fresh);

        // SQLite adds up the hundredths, and the four sums go to computeTotals as if they were a
        // single line. An aggregate without GROUP BY gives one row even when no line matches.
        sqlite3_stmt* sums = prepare("SELECT SUM(tsum), SUM(tsum7), SUM(ktsum), SUM(ktsum7) FROM m2 WHERE "
                                     "_del=0 AND idno=1 AND del<>'*'");
        sqlite3_step(sums);
        const cases::CaseTotals t =
            cases::computeTotals({{Decimal::fromScaled(sqlite3_column_int64(sums, 0), 2),
                                   Decimal::fromScaled(sqlite3_column_int64(sums, 1), 2),
                                   Decimal::fromScaled(sqlite3_column_int64(sums, 2), 2),
                                   Decimal::fromScaled(sqlite3_column_int64(sums, 3), 2)}},
                                 Decimal(7));
        sqlite3_finalize(sums);
        // The counters are raised in place, 500 to 501, while the totals are written as whole
        // hundredths.
        QStringList set{QStringLiteral("\"order\"=\"order\"+1"), QStringLiteral("orderline=orderline+1")};
        for (const auto& [name, v] : t.assignments())
            set << name + QStringLiteral("=") + QString::number(v.toNumber().toScaled(2));
        exec((QStringLiteral("UPDATE m1 SET %1 WHERE recno=1").arg(set.join(QLatin1Char(','))))
                 .toUtf8()
                 .constData());
        exec("COMMIT");
        // True only if the chain of moves ended in the last record; had no line been moved, target
        // would still be the free row.
        return target == kLines + 1;
    }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void InsertAtTheTopOfTheLines(benchmark::State& state) {
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new year folder for each run, because an insert uses up the one free row and a second
        // run would start from other data.
        Engine e;
        state.ResumeTiming();
        auto t0 = Clock::now();
        const bool inserted = e.insert();
        engine += ms(Clock::now() - t0);
        state.PauseTiming();
        // Read outside both clocks: the last record must now hold kLines + 1, 501 for 500 lines.
        if (!inserted || e.master2->readField(kLines + 1, 3).toNumber() != Decimal(kLines + 1))
            state.SkipWithError("the line is not the case's last");
        // Filled before t1 is taken, so only the insert itself enters sqlite_ms.
        Bare b;
        auto t1 = Clock::now();
        if (!b.insert()) state.SkipWithError("bare insert failed");
        bare += ms(Clock::now() - t1);
        ++runs;
        state.ResumeTiming();
    }
    state.counters["engine_ms"] = engine / runs;
    state.counters["sqlite_ms"] = bare / runs;
    // Both sums cover the same number of runs, so their quotient equals that of the two averages.
    state.counters["ratio"] = engine / bare;
    state.counters["lines"] = kLines;
}

// A fixed count also bounds the set-up: 20 runs build 20 year folders and 20 bare databases, where
// the library would otherwise choose the number from the time measured.
BENCHMARK(InsertAtTheTopOfTheLines)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
