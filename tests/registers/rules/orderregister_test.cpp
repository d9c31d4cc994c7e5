// The purchase-order register's marks without its window: one at a time behind the row's write
// check (also against another machine's save of the receipt), in bulk under the table's lock, and
// never on a requisition; the header and date lines of the print.
#include "registers/orderregister.h"

#include "data/master1.h"
#include "db/scopedlock.h"
#include "registers/summary.h"
#include "registers/worktable.h"

#include "registers/registers_fixture.h"
#include "support/peer.h"

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

class OrderRegisterTest : public RegistersTest {
protected:
    void SetUp() override {
        RegistersTest::SetUp();
        open();
    }
    // Reads the table record by record, so it sees marks outside the cursor's current list too,
    // such as one set wrongly on a requisition. The result is in record order.
    std::vector<qint64> marked() {
        std::vector<qint64> out;
        auto t = table(data::master1());
        for (qint64 r = 1; r <= t->reccount(); ++r)
            if (stored(data::master1(), r, "get1").toText() == kMark) out.push_back(r);
        return out;
    }
};

TEST_F(OrderRegisterTest, TheListTheHeaderAndTheDateLine) {
    EXPECT_FALSE(listRegisterCases(master1())); // an empty year
    addCase(Kind::Requisition);
    EXPECT_FALSE(listRegisterCases(master1())); // requisitions only
    addCase(Kind::Donation);
    EXPECT_TRUE(listRegisterCases(master1()));
    // Two cases are stored and one is listed: the requisition is filtered out.
    EXPECT_EQ(master1().count(), 1);
    EXPECT_EQ(registerTitle(QStringLiteral("67")), QStringLiteral(" [ ปีงบประมาณ 67 ] ทะเบียนคุมใบสั่งซื้อ"));
    // The two-digit year is completed to 2567 here, while the title above keeps it as 67.
    EXPECT_EQ(registerHeaderDefault(QStringLiteral("67")), QStringLiteral("ทะเบียนคุมใบสั่งซื้อ ปีงบประมาณ 2567"));
    EXPECT_EQ(registerDateLine(QDate(2024, 1, 5)), QStringLiteral("วันที่ 5 มกราคม พ.ศ. 2567"));
}

TEST_F(OrderRegisterTest, MarksOneByOneAndInBulk) {
    const qint64 posted = addCase(Kind::Purchase, {{"trantabian", true}, {"ngob", 1}});
    const qint64 money3 = addCase(Kind::Hire, {{"ngob", 3}});
    // Posted and of money type 3, so it would match three of the groups marked below if
    // requisitions were not left out of each.
    const qint64 req = addCase(Kind::Requisition, {{"trantabian", true}, {"ngob", 3}});
    const qint64 other = addCase(Kind::Other, {{"ngob", 2}, {"get1", "x"}});
    ASSERT_TRUE(listRegisterCases(master1()));
    master1().go(other);
    EXPECT_TRUE(toggleRegisterMark(master1())); // neither "#" nor blank: blank
    EXPECT_EQ(stored(data::master1(), other, "get1").toText().trimmed(), QString());
    EXPECT_TRUE(toggleRegisterMark(master1()));
    EXPECT_EQ(marked(), (std::vector<qint64>{other}));
    // Sets the mark to a given state, where the toggle above derives the new state from the old
    // one.
    EXPECT_TRUE(setRegisterMark(master1(), false));
    EXPECT_TRUE(marked().empty());

    markRegister(master1(), RegisterGroup::All);
    EXPECT_EQ(marked(), (std::vector<qint64>{posted, money3, other})); // never the requisition
    // The markings that follow add to each other, so they must start from an empty register.
    clearRegister(master1());
    markRegister(master1(), RegisterGroup::Posted);
    EXPECT_EQ(marked(), (std::vector<qint64>{posted}));
    markRegister(master1(), RegisterGroup::MoneyType, 3);
    // The posted case has money type 1 and is here through its earlier mark; this call added
    // money3 alone.
    EXPECT_EQ(marked(), (std::vector<qint64>{posted, money3}));
    markRegister(master1(), RegisterGroup::NotPosted);
    EXPECT_EQ(marked(), (std::vector<qint64>{posted, money3, other}));
    EXPECT_EQ(stored(data::master1(), req, "get1").toText().trimmed(), QString());
    EXPECT_EQ(master1().recno(), posted); // back on the first case of the list
    EXPECT_EQ(listMarkedCases(master1()), 3);

    // Narrows the list to one money type whatever is marked: all three cases carry a mark, and one
    // has type 2.
    previewMoneyType(master1(), 2);
    EXPECT_EQ(master1().count(), 1);
    EXPECT_EQ(master1().recno(), other);
}

// The other machine saves the receipt of case 1 when told.
int receiptSaver(const Installation& in, Peer::Channel& ch) {
    db::Database d(in.machine(2));
    d.attach(db::Folder::Data, in.data, db::Use::Shared);
    d.attach(db::Folder::Year, in.year(67), db::Use::Shared, 67);
    ch.send("ready");
    if (ch.receive() != "save") return 1;
    auto m = d.table(data::master1(), 67);
    {
        // Declared before the transaction and in the same block, so the row stays locked until
        // after the commit.
        const db::RowLock lock(*m, 1, db::Wait::Forever);
        auto tx = d.transaction();
        m->write(1, {{QStringLiteral("ran"), QStringLiteral("ร้านใหม่")},
                     {QStringLiteral("totalsum"), Decimal("99.00")}});
        tx.commit();
    }
    // The block has ended and the row lock is released. The refusal the test expects therefore
    // comes from the changed contents of the row, not from a lock still held.
    ch.send("saved");
    return ch.receive() == "end" ? 0 : 1;
}

TEST_F(OrderRegisterTest, AMarkWhileAnotherMachineSavesTheReceiptIsRefused) {
    addCase(Kind::Purchase, {{"ran", QStringLiteral("ร้านเดิม")}});
    ASSERT_TRUE(listRegisterCases(master1()));
    // The cursor stands on the case and has read it before the other machine saves. Had it read
    // the row afterwards, there would be no difference to refuse.
    ASSERT_EQ(master1().recno(), 1);
    Peer other([this](Peer::Channel& ch) { return receiptSaver(in, ch); });
    ASSERT_EQ(other.receive(), "ready");
    other.send("save");
    ASSERT_EQ(other.receive(), "saved");
    EXPECT_FALSE(toggleRegisterMark(master1()));
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
                           .title = QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"),
                           .icon = Icon::Stop}));
    // Neither side's work is damaged: no mark was written, and the other machine's shop name was
    // not overwritten with the old one.
    EXPECT_EQ(stored(data::master1(), 1, "get1").toText().trimmed(), QString());
    EXPECT_EQ(stored(data::master1(), 1, "ran").toText().trimmed(), QStringLiteral("ร้านใหม่"));
    // Shown again as stored, the next click marks.
    EXPECT_EQ(master1().text(QStringLiteral("ran")).trimmed(), QStringLiteral("ร้านใหม่"));
    EXPECT_TRUE(toggleRegisterMark(master1()));
    EXPECT_EQ(stored(data::master1(), 1, "get1").toText(), kMark);
    other.send("end");
    EXPECT_EQ(other.wait(), 0);
}

} // namespace
} // namespace mrv::test
