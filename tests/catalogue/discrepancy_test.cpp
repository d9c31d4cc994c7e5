// The annual check's discrepancy list: numbering on add, renumbering after a delete whatever the
// storage order, cells written as each is left, the clear, and the printed pages.
#include "catalogue/discrepancy.h"

#include "data/chk101.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::DiscrepancyList;
using catalogue::DiscrepancyPrint;

class Discrepancies : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        start();
    }
    // The stored rows: "recno:number" of the live rows in storage order.
    QStringList stored() {
        db::Cursor c(engine().table(data::chk101()));
        QStringList out;
        for (bool ok = c.top(); ok; ok = c.next())
            out << QStringLiteral("%1:%2").arg(c.recno()).arg(c.number("idno").toInt64());
        return out;
    }
    QStringList listed(DiscrepancyList& l) {
        QStringList out;
        for (bool ok = l.rows().top(); ok; ok = l.rows().next())
            out << db::rtrimmed(l.rows().text("raykan"));
        return out;
    }
    void addNamed(DiscrepancyList& l, const QString& item) {
        l.add();
        ASSERT_TRUE(l.cellLeft("raykan", item));
    }
};

TEST_F(Discrepancies, DeleteRenumbersTheRowsAboveInStorageOrder) {
    DiscrepancyList l;
    EXPECT_FALSE(l.hasRows());
    for (int n = 1; n <= 5; ++n)
        addNamed(l, QStringLiteral("รายการ %1").arg(n));
    EXPECT_TRUE(l.hasRows());
    EXPECT_EQ(stored(), (QStringList{"1:1", "2:2", "3:3", "4:4", "5:5"}));
    // Numbers 2 and then 4 go; the next add takes the first freed row, so storage order no longer
    // follows number order.
    for (int n : {2, 4}) {
        ASSERT_TRUE(l.rows().top());
        while (l.rows().number("idno") != Decimal(n))
            ASSERT_TRUE(l.rows().next());
        l.removeCurrent();
    }
    EXPECT_EQ(stored(), (QStringList{"1:1", "3:2", "4:3"}));
    addNamed(l, "ใหม่ 4"); // into freed row 2
    EXPECT_EQ(stored(), (QStringList{"1:1", "2:4", "3:2", "4:3"}));
    // Delete number 2 (stored in row 3): 3 and 4 close the gap, 4 stored before 3.
    ASSERT_TRUE(l.rows().top());
    ASSERT_TRUE(l.rows().next());
    ASSERT_EQ(l.rows().number("idno"), Decimal(2));
    l.removeCurrent();
    EXPECT_EQ(stored(), (QStringList{"1:1", "2:3", "4:2"}));
    EXPECT_EQ(l.rows().number("idno"), Decimal(1)); // the list back on its first row
    EXPECT_EQ(listed(l), (QStringList{"รายการ 1", "รายการ 4", "ใหม่ 4"}));

    // The highest number deleted and added again gives that number again, in the freed row.
    ASSERT_TRUE(l.rows().bottom());
    const qint64 freed = l.rows().recno();
    EXPECT_EQ(l.removeCurrent(), DiscrepancyList::Focus::NumberColumn);
    EXPECT_EQ(l.add(), DiscrepancyList::Focus::ItemCell);
    EXPECT_EQ(l.rows().number("idno"), Decimal(3));
    EXPECT_EQ(l.rows().recno(), freed);
    EXPECT_EQ(engine().table(data::chk101())->reccount(), 5);
}

