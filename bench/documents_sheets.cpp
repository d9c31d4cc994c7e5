// The continuation sheets of a 500-line case (18 sheets) built and printed to PDF one by one through
// a purchase order's print page, against the report engine alone writing the same layout as often
// from a buffer already filled. The ratio (sheets_vs_engine) is what the builder, the case's lock
// and the model add around the pages.
#include "cases/hub.h"
#include "cases/newcase.h"
#include "cases/reportslices.h"
#include "cases/totals.h"
#include "core/machineid.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/master2.h"
#include "db/cursor.h"
#include "db/database.h"
#include "documents/continuation.h"
#include "documents/model.h"
#include "documents/orders/orders.h"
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

namespace {

using namespace mrv;

constexpr int kLines = 500;

class Ok : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};

class NoHost : public documents::DocumentHost {
public:
    std::optional<documents::Picked> pick(const documents::PickerKind&, const documents::Picked&) override {
        return {};
    }
    void openForm(const QString&, bool) override {}
};

class ToPdf : public documents::ReportOutput {
public:
    explicit ToPdf(QString file) : file_(std::move(file)) {}
    bool print(const documents::PrintJob& job) override {
        return report::printLayout(job.layout, job.table, PrintTarget::Pdf, false, file_);
    }

private:
    QString file_;
};

// A fresh installation in year 67 with one purchase case of 500 lines; the hub on it.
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
        for (int i = 1; i <= kLines; ++i)
            master2->append(
                {{QStringLiteral("idno"), c.id},
                 {QStringLiteral("order"), i},
                 {QStringLiteral("raykan"), QStringLiteral("วัสดุวิทยาศาสตร์พื้นฐาน รายการที่ %1").arg(i)},
                 {QStringLiteral("unit"), Decimal(3)},
                 {QStringLiteral("nameunit"), QStringLiteral("ชิ้น")},
                 {QStringLiteral("perunit"), Decimal(i)},
                 {QStringLiteral("tsum"), Decimal(3 * i)},
                 {QStringLiteral("tsum7"), Decimal("3.21") * Decimal(i)}});
        db::Cursor& master1 = s.work()[QStringLiteral("master1")];
        cases::writeCase(
            master1,
            {{{QStringLiteral("order"), kLines}, {QStringLiteral("orderline"), kLines}}, {}, {}, {}});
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

// Every sheet of the case through the order's print page.
void BM_SheetsBuildAndPrint(benchmark::State& state) {
    Office& o = office();
    NoHost host;
    ToPdf pdf(o.dir.filePath(QStringLiteral("sheet.pdf")));
    documents::DocumentModel order(documents::orders::f2buy1(), cases::caseContext(), host, pdf);
    if (order.open() != documents::Outcome::Done ||
        order.showPage(order.def().savePage()) != documents::Outcome::Done ||
        !order.set(QStringLiteral("print_choice"), Decimal(2))) {
        state.SkipWithError("the order did not open on its sheets");
        return;
    }
    const int sheets = documents::continuation::sheetCount(kLines);
    for (auto _ : state)
        for (int p = 1; p <= sheets; ++p) {
            order.set(QStringLiteral("sheet"), Decimal(p));
            if (order.print(PrintTarget::Preview) != documents::Outcome::Done) {
                state.SkipWithError("a sheet did not print");
                return;
            }
        }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_SheetsBuildAndPrint)->Unit(benchmark::kMillisecond);

// The engine alone writing the layout as many times, from the buffer the last sheet left.
void BM_SheetsLayoutAlone(benchmark::State& state) {
    Office& o = office();
    {
        NoHost host;
        ToPdf pdf(o.dir.filePath(QStringLiteral("first.pdf")));
        documents::DocumentModel order(documents::orders::f2buy1(), cases::caseContext(), host, pdf);
        order.open();
        order.showPage(order.def().savePage());
        order.set(QStringLiteral("print_choice"), Decimal(2));
        order.set(QStringLiteral("sheet"), Decimal(2));
        order.print(PrintTarget::Preview);
    }
    report::SessionSource source;
    report::ReportEngine engine(source);
    const QString file = o.dir.filePath(QStringLiteral("alone.pdf"));
    const int sheets = documents::continuation::sheetCount(kLines);
    for (auto _ : state)
        for (int p = 1; p <= sheets; ++p)
            engine.writePdf({QStringLiteral("re2buy2"), QStringLiteral("prtemp1")}, file);
}
BENCHMARK(BM_SheetsLayoutAlone)->Unit(benchmark::kMillisecond);

} // namespace
