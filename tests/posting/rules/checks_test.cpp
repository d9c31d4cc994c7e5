// The posting's checks in their order: each refusal or Cancel alone, with nothing written.
#include "posting_fixture.h"

namespace mrv::test {
namespace {

using posting::PostOutcome;
namespace notices = posting::notices;

// Runs the posting over a table of cases, each spoiling one thing, and checks which box came last,
// how the posting ended and that the tables and locks are as they were. The checks run in a fixed
// order, so the number of answers a case needs shows how far the posting got. All cases share one
// session and one year, so each has to undo its own changes. A second test posts on both end days
// of the fiscal year, whose outer neighbours the table refuses.
class PostingChecks : public PostingYearTest {};

struct CheckCase {
    const char* name;
    // Runs after the case is stood on, so a change to the tables looks like one made meanwhile
    // elsewhere. Null when the answers alone stop the posting.
    std::function<void(posting::PostingInput&, PostingYearTest&)> change; // before the posting
    // One answer for each box expected, the refusal included, since the two counts are compared.
    std::vector<Answer> answers;                                          // to every box shown, in turn
    Message (*refusal)();                                                 // the last box shown
    PostOutcome outcome = PostOutcome::Stopped;
};

TEST_F(PostingChecks, EachRefusalAndEachCancelStopsWithNothingWritten) {
    const Answer ok = Answer::Ok, cancel = Answer::Cancel;
    const std::vector<CheckCase> cases = {
        {"the question answered Cancel", nullptr, {cancel}, notices::confirmPosting},
        {"30 September of the year before",
         [](auto& p, auto&) { p.date = QDate(2019, 9, 30); },
         {ok, ok},
         notices::dateOutsideYear},
        {"1 October of the next year",
         [](auto& p, auto&) { p.date = QDate(2020, 10, 1); },
         {ok, ok},
         notices::dateOutsideYear},
        {"no inspection number, nor any other",
         [](auto& p, auto&) {
             // All three fields are emptied at once to show that the inspection number is checked
             // first. A number of blanks only counts as none.
             p.inspectionNumber = QStringLiteral("   ");
             p.requisitionNumber.clear();
             p.receiverName.clear();
         },
         {ok, ok},
         notices::noInspectionNumber},
        {"no requisition number",
         [](auto& p, auto&) { p.requisitionNumber = QStringLiteral("  "); },
         {ok, ok},
         notices::noRequisitionNumber},
        {"no receiver", [](auto& p, auto&) { p.receiverName.clear(); }, {ok, ok}, notices::noReceiver},
        {"the executive as receiver, Cancel",
         [](auto& p, auto&) { p.receiverId = 1; },
         {ok, cancel},
         notices::receiverIsExecutive},
        {"a consumable issued short, Cancel", nullptr, {ok, cancel}, notices::consumableQuantity},
        {"a durable issued short, Cancel",
         [](auto&, PostingYearTest& t) {
             // The example already issues its consumable short, so that warning comes first: OK to
             // the question, OK to the consumable, Cancel here.
             t.table(data::master2())->write(2, {{QStringLiteral("unitout"), Decimal(2)}});
         },
         {ok, ok, cancel},
         notices::durableQuantity},
        {"a durable without a life, Cancel",
         [](auto&, PostingYearTest& t) {
             t.table(data::master2())->write(2, {{QStringLiteral("y_sub"), QStringLiteral(" 0")}});
         },
         {ok, ok, cancel},
         notices::durableLife},
        {"the vendor's name found blank under the locks",
         [](auto&, PostingYearTest& t) {
             t.table(data::master1())->write(1, {{QStringLiteral("ran"), QString()}});
         },
         {ok, ok, ok},
         notices::vendorBlank},
        {"the charged project deleted meanwhile",
         [](auto&, PostingYearTest& t) {
             auto boko = t.table(data::boko());
             // Both the del field and the record's own deletion mark are set, and both have to be
             // put back below.
             boko->write(2, {{QStringLiteral("del"), QStringLiteral("*")}});
             boko->setDeleted(2, true);
         },
         {ok, ok, ok},
         notices::projectGone},
        {"the case changed by another machine",
         [](auto&, PostingYearTest& t) {
             // The case was stood on with 58315.00, so the posting finds a different row under its
             // locks and ends as Changed, not Stopped.
             t.table(data::master1())->write(1, {{QStringLiteral("totalsum"), Decimal(1)}});
         },
         {ok, ok, ok},
         notices::caseChanged,
         PostOutcome::Changed},
    };
    start();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        standOn(1);
        const std::string before = snapshot();
        posting::PostingInput p = example();
        if (c.change) c.change(p, *this);
        // A second snapshot, after the case's own change, separates what the test wrote from what
        // the posting might write.
        const std::string changed = snapshot();
        auto& m = s.desktop.messages;
        m.shown.clear();
        m.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(posting::post(p), c.outcome);
        // last() needs at least one box. A failure here leaves the whole test, so the remaining
        // cases do not run.
        ASSERT_FALSE(m.shown.empty());
        // Equal counts mean that no box went unanswered and no answer was left unused.
        EXPECT_EQ(m.shown.size(), c.answers.size());
        EXPECT_EQ(m.last().text, c.refusal().text);
        EXPECT_EQ(m.last().title, c.refusal().title);
        EXPECT_EQ(snapshot(), changed);
        // No lock stays behind: another posting could take them at once.
        EXPECT_FALSE(table(data::master1())->holdsAny());
        EXPECT_FALSE(table(data::boko())->holdsAny());
        // Put back what the case changed for the next one.
        if (before != changed) {
            auto m1 = table(data::master1());
            // Every field that a case may spoil is written back, whichever case it was. A new case
            // that changes another field must add it here, or the comparison with the first
            // snapshot fails.
            m1->write(1, {{QStringLiteral("ran"), kShop}, {QStringLiteral("totalsum"), Decimal("58315.00")}});
            table(data::master2())
                ->write(2, {{QStringLiteral("unitout"), Decimal(3)},
                            {QStringLiteral("y_sub"), QStringLiteral(" 5")}});
            auto boko = table(data::boko());
            boko->write(2, {{QStringLiteral("del"), QStringLiteral(" ")}});
            boko->setDeleted(2, false);
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(PostingChecks, TheFiscalYearsFirstAndLastDayAreAccepted) {
    start();
    for (const QDate& d : {QDate(2019, 10, 1), QDate(2020, 9, 30)}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        posting::PostingInput p = otherMoney();
        p.date = d;
        ASSERT_EQ(postCase(1, p), PostOutcome::Posted);
        EXPECT_EQ(at(data::master1(), 1, "dayown"), db::Value(d));
        // The withdrawal frees case 1 again, so that the second date can post the same case.
        ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    }
}

} // namespace
} // namespace mrv::test
