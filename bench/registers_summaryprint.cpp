// The monthly procurement summary (layouts re2skr2, and re2skr1 on the signed last sheet) of a month
// of 14 cases times MRV_BENCH_SCALE (2 sheets of seven, 20 at scale 10), each filled as the link
// button fills it, printed to PDF sheet by sheet as the form prints them:
//   first_sheet_ms  a sheet printed after the print's values changed (a heading not printed before):
//                   where the label counts the pages of every sheet, every sheet is laid out for it;
//   sheet_ms        a later print of another sheet, nothing changed;
//   all_sheets_ms   every sheet printed one by one, from the first after the values changed.
// It builds against any build of the program that has the summary.
#include "cases/caserow.h"
#include "cases/reportslices.h"
#include "core/sharedrows.h"
#include "data/master1.h"
#include "registers/summary.h"
#include "report/expression.h"
#include "report/printers/printers.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <benchmark/benchmark.h>

#include "benchapp.h"
#include "benchyear.h"
#include "printsetting.h"
#include "sheettiming.h"
#include "size.h"

namespace {

using namespace mrv;

struct MonthYear : bench::SessionYear {
    int cases = bench::scaled(14);
    MonthYear() {
        bench::copyLayouts(program);
        bench::addThaiFonts();
        static const bool sliced = [] {
            cases::addSliceFunction(report::FunctionTable::program());
            return true;
        }();
        (void)sliced;
        report::installSessionPrinting();
        session().school = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");
        db::Cursor& address = session().work()[QStringLiteral("address")];
        address.top();
        address.table().write(address.recno(), {{QStringLiteral("dayall1"), QDate(2023, 10, 1)},
                                                {QStringLiteral("dayall2"), QDate(2024, 9, 30)}});
        address.refresh();
        auto master1 = session().database()->table(data::master1(), kYear);
        for (int i = 1; i <= cases; ++i)
            master1->append(
                {{QStringLiteral("idno"), i},
                 {QStringLiteral("typebj"), QStringLiteral("จัดซื้อ")},
                 {QStringLiteral("d_skr"), QDate(2024, 1, 1 + i % 28)},
                 {QStringLiteral("story"),
                  QStringLiteral("จัดซื้อวัสดุการเรียนการสอนกลุ่มสาระการเรียนรู้วิทยาศาสตร์และเทคโนโลยี ภาคเรียนที่ 2 "
                                 "ปีการศึกษา 2566")},
                 {QStringLiteral("ran"), QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์")},
                 {QStringLiteral("bab"), QStringLiteral("วิธีเฉพาะเจาะจง")},
                 {QStringLiteral("namepart"), QStringLiteral("กลุ่มบริหารงานวิชาการ")},
                 {QStringLiteral("kidpasee"), 2},
                 {QStringLiteral("totalsum"), Decimal("12345.50")}});
        db::Cursor& m = session().work()[QStringLiteral("master1")];
        for (bool ok = m.top(); ok; ok = m.next()) {
            const cases::CaseRow row = cases::CaseRow::of(m);
            registers::SummaryBoxes b = registers::loadBoxes(row);
            registers::link(b, registers::Link::All, row);
            registers::saveBoxes(m, b);
        }
        registers::renumber(master1.operator*());
    }
};

void BM_MonthlySummarySheetPrint(benchmark::State& state) {
    bench::ensureApplication();
    MonthYear year;
    db::Cursor& m = session().work()[QStringLiteral("master1")];
    if (registers::selectMonth(m, 1) != year.cases) {
        state.SkipWithError("the month lacks its cases");
        return;
    }
    registers::SummaryPrint p = registers::summaryDefaults(
        addressRow(), session().work()[QStringLiteral("namepas")], QDate(2024, 1, 31));
    p.signatures = registers::Signatures::LastPage;
    p.pages = registers::summaryPages(year.cases);
    const QString pdf = QDir(year.tmp.path()).filePath(QStringLiteral("summary.pdf"));
    int run = 0;
    const auto changeValues = [&] { p.heading = QStringLiteral("มกราคม 2567 (%1)").arg(++run); };
    const auto print = [&](int page) {
        p.page = page;
        if (!registers::printSummaryPage(m, p, PrintTarget::Pdf, pdf))
            state.SkipWithError("a sheet did not print");
    };
    bench::timeSheets(state, p.pages, "sheet", changeValues, print);
}
BENCHMARK(BM_MonthlySummarySheetPrint)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
