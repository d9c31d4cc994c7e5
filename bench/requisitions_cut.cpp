// The cut of a requisition of 300 lines out of the consumables account: under the four tables'
// locks and in one transaction, the case row's cut fields, the lines' notes, an issue row and a slip
// line per line, each on a row the previous withdrawal freed (the steady state of a year's work;
// the withdrawal that frees them again runs off the clock). Against bare SQLite statements writing
// the same rows in place: reported as `cut_ms`, `sqlite_ms` and `ratio` = cut / bare.
#include "requisitions/cut.h"

#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "data/lichkout.h"
#include "data/master1.h"
#include "data/master3.h"
#include "data/typd12.h"
#include "db/cursor.h"
#include "db/database.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "../tests/requisitions/rules/requisitiondata.h"
#include "againstbare.h"
#include "baresqlite.h"
#include "benchapp.h"
#include "benchyear.h"
#include "size.h"

namespace {

using namespace mrv;
using bench::Clock;
using bench::ms;

// The number of lines follows MRV_BENCH_SCALE: unset gives 300 and a scale of 10 gives 3000. The
// session's case, the bare tables and the final check in Bare::cut() all take their size from
// here, so both sides work on equally many lines.
const int kLines = mrv::bench::scaled(300);
constexpr int kYear = bench::SessionYear::kYear;

// One case of kLines lines in the benchmark's year. The constructor commits the case row and its
// lines, stands the session on that row, then cuts and withdraws once, so that a measured cut
// finds freed rows instead of having to append.
struct RequisitionYear : bench::SessionYear {
    RequisitionYear() {
        Session& s = session();
        db::Database& db = *s.database();
        auto tx = db.transaction();
        // The case row is number 1, and its two line counts are set to the same kLines that
        // fillRequisitionLines adds below.
        db.table(data::master1(), kYear)
            ->append({{QStringLiteral("idno"), 1},
                      {QStringLiteral("bar1"), QStringLiteral("000001")},
                      {QStringLiteral("typebj"), QStringLiteral("ใบเบิก ")},
                      {QStringLiteral("dyma"), 9},
                      {QStringLiteral("edit_log"), true},
                      {QStringLiteral("order"), kLines},
                      {QStringLiteral("orderline"), kLines}});
        test::fillRequisitionLines(db, kYear, 1, kLines);
        tx.commit();
        standOn();
        cutOnce(); // the rows the steady state reuses
        withdraw();
    }
    // Points the work area at the case and sets the case id and the fingerprint from the row as it
    // now stands. A cut rewrites that row, so the benchmark calls this again before each cut
    // rather than keep an earlier fingerprint.
    void standOn() {
        Session& s = session();
        db::Cursor& m1 = s.work()[QStringLiteral("master1")];
        m1.go(1);
        s.dta(slot::kCaseId) = 1;
        s.dta(slot::kFingerprint) = caseFingerprint(m1);
    }
    // Cuts with the same settings each time, so the runs are comparable; true only when the
    // outcome is Cut.
    bool cutOnce() {
        requisitions::CutSettings c;
        c.date = QDate(2023, 11, 20);
        c.number = QStringLiteral("7/2567");
        c.personId = 12;
        c.rank = QStringLiteral("นาง");
        c.name = QStringLiteral("มาลี ศรีสุข");
        c.position = QStringLiteral("ครูชำนาญการ");
        c.departmentId = 3;
        c.department = QStringLiteral("วิชาการ");
        return requisitions::cut(c) == requisitions::CutOutcome::Cut;
    }
    void withdraw() { requisitions::withdrawCut(); }
};

// The same rows written in place in a bare database: the notes, one issue row and one slip line
// per line into rows that stand ready, and the case row.
struct Bare {
    // Declared before the connection is used and removed after it is closed: the destructor's body
    // runs before the members are destroyed.
    QTemporaryDir tmp;
    sqlite3* db = nullptr;
    Bare() {
        db = bench::openBare(tmp.filePath(QStringLiteral("bare.db")));
        for (auto [name, def] : {std::pair{"m3", &data::master3()}, std::pair{"t12", &data::typd12()},
                                 std::pair{"lk", &data::lichkout()}})
            exec(QStringLiteral("CREATE TABLE %1 (%2)")
                     .arg(QLatin1String(name), bench::bareColumns(*def))
                     .toUtf8()
                     .constData());
        // Holds just the row number and the columns that the two updates of the case row in cut()
        // write.
        exec("CREATE TABLE m1 (recno INTEGER PRIMARY KEY, trantabian INTEGER, code TEXT, idcode INTEGER, "
             "orderberg INTEGER, dayown TEXT, day1 TEXT, d_mob TEXT, day2 TEXT, day3 TEXT, cr19 TEXT, cr7 "
             "TEXT, "
             "nameberg TEXT, pointer TEXT, idn_berg INTEGER, idplace INTEGER, place TEXT)");
        // One transaction around the whole fill, so that the inserts don't each pay for a commit.
        exec("BEGIN IMMEDIATE");
        exec("INSERT INTO m1 (recno) VALUES (1)");
        for (int i = 1; i <= kLines; ++i) {
            exec("INSERT INTO m3 (idno, note) VALUES (1, '')");
            // The issue and slip rows start out marked deleted, as a withdrawal leaves them; cut()
            // takes the nth of each for line n.
            exec("INSERT INTO t12 (_del, del) VALUES (1, '*')");
            exec("INSERT INTO lk (_del, del) VALUES (1, '*')");
        }
        exec("COMMIT");
    }
    ~Bare() { sqlite3_close(db); }
    void exec(const char* s) { sqlite3_exec(db, s, nullptr, nullptr, nullptr); }

