// The export of cases of a year with 10,000 cases: every case copied into the work table and marked
// (once, off the clock), then the file excel2 (18 columns) written from the work table as the export
// button writes it, against the same cells written from memory with bare libxlsxwriter (what any
// export needs at the least). Reported as `export_ms`, `sqlite_ms` (here: the bare writer's time),
// `ratio` = export / bare, and the copy's own time `copy_ms`.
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
    QString program;
    Yes yes;
    std::unique_ptr<SessionScope> scope;
    double copyMs = 0;

    ExportYear() {
        program = QDir(tmp.path()).filePath(QStringLiteral("PROGRAM"));
        const QString dataFolder = QDir(program).filePath(QStringLiteral("DATA"));
        const QString yearFolder = yearFolderPath(dataFolder, QStringLiteral("67"));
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

} // namespace
