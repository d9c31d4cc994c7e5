// The type list, the kind pages and the goods-barcode list, printed to PDF and read back.
#include "catalogue/browser.h"
#include "catalogue/prints.h"

#include "prints_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Browser;
using catalogue::BrowserMode;

// Seeds more rows than one page of each list holds, so the tests can check where a page starts,
// where it stops and what the next print picks up. A test moves the pointer through a Browser or a
// work cursor, prints to a PDF, then checks two results: the PDF's text with all blanks removed,
// and the prtemp1 lines the kind pages leave in the session. The pointer after printing is checked
// too, since it decides where the next print begins.
class Prints : public CataloguePrintTest {
protected:
    void SetUp() override {
        CataloguePrintTest::SetUp();
        {
            // The inner block lets go of this machine's database before start() opens the session
            // under test.
            auto d = machine(1);
            // The list holds 30 types: from type 3 it ends at 3 + 30 - 1 = 32, which leaves 33 to
            // 35 to show the cut.
            for (int t = 1; t <= 35; ++t)
                addType(*d, Register::Consumables, catalogue::typeCode(t),
                        QStringLiteral("ประเภททดสอบที่ %1").arg(t));
            // 40 kinds at 18 a page give pages of 18, 18 and 4. The level for year 66 differs from
            // those for 65, so a line built from the wrong year would show.
            for (int k = 1; k <= 40; ++k)
                addKind(*d, Register::Consumables, "00005", catalogue::kindCode(k),
                        QStringLiteral("ชนิดที่ %1").arg(k),
                        {{"size", "ขนาดกลาง"},
                         {"unit", "ชิ้น"},
                         {"place", "ตู้ 2"},
                         {"code", QStringLiteral("K-%1").arg(k)},
                         {"n_high65", Decimal("1250.5")},
                         {"n_low65", Decimal(10)},
                         {"n_high66", Decimal(9)}});
            addType(*d, Register::Durable, "00003", "ครุภัณฑ์สำนักงาน");
            // One more than the 30 a durable page holds, so the second page has a single kind.
            for (int k = 1; k <= 31; ++k)
                addKind(*d, Register::Durable, "00003", catalogue::kindCode(k),
                        QStringLiteral("โต๊ะแบบที่ %1").arg(k));
            // Barcodes run against the stored order: goods 1 gets 8850030 and goods 30 gets
            // 8850001, so the two orders cannot be mistaken for each other.
            for (int g = 1; g <= 30; ++g)
                addGoods(*d, QStringLiteral("88500%1").arg(31 - g, 2, 10, QLatin1Char('0')), "1000050000001",
                         QStringLiteral("สินค้าที่ %1").arg(g), "ชิ้น");
        }
        start();
    }
    // The kind codes in the print buffer's lines 1..n.
    QStringList bufferedKinds(int lines) {
        // Blank lines are skipped, so a short page gives a short list: the page of kinds 37 to 40
        // gives four codes. The first 7 characters of a line are the kind code.
        QStringList out;
        for (int n = 1; n <= lines; ++n)
            if (!line(n).trimmed().isEmpty()) out << line(n).left(7);
        return out;
    }
    // Both ends are included: kinds(37, 40) is 0000037 to 0000040.
    static QStringList kinds(int from, int to) {
        QStringList out;
        for (int k = from; k <= to; ++k)
            out << catalogue::kindCode(k);
        return out;
    }
};

