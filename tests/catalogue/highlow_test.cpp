// The high/low report: its lines for all kinds and for the kinds below their lowest level against
// lines worked out by hand, the summary date, and the printed report.
#include "catalogue/highlow.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using report::testing::pad;

// Seeds budget year 65 with kinds on, above and under their lowest level, then checks the report
// at two depths. runHighLow is given a pager that collects its lines, which are compared with
// hand-made ones; HighLowReport is driven through its summary date and its printing to PDF. The
// balances behind the expected lines come from SetUp: the quantity brought forward, plus receipts,
// less issues.
class HighLow : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        auto d = machine(1);
        // Type 12 is stored before type 1; the report goes by type code.
        addType(*d, Register::Consumables, "00012", "วัสดุงานบ้านงานครัว");
        // Ends at 2 + 30 - 29 = 3, below the 5 of year 65 but not below the 1 of year 66. Reading
        // the wrong year's level would drop this kind from the short report.
        addKind(*d, Register::Consumables, "00012", "0000007", "น้ำยาล้างจาน",
                {{"unit", "ขวด"},
                 {"n_high65", Decimal(20)},
                 {"n_low65", Decimal(5)},
                 {"konglear65", Decimal(2)},
                 {"n_low66", Decimal(1)}});
        addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
        // The level and the quantity brought forward are passed as text so that a fraction such as
        // 4.5 reaches Decimal exactly.
        const auto kind = [&](const char* code, const char* name, int high, const char* low,
                              const char* carried) {
            addKind(*d, Register::Consumables, "00001", code, name,
                    {{"unit", "ชิ้น"},
                     {"n_high65", Decimal(high)},
                     {"n_low65", Decimal(low)},
                     {"konglear65", Decimal(carried)}});
        };
        kind("0000001", "ปากกา", 100, "10", "10"); // no movement: remaining = brought forward = lowest
        kind("0000002", "ดินสอ", 30, "0", "0");     // issued 2: below a lowest level of 0
        kind("0000003", "ยางลบ", 30, "0", "0");    // 0 is not below 0
        // Half a unit short: 4.5 is below 5, so the comparison has to keep the decimals.
        kind("0000004", "คลิปหนีบกระดาษ", 50, "5", "4.5");
        const qint64 gone = addType(*d, Register::Consumables, "00005", "ประเภทที่ลบแล้ว");
        // Only the type is marked deleted; its kind stays, with a balance of 0 - 2 = -2 against a
        // level of 9. It would appear in both reports if the deleted type were not left out.
        d->table(data::typd1())->setDeleted(gone, true);
        addKind(*d, Register::Consumables, "00005", "0000001", "ไม่รายงาน", {{"n_low65", Decimal(9)}});

        for (int i = 0; i < 30; ++i)
            post(*d, 65, received(kindOf(12, 7), QDate(2022, 1, 1).addDays(i), Decimal(1), Decimal(8)));
        // Dated before the receipts but posted after them; both dates lie in budget year 2565,
        // which runs from October 2021 to September 2022.
        post(*d, 65, issued(kindOf(12, 7), QDate(2021, 12, 1), Decimal(29)));
        post(*d, 65, issued(kindOf(1, 2), QDate(2022, 3, 3), Decimal(2)));
        post(*d, 65, issued(kindOf(5, 1), QDate(2022, 3, 3), Decimal(2)));
    }

    // Builds a line of fixed columns: 20 + 101 + three amounts of 12 + 10 = 167 characters. The
    // amounts must arrive already padded to 12.
    static QString row(const QString& sheet, const QString& names, const QString& high, const QString& low,
                       const QString& remaining, const QString& unit) {
        return pad(sheet, 20) + pad(names, 101) + high + low + remaining + pad(unit, 10);
    }
};

TEST_F(HighLow, LinesOfBothReportsAsWorkedOutByHand) {
    // The last number of the sheet column follows the movements: 0 for none, 1 for one, and 3 for
    // the 31 of kind 12/7.
    const QStringList all = {
        row("1/1/0", "วัสดุสำนักงาน/ปากกา", "      100.00", "       10.00", "       10.00", "ชิ้น"),
        row("1/2/1", "วัสดุสำนักงาน/ดินสอ", "       30.00", "        0.00", "       -2.00", "ชิ้น"),
        row("1/3/0", "วัสดุสำนักงาน/ยางลบ", "       30.00", "        0.00", "        0.00", "ชิ้น"),
        row("1/4/0", "วัสดุสำนักงาน/คลิปหนีบกระดาษ", "       50.00", "        5.00", "        4.50", "ชิ้น"),
        row("12/7/3", "วัสดุงานบ้านงานครัว/น้ำยาล้างจาน", "       20.00", "        5.00", "        3.00", "ขวด"),
    };
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        auto d = machine(1);
        std::vector<QStringList> pages;
        catalogue::ListPager pager([&](const QStringList& l) { pages.push_back(l); }, [] { return true; });
        ASSERT_TRUE(catalogue::runHighLow(*d, 65, below, pager));
        ASSERT_EQ(pages.size(), 1u);
        // Below their level are -2 against 0, 4.5 against 5 and 3 against 5; 10 against 10 and 0
        // against 0 are not, as the comparison is strict.
        const QStringList expected = below ? QStringList{all[1], all[3], all[4]} : all;
        EXPECT_EQ(pages[0], expected);
        EXPECT_EQ(pages[0][0].size(), 167);
    }
    // The expected lines use pad() themselves, so its 20-character column is checked once against
    // a literal.
    EXPECT_EQ(all[4].left(20), "12/7/3              ");
}

