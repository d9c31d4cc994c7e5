// Document forms: one purchase request memo opened on its case, saved and printed to PDF through its
// declaration and the model, against the report engine alone writing the same two pages from the same
// slots. The ratio (memo_vs_engine) is what the model adds around the print.
#include "documentoffice.h"
#include "documents/requests/requests.h"
#include "report/engine.h"
#include "report/sessionsource.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mrv;
using bench::NoHost;
using bench::ToPdf;

// The purchase case of three lines, the hub on it.
bench::Office& memoCase() {
    bench::Office& o = bench::office();
    static const qint64 id = o.addCase(3, [](qint64 idno, int i) {
        return db::Assignments{
            {QStringLiteral("idno"), idno},
            {QStringLiteral("order"), i},
            {QStringLiteral("raykan"), QStringLiteral("กระดาษถ่ายเอกสาร A4 รายการที่ %1").arg(i)},
            {QStringLiteral("unit"), Decimal(10)},
            {QStringLiteral("nameunit"), QStringLiteral("รีม")},
            {QStringLiteral("perunit"), Decimal(120)},
            {QStringLiteral("tsum"), Decimal(1200)},
            {QStringLiteral("tsum7"), Decimal(1284)}};
    });
    o.show(id);
    return o;
}

void BM_MemoOpenSavePrint(benchmark::State& state) {
    bench::Office& o = memoCase();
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
    bench::Office& o = memoCase();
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