TEST_F(Prints, TypeListPrintsThirtyTypesFromThePointedOne) {
    Browser b(BrowserMode::Keep, catalogue::Access::Upkeep);
    ASSERT_FALSE(b.typeNumberLeft(3));
    // Noted before printing, because the print walks 30 rows and must put the pointer back,
    // leaving no filter behind.
    const qint64 pointed = work("typd1").recno();
    ASSERT_TRUE(catalogue::printTypeList(Register::Consumables, PrintTarget::Pdf, pdf("types")));
    const QString text = flatText(pdf("types"));
    EXPECT_TRUE(text.contains("รายการประเภทวัสดุสิ้นเปลือง"));
    EXPECT_TRUE(text.contains(flat(kTestSchool)));
    // The code in front is needed: the name of type 3 without its blank is also the beginning of
    // the names of types 30 to 32.
    EXPECT_TRUE(text.contains("00003ประเภททดสอบที่3"));
    EXPECT_TRUE(text.contains("00032ประเภททดสอบที่32"));
    EXPECT_FALSE(text.contains("00033ประเภททดสอบที่33"));
    EXPECT_FALSE(text.contains("00002ประเภททดสอบที่2"));
    EXPECT_EQ(report::testing::pdfPages(pdf("types")), 1);
    EXPECT_EQ(work("typd1").recno(), pointed);
    EXPECT_TRUE(work("typd1").filter().isEmpty());

    // No type is chosen after the change of register, and the durable list still holds its type
    // 00001, which SetUp does not add.
    ASSERT_FALSE(b.chooseOption(3));
    ASSERT_TRUE(catalogue::printTypeList(Register::Durable, PrintTarget::Pdf, pdf("durable")));
    const QString durable = flatText(pdf("durable"));
    EXPECT_TRUE(durable.contains("รายการประเภทครุภัณฑ์"));
    EXPECT_TRUE(durable.contains("00001ที่ดิน"));
    EXPECT_TRUE(durable.contains("00003ครุภัณฑ์สำนักงาน"));
    report::testing::keepForViewing(pdf("types"), "cat/repd101");
}

TEST_F(Prints, EachKindPagePrintsTheNextKindsOfTheType) {
    Browser b(BrowserMode::Keep, catalogue::Access::Upkeep);
    ASSERT_FALSE(b.typeNumberLeft(5));
    // The first page starts at the pointed kind, so the pointer goes to kind 1 before the first
    // press.
    b.firstKind();
    // The fourth press finds nothing after kind 40 and begins again with the first page.
    const QStringList pages[] = {kinds(1, 18), kinds(19, 36), kinds(37, 40), kinds(1, 18)};
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE(press);
        const QString file = pdf(QStringLiteral("kinds%1").arg(press));
        ASSERT_TRUE(catalogue::printKindPage(Register::Consumables, PrintTarget::Pdf, file));
        EXPECT_EQ(bufferedKinds(18), pages[press]);
        // The buffer has lines beyond 18, but a consumables page must leave them blank.
        EXPECT_TRUE(line(19).trimmed().isEmpty());
        const QString text = flatText(file);
        EXPECT_TRUE(text.contains("ประเภทที่5ประเภททดสอบที่5"));
        // On the first page this text is also the beginning of kinds 10 to 18, so the comparison
        // of the buffered codes is what fixes the exact rows.
        EXPECT_TRUE(text.contains(QStringLiteral("ชนิดที่%1").arg(catalogue::codeNumber(pages[press].front()))));
        EXPECT_TRUE(text.contains(QStringLiteral("ชนิดที่%1").arg(catalogue::codeNumber(pages[press].back()))));
        if (press == 2) report::testing::keepForViewing(file, "cat/repd102");
    }
    // The type number is kept as text and without its leading zeros: "5", not "00005".
    EXPECT_EQ(s->dta(11), db::Value(QStringLiteral("5")));
    // The next press starts after the first page again.
    EXPECT_EQ(work("typd11").text("chanit"), "0000019");
    // A consumable line: 174 characters with the year's levels.
    EXPECT_EQ(db::rtrimmed(line(1)).size(), 174);
    // The buffer holds the first page again after the fourth press. Columns 0 to 56 are the
    // 7-digit code and the name filled with blanks to 50.
    EXPECT_EQ(line(1).mid(0, 57), QStringLiteral("0000001ชนิดที่ 1").leftJustified(57, u' '));
    EXPECT_EQ(line(1).mid(57, 35).trimmed(), "ขนาดกลาง");
    // Two right-aligned numbers of 12 characters each, the high and low level of year 65. They end
    // the line: 150 + 24 = 174.
    EXPECT_EQ(line(1).mid(150, 24), "     1250.50       10.00");
    // The thousands comma appears on the printed page, while the buffer line holds 1250.50 without
    // it.
    EXPECT_TRUE(flatText(pdf("kinds0")).contains("1,250.50"));
}

