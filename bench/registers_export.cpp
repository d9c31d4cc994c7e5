// The export of cases of a year with 10,000 cases: every case copied into the work table and marked
// (once, off the clock), then the file excel2 (18 columns) written from the work table as the export
// button writes it, against the same cells written from memory with bare libxlsxwriter (what any
// export needs at the least). Reported as `export_ms`, `sqlite_ms` (here: the bare writer's time),
// `ratio` = export / bare, and the copy's own time `copy_ms`.
//
// BM_CaseCopy times that copy itself, as the export form makes it when it opens (every case into the
// work table, its rows written in place), against bare SQLite reading the same fields of every case
// and writing a row of the work table's width for each, in place, in one transaction.
#include "cases/slices.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/excel_1.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "data/open_pd.h"
#include "data/tables.h"
#include "db/database.h"
#include "registers/caseexport.h"
#include "registers/worktable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include "../tests/cases/caseyear.h"
#include "againstbare.h"
#include "baresqlite.h"
#include "size.h"

namespace {

using namespace mrv;
using bench::Clock;
using bench::ms;

const int kCases = mrv::bench::scaled(10000);
constexpr int kYear = 67;

class Yes : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Yes; }
};

struct ExportYear {
    QTemporaryDir tmp;
    QString program, yearFolder;
    Yes yes;
    std::unique_ptr<SessionScope> scope;
    double copyMs = 0;

