// The catalogue form's browsing: registers, the kind pointer, number boxes, adds, barcode entry and
// what the modes hand back.
#include "catalogue/browser.h"

#include "catalogue/messages.h"

#include "catalogue_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Access;
using catalogue::Browser;
using catalogue::BrowserMode;

class BrowserTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        {
            auto d = machine(1);
            addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
            addType(*d, Register::Consumables, "00002", "วัสดุงานบ้าน"); // no kinds
            addType(*d, Register::Consumables, "00003", "วัสดุคอมพิวเตอร์");
            for (const char* k : {"0000001", "0000002", "0000003"})
                addKind(*d, Register::Consumables, "00001", k, QStringLiteral("สำนักงาน ") + k,
                        {{"unit", "รีม"}});
            for (const char* k : {"0000001", "0000002"})
                addKind(*d, Register::Consumables, "00003", k, QStringLiteral("คอมพิวเตอร์ ") + k,
                        {{"unit", "ชิ้น"}});
        }
        start();
    }
    QString pointedKind() { return work("typd11").eof() ? QString() : work("typd11").text("bar"); }
    QString pointedDurable() { return work("typd31").eof() ? QString() : work("typd31").text("bar"); }
};

TEST_F(BrowserTest, OpensOnTheFirstTypeAndLimitsTheKinds) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    EXPECT_EQ(b.shown(), Register::Consumables);
    EXPECT_EQ(s->dta(33), db::Value(1));
    EXPECT_EQ(s->dta(34), db::Value(QStringLiteral("00001")));
    EXPECT_EQ(work("typd11").count(), 3);
    EXPECT_EQ(b.boxes().typeNumber, 1);
    EXPECT_EQ(b.boxes().kindNumber, 1);
    EXPECT_EQ(b.boxes().transferCode, "1000010000001");
    const catalogue::BrowserTexts t = b.texts();
    EXPECT_EQ(t.title, "ทะเบียน / ประเภท / ชนิด");
    EXPECT_FALSE(t.orange);
    EXPECT_TRUE(t.modeButton.isEmpty());
    EXPECT_EQ(t.consumablesPage, "บัญชีวัสดุสิ้นเปลือง ปีงบประมาณ 65");
}

TEST_F(BrowserTest, TheKindPointerMovesIntoTheSelectedType) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    b.lastKind();
    EXPECT_EQ(pointedKind(), "1000010000003");
    // A type after the pointed kind's: its first kind.
    ASSERT_FALSE(b.typeNumberLeft(3));
    EXPECT_EQ(pointedKind(), "1000030000001");
    EXPECT_EQ(work("typd11").count(), 2);
    // A type before it: its last kind.
    ASSERT_FALSE(b.typeNumberLeft(1));
    EXPECT_EQ(pointedKind(), "1000010000003");
    // A type without kinds: an empty list, the kind boxes 0 and blank.
    ASSERT_FALSE(b.typeNumberLeft(2));
    EXPECT_TRUE(work("typd11").eof());
    EXPECT_EQ(b.boxes().kindNumber, 0);
    EXPECT_EQ(b.boxes().kindName, QString());
    EXPECT_EQ(b.boxes().typeName.trimmed(), "วัสดุงานบ้าน");
    EXPECT_FALSE(b.pointedKind());
    // From no kind: the type's last.
    b.lastType();
    EXPECT_EQ(pointedKind(), "1000030000002");
    b.firstKind();
    EXPECT_EQ(pointedKind(), "1000030000001");
}

TEST_F(BrowserTest, NumbersThatNameNothingAreRefused) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    const std::optional<Message> type = b.typeNumberLeft(7);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->text, "ไม่มี รหัสประเภท ตามที่คีย์");
    EXPECT_EQ(type->title, "วัสดุสิ้นเปลือง");
    EXPECT_EQ(type->icon, Icon::Stop);
    EXPECT_EQ(b.boxes().typeNumber, 1); // the pointer stays
    ASSERT_FALSE(b.kindNumberLeft(3));
    EXPECT_EQ(pointedKind(), "1000010000003");
    // Kind 3 is no kind of type 3: looked up in the shown type only.
    ASSERT_FALSE(b.typeNumberLeft(3));
    const std::optional<Message> kind = b.kindNumberLeft(3);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->text, "ไม่มี รหัสชนิด ตามที่คีย์");
    EXPECT_EQ(pointedKind(), "1000030000001");
    // In the durable register the titles say so.
    ASSERT_FALSE(b.chooseOption(3));
    EXPECT_EQ(b.typeNumberLeft(9)->title, "ครุภัณฑ์");
}

