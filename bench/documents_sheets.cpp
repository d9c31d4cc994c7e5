// The continuation sheets of a 500-line case (18 sheets) built and printed to PDF one by one through
// a purchase order's print page, against the report engine alone writing the same layout as often
// from a buffer already filled. The ratio (sheets_vs_engine) is what the builder, the case's lock
// and the model add around the pages.
#include "documentoffice.h"
#include "documents/continuation.h"
#include "documents/orders/orders.h"
#include "report/engine.h"
#include "report/sessionsource.h"

#include "size.h"
#include <benchmark/benchmark.h>

namespace {

using namespace mrv;
using bench::NoHost;
using bench::ToPdf;

const int kLines = mrv::bench::scaled(500);

// The purchase case of 500 lines, the hub on it.
bench::Office& sheetsCase() {
    bench::Office& o = bench::office();
    static const qint64 id = o.addCase(kLines, [](qint64 idno, int i) {
        return db::Assignments{
            {QStringLiteral("idno"), idno},
            {QStringLiteral("order"), i},
            {QStringLiteral("raykan"), QStringLiteral("วัสดุวิทยาศาสตร์พื้นฐาน รายการที่ %1").arg(i)},
            {QStringLiteral("unit"), Decimal(3)},
            {QStringLiteral("nameunit"), QStringLiteral("ชิ้น")},
            {QStringLiteral("perunit"), Decimal(i)},
            {QStringLiteral("tsum"), Decimal(3 * i)},
            {QStringLiteral("tsum7"), Decimal("3.21") * Decimal(i)}};
    });
    o.show(id);
    return o;
}

// Every sheet of the case through the order's print page.
void BM_SheetsBuildAndPrint(benchmark::State& state) {
    bench::Office& o = sheetsCase();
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
    bench::Office& o = sheetsCase();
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