    // Gives the milliseconds from BEGIN to the end of COMMIT, with the preparing of the statements
    // included, or -1 when the number of lines read is not kLines.
    double cut() {
        const auto t0 = Clock::now();
        exec("BEGIN IMMEDIATE");
        exec("UPDATE m1 SET trantabian=1, code='1', idcode=1, dayown='20231120', day1='20231120', "
             "d_mob='20231120', day2='20231120', day3='20231120', cr19='7/2567', cr7='นาง', nameberg='มาลี "
             "ศรีสุข', "
             "pointer='ครูชำนาญการ', idn_berg=12, idplace=3, place='วิชาการ' WHERE recno=1");
        exec("UPDATE m3 SET note='' WHERE idno=1 AND _del=0");
        sqlite3_stmt *issue = nullptr, *slip = nullptr, *lines = nullptr;
        sqlite3_prepare_v2(
            db,
            "UPDATE t12 SET _del=0, del='', typepd1='00001', chanit=?, code='1', idcode=1, "
            "idcodejay=1, \"order\"=?, raykan='จ่ายให้นางมาลี ศรีสุข', day1='20231120', "
            "day1_t='20/11/2566', agasan='จ.7/2567', rub=0, jay=?, perunit=0, ssum=0, note='', "
            "idplace=3, place='วิชาการ', idn_berg=12 WHERE recno=?",
            -1, &issue, nullptr);
        sqlite3_prepare_v2(
            db,
            "UPDATE lk SET _del=0, del='', idno=1, code='1', idcode=1, tb='1', typepd='00001', "
            "chanit=?, \"order\"=?, chkname=?, unitout=?, unit=?, nameunit='รีม', note='' WHERE recno=?",
            -1, &slip, nullptr);
        // Stays open while the loop writes. The loop updates only t12 and lk, so the rows this
        // walks over don't change under it.
        sqlite3_prepare_v2(db, "SELECT recno FROM m3 WHERE idno=1 AND _del=0 ORDER BY recno", -1, &lines,
                           nullptr);
        int n = 0;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            ++n;
            const QByteArray kind = QStringLiteral("%1").arg(n % 40 + 1, 7, 10, QLatin1Char('0')).toUtf8();
            const QByteArray text = QStringLiteral("กระดาษถ่ายเอกสาร A4 รายการที่ %1").arg(n).toUtf8();
            // SQLITE_TRANSIENT makes SQLite keep its own copy. A binding outlives the reset, while
            // the byte array ends with this pass of the loop.
            sqlite3_bind_text(issue, 1, kind.constData(), int(kind.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(issue, 2, n);
            sqlite3_bind_int64(issue, 3, (n % 9 + 1) * 100);
            sqlite3_bind_int64(issue, 4, n);
            sqlite3_step(issue);
            // A stepped statement must be reset before it can take the next line's values.
            sqlite3_reset(issue);
            sqlite3_bind_text(slip, 1, kind.constData(), int(kind.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(slip, 2, n);
            sqlite3_bind_text(slip, 3, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(slip, 4, (n % 9 + 1) * 100);
            sqlite3_bind_int64(slip, 5, (n % 9 + 1) * 100);
            sqlite3_bind_int64(slip, 6, n);
            sqlite3_step(slip);
            sqlite3_reset(slip);
        }
        // Statements left unfinalized would make sqlite3_close in the destructor refuse with
        // SQLITE_BUSY.
        for (sqlite3_stmt* st : {issue, slip, lines})
            sqlite3_finalize(st);
        exec("UPDATE m1 SET orderberg=300 WHERE recno=1");
        exec("COMMIT");
        const double took = ms(Clock::now() - t0);
        // The clock has stopped: this marks the rows deleted again, so that the next call starts
        // from the state the constructor made.
        exec("UPDATE t12 SET _del=1, del='*'");
        exec("UPDATE lk SET _del=1, del='*'");
        return n == kLines ? took : -1;
    }
};

void BM_RequisitionCut(benchmark::State& state) {
    bench::ensureApplication();
    RequisitionYear year;
    Bare bare;
    bench::againstBare(
        state, "cut",
        [&] {
            // Off the clock: the withdrawal that frees the rows for the next cut.
            year.withdraw();
            // Only the time measured inside cut() is returned, so the withdrawal above is not part
            // of the bare figure.
            return bare.cut();
        },
        [&] {
            // The withdrawal in the other callback has changed the case since the last cut, so the
            // session is stood on it afresh.
            year.standOn();
            if (!year.cutOnce()) state.SkipWithError("the cut did not finish");
        });
}
BENCHMARK(BM_RequisitionCut)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
