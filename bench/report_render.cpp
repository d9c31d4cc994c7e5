// Report engine: a one-page memo and a 100-page list laid out and written to PDF, in time per page;
// one long text wrapped into lines, and printed over pages, at two lengths.
#include "report/engine.h"
#include "report/textlayout.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "printsetting.h"

namespace {

using namespace mrv;
using namespace mrv::report;

void ensureApp() {
    static int argc = 1;
    static char name[] = "bench_report";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QGuiApplication(argc, argv);
        bench::addThaiFonts();
        return a;
    }();
    (void)app;
}

QString pad(const QString& s, int width) {
    return s.leftJustified(width, u' ', true);
}

// The memo's slots; `n` numbers the case, so that each n gives texts the engine has not laid out before.
void fillMemo(MemoryDataSource& data, int n) {
    const QString no = n == 0 ? QString() : QStringLiteral(" %1").arg(n);
    data.setRow(QStringLiteral("master1"), {{QStringLiteral("idno"), 1}});
    data.setDta(5, 2);
    data.setDta(6, QStringLiteral("11111111"));
    data.setDta(7, QStringLiteral("โรงเรียนบ้านหนองบัววิทยาคม%1 อำเภอเมือง จังหวัดขอนแก่น").arg(no));
    data.setDta(8, QStringLiteral("ศธ 04002/123"));
    data.setDta(9, QDate(2024, 3, 5));
    data.setDta(10, 5);
    data.setDta(11, QStringLiteral("ขออนุมัติจัดซื้อวัสดุสำนักงาน%1").arg(no));
    data.setDta(12, QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัววิทยาคม%1").arg(no));
    QString body;
    for (int i = 0; i < 4; ++i)
        body += QStringLiteral("ด้วยงานพัสดุโรงเรียนมีความประสงค์จะขอซื้อวัสดุสำนักงาน%1เพื่อใช้ในการเรียนการสอนของนักเรียน "
                               "ซึ่งได้รับอนุมัติเงินงบประมาณแล้ว จึงขออนุมัติจัดซื้อตามรายการที่แนบมาพร้อมนี้ ")
                    .arg(no);
    data.setDta(13, body);
    data.setDta(14, Decimal("12345.50"));
    data.setDta(45, pad({}, 30) + pad(QStringLiteral("นางสาวสมใจ ตั้งใจ"), 60) +
                        pad(QStringLiteral("เจ้าหน้าที่พัสดุ"), 60));
}

// eachCase: every print a case of its own texts, as an office prints one memo of each case; otherwise
// the same memo printed again.
void memoToPdf(benchmark::State& state, bool eachCase) {
    ensureApp();
    QTemporaryDir dir;
    MemoryDataSource data;
    data.setProgramFolder(dir.path());
    fillMemo(data, 0);
    ReportEngine engine(data, QStringLiteral(MRV_SOURCE_DIR "/reports"));
    const QString file = dir.filePath(QStringLiteral("memo.pdf"));
    int pages = 0;
    for (auto _ : state) {
        if (eachCase) {
            state.PauseTiming();
            fillMemo(data, pages + 1);
            state.ResumeTiming();
        }
        engine.writePdf({QStringLiteral("rememo"), QStringLiteral("master1")}, file);
        pages += 1;
    }
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MemoPageToPdf(benchmark::State& state) {
    memoToPdf(state, false);
}
BENCHMARK(BM_MemoPageToPdf)->Unit(benchmark::kMillisecond);

void BM_MemoPageToPdfEachCase(benchmark::State& state) {
    memoToPdf(state, true);
}
BENCHMARK(BM_MemoPageToPdfEachCase)->Unit(benchmark::kMillisecond);

// label: the page footer's label after the carried total.
void hundredPageList(benchmark::State& state, const char* label) {
    ensureApp();
    QTemporaryDir dir;
    QFile layout(dir.filePath(QStringLiteral("relist.json")));
    if (!layout.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the layout");
        return;
    }
    layout.write(QByteArray(R"j({
      "page": {"margins": {"left": 20, "right": 15, "top": 15, "bottom": 15}},
      "font": {"size": 14},
      "totals": [{"name": "carried", "expr": "typd12.amount"}],
      "pageHeader": {"height": 18, "items": [
        {"type": "label", "w": 175, "h": 9, "text": "บัญชีวัสดุ ทะเบียนคุมวัสดุสิ้นเปลือง", "align": "center",
         "font": {"size": 18, "bold": true}},
        {"type": "box", "y": 10, "w": 175, "h": 8},
        {"type": "label", "y": 10, "w": 15, "h": 8, "text": "ที่", "align": "center"},
        {"type": "label", "x": 15, "y": 10, "w": 100, "h": 8, "text": "รายการ"},
        {"type": "label", "x": 115, "y": 10, "w": 60, "h": 8, "text": "จำนวนเงิน", "align": "right"}]},
      "detail": {"height": 9, "items": [
        {"type": "field", "w": 13, "h": 7, "align": "right", "valign": "baseline", "expr": "alltrim(str(typd12.no))"},
        {"type": "field", "x": 15, "w": 100, "h": 7, "valign": "baseline", "expr": "typd12.name"},
        {"type": "field", "x": 115, "w": 58, "h": 7, "align": "right", "valign": "baseline",
         "expr": "formnum(typd12.amount)"},
        {"type": "line", "y": 9, "w": 175, "h": 0, "width": 0.1}]},
      "pageFooter": {"height": 10, "items": [
        {"type": "field", "w": 175, "h": 8, "align": "right",
         "expr": "iif(lastpage(), 'รวมทั้งสิ้น ', 'ยอดยกไป ') + formnum(total('carried')) + ' บาท  )j") +
                 label + R"j("}]}
    })j");
    layout.close();
    MemoryDataSource data;
    data.setProgramFolder(dir.path());
    std::vector<MemoryDataSource::Row> rows;
    // 26 rows a page: 2600 rows are 100 pages.
    for (int i = 1; i <= 2600; ++i)
        rows.push_back({{QStringLiteral("no"), i},
                        {QStringLiteral("name"),
                         pad(QStringLiteral("กระดาษถ่ายเอกสาร A4 70 แกรม ชนิดที่ %1").arg(i % 37), 50)},
                        {QStringLiteral("amount"), Decimal(i * 125) / Decimal(4)}});
    data.setRows(QStringLiteral("typd12"), rows);
    ReportEngine engine(data, dir.path());
    const QString file = dir.filePath(QStringLiteral("list.pdf"));
    const PrintRequest request{QStringLiteral("relist"), QStringLiteral("typd12"), true};
    const auto pageCount = static_cast<int>(engine.render(request).pages.size());
    int pages = 0;
    for (auto _ : state) {
        engine.writePdf(request, file);
        pages += pageCount;
    }
    state.counters["pages"] = pageCount;
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_HundredPageListToPdf(benchmark::State& state) {
    hundredPageList(state, "หน้า ' + alltrim(str(page()))");
}
BENCHMARK(BM_HundredPageListToPdf)->Unit(benchmark::kMillisecond);

// The same list labelled with the count of its pages: every footer but the last laid out again.
void BM_HundredPageListCountedToPdf(benchmark::State& state) {
    hundredPageList(state, "หน้า ' + alltrim(str(page())) + '/' + alltrim(str(pages()))");
}
BENCHMARK(BM_HundredPageListCountedToPdf)->Unit(benchmark::kMillisecond);

// One long text wrapped on a memo's body lines (16 pt, 160 mm): a sentence of a memo's body, with the
// school's name, amounts, a date and a document number in it, repeated to `chars` characters. Each
// iteration's text is one the engine has not broken before.
QString longText(int chars, int n) {
    const QString school = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");
    QString out = QStringLiteral("ครั้งที่ %1 ").arg(n);
    for (int i = 0; out.size() < chars; ++i)
        out += QStringLiteral("ด้วย%1มีความประสงค์จะจัดซื้อวัสดุสำนักงานรายการที่ %2 เป็นเงิน 12,345.50 บาท "
                              "ตามหนังสือที่ ศธ 04002/123 ลงวันที่ 28 พฤศจิกายน 2567 จึงขออนุมัติดำเนินการ ")
                   .arg(school)
                   .arg(i + 1);
    out.truncate(chars);
    return out.trimmed();
}

void BM_LongTextLineBreaking(benchmark::State& state) {
    ensureApp();
    FontStyle style;
    style.size = 16;
    const QFont font = makeFont(style);
    const QStringList names{QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น")};
    TextOptions o;
    o.width = mm(160);
    o.wrap = true;
    o.names = &names;
    const int chars = int(state.range(0));
    int n = 0;
    size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString text = longText(chars, ++n);
        state.ResumeTiming();
        lines = layoutText(text, font, o)->lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.counters["per_char"] =
        benchmark::Counter(double(n) * chars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LongTextLineBreaking)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same text printed as a memo's body that runs on over pages (the engine breaks it into lines,
// then parts its lines at each page's foot).
void BM_LongTextPrinted(benchmark::State& state) {
    ensureApp();
    QTemporaryDir dir;
    QFile layout(dir.filePath(QStringLiteral("relong.json")));
    if (!layout.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the layout could not be written");
        return;
    }
    layout.write(R"j({
      "page": {"margins": {"left": 30, "right": 20, "top": 15, "bottom": 20}},
      "font": {"size": 16},
      "detail": {"height": 8, "items": [
        {"type": "field", "w": 160, "h": 8, "wrap": true, "stretch": true, "expr": "dta(13)"}]}
    })j");
    layout.close();
    MemoryDataSource data;
    data.setProgramFolder(dir.path());
    fillMemo(data, 0);
    ReportEngine engine(data, dir.path());
    const int chars = int(state.range(0));
    int n = 0;
    size_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data.setDta(13, longText(chars, ++n));
        state.ResumeTiming();
        pages = engine.render({QStringLiteral("relong"), QStringLiteral("master1"), false}).pages.size();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_LongTextPrinted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
