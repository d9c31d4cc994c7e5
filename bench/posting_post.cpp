// The posting of a 500-line receipt: 250 consumable lines issued at once (a receive row, an issue
// row and a slip line each) and 250 durable lines of one unit with a life of 5 years (a unit, a slip
// line, an asset and its six schedule lines each), charged to a project, in one transaction under
// the ten tables' locks, the checks and the renumbering of the kind included. The same 3,000 rows
// inserted through bare prepared statements in one transaction into tables of the same columns are
// timed alongside (outside the benchmark's clock) and reported as `sqlite_ms`, with `ratio` =
// posting / bare.
#include "posting/post.h"
#include "core/chkbi.h"
#include "core/numtext.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/kaddress.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/login.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/open_pd.h"
#include "data/sub.h"
#include "data/tables.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/database.h"
#include "db/table.h"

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

// The checks in the timed loop hold only for an even count. With 500 there are 250 durable and 250
// consumable lines, giving 500 movement rows; an odd 501 would give 251 consumables and 502
// movement rows, not the 501 compared against.
const int kLines = mrv::bench::scaled(500);
// The last two digits of the Thai year 2563, which is 2020 + 543, so the dates below fall in it.
// The year is also spelled out as "63" in the folder path, openYear() and numstart63, and inside
// the bare statements; a change here has to reach all of them.
constexpr int kYear = 63;

// Converts to a floating-point count, so fractions survive: 1,500,000 ns gives 1.5, where an
// integral millisecond count would cut it to 1.
double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Answers every message at once with Ok, so a question raised during the posting cannot stop the
// run waiting for a user.
class Yes : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};

// Even lines are durable, odd ones consumable. Both the seeded case and the bare inserts ask this
// function, which keeps the two sides writing the same mix.
bool durable(int i) {
    return i % 2 == 0;
}

// Holds what the user would enter for the posting, apart from the split of the money, which
// Year::post() adds because it depends on the seeded lines. The bare statements repeat these
// values as literals (5/2563, 7/2563, receiver 12, department 3), so the two must change together.
posting::PostingInput input() {
    posting::PostingInput p;
    p.date = QDate(2020, 1, 16);
    p.inspectionNumber = QStringLiteral("5/2563");
    p.requisitionNumber = QStringLiteral("7/2563");
    p.receiverId = 12;
    p.receiverRank = QStringLiteral("นาย");
    p.receiverName = QStringLiteral("ประเสริฐ มั่นคง");
    p.departmentId = 3;
    p.departmentName = QStringLiteral("วิชาการ");
    p.abbreviation = QStringLiteral("รร");
    p.bab = 3;
    p.charged = true;
    p.project = {1, 1};
    return p;
}

// An installation whose year 63 holds case 1 of 500 lines, and a session standing on it.
struct Year {
    // Members are destroyed in reverse order: the scope goes before the message service it points
    // to, and both go before the temporary folder is removed. Keep tmp first and scope after yes.
    QTemporaryDir tmp;
    QString program, dataFolder, yearFolder;
    Yes yes;
    std::unique_ptr<SessionScope> scope;
    // Sum of all seeded lines, needed twice after the loop: as the case's total in master1 and as
    // the split handed to the posting.
    Decimal amount;

