// The cross-year asset report over 40 year folders of 2,000 assets each (times MRV_BENCH_SCALE; half
// of them depreciated, with 6 schedule lines), built into this machine's subsum, against two
// baselines: `read`, bare SQLite reading the same rows and columns of the same files with one
// statement per table and year (each year's register and schedules, the deleted rows left out), and
// `rows`, the same report made bare (below). Reported: crossyear_ms, read_ms, rows_ms and the ratios
// ratio_read, ratio_rows.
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

#include "assets/linetext.h"
#include "core/numtext.h"
#include "core/thaitext.h"

#include "../tests/assets/rules/crossyeardata.h"
#include "baresqlite.h"
#include "size.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <map>

namespace {

using namespace mrv;

// Builds the fixture afresh on each call. The folders, their rows and the row count bare() checks
// against all come from it, so the size is set here alone.
test::CrossYearData years() {
    test::CrossYearData y;
    y.assets = bench::scaled(2000);
    return y;
}

// Members are destroyed in reverse order: the session's scope goes first, and tmp removes the
// folders last.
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
        // Years 60 to 99 are the forty folders of 2560 to 2599, the span BM_CrossYearReport asks
        // for.
        for (int yy = 60; yy <= 99; ++yy) {
            const QByteArray file = QDir(yearFolderPath(data, twoDigitYear(yy)))
                                        .filePath(db::databaseFileName(db::Folder::Year))
                                        .toUtf8();
            sqlite3* db = nullptr;
            // Result codes are not looked at: a file that does not open, or a statement that does
            // not compile, gives no rows, and the count at the end turns the answer into -1.
            sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            // One read transaction spans both statements, so the file's shared lock is held from
            // the first read to the COMMIT.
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

// The same report made bare: the catalogue and each year's rows read with plain statements (a
// connection per file), each asset judged and its line made with the same texts, and the lines in
// kind order written into a table of subsum's columns in place (a line that holds its text already
// left as it is, as the engine leaves it), in one transaction.
struct BareReport {
    QTemporaryDir tmp;
    sqlite3* out = nullptr;
    BareReport() {
        out = bench::openBare(tmp.filePath(QStringLiteral("bare.db")));
        // del, written below as ' ' or '*', is one of subsum's own fields; the _del that
        // bareColumns adds keeps its default of 0.
        sqlite3_exec(out,
                     QStringLiteral("CREATE TABLE subsum (%1)")
                         .arg(bench::bareColumns(data::subsum()))
                         .toUtf8()
                         .constData(),
                     nullptr, nullptr, nullptr);
    }
    ~BareReport() { sqlite3_close(out); }

    // One asset's line: its texts as printed, and the numbers it adds to the totals. The two can
    // differ: an off-books asset leaves the accumulated column blank yet adds to its total.
    struct Item {
        QString raykan, bised, day1, total, life, yearly, accumulated, net;
        Decimal value, addAccumulated, addNet;
    };
    // What the schedule has told so far of the asset at index `item` of the year's items. `any`
    // means it has a line at all; once `decided`, its later lines are passed over.
    struct Pending {
        size_t item;
        bool decided = false, any = false;
        Decimal accumulated, net;
    };
    // SQLite's pointer does not outlive the current row, so the bytes are copied into a QString.
    // NULL gives an empty string.
    static QString text(sqlite3_stmt* st, int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c));
    }
    // A blank or malformed date gives an invalid QDate, which sorts before every valid one and so
    // does not count as on or after the judged day.
    static QDate date(sqlite3_stmt* st, int c) { return QDate::fromString(text(st, c), Qt::ISODate); }
    static Decimal number(sqlite3_stmt* st, int c, int decimals) {
        return Decimal::fromScaled(sqlite3_column_int64(st, c), decimals);
    }
    static QString amount(const Decimal& v) { return str(v, 14, 2); }

