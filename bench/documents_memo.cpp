// Document forms: one purchase request memo opened on its case, saved and printed to PDF through its
// declaration and the model, against the report engine alone writing the same two pages from the same
// slots. The ratio (memo_vs_engine) is what the model adds around the print.
#include "cases/reportslices.h"
#include "cases/hub.h"
#include "cases/newcase.h"
#include "cases/totals.h"
#include "core/machineid.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/master2.h"
#include "db/cursor.h"
#include "db/database.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "report/engine.h"
#include "report/expression.h"
#include "report/printers/printers.h"
#include "report/sessionsource.h"
#include "setup/installer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>

namespace {

using namespace mrv;

class Ok : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};

// No picker is opened in the benchmark.
class NoHost : public documents::DocumentHost {
public:
    std::optional<documents::Picked> pick(const documents::PickerKind&, const documents::Picked&) override {
        return {};
    }
    void openForm(const QString&, bool) override {}
};

// The print to a PDF file, as the preview would lay it out.
class ToPdf : public documents::ReportOutput {
public:
    explicit ToPdf(QString file) : file_(std::move(file)) {}
    bool print(const documents::PrintJob& job) override {
        return report::printLayout(job.layout, job.table, PrintTarget::Pdf, false, file_);
    }

private:
    QString file_;
};

// A fresh installation opened in year 67 with one purchase case of three lines; the hub on it.
struct Office {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX")};
    Ok ok;
    std::unique_ptr<SessionScope> scope;
    std::unique_ptr<cases::Hub> hub;

    Office() {
        static int argc = 1;
        static char name[] = "bench_documents";
        static char* argv[] = {name, nullptr};
        if (!qApp) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            new QGuiApplication(argc, argv);
            const QDir fonts(QStringLiteral("/usr/share/fonts/truetype/tlwg"));
            for (const QString& f : fonts.entryList({QStringLiteral("*.ttf")}))
                QFontDatabase::addApplicationFont(fonts.filePath(f));
            cases::addSliceFunction(report::FunctionTable::program());
        }
        const QString program = QDir(dir.path()).filePath(QStringLiteral("MRV404"));
        const QString resources = setup::defaultResourcesFolder();
        setup::Settings settings = setup::readSettings(setup::defaultSettingsFile(resources));
        setup::fillBlankPasswords(settings);
        setup::install(program, settings, setup::sourcesIn(resources));

        scope = std::make_unique<SessionScope>(Services{&ok, nullptr, nullptr, nullptr, nullptr, nullptr});
        Session& s = session();
        s.programFolder = program;
        s.pathdata = QDir(program).filePath(QStringLiteral("DATA"));
        s.school = QStringLiteral("โรงเรียนบ้านหนองบัว");
        s.f_mysystem = MachineId(MachineId::build(
            1, QStringLiteral("SERVER"), QDir::toNativeSeparators(s.pathdata), 1, QStringLiteral("SERVER")));
        s.setDatabase(std::make_unique<db::Database>(program));
        opendata();
        usedata();
        openYear(QStringLiteral("67"));

        const cases::CreateResult c =
            cases::createCase({cases::Kind::Purchase, cases::Character::New, cases::Method::Specific, {}, {}},
                              cases::expectedId(), QDate(2024, 2, 4));
        auto master2 = s.database()->table(data::master2(), 67);
        for (int i = 1; i <= 3; ++i)
            master2->append(
                {{QStringLiteral("idno"), c.id},
                 {QStringLiteral("order"), i},
                 {QStringLiteral("raykan"), QStringLiteral("กระดาษถ่ายเอกสาร A4 รายการที่ %1").arg(i)},
                 {QStringLiteral("unit"), Decimal(10)},
                 {QStringLiteral("nameunit"), QStringLiteral("รีม")},
                 {QStringLiteral("perunit"), Decimal(120)},
                 {QStringLiteral("tsum"), Decimal(1200)},
                 {QStringLiteral("tsum7"), Decimal(1284)}});
        db::Cursor& master1 = s.work()[QStringLiteral("master1")];
        cases::writeCase(master1,
                         {{{QStringLiteral("order"), 3}, {QStringLiteral("orderline"), 3}}, {}, {}, {}});
        cases::storeTotals(master1, master2);
        hub = std::make_unique<cases::Hub>([](const QString&) { return true; }, [](const QString&) {});
        hub->open();
        hub->refresh();
    }
    ~Office() {
        hub.reset();
        unusedata();
    }
};

Office& office() {
    static Office o;
    return o;
}

void BM_MemoOpenSavePrint(benchmark::State& state) {
    Office& o = office();
    NoHost host;
    ToPdf pdf(o.dir.filePath(QStringLiteral("memo.pdf")));
    int days = 0;
    for (auto _ : state) {
        documents::DocumentModel memo(documents::requests::f2nob1(), cases::caseContext(), host, pdf);
        if (memo.open() != documents::Outcome::Done) {
            state.SkipWithError("the memo did not open");
            break;
        }
        memo.set(QStringLiteral("w_day"), Decimal(++days % 90)); // the cascade runs each time
        memo.set(QStringLiteral("cause"), QStringLiteral("ทดแทนของเดิมที่ใช้หมดแล้ว"));
        if (memo.showPage(memo.def().savePage()) != documents::Outcome::Done ||
            memo.print(PrintTarget::Preview) != documents::Outcome::Done) {
            state.SkipWithError("the memo did not save or print");
            break;
        }
    }
}
BENCHMARK(BM_MemoOpenSavePrint)->Unit(benchmark::kMillisecond);

void BM_MemoLayoutAlone(benchmark::State& state) {
    Office& o = office();
    {
        // The slots of one print of the memo, left in dta for the engine alone.
        NoHost host;
        ToPdf pdf(o.dir.filePath(QStringLiteral("first.pdf")));
        documents::DocumentModel memo(documents::requests::f2nob1(), cases::caseContext(), host, pdf);
        memo.open();
        memo.showPage(memo.def().savePage());
        memo.print(PrintTarget::Preview);
    }
    report::SessionSource source;
    report::ReportEngine engine(source);
    const QString file = o.dir.filePath(QStringLiteral("alone.pdf"));
    for (auto _ : state)
        engine.writePdf({QStringLiteral("re2nob1"), QStringLiteral("master1")}, file);
}
BENCHMARK(BM_MemoLayoutAlone)->Unit(benchmark::kMillisecond);

} // namespace
