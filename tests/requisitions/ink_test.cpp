// The print of a requisition's lines through the program's own print call, with the longest values
// its fields take (item names, units and notes as long as their fields, the largest quantities, the
// requisitioner's rank, name and department at full length, lines over a page) and with ordinary
// ones, the cut's summary printed: no ink of a text meets a line, a rule or another text, or enters
// the 20 mm right or bottom margin (support/ink.h).
#include "requisitions/linelist.h"

#include "requisitions/rules/requisition_fixture.h"

#include "report/report_support.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

struct Length {
    const char* name;
    bool longest;
    QString text(int width, int seed) const {
        return longest ? longThai(width, seed) : ordinaryThai(width, seed);
    }
    Decimal amount() const { return Decimal(longest ? "99999999999.99" : "12345.50"); }
};

constexpr int kLines = 30; // over the first page

void PrintTo(const Length& l, std::ostream* os) {
    *os << l.name;
}

class RequisitionInk : public RequisitionYearTest, public ::testing::WithParamInterface<Length> {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        id = addRequisition();
        start();
        report::testing::installReports(in.program);
    }
    qint64 id = 0;
};

TEST_P(RequisitionInk, TheLineListPrintsClean) {
    const Length& len = GetParam();
    addLines(id, std::vector<requisitions::LineItem>(kLines, kPaper));
    requisitions::CutSettings cut = example();
    cut.number = len.longest ? QStringLiteral("1234567890/2563-ฎีกาที่ ๑๒") : cut.number;
    cut.rank = len.text(30, 1);
    cut.name = len.text(60, 2);
    cut.department = len.text(15, 3);
    ASSERT_EQ(cutRequisition(id, cut), requisitions::CutOutcome::Cut);
    table(data::master1())->write(id, {{QStringLiteral("namepart"), len.text(50, 4)}});
    auto lines = table(data::master3());
    for (qint64 r = 1; r <= lines->reccount(); ++r)
        lines->write(r, {{QStringLiteral("chkname"), len.text(50, int(r))},
                         {QStringLiteral("unitout"), len.amount()},
                         {QStringLiteral("unit"), len.amount()},
                         {QStringLiteral("nameunit"), len.text(10, int(r) + 5)},
                         {QStringLiteral("note"), len.text(12, int(r) + 7)}});
    standOn(id);
    s->school = len.longest ? longThai(50) : ordinary::kSchool;
    InkPrints ink;
    ink.names = ordinary::names();
    ink.lists = {QStringLiteral("retang")};
    ink.longest = len.longest;
    for (const int mode : {2, 1, 3})
        EXPECT_EQ(requisitions::printLineList({mode, true}, PrintTarget::Preview),
                  requisitions::PrintOutcome::Printed);
    EXPECT_EQ(requisitions::printLineList({2, false}, PrintTarget::Preview),
              requisitions::PrintOutcome::Printed);
    ink.expectClean(QStringLiteral("retang"), {.right = 20, .bottom = 20});
    // The first page full, the rest on a second; the longest lines, wrapped, may take a third.
    for (const InkPrints::Print& p : ink.prints) {
        if (len.longest) {
            EXPECT_GE(p.document.pages.size(), 2u);
        } else {
            EXPECT_EQ(p.document.pages.size(), 2u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RequisitionInk,
                         ::testing::Values(Length{"longest", true}, Length{"ordinary", false}),
                         [](const ::testing::TestParamInfo<Length>& i) { return std::string(i.param.name); });

} // namespace
} // namespace mrv::test
