// Two machines on one data folder: another machine saves the value dialog of a case while this
// machine has the payment-approval memo open on it. The memo's save stores the net payable of the
// figures as they are stored then, not the net it showed, and shows what it stored.
#include "approvalfixture.h"

#include "cases/valuedialog.h"
#include "core/workdata.h"

namespace mrv::test {
namespace {

using namespace documents;

class PaymentTwoMachinesTest : public ApprovalTest {};

TEST_F(PaymentTwoMachinesTest, TheNetStoredIsThatOfTheValueDialogSavedMeanwhileOnAnotherMachine) {
    Peer other([&](Peer::Channel& ch) {
        return onTheCaseSent(ch, [&] {
            // The finance officer enters the invoice's figures, 1 % tax and 20 days late at 0.10 %.
            cases::ValueDialogModel dialog = cases::ValueDialogModel::open();
            dialog.enterAmount(cases::AmountBox::Value, Decimal("1000.00"));
            dialog.enterAmount(cases::AmountBox::Vat, Decimal("70.00"));
            dialog.tickOnePercent(true);
            dialog.enterRate(Decimal("0.10"));
            dialog.enterDays(20);
            return dialog.save().saved();
        });
    });
    start();
    const qint64 id = newCaseWithLines(cases::Kind::Purchase, 2);
    DocumentModel& memo = openForm(approvals::f2anujay1());
    const Decimal shown = memo.numberOf(QStringLiteral("net"));
    EXPECT_EQ(shown, field("totalsum").toNumber()); // the dialog never saved: the receipt's total

    other.send(std::to_string(id));
    ASSERT_EQ(other.receive(), "saved");
    EXPECT_EQ(field("rub5"), db::Value(Decimal("1038.60")));
    ASSERT_TRUE(memo.set(QStringLiteral("jay_number"), QStringLiteral("ศธ 04002/140")));

    ASSERT_EQ(saveForm(), Outcome::Done);
    // 1,070.00 requested less 10.00 tax and 21.40 penalty, not the receipt's total the memo showed.
    ASSERT_NE(shown, Decimal("1038.60"));
    EXPECT_EQ(field("rub5"), db::Value(Decimal("1038.60")));
    EXPECT_EQ(field("paseedy"), db::Value(Decimal("10.00")));
    EXPECT_EQ(storedSlice("jay_number").trimmed(), QStringLiteral("ศธ 04002/140"));
    EXPECT_EQ(memo.numberOf(QStringLiteral("net")), Decimal("1038.60"));
    EXPECT_EQ(memo.numberOf(QStringLiteral("deductions")), Decimal("31.40"));
    ASSERT_EQ(memo.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[21], db::Value(QStringLiteral("1,038.60")));
    EXPECT_EQ(other.wait(), 0);
}

} // namespace
} // namespace mrv::test
