#pragma once
// The setting of the document benchmarks: a fresh installation opened in year 67 with one purchase
// case whose lines the benchmark gives, the hub on it; a host that opens no picker and prints to a
// PDF file as the preview would lay it out.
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
#include "documents/model.h"
#include "report/expression.h"
#include "report/printers/printers.h"
#include "setup/installer.h"

#include "printsetting.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>

namespace mrv::bench {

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

// Line i (1..n) of a case as master2 takes it.
using LineOf = std::function<db::Assignments(qint64 idno, int i)>;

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
            addThaiFonts();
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
    }
    // A purchase case of `lines` lines, its totals stored; master1 stands on it.
    qint64 addCase(int lines, const LineOf& line) {
        Session& s = session();
        const cases::CreateResult c =
            cases::createCase({cases::Kind::Purchase, cases::Character::New, cases::Method::Specific, {}, {}},
                              cases::expectedId(), QDate(2024, 2, 4));
        auto master2 = s.database()->table(data::master2(), 67);
        for (int i = 1; i <= lines; ++i)
            master2->append(line(c.id, i));
        db::Cursor& master1 = s.work()[QStringLiteral("master1")];
        cases::writeCase(
            master1, {{{QStringLiteral("order"), lines}, {QStringLiteral("orderline"), lines}}, {}, {}, {}});
        cases::storeTotals(master1, master2);
        return c.id;
    }
    // The hub opened on case `id`.
    void show(qint64 id) {
        db::Cursor& master1 = session().work()[QStringLiteral("master1")];
        for (bool more = master1.top(); more; more = master1.next())
            if (master1.number(QStringLiteral("idno")).toInt64() == id) break;
        hub = std::make_unique<cases::Hub>([](const QString&) { return true; }, [](const QString&) {});
        hub->open();
        hub->refresh();
    }
    ~Office() {
        hub.reset();
        unusedata();
    }
};

// One installation for every benchmark of the process.
inline Office& office() {
    static Office o;
    return o;
}

} // namespace mrv::bench
