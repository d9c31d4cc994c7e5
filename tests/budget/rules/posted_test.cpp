// What the budget forms read is what the posting writes: a receipt posted to a project is listed with
// its amount and the project's used amounts hold it; its withdrawal takes it off the list again.
#include "budget/charged.h"
#include "budget/receiptuse.h"

#include "posting/rules/posting_fixture.h"

namespace mrv::test {
namespace {

class PostedCharge : public PostingYearTest {};

TEST_F(PostedCharge, APostedReceiptIsListedUntilItsPostingIsWithdrawn) {
    start();
    const budget::ChargedScope scope{2, 1, 2}; // project 2/1, boko record 2
    const budget::ChargedTotals before = budget::chargedTotals(scope);
    EXPECT_EQ(before.receipts, 0);
    EXPECT_EQ(before.used, Decimal("1000.50"));

    ASSERT_EQ(postCase(1, example()), posting::PostOutcome::Posted);
    const budget::ChargedTotals posted = budget::chargedTotals(scope);
    ASSERT_EQ(posted.receipts, 1);
    const Decimal amount = number(data::master1(), 1, "totalsum");
    EXPECT_EQ(posted.fromReceipts, amount);
    EXPECT_EQ(posted.used, Decimal("1000.50") + amount);
    EXPECT_EQ(posted.atStart, Decimal("1000.50")); // the used amount typed by hand
    db::Cursor c(s->database()->table(data::master1(), kYear));
    c.setFields(budget::chargedFields());
    c.setFilter(budget::chargedFilter(scope));
    ASSERT_TRUE(c.top());
    const budget::ChargedRow row = budget::chargedRow(c);
    EXPECT_EQ(row.dayown, QStringLiteral("16 มกราคม 2563"));
    EXPECT_EQ(row.ngob, QStringLiteral("งบประมาณ"));
    EXPECT_EQ(budget::chargedTotals({2, std::nullopt, 0}).receipts, 1);

    // The receipt's own view: posted, charged to the project it names.
    const budget::UseOpening o = budget::useOpening(cases::CaseRow::of(master1()), *table(data::boko()));
    EXPECT_TRUE(o.charged);
    EXPECT_EQ(o.project, 2);

    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    const budget::ChargedTotals withdrawn = budget::chargedTotals(scope);
    EXPECT_EQ(withdrawn.receipts, 0);
    EXPECT_EQ(withdrawn.used, Decimal("1000.50"));
}

} // namespace
} // namespace mrv::test
