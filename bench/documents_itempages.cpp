// The item-list attachment of a request memo (f2bj1, layout re2bj11) of a case of 100 lines times
// MRV_BENCH_SCALE (5 pages of 20, 50 at scale 10), printed to PDF through the form's print page:
//   first_page_ms  a page printed after the form's values changed (a memo number not printed before):
//                  where the label counts the pages of every page, every page is laid out for it;
//   page_ms        a later print of another page, nothing changed;
//   all_pages_ms   every page printed one by one, from the first after the values changed.
// It builds against any build of the program that has the form.
#include "documentoffice.h"
#include "documents/requests/requests.h"

#include "sheettiming.h"
#include "size.h"
#include <benchmark/benchmark.h>

namespace {

using namespace mrv;
using bench::NoHost;
using bench::ToPdf;

const int kLines = mrv::bench::scaled(100);

bench::Office& itemsCase() {
    bench::Office& o = bench::office();
    static const qint64 id = o.addCase(kLines, [](qint64 idno, int i) {
        return db::Assignments{{QStringLiteral("idno"), idno},
                               {QStringLiteral("order"), i},
                               {QStringLiteral("raykan"),
                                QStringLiteral("กระดาษถ่ายเอกสาร ขนาด A4 หนา 80 แกรม รายการที่ %1").arg(i)},
                               {QStringLiteral("unit"), Decimal(5)},
                               {QStringLiteral("nameunit"), QStringLiteral("รีม")},
                               {QStringLiteral("perunit"), Decimal(i)},
                               {QStringLiteral("tsum"), Decimal(5 * i)},
                               {QStringLiteral("tsum7"), Decimal("5.35") * Decimal(i)}};
    });
    o.show(id);
    return o;
}

void BM_ItemPagesPrint(benchmark::State& state) {
    bench::Office& o = itemsCase();
    NoHost host;
    ToPdf pdf(o.dir.filePath(QStringLiteral("items.pdf")));
    documents::DocumentModel memo(documents::requests::f2bj1(), cases::caseContext(), host, pdf);
    if (memo.open() != documents::Outcome::Done ||
        memo.showPage(memo.def().savePage()) != documents::Outcome::Done) {
        state.SkipWithError("the attachment did not open on its print page");
        return;
    }
    const int pages = int(memo.numberOf(QStringLiteral("pages")).toInt64());
    int run = 0;
    const auto changeValues = [&] {
        memo.set(QStringLiteral("memo_no"), QStringLiteral("ศธ 04002/%1").arg(++run));
    };
    const auto print = [&](int page) {
        memo.set(QStringLiteral("page"), Decimal(page));
        if (memo.print(PrintTarget::Preview) != documents::Outcome::Done)
            state.SkipWithError("a page did not print");
    };
    bench::timeSheets(state, pages, "page", changeValues, print);
}
BENCHMARK(BM_ItemPagesPrint)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
