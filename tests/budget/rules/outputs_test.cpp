// The budget summary and the charged receipts on the benchmark's large year: every page of the
// summary, each scope's figures and every page of its receipts printed, against the record of what
// they gave before the reads and writes of the engine changed and before the receipts were read
// from the cases instead of a list made of them (outputs/budget.txt; the grid's rows are compared
// in tests/budget/outputs_test.cpp).
#include "budget/charged.h"
#include "budget/paging.h"
#include "budget/summary.h"

#include "budget_fixture.h"
#include "budgetdata.h"
#include "support/outputs.h"

namespace mrv::test {
namespace {

using namespace budget;

QString pageText(const QStringList& lines, bool last) {
    return lines.join(u'\n') + (last ? QStringLiteral("\n<last>\n") : QStringLiteral("\n<more>\n"));
}

class BudgetOutputs : public BudgetTest {
protected:
    void SetUp() override {
        BudgetTest::SetUp();
        {
            db::Database d(in.program);
            d.attach(db::Folder::Year, in.year(kBudgetYear), db::Use::Exclusive, kBudgetYear);
            BudgetData{}.fill(d, kBudgetYear);
        }
        start();
    }
};

TEST_F(BudgetOutputs, SummaryPagesAndChargedListsAsRecorded) {
    OutputRecord record(QStringLiteral("tests/budget/rules/outputs/budget.txt"));
    const int pages = pageCount(liveProjects(), kProjectsPerPage, 1);
    ASSERT_EQ(pages, (BudgetData{}.liveProjects() - 1) / kProjectsPerPage + 1);
    QString summary;
    // One page past the last too: its brought-forward line holds the grand totals.
    for (int p = 1; p <= pages + 1; ++p) {
        const SummaryPage page = summaryPage(p);
        summary += QStringLiteral("page %1 totals %2 %3 %4\n")
                       .arg(p)
                       .arg(page.totals.allocated.toString(), page.totals.used.toString(),
                            page.totals.remaining.toString()) +
                   pageText(page.lines, page.last);
    }
    record.add(QStringLiteral("summary"), summary);

    // A department of 3,000 receipts, one project of it, a department of a few, the first again.
    const std::vector<std::pair<QString, ChargedScope>> scopes = {
        {QStringLiteral("department1"), {1, std::nullopt, 0}},
        {QStringLiteral("project1.3"), {1, 3, 21}},
        {QStringLiteral("department2"), {2, std::nullopt, 0}},
        {QStringLiteral("department1.again"), {1, std::nullopt, 0}}};
    for (const auto& [name, scope] : scopes) {
        const ChargedTotals t = chargedTotals(scope);
        record.add(name + QStringLiteral("/figures"),
                   chargedFigures(t) + QStringLiteral(" receipts %1").arg(t.receipts));
        QString printed;
        for (int p = 1; p <= pageCount(t.receipts, kReceiptsPerPage, 0); ++p) {
            const ChargedPage page = chargedPage(scope, p);
            printed += QStringLiteral("page %1 running %2\n").arg(p).arg(page.running.toString()) +
                       pageText(page.lines, page.last);
        }
        record.add(name + QStringLiteral("/pages"), printed);
    }
    record.check();
}

} // namespace
} // namespace mrv::test
