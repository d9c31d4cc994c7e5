// Goods barcodes: the register's states, scans and saves, and finding a product by its scan.
#include "catalogue/goods.h"

#include "catalogue/messages.h"

#include "catalogue_fixture.h"

namespace mrv::test {
namespace {

using catalogue::GoodsRegister;
using catalogue::GoodsSave;
using Focus = GoodsRegister::Focus;

// Takes the goods register from Browse into Edit and back over three seeded products, checking the
// boxes, the rows of sinka and the dta slots after each step. The slots carry requests between
// forms, so a test fills them before it constructs the register or calls afterCatalogue. An edit
// opens with the product scan, which has to end before the transfer scan, a save or a cancel can
// follow. The last test leaves the register out and calls saveGoods from two machines.
const QString kA4 = QStringLiteral("1000010000001");
// Both codes are one register digit, five digits of type and seven of kind: 3 00003 0000001 is the
// chair that SetUp adds to the durable register.
const QString kChair = QStringLiteral("3000030000001");

// The tests count from the three products seeded here: rows() is 3 when nothing new was saved and
// 4 after one new barcode. A fourth product in SetUp would break those counts.
class Goods : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        {
            // The handle ends with this block, so the seeding is over before start() runs.
            auto d = machine(1);
            addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
            addKind(*d, Register::Consumables, "00001", "0000001", "กระดาษ A4", {{"unit", "รีม"}});
            addType(*d, Register::Durable, "00003", "ครุภัณฑ์สำนักงาน");
            addKind(*d, Register::Durable, "00003", "0000001", "เก้าอี้", {{"unit", "ตัว"}});
            // This barcode is the lowest of the three, so a newly opened register points at this
            // row. The first test relies on that when it expects this kind's name in the code
            // panel.
            addGoods(*d, "8850999000017", kA4, "กระดาษถ่ายเอกสาร Double A", "รีม");
            addGoods(*d, "8851111000013", kChair, "เก้าอี้สำนักงาน", "ตัว");
            // A product whose kind has gone (a restart emptied the catalogue).
            addGoods(*d, "8852222000010", "1000090000009", "ของเก่า", "ชิ้น");
        }
        start();
        // 1 is also the value the register leaves after a save. A test that wants to open on a
        // scanned barcode overwrites it with 3.
        s->dta(56) = 1;
    }
    // Boxes hold their values padded to the field width, so comparisons with plain text drop the
    // trailing blanks first.
    static QString t(const QString& s) { return rtrim(s); }
    qint64 rows() { return engine().table(data::sinka())->reccount(); }
    // Keeps the wording alone, so one comparison covers the number, order and text of the
    // messages; titles and icons are checked separately.
    std::vector<QString> texts(const std::vector<Message>& ms) {
        std::vector<QString> out;
        for (const Message& m : ms)
            out.push_back(m.text);
        return out;
    }
};

