// Two machines on one data folder: another machine's save of a different document of the same case
// between this form's opening and its save (both documents' slices stay), and another machine's new
// line (this save is refused with the guard's message and writes nothing).
#include "docfixture.h"

#include "core/workdata.h"

namespace mrv::test {
namespace {

using namespace documents;

class TwoMachinesTest : public DocumentTest {};

TEST_F(TwoMachinesTest, AnotherMachinesAttachmentSavedMeanwhileAndThisMemoBothStay) {
    const QString theirs = QStringLiteral("นางสาวอรุณี ตรวจละเอียด");
    // The other machine runs the item-list attachment, form 1, on the case the test names.
    Peer other([&](Peer::Channel& ch) {
        return onTheCaseSent(ch, [&] {
            ScriptedHost host;
            CapturedPrints prints;
            DocumentModel attachment(requests::f2bj1(), cases::caseContext(), host, prints);
            if (attachment.open() != Outcome::Done) return false;
            attachment.set(QStringLiteral("officer_name"), theirs);
            attachment.set(QStringLiteral("officer_rank"), QStringLiteral("นางสาว"));
            return attachment.showPage(1) == Outcome::Done;
        });
    });
    start();
    const qint64 id = newCaseWithLines(cases::Kind::Purchase, 2);
    DocumentModel& memo = open(requests::f2nob1());
    ASSERT_TRUE(memo.set(QStringLiteral("officer_name"), QStringLiteral("นางสาวสมใจ พัสดุดี")));
    ASSERT_TRUE(memo.set(QStringLiteral("w_day"), Decimal(20)));

    other.send(std::to_string(id));
    ASSERT_EQ(other.receive(), "saved");
    EXPECT_EQ(storedSlice("bj1_officer_name").trimmed(), theirs);

    ASSERT_EQ(saveAll(), Outcome::Done);
    // Form 1's slices of c_re5 and cr3 as the other machine stored them, this memo's beside them.
    EXPECT_EQ(storedSlice("bj1_officer_name").trimmed(), theirs);
    EXPECT_EQ(storedSlice("bj1_officer_rank").trimmed(), QStringLiteral("นางสาว"));
    EXPECT_EQ(storedSlice("nob_officer_name").trimmed(), QStringLiteral("นางสาวสมใจ พัสดุดี"));
    EXPECT_EQ(storedSlice("nob_extra_rank").trimmed(), QStringLiteral("นาย")); // cr3 holds both documents
    EXPECT_EQ(field("w_day"), db::Value(Decimal(20)));
    EXPECT_EQ(other.wait(), 0);
}

TEST_F(TwoMachinesTest, AnotherMachinesNewLineRefusesTheSaveWithTheGuardsMessageAndWritesNothing) {
    OtherMachine other(in, 2);
    start();
    const qint64 id = newCaseWithLines(cases::Kind::Purchase, 2);
    DocumentModel& memo = open(requests::f2nob1());
    ASSERT_TRUE(memo.set(QStringLiteral("cause"), QStringLiteral("ใช้ในงานสารบรรณ")));
    ASSERT_TRUE(memo.set(QStringLiteral("w_day"), Decimal(15)));

    // The other machine's receipt editor adds a line and rewrites the counts and totals.
    other.append(QStringLiteral("master2"), kYear,
                 {{QStringLiteral("idno"), id},
                  {QStringLiteral("order"), 3},
                  {QStringLiteral("tsum"), Decimal("100")}});
    other.write(QStringLiteral("master1"), kYear, id,
                {{QStringLiteral("order"), 3},
                 {QStringLiteral("orderline"), 3},
                 {QStringLiteral("total"), Decimal("700")}});
    const std::vector<db::Value> before = table(data::master1())->readRow(id);

    EXPECT_EQ(saveAll(), Outcome::Closed);
    EXPECT_TRUE(memo.closed());
    ASSERT_FALSE(s.desktop.messages.shown.empty());
    EXPECT_EQ(s.desktop.messages.last().text, cases::notices::kCaseChanged.text);
    EXPECT_EQ(s.desktop.messages.last().title, cases::notices::kCaseChanged.title);
    EXPECT_EQ(table(data::master1())->readRow(id), before);
    EXPECT_FALSE(table(data::master1())->holdsAny());
    // Nothing more from a closed form: no print, no save.
    EXPECT_EQ(memo.print(PrintTarget::Printer), Outcome::Closed);
    EXPECT_TRUE(prints.prints.empty());
}

TEST_F(TwoMachinesTest, AnotherMachinesNewLineAfterTheSaveRefusesThePrintWithNoLockHeldWhileItSaysSo) {
    OtherMachine other(in, 2);
    start();
    const qint64 id = newCaseWithLines(cases::Kind::Purchase, 2);
    DocumentModel& memo = open(requests::f2nob1());
    ASSERT_EQ(saveAll(), Outcome::Done);
    other.write(QStringLiteral("master1"), kYear, id, {{QStringLiteral("orderline"), 3}});
    bool lockedWhileShown = true;
    s.desktop.messages.onShow = [&](const Message&) {
        lockedWhileShown = table(data::master1())->holdsAny();
    };

    EXPECT_EQ(memo.print(PrintTarget::Preview), Outcome::Closed);
    ASSERT_FALSE(s.desktop.messages.shown.empty());
    EXPECT_EQ(s.desktop.messages.last().text, cases::notices::kCaseChanged.text);
    EXPECT_FALSE(lockedWhileShown);
    EXPECT_TRUE(prints.prints.empty());
}

} // namespace
} // namespace mrv::test