    // Reads the headings from the catalogue, groups each year's assets by type and kind code, then
    // writes the lines in heading order. Report 1 takes depreciated assets with value left on the
    // judged day; report 2 those with no life and a status1 of 1; report 3 those depreciated to
    // nothing and those with neither. Answers its milliseconds and leaves the line count in
    // `lines`.
    double run(const QString& data, int kind) {
        const auto t0 = bench::Clock::now();
        // 2599 less 543 is 2056 in the common era, and the Thai fiscal year starts on 1 October of
        // the year before: 1 October 2055.
        const QDate judged(2599 - 544, 10, 1);
        std::vector<std::pair<QString, QString>> kinds; // key, title
        {
            sqlite3* db = nullptr;
            sqlite3_open_v2(QDir(data).filePath(db::databaseFileName(db::Folder::Data)).toUtf8().constData(),
                            &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt *types = nullptr, *kindsOf = nullptr;
            sqlite3_prepare_v2(db, "SELECT idno, typepd3 FROM typd3 WHERE _del=0 ORDER BY recno", -1, &types,
                               nullptr);
            sqlite3_prepare_v2(
                db,
                "SELECT chanit, n_chanit FROM typd31 WHERE _del=0 AND typepd3=? ORDER BY typepd3, "
                "chanit, recno",
                -1, &kindsOf, nullptr);
            // The first live row of typd3 is passed over, so its kinds get no heading, and assets
            // are written only under a heading.
            for (bool first = true; sqlite3_step(types) == SQLITE_ROW; first = false) {
                if (first) continue;
                const QString type = text(types, 0);
                sqlite3_bind_text(kindsOf, 1, reinterpret_cast<const char*>(sqlite3_column_text(types, 0)),
                                  -1, SQLITE_TRANSIENT);
                // The key keeps both codes untrimmed, to match the key made from the asset rows,
                // while the title shows them as numbers: a code 02 stays 02 in the key and reads 2
                // in the title.
                while (sqlite3_step(kindsOf) == SQLITE_ROW)
                    kinds.emplace_back(type + text(kindsOf, 0),
                                       QStringLiteral("ประเภท ") +
                                           QString::number(type.trimmed().toLongLong()) + u' ' +
                                           text(types, 1).trimmed() + QStringLiteral(" ชนิด ") +
                                           QString::number(text(kindsOf, 0).trimmed().toLongLong()) + u' ' +
                                           text(kindsOf, 1).trimmed());
                // Without the reset the next bind would be refused with SQLITE_MISUSE and the old
                // type would stay bound.
                sqlite3_reset(kindsOf);
            }
            // Both statements go before the connection: sqlite3_close answers SQLITE_BUSY while
            // one is left.
            sqlite3_finalize(types);
            sqlite3_finalize(kindsOf);
            sqlite3_close(db);
        }
        std::vector<std::map<QString, std::vector<Item>>> years;
        for (int yy = 60; yy <= 99; ++yy) {
            // Inside this loop `out` is the year's map, from key to assets in recno order, and
            // hides the member connection of that name.
            auto& out = years.emplace_back();
            sqlite3* db = nullptr;
            sqlite3_open_v2(QDir(yearFolderPath(data, twoDigitYear(yy)))
                                .filePath(db::databaseFileName(db::Folder::Year))
                                .toUtf8()
                                .constData(),
                            &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(
                db,
                "SELECT typepd3, chanit, link, raykan, m_idno, yearngob, day1, s_total, y_use, y_sub, "
                "status1, s_sub, sut_sub FROM sub WHERE _del = 0 ORDER BY recno",
                -1, &st, nullptr);
            std::vector<std::pair<QString, Item>> items;
            QHash<QString, Pending> withLife;
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString life = text(st, 8);
                const bool depreciated = !life.trimmed().isEmpty();
                const bool offBooks = !depreciated && sqlite3_column_int64(st, 10) == 1;
                // Tells what to skip: depreciated assets in report 2, off-books ones in 1 and 3,
                // the others in 1 and 2. Which of reports 1 and 3 a depreciated asset belongs to
                // is settled below, once its schedule is read.
                if (depreciated ? kind == 2 : offBooks ? kind != 2 : kind != 3) continue;
                Item it;
                it.raykan = QStringLiteral("     ") + text(st, 3).trimmed();
                it.bised = QString::number(sqlite3_column_int64(st, 4)) + u'/' + text(st, 5).trimmed();
                it.day1 = assets::dateWords(date(st, 6));
                it.value = number(st, 7, 2);
                it.total = amount(it.value);
                if (depreciated) {
                    it.life = life;
                    it.yearly = amount(number(st, 9, 2));
                    // items.size() is the index this asset gets when it is appended at the end of
                    // this pass. Its accumulated and net texts wait for the schedule.
                    withLife.insert(text(st, 2), Pending{items.size()});
                } else if (offBooks) {
                    it.addAccumulated = number(st, 11, 2);
                    it.addNet = number(st, 12, 2);
                    it.net = amount(it.addNet);
                } else {
                    it.accumulated = it.net = amount(Decimal(0));
                }
                items.emplace_back(text(st, 0) + text(st, 1), std::move(it));
            }
            sqlite3_finalize(st);
            // Report 2 takes no depreciated asset, so withLife is empty and the schedules are not
            // read.
            if (!withLife.isEmpty()) {
                sqlite3_prepare_v2(
                    db, "SELECT link, day1, s_sub, sut_sub FROM lisub WHERE _del = 0 ORDER BY recno", -1, &st,
                    nullptr);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    auto p = withLife.find(text(st, 0));
                    if (p == withLife.end() || p->decided) continue;
                    // Each line replaces the one before until one is dated on or after the judged
                    // day or has no value left; if none is, the last stands. With net 300 on 30
                    // September 2054, 200 in 2055 and 100 in 2056, the third line decides and net
                    // is 100; without that line, 200 stays.
                    p->any = true;
                    p->accumulated = number(st, 2, 2);
                    p->net = number(st, 3, 2);
                    if (date(st, 1) >= judged || p->net <= Decimal(0)) p->decided = true;
                }
                sqlite3_finalize(st);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            // Assets are marked rather than erased, because the Pending entries refer to them by
            // index.
            std::vector<bool> keep(items.size(), true);
            for (const Pending& p : withLife) {
                Item& it = items[p.item].second;
                // An asset with no schedule line is left out; the others go to report 1 with a net
                // above zero, to report 3 otherwise.
                if (!p.any || (p.net > Decimal(0)) != (kind == 1)) {
                    keep[p.item] = false;
                    continue;
                }
                it.addAccumulated = p.accumulated;
                it.addNet = p.net;
                it.accumulated = amount(p.accumulated);
                it.net = amount(p.net);
            }
            for (size_t i = 0; i < items.size(); ++i)
                if (keep[i]) out[items[i].first].push_back(std::move(items[i].second));
        }

        sqlite3_exec(out, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *rewrite = nullptr, *append = nullptr;
        // Both statements number their parameters alike, ?1 to ?10 for the fields and ?11 for
        // recno, so `write` binds either one the same way.
        sqlite3_prepare_v2(
            out,
            "UPDATE subsum SET del=' ', page1=?1, line1=?2, raykan=?3, bised=?4, day1=?5, s_total=?6, "
            "y_use=?7, y_sub=?8, s_sub=?9, sut_sub=?10 WHERE recno=?11 AND (del, page1, line1, raykan, "
            "bised, day1, s_total, y_use, y_sub, s_sub, sut_sub) IS NOT (' ', ?1, ?2, ?3, ?4, ?5, ?6, "
            "?7, ?8, ?9, ?10)",
            -1, &rewrite, nullptr);
        sqlite3_prepare_v2(
            out,
            "INSERT INTO subsum (del, page1, line1, raykan, bised, day1, s_total, y_use, y_sub, s_sub, "
            "sut_sub, recno) VALUES (' ', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
            -1, &append, nullptr);
        qint64 held = 0;
        {
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(out, "SELECT count(*) FROM subsum", -1, &count, nullptr);
            sqlite3_step(count);
            held = sqlite3_column_int64(count, 0);
            sqlite3_finalize(count);
        }
        qint64 at = 0;
        int page = 1, line = 1;
        const auto write = [&](const QString& raykan, const Item* it, const QString& total = {},
                               const QString& accumulated = {}, const QString& net = {}) {
            sqlite3_stmt* w = ++at <= held ? rewrite : append;
            // A null QString becomes an empty byte array whose constData is not null, so '' is
            // bound rather than NULL, which the columns refuse.
            const QByteArray cols[] = {raykan.toUtf8(),
                                       (it ? it->bised : QString()).toUtf8(),
                                       (it ? it->day1 : QString()).toUtf8(),
                                       (it ? it->total : total).toUtf8(),
                                       (it ? it->life : QString()).toUtf8(),
                                       (it ? it->yearly : QString()).toUtf8(),
                                       (it ? it->accumulated : accumulated).toUtf8(),
                                       (it ? it->net : net).toUtf8()};
            sqlite3_bind_int(w, 1, page);
            sqlite3_bind_int(w, 2, line);
            for (int c = 0; c < 8; ++c)
                sqlite3_bind_text(w, c + 3, cols[c].constData(), int(cols[c].size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(w, 11, at);
            sqlite3_step(w);
            sqlite3_reset(w);
            if (++line == assets::kReportLines + 1) {
                ++page;
                line = 1;
            }
        };
        Decimal grandValue, grandAccumulated, grandNet;
        for (const auto& [key, title] : kinds) {
            // A kind with no assets still gets its title and a total of zeros.
            write(title, nullptr);
            Decimal value, accumulated, net;
            for (const auto& year : years) {
                const auto found = year.find(key);
                if (found == year.end()) continue;
                for (const Item& it : found->second) {
                    write(it.raykan, &it);
                    value += it.value;
                    accumulated += it.addAccumulated;
                    net += it.addNet;
                }
            }
            write(QStringLiteral("          รวม"), nullptr, amount(value), amount(accumulated), amount(net));
            // `line` is already the next one to fill. When it is the page's last, the next title
            // would stand alone at the foot, so it is skipped; `at` does not move, and record
            // numbers stay without a gap.
            if (line == assets::kReportLines) {
                ++page;
                line = 1;
            }
            grandValue += value;
            grandAccumulated += accumulated;
            grandNet += net;
        }
        write(QStringLiteral("          รวมทั้งหมด(ทุกประเภท/ชนิด)"), nullptr, amount(grandValue),
              amount(grandAccumulated), amount(grandNet));
        sqlite3_finalize(rewrite);
        sqlite3_finalize(append);
        // Records left from a longer report are blanked and marked '*' instead of deleted, which
        // keeps their numbers for a later rewrite.
        sqlite3_stmt* spare = nullptr;
        sqlite3_prepare_v2(
            out,
            "UPDATE subsum SET del='*', page1=0, line1=0, raykan='', bised='', day1='', s_total='', "
            "y_use='', y_sub='', s_sub='', sut_sub='' WHERE recno > ? AND del <> '*'",
            -1, &spare, nullptr);
        sqlite3_bind_int64(spare, 1, at);
        sqlite3_step(spare);
        sqlite3_finalize(spare);
        sqlite3_exec(out, "COMMIT", nullptr, nullptr, nullptr);
        lines = at;
        return bench::ms(bench::Clock::now() - t0);
    }
    qint64 lines = 0;
};

// Built at the first call and shared by the runs of every argument, while each run makes its own
// BareReport.
Installation& installation() {
    static Installation in;
    return in;
}

// Arg 1 or 2: that kind of report built again and again (its lines in subsum are those it writes:
// the usual case of a second build); 0: kinds 1 and 2 in turn, so that every line is written anew.
void BM_CrossYearReport(benchmark::State& state) {
    Installation& in = installation();
    BareReport bare;
    const int fixed = int(state.range(0));
    // When the kinds alternate, this starts at 2 because the work switches before it builds: the
    // three timed builds are 1, 2, 1.
    int kind = fixed == 0 ? 2 : fixed;
    // Off the clock: subsum grown to the longest report, here and in the bare file.
    for (int k : {1, 2, 3}) {
        assets::buildCrossYear(k, 2560, 2599);
        bare.run(in.data, k);
    }
    // Leaves in both tables what the first timed build must find: the same report for a fixed
    // kind, report 2 when they alternate.
    assets::buildCrossYear(kind, 2560, 2599);
    bare.run(in.data, kind);
    assets::ReportBuilt built;
    // The work runs before the baselines, so `kind` and `built`, captured by reference, are those
    // of the build just timed when `rows` repeats it and compares line counts.
    bench::againstBares(state, "crossyear",
                        {{"read", [&] { return in.bare(); }},
                         {"rows",
                          [&] {
                              const double took = bare.run(in.data, kind);
                              return bare.lines == built.lines ? took : -1;
                          }}},
                        [&] {
                            if (fixed == 0) kind = kind == 1 ? 2 : 1;
                            built = assets::buildCrossYear(kind, 2560, 2599);
                        });
}
BENCHMARK(BM_CrossYearReport)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