TEST_F(Goods, ABarcodeFromTheReceiptEditorIsRegisteredAndFoundAgain) {
    s->dta(56) = 3;
    // Slot 54 brings the barcode and the 3 in slot 56 asks for it to be registered. Both must be
    // set before the constructor, which goes straight to Edit on them.
    s->dta(54) = QStringLiteral("885123");
    GoodsRegister r(catalogue::Access::Upkeep);
    EXPECT_EQ(r.state(), GoodsRegister::State::Edit);
    EXPECT_EQ(r.title(), "ไม่รู้จักบาร์โค้ดสินค้าที่คีย์ กรุณาบันทึกเพิ่มสินค้า/บาร์โค้ดใหม่ หรือ ยกเลิก");
    EXPECT_EQ(r.openingFocus(), Focus::CatalogueButton);
    EXPECT_EQ(r.boxes().bar1, "885123       ");
    EXPECT_EQ(t(r.boxes().name), catalogue::kNewGoodsName);
    EXPECT_EQ(t(r.boxes().unit), "อัน");
    EXPECT_EQ(r.codePanel().kindName.trimmed(), "กระดาษ A4"); // the pointed row, the first in barcode order
    EXPECT_FALSE(r.canClose());

    // F8 at once: no transfer code yet.
    const auto refused = r.save();
    EXPECT_EQ(refused.outcome, GoodsSave::CodesMissing);
    EXPECT_EQ(texts(refused.messages), std::vector<QString>{catalogue::goodsCodesMissing().text});
    // The refusal adds no row and stays in Edit, which the catalogue round below needs in order to
    // go on.
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(r.state(), GoodsRegister::State::Edit);

    // F2: the catalogue form gets the boxes and hands back the chosen kind's code and unit.
    ASSERT_TRUE(r.beforeCatalogue());
    EXPECT_EQ(s->dta(52), db::Value(4));
    EXPECT_EQ(s->dta(56), db::Value(2));
    // The slot is 13 characters of transfer code, still blank here, followed by the unit padded to
    // 10.
    EXPECT_EQ(s->dta(55), db::Value(QString(13, ' ') + "อัน       "));
    // Plays the catalogue form's part: the answer comes back in the same slot and the same 13 + 10
    // layout, and has to be there before afterCatalogue() splits it into bar2 and the unit.
    s->dta(55) = kChair + QStringLiteral("ตัว       ");
    r.afterCatalogue();
    EXPECT_EQ(r.boxes().bar2, kChair);
    EXPECT_EQ(t(r.boxes().unit), "ตัว");
    r.setName("เก้าอี้พลาสติก", r.boxes().name);

    const auto saved = r.save();
    ASSERT_EQ(saved.outcome, GoodsSave::Saved);
    EXPECT_EQ(saved.notice, "การบันทึกจัดเก็บข้อมูล ถูกต้อง");
    EXPECT_EQ(r.state(), GoodsRegister::State::Browse);
    EXPECT_EQ(s->dta(56), db::Value(1));
    EXPECT_TRUE(r.canClose());
    const auto found = catalogue::findGoods(engine(), "885123");
    ASSERT_TRUE(found);
    EXPECT_EQ(work("sinka").recno(), *found); // the pointer on the saved row
    EXPECT_EQ(text(engine(), data::sinka(), *found, "bar2"), kChair);
    EXPECT_EQ(text(engine(), data::sinka(), *found, "n_sinka"), "เก้าอี้พลาสติก");
    EXPECT_EQ(text(engine(), data::sinka(), *found, "unit"), "ตัว");
    // All 13 characters are compared: a longer or shifted scan is another product.
    EXPECT_FALSE(catalogue::findGoods(engine(), "8851234"));
    EXPECT_FALSE(catalogue::findGoods(engine(), " 885123"));

    // The next scan of the same barcode finds the row: F6 loads it, with the message twice.
    ASSERT_TRUE(r.startEdit());
    EXPECT_EQ(r.title(), "แก้ไข สินค้า/บาร์โค้ด");
    const GoodsRegister::Step again = r.scanned("885123", false);
    EXPECT_FALSE(again.scanOpen);
    EXPECT_EQ(again.focus, Focus::Name);
    EXPECT_EQ(texts(again.messages), std::vector<QString>(2, "สินค้านี้ มีแล้ว กรุณาแก้ไขและบันทึก  หรือยกเลิก"));
    EXPECT_EQ(again.messages.front().title, "สินค้ามีแล้ว");
    EXPECT_EQ(again.messages.front().icon, Icon::Exclamation);
    EXPECT_EQ(t(r.boxes().name), "เก้าอี้พลาสติก");
    r.setUnit("", r.boxes().unit); // a blank unit gets its value back
    EXPECT_EQ(t(r.boxes().unit), "ตัว");
    EXPECT_EQ(r.save().outcome, GoodsSave::Saved);
    EXPECT_EQ(rows(), 4); // updated, not added
}

