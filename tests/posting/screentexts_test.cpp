// The withdrawal form as the user reads its line grid: the four price columns named over their
// heads, the reference amount as the reference total it is.
#include "posting/forms/fbi108.h"

#include "cases/forms/columnlabels.h"
#include "cases/forms/receiptpanel.h"

#include "posting/rules/posting_fixture.h"
#include "support/formdriving.h"

namespace mrv::test {
namespace {

class WithdrawalScreen : public PostingYearTest {
protected:
    void SetUp() override {
        PostingYearTest::SetUp();
        start();
        standOn(1);
    }
};

TEST_F(WithdrawalScreen, ThePriceColumnsAreNamedOverTheirHeads) {
    ASSERT_EQ(postCase(1, otherMoney()), posting::PostOutcome::Posted);
    auto f = showForm<posting::ui::fbi108>();
    std::vector<QStringList> shown;
    for (const cases::ColumnLabels* l : f->findChildren<cases::ColumnLabels*>()) {
        if (!l->isVisibleTo(f.get())) continue;
        QStringList texts;
        for (const cases::ColumnLabels::Group& g : l->groups())
            texts << g.text;
        shown.push_back(texts);
    }
    EXPECT_EQ(shown,
              (std::vector<QStringList>{{QStringLiteral("ราคา/หน่วย"), QStringLiteral("รวม(ราคากลาง)"),
                                         QStringLiteral("ราคา/หน่วย"), QStringLiteral("จำนวนเงินรวม")}}));
}

} // namespace
} // namespace mrv::test