TEST_F(Discrepancies, EachCellIsStoredAsItIsLeft) {
    DiscrepancyList l;
    l.add();
    auto t = engine().table(data::chk101());
    const qint64 row = l.rows().recno();
    auto storedField = [&](const char* f) { return t->readRow(row)[size_t(data::chk101().fieldIndex(f))]; };
    EXPECT_EQ(storedField("raykan"), db::Value(QString(50, u' ')));
    ASSERT_TRUE(l.cellLeft("raykan", QStringLiteral("กระดาษ A4")));
    EXPECT_EQ(db::rtrimmed(storedField("raykan").toText()), "กระดาษ A4");
    ASSERT_TRUE(l.cellLeft("agsanrub", Decimal(120)));
    EXPECT_EQ(storedField("agsanrub"), db::Value(Decimal(120)));
    EXPECT_EQ(storedField("banrub"), db::Value(Decimal(0))); // the next cell not yet left
    ASSERT_TRUE(l.cellLeft("banrub", Decimal("118.5")));
    ASSERT_TRUE(l.cellLeft("other", QStringLiteral("ชำรุด 1.5 รีม")));
    EXPECT_FALSE(l.cellLeft("idno", Decimal(9)));
    EXPECT_EQ(storedField("idno"), db::Value(Decimal(1)));
    EXPECT_EQ(catalogue::discrepancyLine(l.rows()),
              QStringLiteral("     1") + report::testing::pad("กระดาษ A4", 50) + "      120.00" +
                  "      118.50" + "        0.00" + "        0.00" + report::testing::pad("ชำรุด 1.5 รีม", 15));
}

TEST_F(Discrepancies, ClearNeedsBothAnswersAndPagesHoldThirtyFive) {
    DiscrepancyList l;
    for (int n = 1; n <= 36; ++n)
        if (n < 35)
            l.add();
        else
            addNamed(l, QStringLiteral("รายการที่ %1").arg(n));
    {
        DiscrepancyPrint p;
        EXPECT_EQ(p.pageCount(), 2);
        EXPECT_EQ(p.pageLines(1).size(), 35);
        ASSERT_TRUE(l.rows().bottom());
        EXPECT_EQ(p.pageLines(2), QStringList{catalogue::discrepancyLine(l.rows())});
        p.setPage(3);
        EXPECT_EQ(p.page(), 1);
        p.setPage(2);
        p.setMode(catalogue::PrintMode::FormOnly);
        ASSERT_TRUE(p.print(PrintTarget::Pdf, pdf("page2")));
        EXPECT_EQ(s->dta(5), db::Value(3));
        EXPECT_TRUE(line(1).startsWith("    36รายการที่ 36"));
        EXPECT_TRUE(line(2).trimmed().isEmpty());
        const QString text = flatText(pdf("page2"));
        EXPECT_TRUE(text.contains("ผลการตรวจสอบวัสดุสิ้นเปลือง"));
        EXPECT_FALSE(text.contains("รายการที่36")); // form only
        p.setMode(catalogue::PrintMode::FormAndData);
        p.setPage(1);
        ASSERT_TRUE(p.print(PrintTarget::Pdf, pdf("page1")));
        const QString full = flatText(pdf("page1"));
        EXPECT_TRUE(full.contains("35รายการที่35"));
        EXPECT_FALSE(full.contains("รายการที่36"));
        report::testing::keepForViewing(pdf("page1"), "acc/rechk102");
    }
    EXPECT_EQ(DiscrepancyList::clearQuestion().defaultButton, 2);
    EXPECT_EQ(DiscrepancyList::clearConfirmation().title, "ล้างข้อมูลออกหมด");
    EXPECT_EQ(l.clear(), DiscrepancyList::Focus::AddButton);
    EXPECT_FALSE(l.hasRows());
    EXPECT_TRUE(stored().isEmpty());
    // Free rows are blank and marked deleted; the first add after a clear is number 1 in row 1.
    db::Cursor all(engine().table(data::chk101()));
    all.setShowDeleted(true);
    for (bool ok = all.top(); ok; ok = all.next()) {
        EXPECT_TRUE(all.deleted());
        EXPECT_EQ(all.text("del"), "*");
        EXPECT_EQ(all.number("idno"), Decimal(0));
    }
    l.add();
    EXPECT_EQ(stored(), QStringList{"1:1"});
    EXPECT_EQ(l.removeCurrent(), DiscrepancyList::Focus::AddButton); // the last row gone
    EXPECT_FALSE(l.hasRows());
}

} // namespace
} // namespace mrv::test
