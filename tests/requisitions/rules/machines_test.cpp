// Two machines on one year: another machine's change between the activation of a form and its
// action refuses the add, the cut, the withdrawal and the line-list print with their own texts and
// writes nothing; two cuts of different requisitions of the same kinds at once both finish.
#include "requisition_fixture.h"

#include "requisitions/linelist.h"

#include "catalogue/accountrule.h"
#include "db/database.h"
#include "support/peer.h"

namespace mrv::test {
namespace {

class RequisitionMachines : public RequisitionYearTest {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        open = addRequisition();
        cutOne = addRequisition();
    }
    qint64 open = 0, cutOne = 0;
};

TEST_F(RequisitionMachines, AChangeByAnotherMachineBeforeTheActionRefusesItAndWritesNothing) {
    auto other = std::make_unique<OtherMachine>(in, 2);
    start();
    addLines(open, {kPaper});
    addLines(cutOne, {kPen, kSoap});
    ASSERT_EQ(cutRequisition(cutOne), requisitions::CutOutcome::Cut);

    struct Case {
        const char* what;
        qint64 id;
        std::function<bool()> act; // true when the action reported the change
        QString text, title;
    };
    const std::vector<Case> cases = {
        {"add", open, [] { return requisitions::addmas3(kSoap) == requisitions::LineOutcome::Changed; },
         QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเบิกพัสดุ"), QStringLiteral("มีการแก้ไข รายการหรือใบเบิกพัสดุ")},
        {"cut", open,
         [this] {
             s.desktop.messages.answers.assign(1, Answer::Ok);
             return requisitions::cut(example()) == requisitions::CutOutcome::Changed;
         },
         QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ"),
         QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ")},
        {"withdrawal", cutOne,
         [this] {
             s.desktop.messages.answers.assign(1, Answer::Ok);
             return requisitions::withdrawCut() == requisitions::WithdrawOutcome::Changed;
         },
         QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือรายการตั้งเบิกพัสดุหรือโอนตัดยอด"),
         QStringLiteral("มีการแก้ไข รายการ")},
        {"line-list print", open,
         [] {
             return requisitions::printLineList({}, PrintTarget::Preview) ==
                    requisitions::PrintOutcome::Changed;
         },
         QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการตั้งเบิกพัสดุ"), QStringLiteral("มีการแก้ไข รายการตั้งเบิกพัสดุ")},
    };
    for (const Case& c : cases) {
        standOn(c.id);
        // Another machine added a line meanwhile (its counts in the case row).
        const Decimal lines = number(data::master1(), c.id, "orderline");
        other->write(QStringLiteral("master1"), kYear, c.id,
                     {{"order", lines + Decimal(1)}, {"orderline", lines + Decimal(1)}});
        const std::string before = snapshot();
        s.desktop.messages.shown.clear();
        EXPECT_TRUE(c.act()) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        ASSERT_FALSE(s.desktop.messages.shown.empty()) << c.what;
        EXPECT_TRUE(
            isMessage(s.desktop.messages.last(), {.text = c.text, .title = c.title, .icon = Icon::Stop}))
            << c.what;
        // Nothing is left locked: the other machine takes the case row at once.
        EXPECT_TRUE(other->lock(QStringLiteral("master1"), kYear, c.id)) << c.what;
        other->unlock(QStringLiteral("master1"), kYear, c.id);
    }
}

TEST_F(RequisitionMachines, TwoCutsOfTheSameKindsAtOnceBothFinishAsOneAfterTheOther) {
    {
        // Both requisitions ask for paper and pens.
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto m3 = d.table(data::master3(), kYear);
        auto m1 = d.table(data::master1(), kYear);
        auto tx = d.transaction();
        const auto line = [&](qint64 id, qint64 order, const requisitions::LineItem& k, int granted) {
            m3->append({{"idno", id},
                        {"code", "1"},
                        {"idcode", id},
                        {"tb", "1"},
                        {"typepd", k.type},
                        {"chanit", k.kind},
                        {"order", order},
                        {"chkname", k.text},
                        {"unitout", granted},
                        {"unit", granted},
                        {"nameunit", k.unit}});
        };
        line(open, 1, kPaper, 4);
        line(cutOne, 1, kPaper, 6);
        line(open, 2, kPen, 10);
        line(cutOne, 2, kPen, 3);
        for (qint64 id : {open, cutOne})
            m1->write(id, {{"order", 2}, {"orderline", 2}});
        tx.commit();
    }
    // Machine 2 cuts requisition `cutOne`, telling "locked" under its locks and "written" before
    // its commit and waiting for "go" after each.
    const Installation install = in;
    const qint64 theirs = cutOne;
    Peer peer([install, theirs](Peer::Channel& ch) {
        TestSession other;
        startSession(*other, install, 2);
        usedata();
        openYear(QStringLiteral("63"));
        standOnRequisition(*other, theirs);
        ch.send("ready");
        if (ch.receive() != "cut") return 1;
        other.desktop.messages.answers.assign(1, Answer::Ok);
        requisitions::CutSettings c = example();
        c.number = QStringLiteral("8/2563");
        requisitions::CutHooks hooks;
        hooks.underLocks = [&] {
            ch.send("locked");
            ch.receive();
        };
        hooks.beforeCommit = [&] {
            ch.send("written");
            ch.receive();
        };
        const requisitions::CutOutcome o = requisitions::cut(c, hooks);
        ch.send(o == requisitions::CutOutcome::Cut ? "cut" : "refused");
        ch.receive();
        return 0;
    });
    ASSERT_EQ(peer.receive(), "ready");
    start();
    peer.send("cut");
    ASSERT_EQ(peer.receive(), "locked");
    bool released = false;
    s->database()->setWaitStep([&] {
        if (released) return;
        released = true;
        peer.send("go");
        EXPECT_EQ(peer.receive(), "written");
        peer.send("go");
    });
    ASSERT_EQ(cutRequisition(open), requisitions::CutOutcome::Cut);
    EXPECT_TRUE(released);
    EXPECT_EQ(peer.receive(), "cut");
    peer.send("end");
    EXPECT_EQ(peer.wait(), 0);

    // One issue row and one slip line per line, on rows of their own, each of its own requisition.
    EXPECT_EQ(liveRows(data::typd12()), 4);
    EXPECT_EQ(liveRows(data::lichkout()), 4);
    std::map<QString, int> numbers;
    for (qint64 r = 1; r <= table(data::typd12())->reccount(); ++r) {
        const qint64 id = number(data::typd12(), r, "idcode").toInt64();
        const QString agasan = text(data::typd12(), r, "agasan");
        EXPECT_EQ(agasan, id == open ? QStringLiteral("จ.7/2563") : QStringLiteral("จ.8/2563")) << r;
        ++numbers[agasan];
    }
    EXPECT_EQ(numbers,
              (std::map<QString, int>{{QStringLiteral("จ.7/2563"), 2}, {QStringLiteral("จ.8/2563"), 2}}));
    // The accounts stand as after the two cuts one after the other: everything granted issued.
    db::Transaction tx(*s->database());
    EXPECT_EQ(catalogue::numberKind(*table(data::typd12()), {kPaper.type, kPaper.kind}, Decimal(0),
                                    catalogue::MovementOrder::Date)
                  .closing,
              Decimal(-10));
    EXPECT_EQ(catalogue::numberKind(*table(data::typd12()), {kPen.type, kPen.kind}, Decimal(0),
                                    catalogue::MovementOrder::Date)
                  .closing,
              Decimal(-13));
    tx.rollback();
    for (qint64 id : {open, cutOne}) {
        EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(true)) << id;
        EXPECT_EQ(number(data::master1(), id, "orderberg"), Decimal(2)) << id;
    }
}

} // namespace
} // namespace mrv::test
