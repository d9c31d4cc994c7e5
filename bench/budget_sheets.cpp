// One department's charged receipts printed sheet by sheet through the budget summary form's own
// print (fjad106, page "สรุปรหัสใบเสร็จ ในแต่ละหน่วยงาน", layout rejad105 to a PDF file): 300
// receipts times MRV_BENCH_SCALE, 18 a sheet (17 sheets, 167 at scale 10), each shop's address
// and telephone on two lines, so that every sheet takes two pages and each sheet's label counts
// the pages of every sheet. Reported, each an average over the iterations:
//   first_sheet_ms  the first print after the list changed (a summary date not printed before):
//                   every sheet of the list is laid out once for the label;
//   sheet_ms        a later print of another sheet of the same list, as it stands;
//   all_sheets_ms   every sheet printed one by one, from the first after the list changed.
// It builds against any build of the program that has the form, so the same figures can be taken
// from a build before the labels were counted.
#include "budget/forms/fjad106.h"
#include "core/session.h"
#include "data/prtemp1.h"
#include "report/printers/printers.h"
#include "ui/datebox.h"
#include "ui/pageframe.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include "../tests/budget/rules/budgetdata.h"
#include "benchapp.h"
#include "benchyear.h"
#include "printsetting.h"
#include "sheettiming.h"
#include "size.h"

namespace {

using namespace mrv;
using budget::ui::fjad106;

// The year with its receipts, the layouts and the Thai faces where the program finds them.
struct SheetsYear : bench::SessionYear {
    SheetsYear() {
        test::BudgetData d;
        d.projects = bench::scaled(300);
        d.receipts = bench::scaled(300);
        d.fill(*session().database(), kYear);
        session().database()->table(data::prtemp1())->append({}); // the print buffer's one record
        bench::copyLayouts(program);
        bench::addThaiFonts();
        report::installSessionPrinting();
    }
};

void printSheets(benchmark::State& state, fjad106::Page page) {
    bench::ensureApplication();
    SheetsYear year;
    fjad106 form;
    form.pages()->showPage(page); // on the receipts' page, department 1, which holds them
    const int sheets = form.pageCountBox(page)->text().toInt();
    if (sheets < 2) {
        state.SkipWithError("the list has no sheets to print one by one");
        return;
    }
    QSpinBox* chosen = form.pageSpinner(page);
    DateBox* date = form.dateBox(page);
    const QString pdf = QDir(year.tmp.path()).filePath(QStringLiteral("sheet.pdf"));
    int day = 0;
    // The date the summary prints: one not printed before changes the list as printed.
    const auto changeList = [&] { date->setDate(QDate(2024, 5, 1).addDays(day++)); };
    const auto print = [&](int sheet) {
        chosen->setValue(sheet);
        if (!form.printPage(PrintTarget::Pdf, pdf)) state.SkipWithError("a sheet did not print");
    };
    bench::timeSheets(state, sheets, "sheet", changeList, print);
}

void BM_BudgetSheetPrint(benchmark::State& state) {
    printSheets(state, fjad106::DepartmentReceipts);
}
BENCHMARK(BM_BudgetSheetPrint)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BudgetProjectsPrint(benchmark::State& state) {
    printSheets(state, fjad106::All);
}
BENCHMARK(BM_BudgetProjectsPrint)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