TEST_F(Goods, TheProductScan) {
    struct Case {
        const char* name;
        QString typed;
        bool open;
        QString bar1; // the boxes afterwards ("" = the pointed row's)
        size_t messages;
    };
    // The Thai case is the A4 code typed on the same keys under the Thai layout, where ๅ sits on 1
    // and จ on 0, so it must read as 1000010000001. The code 1999990000001 has the shape of a
    // kind's code, but no kind has it, so it is taken as a new product.
    const Case cases[] = {
        {"BlankKeepsTheScanOpen", "", true, "", 0},
        {"ZeroEndsItOnThePointedRow", "0", false, "", 0},
        {"AKindsCodeIsNoProduct", kA4, false, "", 0},
        {"AKindsCodeUnderTheThaiLayout", "ๅจจจจๅจจจจจจๅ", false, "", 0},
        {"ACodeOfNoKindIsANewProduct", "1999990000001", false, "1999990000001", 0},
        {"AKnownProductIsLoaded", "8851111000013", false, "8851111000013", 2},
        {"ANewProduct", "ABC-001", false, "ABC-001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the first row, whatever row the case before left the pointer on.
        work("sinka").top();
        GoodsRegister r(catalogue::Access::Upkeep);
        // Copied before the edit begins, to show that a scan which names no product leaves both
        // codes as they were.
        const catalogue::GoodsBoxes pointed = r.boxes();
        ASSERT_TRUE(r.startEdit());
        EXPECT_EQ(r.scan(), GoodsRegister::Scan::Product);
        const GoodsRegister::Step step = r.scanned(c.typed, false);
        EXPECT_EQ(step.scanOpen, c.open);
        EXPECT_EQ(step.messages.size(), c.messages);
        EXPECT_EQ(r.scan(), c.open ? GoodsRegister::Scan::Product : GoodsRegister::Scan::None);
        EXPECT_EQ(r.scanBoxes().shown(), c.open ? 1 : 0);
        if (!c.open) {
            EXPECT_EQ(step.focus, Focus::Name);
        }
        if (QString(c.bar1).isEmpty()) {
            EXPECT_EQ(r.boxes().bar1, pointed.bar1);
            EXPECT_EQ(r.boxes().bar2, pointed.bar2);
        } else {
            EXPECT_EQ(t(r.boxes().bar1), c.bar1);
        }
        // The blank case still has its scan open; 0 ends it so that cancel() can act.
        if (c.open) r.scanned("0", false);
        r.cancel();
        EXPECT_EQ(r.state(), GoodsRegister::State::Browse);
    }
    EXPECT_EQ(rows(), 3); // nothing saved
}

TEST_F(Goods, TheTransferCodeScan) {
    GoodsRegister r(catalogue::Access::Upkeep);
    ASSERT_TRUE(r.startEdit());
    r.scanned("ABC-001", false); // a new product
    ASSERT_TRUE(r.openTransferScan());
    // Type 00001 exists but has no kind 0000002. Unlike the product scan, which accepts an unknown
    // code as new, this one refuses it and stays open.
    const GoodsRegister::Step wrong = r.scanned("1000010000002", false);
    EXPECT_TRUE(wrong.scanOpen);
    EXPECT_EQ(texts(wrong.messages), std::vector<QString>(2, "หารหัสโอน ทะเบียน/ประเภท/ชนิด ไม่พบ"));
    EXPECT_EQ(wrong.messages.front().title, QString());
    EXPECT_EQ(r.scan(), GoodsRegister::Scan::Transfer);
    // 0 gives up the scan without a code: bar2 stays blank, and the focus goes to the transfer
    // code instead of the name.
    const GoodsRegister::Step zero = r.scanned("0", false);
    EXPECT_FALSE(zero.scanOpen);
    EXPECT_EQ(zero.focus, Focus::TransferCode);
    EXPECT_EQ(r.boxes().bar2.trimmed(), QString());

    ASSERT_TRUE(r.openTransferScan());
    EXPECT_FALSE(r.beforeCatalogue()); // no key acts during a scan
    const GoodsRegister::Step right = r.scanned(kChair, true);
    EXPECT_FALSE(right.scanOpen);
    EXPECT_EQ(r.boxes().bar2, kChair);
    EXPECT_EQ(t(r.boxes().unit), "อัน");      // the unit stays
    EXPECT_FALSE(r.scanBoxes().enterActs()); // the scanner's Enter after the full box
    EXPECT_EQ(r.save().outcome, GoodsSave::Saved);
    const auto row = catalogue::findGoods(engine(), "ABC-001");
    ASSERT_TRUE(row);
    EXPECT_EQ(text(engine(), data::sinka(), *row, "bar2"), kChair);
}

TEST_F(Goods, WithoutTheRightTheRegisterOnlyBrowses) {
    s->dta(56) = 3;
    s->dta(54) = QStringLiteral("885123");
    GoodsRegister r(catalogue::Access::ChooseOnly);
    // The same request opened Edit in the first test; here the access decides, and the constructor
    // also puts slot 56 back to 1.
    EXPECT_EQ(r.state(), GoodsRegister::State::Browse);
    EXPECT_EQ(s->dta(56), db::Value(1));
    EXPECT_FALSE(r.startEdit());
    EXPECT_FALSE(r.beforeCatalogue());
    EXPECT_EQ(r.save().outcome, GoodsSave::NotLocked);
    EXPECT_EQ(rows(), 3);
}

TEST_F(Goods, TheCodePanelDescribesThePointedRow) {
    GoodsRegister r(catalogue::Access::Upkeep);
    r.setOrder(3); // by name, in the engine's order: กระดาษ..., ของเก่า, เก้าอี้...
    ASSERT_TRUE(work("sinka").next());
    // Moving the table's pointer does not refresh the boxes by itself in this test's sequence;
    // follow() is called after each move, before they are read.
    r.follow();
    EXPECT_EQ(t(r.boxes().name), "ของเก่า");
    catalogue::CodePanel p = r.codePanel();
    // The digit, type and kind are cut from the row's own code, 1 00009 0000009, so they and the
    // register's name remain when the catalogue no longer has the kind.
    EXPECT_EQ(p.digit, "1");
    EXPECT_EQ(p.type, "00009");
    EXPECT_EQ(p.kind, "0000009");
    EXPECT_EQ(p.registerName, "บัญชีวัสดุสิ้นเปลือง");
    EXPECT_EQ(p.typeName.trimmed(), QString()); // the kind has gone
    EXPECT_EQ(p.kindName.trimmed(), QString());
    ASSERT_TRUE(work("sinka").bottom());
    r.follow();
    EXPECT_EQ(t(r.boxes().name), "เก้าอี้สำนักงาน");
    p = r.codePanel();
    EXPECT_EQ(p.registerName, "ทะเบียนครุภัณฑ์");
    EXPECT_EQ(p.typeName.trimmed(), "ครุภัณฑ์สำนักงาน");
    EXPECT_EQ(p.kindName.trimmed(), "เก้าอี้");
}

TEST_F(Goods, TwoMachinesSavingOneNewBarcodeLeaveOneRow) {
    auto other = machine(2);
    catalogue::GoodsBoxes boxes{"999", kA4, "ดินสอ", "แท่ง"};
    ASSERT_EQ(catalogue::saveGoods(*other, boxes).outcome, GoodsSave::Saved);
    boxes.name = "ดินสอดำ";
    // The other machine has already stored 999, so this save must find that row and update it: 3 +
    // 1 rows remain, with the later name.
    const catalogue::GoodsSaved mine = catalogue::saveGoods(engine(), boxes);
    ASSERT_EQ(mine.outcome, GoodsSave::Saved);
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(text(engine(), data::sinka(), mine.recno, "n_sinka"), "ดินสอดำ");
    EXPECT_FALSE(engine().table(data::sinka())->holdsAny());
}

} // namespace
} // namespace mrv::test