    ExportYear() {
        program = QDir(tmp.path()).filePath(QStringLiteral("PROGRAM"));
        const QString dataFolder = QDir(program).filePath(QStringLiteral("DATA"));
        yearFolder = yearFolderPath(dataFolder, QStringLiteral("67"));
        QDir().mkpath(yearFolder);
        db::Database::createFolder(program, db::Folder::Local, data::localTables());
        db::Database::createFolder(dataFolder, db::Folder::Data, data::dataFolderTables());
        db::Database::createFolder(yearFolder, db::Folder::Year, data::yearFolderTables());
        {
            db::Database d(program);
            d.attach(db::Folder::Data, dataFolder, db::Use::Exclusive);
            d.table(data::open_pd())->append({{QStringLiteral("version"), Decimal("4.04")}});
            d.table(data::kaddress())
                ->append({{QStringLiteral("schoolname"), QStringLiteral("โรงเรียนบ้านหนองบัว")}});
            d.table(data::login())->append({{QStringLiteral("cusername"), QStringLiteral("ADMIN")}});
            d.attach(db::Folder::Year, yearFolder, db::Use::Exclusive, kYear);
            d.table(data::address(), kYear)->append({{QStringLiteral("pasee"), Decimal("7.00")}});
        }
        QFile ini(QDir(program).filePath(QStringLiteral("marovin.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[drives]\nC=" + tmp.path().toUtf8() + "\n");
        ini.close();
        scope = std::make_unique<SessionScope>(Services{&yes, nullptr, nullptr, nullptr, nullptr, nullptr});
        Session& s = session();
        s.programFolder = program;
        s.pathdata = dataFolder;
        s.setDatabase(std::make_unique<db::Database>(program));
        opendata();
        usedata();
        openYear(QStringLiteral("67"));
        test::fillCases(*s.database(), kYear, kCases, QDate(2023, 10, 2));
        db::Cursor& excel1 = s.work().open(data::excel_1());
        const auto t0 = Clock::now();
        registers::copyCases(s.work()[QStringLiteral("master1")].table(), excel1.table());
        copyMs = ms(Clock::now() - t0);
        registers::markAll(excel1, true);
        registers::numberMarked(excel1, {});
    }
    db::Cursor& excel1() { return session().work()[QStringLiteral("excel_1")]; }
    QString file() const { return QDir(yearFolder).filePath(db::databaseFileName(db::Folder::Year)); }
};

// The cells of the file, read once from the work table; then written with libxlsxwriter alone.
struct BareCells {
    std::vector<std::vector<std::variant<double, QByteArray>>> rows;
    explicit BareCells(db::Cursor& c) {
        const auto& fields = registers::caseFileFields(registers::CaseFile::All);
        for (bool ok = c.top(); ok; ok = c.next()) {
            auto& row = rows.emplace_back();
            for (const registers::ExportField& f : fields) {
                const db::Value v = c.value(f.field);
                if (v.isNumber())
                    row.emplace_back(std::stod(v.toNumber().toString().toStdString()));
                else
                    row.emplace_back(v.toText().trimmed().toUtf8());
            }
        }
    }
    double write(const QString& file) const {
        const auto t0 = Clock::now();
        lxw_workbook_options options{};
        options.constant_memory = 1;
        lxw_workbook* wb = workbook_new_opt(QFile::encodeName(file).constData(), &options);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* number = workbook_add_format(wb);
        format_set_num_format(number, "0");
        lxw_row_t r = 1;
        for (const auto& row : rows) {
            lxw_col_t c = 0;
            for (const auto& cell : row) {
                if (const double* d = std::get_if<double>(&cell))
                    worksheet_write_number(ws, r, c, *d, number);
                else
                    worksheet_write_string(ws, r, c, std::get<QByteArray>(cell).constData(), nullptr);
                ++c;
            }
            ++r;
        }
        const bool ok = workbook_close(wb) == LXW_NO_ERROR;
        const double took = ms(Clock::now() - t0);
        return ok && rows.size() == size_t(kCases) ? took : -1;
    }
};

void BM_CaseExportFile(benchmark::State& state) {
    ExportYear year;
    const BareCells bare(year.excel1());
    const QString bareFile = year.tmp.filePath(QStringLiteral("bare.xlsx"));
    bench::againstBare(
        state, "export", [&] { return bare.write(bareFile); },
        [&] {
            if (registers::exportCases(year.excel1(), registers::CaseFile::All) !=
                registers::ExportOutcome::Written)
                state.SkipWithError("the export did not write its file");
        });
    state.counters["copy_ms"] = year.copyMs;
}
BENCHMARK(BM_CaseExportFile)->Unit(benchmark::kMillisecond)->Iterations(10);

// The copy made bare: the fields of master1 a row of the copy is made of, read for every live case in
// record order, and bound as they come into a row of excel_1's columns written in place.
struct BareCopy {
    QTemporaryDir tmp;
    sqlite3* db = nullptr;
    QByteArray select;
    BareCopy() {
        db = bench::openBare(tmp.filePath(QStringLiteral("bare.db")));
        sqlite3_exec(db,
                     QStringLiteral("CREATE TABLE excel_1 (%1)")
                         .arg(bench::bareColumns(data::excel_1()))
                         .toUtf8()
                         .constData(),
                     nullptr, nullptr, nullptr);
        QStringList f{QStringLiteral("idno"),  QStringLiteral("d_note"),   QStringLiteral("daysb1"),
                      QStringLiteral("w_day"), QStringLiteral("kidpasee"), QStringLiteral("ngob"),
                      QStringLiteral("story"), QStringLiteral("bab"),      QStringLiteral("ran")};
        for (const char* s : {"buy_number", "krongkan_project"})
            f << cases::slice(QString::fromLatin1(s)).field;
        for (const char* t : {"ktotal", "ktotalvat", "ktotalsum", "ktotal7", "ktotal7vat", "ktotal7sum",
                              "total", "totalvat", "totalsum", "total7", "total7vat", "total7sum"})
            f << QString::fromLatin1(t);
        for (QString& name : f)
            name = u'"' + name + u'"';
        select =
            QStringLiteral("SELECT %1 FROM master1 WHERE _del=0 ORDER BY recno").arg(f.join(u',')).toUtf8();
    }
    ~BareCopy() { sqlite3_close(db); }

    double run(const QString& file) {
        sqlite3* src = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr);
        const auto t0 = Clock::now();
        sqlite3_exec(src, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr, *w = nullptr;
        sqlite3_prepare_v2(src, select.constData(), -1, &st, nullptr);
        // excel_1's 24 fields that the copy writes, each from the case's field as it is.
        QStringList names, marks, sets;
        for (const char* c :
             {"del",   "get1",    "get2",     "idno",   "no",     "no_order", "d_nob",  "d_nob_t",
              "d_buy", "d_buy_t", "lagtisb1", "raykan", "timein", "ngan1",    "baht1",  "ngan2",
              "baht2", "bab",     "n_dmob",   "lagti1", "ran",    "note",     "lagti2", "daysanya"}) {
            names << QString::fromLatin1(c);
            marks << QStringLiteral("?");
            sets << QStringLiteral("%1=excluded.%1").arg(QLatin1String(c));
        }
        sqlite3_prepare_v2(db,
                           QStringLiteral("INSERT INTO excel_1 (recno, %1) VALUES (?, %2) ON CONFLICT(recno) "
                                          "DO UPDATE SET _del=0, %3")
                               .arg(names.join(u','), marks.join(u','), sets.join(u','))
                               .toUtf8()
                               .constData(),
                           -1, &w, nullptr);
        const int source[24] = {-1, -1, -1, 0,  0,  0, 1, 1, 2, 2,  9, 6,
                                1,  10, 19, 10, 19, 7, 3, 9, 8, -1, 9, 2};
        qint64 rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sqlite3_bind_int64(w, 1, ++rows);
            for (int c = 0; c < 24; ++c) {
                const int from = source[c];
                if (from < 0)
                    sqlite3_bind_text(w, c + 2, " ", 1, SQLITE_STATIC);
                else if (sqlite3_column_type(st, from) == SQLITE_INTEGER)
                    sqlite3_bind_int64(w, c + 2, sqlite3_column_int64(st, from));
                else
                    sqlite3_bind_text(w, c + 2, reinterpret_cast<const char*>(sqlite3_column_text(st, from)),
                                      sqlite3_column_bytes(st, from), SQLITE_TRANSIENT);
            }
            sqlite3_step(w);
            sqlite3_reset(w);
        }
        sqlite3_finalize(st);
        sqlite3_finalize(w);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(src, "COMMIT", nullptr, nullptr, nullptr);
        const double took = ms(Clock::now() - t0);
        sqlite3_close(src);
        return rows == kCases ? took : -1;
    }
};

void BM_CaseCopy(benchmark::State& state) {
    ExportYear year;
    BareCopy bare;
    bare.run(year.file()); // its rows made once, as the work table's are
    bench::againstBare(
        state, "copy", [&] { return bare.run(year.file()); },
        [&] {
            if (!registers::copyCases(session().work()[QStringLiteral("master1")].table(),
                                      year.excel1().table()))
                state.SkipWithError("the copy stopped");
        });
}
BENCHMARK(BM_CaseCopy)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