TEST_F(HighLow, SummaryDate) {
    start();
    // The clock is set before the report is constructed, because its first date comes from there;
    // 2024 + 543 gives the Buddhist year 2567.
    s.desktop.clock.at = QDateTime(QDate(2024, 5, 17), QTime(9, 0));
    catalogue::HighLowReport r;
    EXPECT_EQ(r.dateText(), "ศ 17 พฤษภาคม 2567");
    EXPECT_EQ(r.dateForEditing(), "17/05/2567");
    struct Case {
        const char* typed;
        QDate taken; // null: refused, the date stays
    };
    // The cases share one report, so a refused date must leave the one before it. The years mark
    // the limit: 2145 - 543 = 1602 is refused, 2146 - 543 = 1603 is taken.
    const std::vector<Case> cases = {
        {"31/02/2567", {}},
        {"15/06/2145", {}}, // Christian year 1602
        {"  /  /    ", {}},
        {"15/06/2146", QDate(1603, 6, 15)},
        {"01/10/2565", QDate(2022, 10, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QDate before = r.summaryDate();
        const std::optional<Message> m = r.dateLeft(QString::fromUtf8(c.typed));
        if (c.taken.isNull()) {
            ASSERT_TRUE(m);
            EXPECT_EQ(m->text, "วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่");
            EXPECT_EQ(m->title, "วัน/เดือน/ปี ไม่ถูกต้อง");
            EXPECT_EQ(r.summaryDate(), before);
        } else {
            EXPECT_FALSE(m);
            EXPECT_EQ(r.summaryDate(), c.taken);
        }
    }
    ASSERT_TRUE(work("kaddress").top());
    work("kaddress").replace("curentday", QDate(2022, 9, 30));
    r.takeServerDate();
    // The last accepted case left 1 October 2022, so this date can only have come from kaddress.
    EXPECT_EQ(r.summaryDate(), QDate(2022, 9, 30));
    EXPECT_EQ(r.dateLine(), "สรุป ณ วันที่ 30 เดือน กันยายน พ.ศ. 2565");
}

TEST_F(HighLow, PrintedReportReadsBackAndNothingBelowPrintsNothing) {
    start();
    catalogue::HighLowReport r;
    ASSERT_TRUE(r.print(true, PrintTarget::Pdf, tmp.filePath("low")));
    EXPECT_EQ(s->dta(1),
              db::Value(QStringLiteral(
                  "ปริมาณสูงสุด ต่ำสุด และคงเหลือ วัสดุสิ้นเปลือง เฉพาะปริมาณคงเหลือน้อยกว่าปริมาณต่ำสุด ปีงบประมาณ 2565")));
    const QString text = flatText(tmp.filePath("low-1.pdf"));
    for (const char* part : {"เฉพาะปริมาณคงเหลือน้อยกว่าปริมาณต่ำสุดปีงบประมาณ2565", "สรุปณวันที่17เดือนพฤษภาคมพ.ศ.2567",
                             "1/2/1", "วัสดุสำนักงาน/ดินสอ", "-2.00", "12/7/3", "น้ำยาล้างจาน", "ขวด"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // The pen's balance equals its lowest level, which keeps it out of the short report.
    EXPECT_FALSE(text.contains("ปากกา"));
    EXPECT_TRUE(messages().empty());
    report::testing::keepForViewing(tmp.filePath("low-1.pdf"), "acc/rechk103");

    // Every kind up to its lowest level: no page, no message.
    {
        // The smallest balance among the reported kinds is -2, so a level of -100 leaves none
        // below it.
        auto t = engine().table(data::typd11());
        t->updateWhere({{"n_low65", Decimal(-100)}}, {}, false);
    }
    ASSERT_TRUE(r.print(true, PrintTarget::Pdf, tmp.filePath("none")));
    // print() returns true even with nothing to print, so the missing file is the evidence; the
    // new stem keeps the earlier low-1.pdf out of the check.
    EXPECT_FALSE(QFile::exists(tmp.filePath("none-1.pdf")));
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace mrv::test
