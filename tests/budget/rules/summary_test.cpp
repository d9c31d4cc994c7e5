// The summary of every project (rejad104): 30 projects a page, the brought-forward line and the
// running totals over all ten sources, deleted projects left out, and 300 projects whose pages add
// up to the grand total.
#include "budget/summary.h"

#include "budget/paging.h"
#include "core/thaitext.h"

#include "budget_fixture.h"

namespace mrv::test {
namespace {

using namespace budget;

class Summary : public BudgetTest {
protected:
    // n live projects of department 12 (one deleted among them), project k allocated k * 100.00 from
    // source 1 and 1.00 from the unnamed source 10, used k * 10.00; project 31 overspent.
    void seedProjects(int n) {
        std::vector<ProjectDef> p;
        static std::vector<std::string> amounts;
        amounts.clear();
        amounts.reserve(size_t(n) * 3 + 3);
        for (int k = 1; k <= n; ++k) {
            amounts.push_back(std::to_string(k * 100) + ".00");
            const char* allocated = amounts.back().c_str();
            amounts.push_back(k == 31 ? "9999.99" : std::to_string(k * 10) + ".00");
            const char* used = amounts.back().c_str();
            p.push_back({12,
                         k,
                         QStringLiteral("กลุ่มบริหารงานบุคคล"),
                         QStringLiteral("โครงการที่ %1").arg(k),
                         {{1, allocated}, {10, "1.00"}},
                         {{1, used}}});
            if (k == 2)
                p.push_back({12,
                             900,
                             QStringLiteral("กลุ่มบริหารงานบุคคล"),
                             QStringLiteral("ยกเลิก"),
                             {{1, "555.00"}},
                             {},
                             true});
        }
        seed(p);
    }
    static Decimal amountAt(const QString& l, int column) { // columns 4, 5, 6
        return Decimal(l.mid(104 + 20 * (column - 4), 20).trimmed().remove(u','));
    }
};

TEST_F(Summary, ThirtyOneProjectsMakeTwoPagesWithTheTotalBroughtForward) {
    seedProjects(31);
    start();
    EXPECT_EQ(liveProjects(), 31);
    EXPECT_EQ(pageCount(liveProjects(), kProjectsPerPage, 1), 2);
    EXPECT_EQ(pageCount(0, kProjectsPerPage, 1), 1);
    EXPECT_EQ(pageCount(30, kProjectsPerPage, 1), 1);

    fillSummaryPrint(1, 2, QDate(2022, 5, 1));
    EXPECT_EQ(line(0).size(), 164);
    EXPECT_EQ(line(0).left(4), QStringLiteral("  12"));
    EXPECT_EQ(line(0).mid(4, 50).trimmed(), QStringLiteral("กลุ่มบริหารงานบุคคล"));
    EXPECT_EQ(line(0).mid(54, 50).trimmed(), QStringLiteral("โครงการที่ 1"));
    // The unnamed source's 1.00 counts in the allocated amount.
    EXPECT_EQ(line(0).mid(104, 20), QStringLiteral("101.00").rightJustified(20));
    EXPECT_EQ(line(0).mid(124, 20), QStringLiteral("10.00").rightJustified(20));
    EXPECT_EQ(line(0).mid(144, 20), QStringLiteral("91.00").rightJustified(20));
    EXPECT_EQ(line(1).mid(54, 50).trimmed(), QStringLiteral("โครงการที่ 2")); // the deleted project is left out
    EXPECT_EQ(line(29).mid(54, 50).trimmed(), QStringLiteral("โครงการที่ 30"));
    EXPECT_TRUE(line(30).isEmpty());
    EXPECT_EQ(s->dta.text(19), QStringLiteral("1/2"));
    EXPECT_EQ(s->dta.text(16), QStringLiteral("ยอดยกไป"));
    // 30 projects: allocated 46,530.00 (100 + .. + 3,000 and 30 x 1.00), used 4,650.00.
    EXPECT_EQ(s->dta.text(13), QStringLiteral("46,530.00"));
    EXPECT_EQ(s->dta.text(14), QStringLiteral("4,650.00"));
    EXPECT_EQ(s->dta.text(15), QStringLiteral("41,880.00"));
    EXPECT_EQ(s->dta(7), db::Value(QDate(2022, 5, 1)));

    fillSummaryPrint(2, 2, QDate(2022, 5, 1));
    EXPECT_EQ(line(0), QString(54, u' ') + QStringLiteral("          ยอดยกมา").leftJustified(50) +
                           QStringLiteral("46,530.00").rightJustified(20) +
                           QStringLiteral("4,650.00").rightJustified(20) +
                           QStringLiteral("41,880.00").rightJustified(20));
    EXPECT_EQ(line(1).mid(54, 50).trimmed(), QStringLiteral("โครงการที่ 31"));
    // Use above the allocation: a negative remaining lowers the running total.
    EXPECT_EQ(line(1).mid(144, 20).trimmed(), QStringLiteral("-6,898.99"));
    EXPECT_TRUE(line(2).isEmpty());
    EXPECT_EQ(s->dta.text(16), QStringLiteral("รวม"));
    EXPECT_EQ(s->dta.text(13), QStringLiteral("49,631.00"));
    EXPECT_EQ(s->dta.text(14), QStringLiteral("14,649.99"));
    EXPECT_EQ(s->dta.text(15), QStringLiteral("34,981.01"));
    EXPECT_EQ(s->dta.text(19), QStringLiteral("2/2"));
}

TEST_F(Summary, ThreeHundredProjectsPagesAddUpToTheGrandTotal) {
    seedProjects(300);
    start();
    const int pages = pageCount(liveProjects(), kProjectsPerPage, 1);
    ASSERT_EQ(pages, 10);
    Decimal allocated, used, remaining;
    for (int p = 1; p <= pages; ++p) {
        fillSummaryPrint(p, pages, QDate(2022, 5, 1));
        if (p > 1) { // the brought-forward line holds the totals of the pages before
            EXPECT_EQ(amountAt(line(0), 4), allocated) << p;
            EXPECT_EQ(amountAt(line(0), 6), remaining) << p;
        }
        for (int l = p > 1 ? 1 : 0; l <= 30 && !line(l).isEmpty(); ++l) {
            allocated += amountAt(line(l), 4);
            used += amountAt(line(l), 5);
            remaining += amountAt(line(l), 6);
        }
        EXPECT_EQ(Decimal(s->dta.text(13).remove(u',')), allocated) << p;
        EXPECT_EQ(Decimal(s->dta.text(14).remove(u',')), used) << p;
        EXPECT_EQ(Decimal(s->dta.text(15).remove(u',')), remaining) << p;
    }
    // 100 + .. + 30,000 and 300 x 1.00; used 10 + .. + 3,000 but project 31's 9,999.99.
    EXPECT_EQ(allocated, Decimal("4515300.00"));
    EXPECT_EQ(used, Decimal("451500.00") - Decimal("310.00") + Decimal("9999.99"));
    EXPECT_EQ(remaining, allocated - used);
    EXPECT_EQ(s->dta.text(16), QStringLiteral("รวม"));
    // Page 3 brings forward projects 1-60 and lists 61-90.
    fillSummaryPrint(3, pages, QDate(2022, 5, 1));
    EXPECT_EQ(line(1).mid(54, 50).trimmed(), QStringLiteral("โครงการที่ 61"));
    EXPECT_EQ(line(30).mid(54, 50).trimmed(), QStringLiteral("โครงการที่ 90"));
}

TEST_F(Summary, TheChosenPageStaysWithinTheCount) {
    const struct {
        int typed, count, expected;
    } cases[] = {{1, 1, 1}, {2, 3, 2}, {3, 3, 3}, {4, 3, 1}, {0, 3, 1}, {-2, 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(chosenPage(c.typed, c.count), c.expected) << c.typed << " of " << c.count;
}

} // namespace
} // namespace mrv::test
