// Durable and unit numbers across the receipts of one kind, in each numbering order.
#include "posting_fixture.h"

namespace mrv::test {
namespace {

using posting::PostOutcome;

class Numbering : public PostingYearTest {
protected:
    void SetUp() override {
        PostingYearTest::SetUp();
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        // Case 2: two more computers and a printer, of a kind that starts at 5 this year.
        addCase(d, {{kComputer, 1, QStringLiteral("เครื่องคอมพิวเตอร์โน้ตบุ๊ก"), Decimal(2), Decimal(2),
                     Decimal(22000), " 4"},
                    {kPrinter, 2, QStringLiteral("เครื่องพิมพ์เลเซอร์"), Decimal(1), Decimal(1), Decimal(7500),
                     " 5"}});
    }

    // Durable number, unit number and case of every live computer, in record order.
    std::vector<std::string> computers() {
        std::vector<std::string> out;
        auto t = table(data::typd32());
        for (qint64 r = 1; r <= t->reccount(); ++r) {
            if (t->isDeleted(r) || text(data::typd32(), r, "chanit") != QStringLiteral("0000003")) continue;
            out.push_back(QStringLiteral("%1 %2 %3")
                              .arg(number(data::typd32(), r, "idcode").toString(),
                                   text(data::typd32(), r, "idno"), text(data::typd32(), r, "s_idno"))
                              .trimmed()
                              .toStdString());
        }
        return out;
    }
    posting::PostingInput on(const QDate& day, int numbering) {
        posting::PostingInput p = otherMoney();
        p.date = day;
        p.numbering = numbering;
        return p;
    }
};

TEST_F(Numbering, EveryPostingNumbersItsKindsAnewAndAWithdrawalLeavesTheOthersNumbers) {
    start();
    ASSERT_EQ(postCase(1, on(QDate(2020, 1, 16), 1)), PostOutcome::Posted);
    // Case 2 is registered earlier in the year: by registration date its units come first.
    ASSERT_EQ(postCase(2, on(QDate(2020, 1, 6), 1)), PostOutcome::Posted);
    EXPECT_EQ(computers(), (std::vector<std::string>{"1 รร12/3/3/63 รร1/2/1/63", "1 รร12/3/4/63 รร1/2/2/63",
                                                     "1 รร12/3/5/63 รร1/2/3/63", "2 รร12/3/1/63 รร2/1/1/63",
                                                     "2 รร12/3/2/63 รร2/1/2/63"}));
    // The printer's kind starts at its own first number of the year.
    EXPECT_EQ(text(data::typd32(), 6, "idno"), QStringLiteral("รร12/4/5/63"));

    // Withdrawn, case 1 leaves a gap; case 2 keeps its numbers.
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    EXPECT_EQ(computers(),
              (std::vector<std::string>{"2 รร12/3/1/63 รร2/1/1/63", "2 รร12/3/2/63 รร2/1/2/63"}));

    // Posted again with the numbers kept: the new units stay unnumbered, the old keep theirs.
    ASSERT_EQ(postCase(1, on(QDate(2020, 1, 16), 4)), PostOutcome::Posted);
    EXPECT_EQ(computers(), (std::vector<std::string>{"1", "1", "1", "2 รร12/3/1/63 รร2/1/1/63",
                                                     "2 รร12/3/2/63 รร2/1/2/63"}));

    // By receipt: case 1's units first.
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    ASSERT_EQ(postCase(1, on(QDate(2020, 1, 16), 2)), PostOutcome::Posted);
    EXPECT_EQ(computers(), (std::vector<std::string>{"1 รร12/3/1/63 รร1/2/1/63", "1 รร12/3/2/63 รร1/2/2/63",
                                                     "1 รร12/3/3/63 รร1/2/3/63", "2 รร12/3/4/63 รร2/1/1/63",
                                                     "2 รร12/3/5/63 รร2/1/2/63"}));

    // Blank: every durable number of the kind goes, the other receipt's too; unit numbers of the
    // other receipt stay.
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    ASSERT_EQ(postCase(1, on(QDate(2020, 1, 16), 3)), PostOutcome::Posted);
    EXPECT_EQ(computers(), (std::vector<std::string>{"1", "1", "1", "2  รร2/1/1/63", "2  รร2/1/2/63"}));
    EXPECT_EQ(text(data::typd32(), 6, "idno"), QStringLiteral("รร12/4/5/63")); // another kind
}

TEST_F(Numbering, AWithdrawalGivesTheChargeBackWhereverTheProjectWentAndOnlyOnce) {
    start();
    // Charged to project 2/1; the project is deleted afterwards in the allocation form.
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    auto boko = table(data::boko());
    boko->write(2, {{QStringLiteral("del"), QStringLiteral("*")}});
    boko->setDeleted(2, true);
    const QString posted = s->dta.text(slot::kFingerprint);
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("1000.50"));
    EXPECT_EQ(number(data::boko(), 2, "chay2"), Decimal(0));
    EXPECT_EQ(number(data::master1(), 1, "chayngob"), Decimal(1));

    // A second machine that still holds the posted case withdraws it again: refused, nothing given
    // back twice.
    const std::string before = snapshot();
    s->dta(slot::kFingerprint) = posted;
    s.desktop.messages.answers.assign(2, Answer::Ok);
    EXPECT_EQ(posting::withdraw(), posting::WithdrawOutcome::Changed);
    EXPECT_EQ(s.desktop.messages.last().text, posting::notices::caseChanged().text);
    EXPECT_EQ(snapshot(), before);

    // A project no longer stored at all: nothing to give back, the case turns to other money.
    boko->setDeleted(2, false);
    boko->write(2, {{QStringLiteral("del"), QStringLiteral(" ")}});
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    boko->write(2, {{QStringLiteral("idno"), 9}});
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("51000.50"));
    EXPECT_EQ(number(data::master1(), 1, "chayngob"), Decimal(2));
    EXPECT_EQ(number(data::master1(), 1, "nongob"), Decimal(0));
    EXPECT_EQ(number(data::master1(), 1, "orderngob"), Decimal(0));

    // Other money: the key is cleared and the money type kept.
    ASSERT_EQ(postCase(1, otherMoney()), PostOutcome::Posted);
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    EXPECT_EQ(number(data::master1(), 1, "chayngob"), Decimal(2));
    EXPECT_EQ(text(data::master1(), 1, "usengob"), QString());
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("51000.50"));
}

} // namespace
} // namespace mrv::test