TEST_F(BrowserTest, RegisterChoices) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    const std::optional<Message> two = b.chooseOption(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->text, "        บัญชีวัสดุถาวร ยกเลิก คลิกปุ่มคำสั่ง อธิบาย ทะเบียน/ประเภท/ชนิด เพื่อดูคำอธิบาย");
    EXPECT_EQ(two->icon, Icon::Exclamation);
    EXPECT_EQ(b.shown(), Register::Consumables);
    for (int digit : {0, 2, 4, 9}) {
        const std::optional<Message> m = b.registerTyped(digit);
        ASSERT_TRUE(m) << digit;
        EXPECT_EQ(m->text, "รหัส ไม่ถูกต้อง รหัสต้องเป็น 1=วัสดุสิ้นเปลือง 3=ครุภัณฑ์");
        EXPECT_EQ(m->title, "รหัสไม่ถูกต้อง");
    }
    ASSERT_FALSE(b.registerTyped(3));
    EXPECT_EQ(b.shown(), Register::Durable);
    EXPECT_EQ(s->dta(33), db::Value(3));
    EXPECT_EQ(pointedDurable(), "3000010000001");
    EXPECT_EQ(b.texts().accountButton, "ทะเบียนครุภัณฑ์ F11");
    EXPECT_EQ(b.texts().printAllButton, "พิมพ์ทะเบียนครุภัณฑ์ทั้งหมด");
    const std::optional<Message> account = b.prepareAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->text, "ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน");
    ASSERT_FALSE(b.chooseOption(1));
    ASSERT_FALSE(b.kindNumberLeft(2));
    EXPECT_FALSE(b.prepareAccount());
    EXPECT_EQ(s->dta(35), db::Value(QStringLiteral("00001")));
    EXPECT_EQ(s->dta(36), db::Value(QStringLiteral("0000002")));
}

TEST_F(BrowserTest, AddsSelectWhatTheyAdded) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    ASSERT_FALSE(b.addType());
    EXPECT_EQ(b.boxes().typeNumber, 4);
    EXPECT_EQ(b.boxes().typeName.trimmed(), "ประเภทวัสดุสิ้นเปลืองใหม่");
    EXPECT_EQ(pointedKind(), "1000040000001");
    ASSERT_FALSE(b.addKind());
    EXPECT_EQ(pointedKind(), "1000040000002");
    EXPECT_EQ(work("typd11").count(), 2);

    ASSERT_FALSE(b.chooseOption(3));
    ASSERT_FALSE(b.typeNumberLeft(2)); // buildings
    const qint64 durable = engine().table(data::typd31())->reccount();
    const std::optional<Message> refused = b.addKind();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "ประเภทที่เลือกเป็น ที่ดิน หรือ อาคาร/สิ่งปลูกสร้าง ไม่สามารถเพิ่มชนิดได้");
    EXPECT_EQ(refused->title, "เพิ่มชนิดไม่ได้");
    EXPECT_EQ(engine().table(data::typd31())->reccount(), durable);
    EXPECT_FALSE(engine().table(data::typd3())->holdsAny());
}

TEST_F(BrowserTest, ChooseOnlyAddsNothing) {
    Browser b(BrowserMode::AddToReceipt, Access::ChooseOnly);
    EXPECT_FALSE(b.mayKeep());
    const qint64 types = engine().table(data::typd1())->reccount();
    const qint64 kinds = engine().table(data::typd11())->reccount();
    EXPECT_FALSE(b.addType());
    EXPECT_FALSE(b.addKind());
    EXPECT_EQ(engine().table(data::typd1())->reccount(), types);
    EXPECT_EQ(engine().table(data::typd11())->reccount(), kinds);
    EXPECT_EQ(b.texts().title, "[ ปีงบประมาณ 65 ] เพิ่มรายการในใบเสร็จใหม่");
}

TEST_F(BrowserTest, RightsOfTheRoadsIn) {
    catalogue::catalogueHooks().userHasRight = [](int index) {
        return index == catalogue::kGoodsBarcodeRight;
    };
    EXPECT_EQ(catalogue::accessOf(catalogue::kCatalogueRight, catalogue::Road::Menu), Access::Upkeep);
    EXPECT_EQ(catalogue::accessOf(catalogue::kCatalogueRight, catalogue::Road::Other), Access::ChooseOnly);
    EXPECT_EQ(catalogue::accessOf(catalogue::kGoodsBarcodeRight, catalogue::Road::Other), Access::Upkeep);
    catalogue::catalogueHooks().userHasRight = nullptr;
    EXPECT_EQ(catalogue::accessOf(catalogue::kGoodsBarcodeRight, catalogue::Road::Other), Access::ChooseOnly);
}