    Year() {
        program = QDir(tmp.path()).filePath(QStringLiteral("PROGRAM"));
        dataFolder = QDir(program).filePath(QStringLiteral("DATA"));
        yearFolder = yearFolderPath(dataFolder, QStringLiteral("63"));
        QDir().mkpath(yearFolder);
        db::Database::createFolder(program, db::Folder::Local, data::localTables());
        db::Database::createFolder(dataFolder, db::Folder::Data, data::dataFolderTables());
        db::Database::createFolder(yearFolder, db::Folder::Year, data::yearFolderTables());
        {
            // This database takes the folders for exclusive use and lives only in the inner block,
            // so it is gone before the session below opens its own on the same folders.
            db::Database d(program);
            d.attach(db::Folder::Data, dataFolder, db::Use::Exclusive);
            d.attach(db::Folder::Year, yearFolder, db::Use::Exclusive, kYear);
            // One transaction covers all the seeding, so the rows become lasting together at the
            // commit instead of one by one.
            auto tx = d.transaction();
            d.table(data::open_pd())->append({{QStringLiteral("version"), Decimal("4.04")}});
            d.table(data::kaddress())
                ->append({{QStringLiteral("schoolname"), QStringLiteral("โรงเรียนบ้านหนองบัว")}});
            d.table(data::login())->append({{QStringLiteral("cusername"), QStringLiteral("ADMIN")}});
            d.table(data::address(), kYear)->append({{QStringLiteral("pasee"), Decimal("7.00")}});
            d.table(data::typd3())
                ->append({{QStringLiteral("idno"), QStringLiteral("00012")},
                          {QStringLiteral("typepd3"), QStringLiteral("ครุภัณฑ์คอมพิวเตอร์")}});
            d.table(data::typd31())
                ->append({{QStringLiteral("typepd3"), QStringLiteral("00012")},
                          {QStringLiteral("chanit"), QStringLiteral("0000003")},
                          {QStringLiteral("n_chanit"), QStringLiteral("เครื่องคอมพิวเตอร์")},
                          {QStringLiteral("numstart63"), 1}});
            // The pair 1, 1 is the same one input() gives as the project.
            d.table(data::boko(), kYear)->append({{QStringLiteral("idno"), 1}, {QStringLiteral("order"), 1}});
            auto m2 = d.table(data::master2(), kYear);
            for (int i = 1; i <= kLines; ++i) {
                const Decimal unit = durable(i) ? Decimal(1) : Decimal(10);
                const Decimal price = durable(i) ? Decimal(18000) : Decimal("125.50");
                // For 500 lines the sum is 250 × 1 × 18000 + 250 × 10 × 125.50 = 4,500,000 +
                // 313,750 = 4,813,750.
                amount += unit * price;
                m2->append(
                    {{QStringLiteral("idno"), 1},
                     {QStringLiteral("codeown"),
                      durable(i) ? QStringLiteral("3000120000003") : QStringLiteral("1000010000001")},
                     {QStringLiteral("order"), i},
                     {QStringLiteral("raykan"), QStringLiteral("รายการที่ %1 ของใบเสร็จ").arg(i)},
                     {QStringLiteral("unit"), unit},
                     {QStringLiteral("unitout"), unit},
                     {QStringLiteral("nameunit"), QStringLiteral("หน่วย")},
                     {QStringLiteral("perunit"), price},
                     {QStringLiteral("tsum"), unit * price},
                     {QStringLiteral("y_sub"), durable(i) ? QStringLiteral(" 5") : QStringLiteral("  ")}});
            }
            // Appended after the lines because its totals are the finished sum. It is the table's
            // first record, which the go(1) below relies on.
            d.table(data::master1(), kYear)
                ->append({{QStringLiteral("idno"), 1},
                          {QStringLiteral("bar1"), QStringLiteral("000001")},
                          {QStringLiteral("typebj"), QStringLiteral("จัดซื้อ")},
                          {QStringLiteral("ran"), QStringLiteral("ร้านสมใจพาณิชย์")},
                          {QStringLiteral("add1"), QStringLiteral("12 ถนนมิตรภาพ")},
                          {QStringLiteral("daybj"), QDate(2020, 1, 10)},
                          {QStringLiteral("kidpasee"), 2},
                          {QStringLiteral("orderline"), kLines},
                          {QStringLiteral("total"), amount},
                          {QStringLiteral("totalsum"), amount}});
            // Leaves typd32 with one record already marked as deleted, so the posting meets a
            // table that is not empty. Being the first one appended, it is addressed as record 1.
            d.table(data::typd32(), kYear)->append({{QStringLiteral("del"), QStringLiteral("*")}});
            d.table(data::typd32(), kYear)->setDeleted(1, true);
            tx.commit();
        }
        scope = std::make_unique<SessionScope>(Services{&yes, nullptr, nullptr, nullptr, nullptr, nullptr});
        Session& s = session();
        s.programFolder = program;
        s.pathdata = dataFolder;
        s.setDatabase(std::make_unique<db::Database>(program));
        opendata();
        usedata();
        openYear(QStringLiteral("63"));
        db::Cursor& m1 = s.work()[QStringLiteral("master1")];
        // The cursor must stand on the case before the fingerprint is taken from it.
        m1.go(1);
        // input() names no case, so the case to post is given through these session slots. The
        // fingerprint is computed after the last write to master1 here, and the VAT mode repeats
        // the kidpasee of 2 stored with the case.
        s.dta(slot::kCaseId) = 1;
        s.dta(slot::kFingerprint) = caseFingerprint(m1);
        s.dta(slot::kVatMode) = 2;
    }
    // Puts the whole sum in the first split, 4,813,750 for 500 lines, and counts every outcome
    // other than Posted as failure.
    bool post() {
        posting::PostingInput p = input();
        p.split[0] = amount;
        return posting::post(p) == posting::PostOutcome::Posted;
    }
    // Reads through the current session, so it must be called while this Year is alive.
    qint64 rows(const db::TableDef& def) { return session().database()->table(def, kYear)->reccount(); }
};

