// Two machines: a posting killed before its commit leaves nothing, and two postings of the same
// kinds at once both finish with distinct numbers.
#include "posting_fixture.h"

#include "db/database.h"

#include <set>

namespace mrv::test {
namespace {

using posting::PostOutcome;

class PostingMachines : public PostingYearTest {
protected:
    void SetUp() override {
        PostingYearTest::SetUp();
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        // Case 2, of the same kinds as case 1.
        addCase(d,
                {{kPaper, 1, QStringLiteral("กระดาษถ่ายเอกสาร F4"), Decimal(5), Decimal(5), Decimal(60), "  "},
                 {kComputer, 2, QStringLiteral("เครื่องคอมพิวเตอร์ตั้งโต๊ะ"), Decimal(2), Decimal(2), Decimal(17000),
                  " 5"}});
    }

    // Machine 2 in a child process: it opens the year, waits for "post", posts case 2 charged to
    // project 2/1 and tells "locked" under its locks and "written" before its commit, waiting for
    // "go" after each, then answers its outcome.
    std::unique_ptr<Peer> machine2() {
        const Installation install = in;
        return std::make_unique<Peer>([install](Peer::Channel& ch) {
            TestSession other;
            startSession(*other, install, 2);
            usedata();
            openYear(QStringLiteral("63"));
            ch.send("ready");
            if (ch.receive() != "post") return 1;
            standOnCase(*other, 2);
            other.desktop.messages.answers.assign(8, Answer::Ok);
            posting::PostingInput p = example();
            p.split = {};
            p.split[0] = posting::caseAmount(cases::CaseRow::of(other->work()[QStringLiteral("master1")]), 2);
            posting::PostingHooks hooks;
            hooks.underLocks = [&] {
                ch.send("locked");
                ch.receive();
            };
            hooks.beforeCommit = [&] {
                ch.send("written");
                ch.receive();
            };
            const PostOutcome o = posting::post(p, hooks);
            ch.send(o == PostOutcome::Posted ? "posted" : "refused");
            ch.receive();
            return 0;
        });
    }
};

TEST_F(PostingMachines, APostingKilledBeforeItsCommitLeavesNoRow) {
    auto peer = machine2();
    ASSERT_EQ(peer->receive(), "ready");
    start();
    const std::string before = snapshot();
    peer->send("post");
    ASSERT_EQ(peer->receive(), "locked");
    peer->send("go");
    ASSERT_EQ(peer->receive(), "written");
    peer->kill();
    EXPECT_EQ(peer->wait(), -1);

    // The half-done commit is undone and the locks are gone with the machine: this one posts at once.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(at(data::master1(), 2, "trantabian"), db::Value(false));
    posting::PostingInput p = otherMoney();
    ASSERT_EQ(postCase(2, p), PostOutcome::Posted);
    EXPECT_EQ(liveRows(data::typd32()), 2);
}

TEST_F(PostingMachines, TwoPostingsAtOnceBothFinishWithDistinctNumbersAndTheSumCharged) {
    auto peer = machine2();
    ASSERT_EQ(peer->receive(), "ready");
    start();
    peer->send("post");
    ASSERT_EQ(peer->receive(), "locked");
    // This machine's posting waits for the other's locks; the other goes on only once this one
    // waits.
    bool released = false;
    s->database()->setWaitStep([&] {
        if (released) return;
        released = true;
        peer->send("go");
        EXPECT_EQ(peer->receive(), "written");
        peer->send("go");
    });
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    EXPECT_TRUE(released);
    EXPECT_EQ(peer->receive(), "posted");
    peer->send("end");
    EXPECT_EQ(peer->wait(), 0);

    // Five computers numbered 1..5 once each, in registration order (both on 16 January: case 2
    // registered first took the first rows); every unit number distinct.
    std::set<QString> numbers, units;
    auto t = table(data::typd32());
    for (qint64 r = 1; r <= t->reccount(); ++r) {
        if (t->isDeleted(r)) continue;
        numbers.insert(text(data::typd32(), r, "idno"));
        units.insert(text(data::typd32(), r, "s_bar"));
    }
    EXPECT_EQ(numbers, (std::set<QString>{QStringLiteral("รร12/3/1/63"), QStringLiteral("รร12/3/2/63"),
                                          QStringLiteral("รร12/3/3/63"), QStringLiteral("รร12/3/4/63"),
                                          QStringLiteral("รร12/3/5/63")}));
    EXPECT_EQ(units.size(), 5u);
    EXPECT_EQ(liveRows(data::typd12()), 4);
    EXPECT_EQ(liveRows(data::sub()), 2);
    EXPECT_EQ(liveRows(data::lichkout()), 4);
    // The project carries both charges: 1,000.50 before, 58,315.00 of case 1, 36,701.00 of case 2.
    const Decimal case2 = number(data::master1(), 2, "totalsum");
    EXPECT_EQ(case2, Decimal("36701.00"));
    EXPECT_EQ(number(data::boko(), 2, "chay1") + number(data::boko(), 2, "chay2"),
              Decimal("1000.50") + Decimal("58315.00") + case2);
    for (qint64 id : {1, 2})
        EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(true)) << id;
}

} // namespace
} // namespace mrv::test