TEST_F(Prints, DurableKindPagesHoldThirtyKinds) {
    Browser b(BrowserMode::Keep, catalogue::Access::Upkeep);
    ASSERT_FALSE(b.chooseOption(3));
    ASSERT_FALSE(b.typeNumberLeft(3));
    ASSERT_TRUE(catalogue::printKindPage(Register::Durable, PrintTarget::Pdf, pdf("durable")));
    EXPECT_EQ(bufferedKinds(30), kinds(1, 30));
    EXPECT_EQ(db::rtrimmed(line(30)), QStringLiteral("0000030โต๊ะแบบที่ 30"));
    EXPECT_EQ(line(1).left(57), QStringLiteral("0000001โต๊ะแบบที่ 1").leftJustified(57, u' '));
    // These kinds were seeded with a code and a name alone, so nothing follows the name column.
    EXPECT_TRUE(line(1).mid(57).trimmed().isEmpty());
    const QString text = flatText(pdf("durable"));
    EXPECT_TRUE(text.contains("รายการชนิดครุภัณฑ์"));
    EXPECT_TRUE(text.contains("0000030โต๊ะแบบที่30"));
    EXPECT_EQ(report::testing::pdfPages(pdf("durable")), 1);
    // After a full page the pointer already stands on the kind that opens the next one.
    EXPECT_EQ(work("typd31").text("chanit"), "0000031");
    ASSERT_TRUE(catalogue::printKindPage(Register::Durable, PrintTarget::Pdf, pdf("durable2")));
    EXPECT_EQ(bufferedKinds(30), kinds(31, 31));
    report::testing::keepForViewing(pdf("durable"), "cat/repd202");
}

TEST_F(Prints, GoodsListPrintsTwentyEightRowsFromThePointedOne) {
    db::Cursor& sinka = work("sinka");
    // The print follows the order set on the cursor, so the first row here is goods 30 with
    // barcode 31 - 30 = 01.
    sinka.setOrder("sinkand1");
    ASSERT_TRUE(sinka.top());
    ASSERT_TRUE(catalogue::printGoodsList(1, PrintTarget::Pdf, pdf("goods")));
    const QString text = flatText(pdf("goods"));
    EXPECT_TRUE(text.contains("รายการสินค้า/บาร์โค้ด"));
    EXPECT_TRUE(text.contains("เรียงลำดับตามบาร์โค้ดสินค้า"));
    EXPECT_TRUE(text.contains("88500011000050000001สินค้าที่30ชิ้น")); // the first in barcode order
    // 28 of the 30 rows fit, so 8850029 and 8850030 are left out.
    EXPECT_TRUE(text.contains("8850028"));
    EXPECT_FALSE(text.contains("8850029"));
    EXPECT_EQ(sinka.text("bar1").trimmed(), "8850028"); // the pointer on the last row printed
    EXPECT_EQ(s->dta(6), db::Value(1));
    report::testing::keepForViewing(pdf("goods"), "cat/rebarcode");

    // From the 27th row in stored order: four rows, then back to the first row.
    sinka.setOrder({});
    // Rows 27 to 30 are fewer than 28, so this print runs into the end of the table, the case that
    // sends the pointer back to row 1.
    ASSERT_TRUE(sinka.go(27));
    ASSERT_TRUE(catalogue::printGoodsList(4, PrintTarget::Pdf, pdf("stored")));
    const QString stored = flatText(pdf("stored"));
    EXPECT_TRUE(stored.contains("ไม่เรียงลำดับ"));
    EXPECT_TRUE(stored.contains("สินค้าที่27"));
    EXPECT_TRUE(stored.contains("สินค้าที่30"));
    EXPECT_FALSE(stored.contains("สินค้าที่26"));
    EXPECT_EQ(sinka.recno(), 1);
}

} // namespace
} // namespace mrv::test