// The same rows, with their final values, in bare tables of the same columns.
struct Bare {
    QTemporaryDir tmp;
    sqlite3* db = nullptr;
    Bare() {
        db = openBare(tmp.filePath(QStringLiteral("bare.db")));
        for (const db::TableDef* t :
             {&data::typd12(), &data::lichkout(), &data::typd32(), &data::sub(), &data::lisub()})
            exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(t->name(), bareColumns(*t)));
    }
    // Closing succeeds only once every statement is finalized, which insert() does before it
    // returns. The body runs before tmp is destroyed, so the file is closed before its folder is
    // removed.
    ~Bare() { sqlite3_close(db); }
    void exec(const QString& s) { sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr); }
    // The length of -1 makes SQLite read up to the terminating null. The caller owns the statement
    // and must finalize it.
    sqlite3_stmt* prepare(const char* s) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, s, -1, &st, nullptr);
        return st;
    }
    static void text(sqlite3_stmt* st, int n, const QString& s) {
        const QByteArray b = s.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the byte array dies when this function
        // returns, before the statement is stepped.
        sqlite3_bind_text(st, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    static void step(sqlite3_stmt* st) {
        sqlite3_step(st);
        // A reset makes the statement ready to run again but keeps its bindings, so each pass must
        // bind every parameter whose value changes.
        sqlite3_reset(st);
    }

    // Returns the number of rows stepped through: 3 for a consumable line (receive, issue, slip)
    // and 9 for a durable one (unit, asset, six schedule lines, slip). For 500 lines that is 750 +
    // 2,250 = 3,000.
    int insert() {
        // Takes the write lock at the start and holds all rows in one transaction, as the posting
        // does; separate commits would make the bare side slower and the ratio meaningless.
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        sqlite3_stmt* movement = prepare(
            "INSERT INTO typd12 "
            "(del,typepd1,chanit,code,idcode,idcodejay,\"order\",raykan,day1,day1_t,agasan,"
            "perunit,rub,jay,idplace,place,idn_berg) VALUES (' ','00001','0000001','2',1,?,?,?,'20200116',"
            "'16/01/2563',?,?,?,?,?,?,?)");
        sqlite3_stmt* slip =
            prepare("INSERT INTO lichkout (del,idno,code,idcode,tb,typepd,chanit,\"order\",chkname,"
                    "unitout,unit,nameunit) VALUES (' ',1,'2',1,?,?,?,?,?,?,?,'หน่วย')");
        sqlite3_stmt* unit = prepare(
            "INSERT INTO typd32 (del,typepd3,chanit,code,idcode,idcodejay,\"order\",day1,day1_t,idno,raykan,"
            "perunit,dyma,agasan,idplace,place,baijay,s_idno,s_bar,s_idplace,s_place,idn_berg) VALUES "
            "(' ','00012','0000003','2',1,1,?,'20200116','16/01/2563',?,?,1800000,'เงินงบประมาณ','ร.5/2563',3,"
            "'วิชาการ','จ.7/2563',?,?,3,'วิชาการ',12)");
        sqlite3_stmt* asset = prepare(
            "INSERT INTO sub "
            "(del,link,code,gan,m_idno,yearngob,d_long,d_long_t,\"order\",typepd3,n_typepd3,chanit,"
            "n_chanit,raykan,idno_part,yopart,ran,add1,ngob,dyma,bab,day1,day1_t,agasan,unit,perunit,s_total,"
            "y_use,status1,d_status1,p_sub,y_sub,sut_sub) VALUES (' "
            "',?,1,1,1,'2563','20200110','10/01/2563',?,"
            "'00012','ครุภัณฑ์คอมพิวเตอร์','0000003','เครื่องคอมพิวเตอร์',?,3,'วิชาการ','ร้านสมใจพาณิชย์',"
            "'12 ถนนมิตรภาพ',1,1,3,'20200116','16/01/2563','ร.5/2563',1,1800000,1800000,' 5',1,'20200116',"
            "200000,36000000,1800000)");
        sqlite3_stmt* schedule =
            prepare("INSERT INTO lisub (del,link,\"order\",day1,day1_t,raykan,s_sub,sut_sub) "
                    "VALUES (' ',?,?,?,?,?,?,?)");
        int rows = 0, slips = 0, units = 0;
        for (int i = 1; i <= kLines; ++i) {
            const QString item = QStringLiteral("รายการที่ %1 ของใบเสร็จ").arg(i);
            if (!durable(i)) {
                // The receive row comes first with price and quantity in; the issue row then
                // carries the quantity out, with the department and receiver.
                for (bool issue : {false, true}) {
                    sqlite3_bind_int(movement, 1, issue ? 1 : 0);
                    sqlite3_bind_int(movement, 2, i);
                    text(movement, 3,
                         issue ? QStringLiteral("จ่ายให้นายประเสริฐ มั่นคง")
                               : QStringLiteral("รับจากร้านสมใจพาณิชย์"));
                    text(movement, 4, issue ? QStringLiteral("จ.7/2563") : QStringLiteral("ร.5/2563"));
                    // Prices and quantities are bound as whole hundredths: 125.50 becomes 12550
                    // and 10 units become 1000.
                    sqlite3_bind_int64(movement, 5, issue ? 0 : 12550);
                    sqlite3_bind_int64(movement, 6, issue ? 0 : 1000);
                    sqlite3_bind_int64(movement, 7, issue ? 1000 : 0);
                    sqlite3_bind_int(movement, 8, issue ? 3 : 0);
                    text(movement, 9, issue ? QStringLiteral("วิชาการ") : QString());
                    sqlite3_bind_int(movement, 10, issue ? 12 : 0);
                    step(movement);
                    ++rows;
                }
            } else {
                ++units;
                sqlite3_bind_int(unit, 1, i);
                text(unit, 2, QStringLiteral("รร12/3/%1/63").arg(units));
                text(unit, 3, item);
                text(unit, 4, QStringLiteral("รร1/%1/1/63").arg(i));
                text(unit, 5, QStringLiteral("1/%1/1/63").arg(i));
                step(unit);
                // Built from the case number and the line number; the same text goes into the
                // asset and its six schedule lines and ties them together.
                const QString link = zeroPad(1) + zeroPad(i, 5);
                text(asset, 1, link);
                sqlite3_bind_int(asset, 2, i);
                text(asset, 3, item);
                step(asset);
                rows += 2;
                for (int l = 1; l <= 6; ++l) {
                    text(schedule, 1, link);
                    sqlite3_bind_int(schedule, 2, l);
                    // The month and day are joined on afterwards because in "%10930" QString would
                    // read %10 as the place marker. The dates run from 20200930 for l = 1 to
                    // 20250930 for l = 6.
                    text(schedule, 3, QStringLiteral("%1").arg(2019 + l) + QStringLiteral("0930"));
                    text(schedule, 4, QStringLiteral("30/09/%1").arg(2562 + l));
                    text(schedule, 5,
                         l == 1 ? QStringLiteral("ระยะเวลา 8 เดือน")
                                : QStringLiteral("%1 ปี 8 เดือน").arg(l - 1));
                    // Each line adds a sixth of 1,800,000: the first has 300,000 written off and
                    // 1,500,000 left, the sixth 1,800,000 and 0.
                    sqlite3_bind_int64(schedule, 6, l * 300000);
                    sqlite3_bind_int64(schedule, 7, 1800000 - l * 300000);
                    step(schedule);
                    ++rows;
                }
            }
            // The slip repeats the parts of the line's codeown: 3000120000003 is 3, 00012 and
            // 0000003, and 1000010000001 is 1, 00001 and 0000001.
            sqlite3_bind_int(slip, 1, durable(i) ? 3 : 1);
            text(slip, 2, durable(i) ? QStringLiteral("00012") : QStringLiteral("00001"));
            text(slip, 3, durable(i) ? QStringLiteral("0000003") : QStringLiteral("0000001"));
            sqlite3_bind_int(slip, 4, ++slips);
            text(slip, 5, item);
            sqlite3_bind_int64(slip, 6, durable(i) ? 100 : 1000);
            sqlite3_bind_int64(slip, 7, durable(i) ? 100 : 1000);
            step(slip);
            ++rows;
        }
        for (sqlite3_stmt* st : {movement, slip, unit, asset, schedule})
            sqlite3_finalize(st);
        exec(QStringLiteral("COMMIT"));
        return rows;
    }
};

void PostA500LineReceipt(benchmark::State& state) {
    double engine = 0, bare = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Posting changes the year's tables, so each pass needs a newly seeded installation, built
        // while the benchmark's clock is paused.
        auto y = std::make_unique<Year>();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        const bool posted = y->post();
        engine += ms(Clock::now() - t0);
        state.PauseTiming();
        // Half the lines durable (six schedule lines each), half consumable (a receive and an issue).
        if (!posted || y->rows(data::lisub()) != kLines / 2 * 6 || y->rows(data::typd12()) != kLines) {
            state.SkipWithError("the receipt was not posted in full");
            break;
        }
        // Ends the session and removes its installation before the bare side starts, so neither is
        // still open during that measurement.
        y.reset();
        Bare b;
        // Creating the file and its tables comes before this point; preparing the statements, the
        // inserts and the commit are what is timed.
        const auto t1 = Clock::now();
        if (b.insert() != 6 * kLines) {
            state.SkipWithError("the bare inserts wrote another number of rows");
            break;
        }
        bare += ms(Clock::now() - t1);
        ++runs;
        state.ResumeTiming();
    }
    state.counters["posting_ms"] = engine / runs;
    state.counters["sqlite_ms"] = bare / runs;
    // The ratio of the two sums equals the ratio of the means, as both cover the same number of
    // runs.
    state.counters["ratio"] = engine / bare;
}

// The count is fixed because the library would otherwise choose it from the measured time alone,
// which leaves out the costly seeding of every pass.
BENCHMARK(PostA500LineReceipt)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
