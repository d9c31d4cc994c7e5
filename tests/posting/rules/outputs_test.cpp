// Posting a receipt of 500 lines (the benchmark's: consumables issued at once and durables of a life
// of five years) into a kind that has units already, its withdrawal and its posting again into the
// rows the withdrawal freed: every row of the tables written, deleted marks included, against the
// record of what they held before the engine's writes changed (outputs/posting.txt).
#include "support/outputs.h"

#include "posting_fixture.h"

namespace mrv::test {
namespace {

class PostingOutputs : public PostingYearTest {};

TEST_F(PostingOutputs, PostWithdrawAndPostAgainAsRecorded) {
    std::vector<LineDef> lines;
    Decimal amount;
    for (int i = 1; i <= 500; ++i) {
        const bool durable = i % 2 == 0;
        const Decimal unit = durable ? Decimal(1) : Decimal(10),
                      price = durable ? Decimal(18000) : Decimal("125.50");
        amount += unit * price;
        lines.push_back({durable ? kComputer : kPaper, i, QStringLiteral("รายการที่ %1 ของใบเสร็จ").arg(i), unit,
                         durable ? unit : Decimal(i % 3 == 0 ? 0 : 10), price,
                         durable ? QStringLiteral(" 5") : QStringLiteral("  ")});
    }
    qint64 large = 0;
    {
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto tx = d.transaction();
        large = addCase(d, lines);
        tx.commit();
    }
    start();
    OutputRecord record(QStringLiteral("tests/posting/rules/outputs/posting.txt"));
    ASSERT_EQ(postCase(1, example()), posting::PostOutcome::Posted);
    posting::PostingInput p = example();
    p.split = {};
    p.split[0] = (amount * Decimal("1.07")).round(2);
    ASSERT_EQ(postCase(large, p), posting::PostOutcome::Posted);
    record.add(QStringLiteral("posted"), QString::fromStdString(snapshot()));
    ASSERT_EQ(withdrawCase(large), posting::WithdrawOutcome::Withdrawn);
    record.add(QStringLiteral("withdrawn"), QString::fromStdString(snapshot()));
    p.numbering = 2;
    ASSERT_EQ(postCase(large, p), posting::PostOutcome::Posted);
    record.add(QStringLiteral("posted.again"), QString::fromStdString(snapshot()));
    record.check();
}

} // namespace
} // namespace mrv::test