TEST_F(BrowserTest, BarcodeEntryFindsKindsOfEitherRegister) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    b.startBarcodeEntry();
    struct Step {
        QString typed;
        bool found;
        Register shown;
        QString kind; // the pointed kind afterwards, of the register shown
    };
    const Step steps[] = {
        {"3000020000002", true, Register::Durable, "3000020000002"},
        {"", false, Register::Durable, "3000020000002"},
        {"1000099999999", false, Register::Durable, "3000020000002"}, // no such kind: nothing moves
        {"100003000000", false, Register::Durable, "3000020000002"},  // 12 characters are never found
        {"ๅจจจจ-จจจจจจ/", true, Register::Consumables, "1000030000002"},
        {"2000010000001", false, Register::Consumables, "1000030000002"},
        {"X000010000001", false, Register::Consumables, "1000030000002"},
    };
    int box = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed.toStdString());
        const Browser::ScanStep got = b.barcodeScanned(s.typed, s.typed.size() == 13);
        EXPECT_FALSE(got.ended);
        EXPECT_EQ(got.found, s.found);
        EXPECT_EQ(b.shown(), s.shown);
        EXPECT_EQ(s.shown == Register::Durable ? pointedDurable() : pointedKind(), s.kind);
        EXPECT_EQ(b.scanBoxes().shown(), box = 1 - box); // every entry lands in a fresh box
    }
    EXPECT_EQ(work("typd11").count(), 2); // the kind list limited to the found kind's type
    EXPECT_EQ(s->dta(34), db::Value(QStringLiteral("00003")));
    EXPECT_TRUE(b.barcodeScanned("0", false).ended);
    EXPECT_FALSE(b.inBarcodeEntry());
}

TEST_F(BrowserTest, TheDurableModeIgnoresConsumableCodes) {
    Browser b(BrowserMode::ChooseDurable, Access::Upkeep);
    EXPECT_EQ(b.shown(), Register::Durable);
    EXPECT_TRUE(b.registerFixed());
    EXPECT_FALSE(b.chooseOption(1));
    EXPECT_FALSE(b.registerTyped(1));
    EXPECT_EQ(b.shown(), Register::Durable);
    b.startBarcodeEntry();
    EXPECT_FALSE(b.barcodeScanned("1000010000001", true).found);
    EXPECT_EQ(b.shown(), Register::Durable);
    EXPECT_TRUE(b.barcodeScanned("3000020000001", true).found);
    EXPECT_EQ(pointedDurable(), "3000020000001");
}

TEST_F(BrowserTest, TheModeButtonHandsBackThePointedKind) {
    const QString opener = QStringLiteral("1000010000001") + QStringLiteral("รีม       ");
    {
        // Closed without a choice: the opener's slot stays as it was.
        s->dta(55) = opener;
        Browser b(BrowserMode::ChooseForGoods, Access::ChooseOnly);
        b.chooseOption(3);
    }
    EXPECT_EQ(s->dta(55), db::Value(opener));
    {
        Browser b(BrowserMode::ChooseForGoods, Access::ChooseOnly);
        ASSERT_FALSE(b.chooseOption(3));
        ASSERT_FALSE(b.typeNumberLeft(2));
        b.lastKind();
        ASSERT_TRUE(b.choose());
        EXPECT_EQ(s->dta(55), db::Value(QStringLiteral("3000020000002หลัง      ")));
    }
    {
        Browser b(BrowserMode::ChooseDurable, Access::ChooseOnly);
        ASSERT_FALSE(b.typeNumberLeft(2));
        ASSERT_TRUE(b.choose());
        const QString slot = s->dta(55).toText();
        EXPECT_EQ(slot.size(), 73);
        EXPECT_EQ(slot.left(23), "3000020000001หลัง      ");
        EXPECT_EQ(slot.mid(23), QStringLiteral("อาคาร").leftJustified(50, u' '));
    }
    {
        // A type without kinds: nothing to hand back.
        s->dta(55) = opener;
        Browser b(BrowserMode::ChooseForGoods, Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(2));
        EXPECT_FALSE(b.choose());
        EXPECT_EQ(s->dta(55), db::Value(opener));
    }
    // Closing leaves the kind tables unfiltered in code order.
    EXPECT_TRUE(work("typd11").filter().isEmpty());
    EXPECT_EQ(work("typd11").order(), "typd11nd1");
    EXPECT_TRUE(work("typd31").filter().isEmpty());
}

TEST_F(BrowserTest, AfterTheAccountViewTheTypePointerIsNeverPastTheLast) {
    Browser b(BrowserMode::Keep, Access::Upkeep);
    work("typd1").bottom();
    work("typd1").next(); // past the last, as a view may leave it
    ASSERT_TRUE(work("typd1").eof());
    b.afterAccount();
    EXPECT_EQ(b.boxes().typeNumber, 1);
}

} // namespace
} // namespace mrv::test
