// The goods-barcode register on screen: a barcode registered through the scan, the catalogue form
// and the save, then found again by its scan with the message twice; the transfer-code scan; the
// receipt editor's unknown barcode; the orders and the code panel; the register without the right.
#include "catalogue/forms/catalogueview.h"
#include "catalogue/forms/fsinka101.h"
#include "catalogue/forms/ftb101.h"
#include "catalogue/forms/scanboxes.h"
#include "data/sinka.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "catforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Access;
using catalogue::fsinka101;
using Button = fsinka101::Button;

const QString kAlreadyThere = QStringLiteral("สินค้านี้ มีแล้ว กรุณาแก้ไขและบันทึก  หรือยกเลิก");

class GoodsFormTest : public CatalogueFormsTest {
protected:
    void SetUp() override {
        CatalogueFormsTest::SetUp();
        {
            auto d = machine(1);
            addGoods(*d, "8850001000017", "1000030000001", "หมึก HP 85A", "กล่อง");
            addGoods(*d, "0123", "3000030000001", "โน้ตบุ๊ก", "เครื่อง");
            addGoods(*d, "8850002000016", "1000990000001", "สินค้าของชนิดที่ไม่มีแล้ว", "ชิ้น");
        }
        start();
        s->dta(56) = 1;
    }
    std::vector<QString> texts() const { return s.desktop.messages.texts(); }
};

TEST_F(GoodsFormTest, ABarcodeRegisteredThroughTheFormsIsFoundAgainByItsScan) {
    registerCatalogueForms();
    NoticeLog notices;
    auto f = open<fsinka101>(Access::Upkeep);
    EXPECT_EQ(f->titleLabel()->text(), "กำหนด สินค้า/บาร์โค้ด ทุกปีงบประมาณ");
    EXPECT_EQ(f->grid()->rowCount(), 3);
    EXPECT_FALSE(f->button(Button::Save)->isEnabled());
    EXPECT_TRUE(fits(f.get()));
    shot(f.get(), "fsinka101-browse");

    // F6: the edit with the product scan open at once; only the scan box takes input.
    QTest::keyClick(f->grid(), Qt::Key_F6);
    EXPECT_EQ(f->titleLabel()->text(), "แก้ไข สินค้า/บาร์โค้ด");
    catalogue::ScanBoxes* scan = f->scanBoxes();
    ASSERT_TRUE(scan->box(0)->hasFocus());
    EXPECT_EQ(scan->box(0)->toolTip(), "ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)");
    EXPECT_FALSE(f->grid()->isEnabled());
    for (Button b : {Button::Catalogue, Button::Save, Button::Cancel, Button::Close})
        EXPECT_FALSE(f->button(b)->isEnabled());
    EXPECT_TRUE(f->nameBox()->isReadOnly());

    // A new barcode typed full: a new product, the focus on its name; the scanner's Enter is swallowed.
    typeText(scan->box(0), "8851234567890");
    EXPECT_EQ(f->productBox()->text(), "8851234567890");
    EXPECT_EQ(f->transferBox()->text(), "");
    EXPECT_EQ(f->nameBox()->text(), "ชื่อสินค้าใหม่");
    EXPECT_EQ(f->unitBox()->text(), "อัน");
    ASSERT_TRUE(f->nameBox()->hasFocus());
    QTest::keyClick(f->nameBox(), Qt::Key_Return);
    EXPECT_TRUE(f->nameBox()->hasFocus());
    shot(f.get(), "fsinka101-edit");
    enterAndLeave(f->nameBox(), "ปากกาเจล 0.5 มม.", f->unitBox());

    // F2: the catalogue form in its mode 4, while this one is hidden; its choice fills code and unit.
    bool hidden = false;
    whenModal<catalogue::ftb101>([&](catalogue::ftb101* c) {
        hidden = !f->isVisible();
        EXPECT_EQ(c->windowTitle(), "กำหนด บาร์โค้ดโอนหรือรหัสโอน ให้สินค้า");
        c->view()->kindGrid()->setCurrentCell(1, 1);
        QTest::keyClick(c->view()->kindGrid(), Qt::Key_F5);
    });
    QTest::keyClick(f->unitBox(), Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(f->transferBox()->text(), "1000010000002");
    EXPECT_EQ(f->unitBox()->text(), "ด้าม");
    EXPECT_EQ(f->titleLabel()->text(), "แก้ไข สินค้า/บาร์โค้ด");

    QTest::keyClick(f->nameBox(), Qt::Key_F8);
    EXPECT_EQ(notices.shown, std::vector<QString>{"การบันทึกจัดเก็บข้อมูล ถูกต้อง"});
    EXPECT_EQ(f->titleLabel()->text(), "กำหนด สินค้า/บาร์โค้ด ทุกปีงบประมาณ");
    ASSERT_EQ(engine().table(data::sinka())->reccount(), 4);
    EXPECT_EQ(stored(engine(), data::sinka(), 4, "bar1"), db::Value(QStringLiteral("8851234567890")));
    EXPECT_EQ(text(engine(), data::sinka(), 4, "bar2"), "1000010000002");
    EXPECT_EQ(text(engine(), data::sinka(), 4, "n_sinka"), "ปากกาเจล 0.5 มม.");
    EXPECT_EQ(text(engine(), data::sinka(), 4, "unit"), "ด้าม");
    EXPECT_EQ(f->grid()->currentText(0), "8851234567890");
    EXPECT_EQ(f->panelBox(4)->text(), "วัสดุสำนักงาน");
    EXPECT_EQ(f->panelBox(5)->text(), "ปากกาลูกลื่น สีน้ำเงิน");
    EXPECT_TRUE(texts().empty());

    // Scanned again from another row: its row loaded, the message twice, nothing added.
    f->grid()->setCurrentCell(0, 0);
    QTest::keyClick(f->grid(), Qt::Key_F6);
    typeText(scan->box(0), "8851234567890");
    EXPECT_EQ(texts(), (std::vector<QString>{kAlreadyThere, kAlreadyThere}));
    EXPECT_TRUE(
        isMessage(lastMessage(), {.title = "สินค้ามีแล้ว", .icon = Icon::Exclamation, .buttons = Buttons::Ok}));
    EXPECT_EQ(f->nameBox()->text(), "ปากกาเจล 0.5 มม.");
    EXPECT_EQ(f->transferBox()->text(), "1000010000002");
    EXPECT_EQ(f->grid()->currentRecno(), 4);
    EXPECT_TRUE(f->nameBox()->hasFocus());
    enterAndLeave(f->unitBox(), "กล่อง", f->nameBox());
    QTest::keyClick(f->nameBox(), Qt::Key_F8);
    EXPECT_EQ(engine().table(data::sinka())->reccount(), 4);
    EXPECT_EQ(text(engine(), data::sinka(), 4, "unit"), "กล่อง");
}

TEST_F(GoodsFormTest, TheTransferCodeScanTakesOnlyACatalogueKind) {
    auto f = open<fsinka101>(Access::Upkeep);
    QTest::keyClick(f->grid(), Qt::Key_F6);
    catalogue::ScanBoxes* scan = f->scanBoxes();
    // "0": the pointed row is edited as it is.
    typeText(scan->box(0), "0");
    QTest::keyClick(scan->box(0), Qt::Key_Return);
    EXPECT_EQ(f->productBox()->text(), "0123"); // order 1: by product barcode
    QTest::keyClick(f->nameBox(), Qt::Key_F11);
    ASSERT_TRUE(scan->box(0)->hasFocus());
    typeText(scan->box(0), "1999990000001");
    EXPECT_EQ(texts(),
              (std::vector<QString>{"หารหัสโอน ทะเบียน/ประเภท/ชนิด ไม่พบ", "หารหัสโอน ทะเบียน/ประเภท/ชนิด ไม่พบ"}));
    EXPECT_TRUE(isMessage(lastMessage(), {.title = "", .icon = Icon::Stop}));
    ASSERT_TRUE(scan->box(1)->hasFocus()); // the scan stays open in the other box
    QTest::keyClick(scan->box(1), Qt::Key_Return);
    EXPECT_TRUE(scan->box(1)->hasFocus());
    // The Thai layout's digits of a kind's code.
    typeText(scan->box(1), QStringLiteral("ๅจจจจ-จจจจจจๅ"));
    EXPECT_EQ(f->transferBox()->text(), "1000030000001");
    EXPECT_EQ(f->unitBox()->text(), "เครื่อง"); // the unit stays
    EXPECT_TRUE(f->transferBox()->hasFocus());
    EXPECT_FALSE(scan->box(1)->isVisible());

    // A kind's code in the product scan is no product: nothing changes, nothing is said.
    QTest::keyClick(f->nameBox(), Qt::Key_F12);
    typeText(scan->box(0), "1000010000001");
    EXPECT_EQ(f->productBox()->text(), "0123");
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_TRUE(f->nameBox()->hasFocus());

    // F7: nothing written, browse again.
    QTest::keyClick(f->nameBox(), Qt::Key_F7);
    EXPECT_EQ(text(engine(), data::sinka(), 2, "bar2"), "3000030000001");
    EXPECT_TRUE(f->grid()->isEnabled());
    EXPECT_EQ(f->transferBox()->text(), "3000030000001");
}

TEST_F(GoodsFormTest, TheReceiptEditorsUnknownBarcodeWaitsForItsTransferCode) {
    s->dta(56) = 3;
    s->dta(54) = QStringLiteral("9999");
    auto f = open<fsinka101>(Access::Upkeep);
    EXPECT_EQ(f->titleLabel()->text(), "ไม่รู้จักบาร์โค้ดสินค้าที่คีย์ กรุณาบันทึกเพิ่มสินค้า/บาร์โค้ดใหม่ หรือ ยกเลิก");
    EXPECT_EQ(f->productBox()->text(), "9999");
    EXPECT_TRUE(f->button(Button::Catalogue)->hasFocus());
    EXPECT_FALSE(f->button(Button::Close)->isEnabled());
    f->close();
    EXPECT_TRUE(f->isVisible()); // closed only from browse
    QTest::keyClick(f->nameBox(), Qt::Key_F8);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = "กรุณากำหนด บาร์โค้ดสินค้า และบาร์โค้ดโอน ให้ถูกต้อง",
                                          .title = "กำหนด บาร์โค้ด",
                                          .icon = Icon::Exclamation}));
    EXPECT_EQ(engine().table(data::sinka())->reccount(), 3);
    QTest::keyClick(f->nameBox(), Qt::Key_F7);
    EXPECT_EQ(s->dta(56), db::Value(1));
    QTest::keyClick(f->grid(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(engine().table(data::sinka())->reccount(), 3);
}

TEST_F(GoodsFormTest, OrdersAndTheCodePanelOfThePointedRow) {
    auto f = open<fsinka101>(Access::ChooseOnly);
    EXPECT_FALSE(f->button(Button::Edit)->isEnabled()); // without the right: no edit
    f->orderOption(3)->click();
    EXPECT_EQ(f->grid()->currentText(2), "สินค้าของชนิดที่ไม่มีแล้ว");
    // A kind no longer in the catalogue: its parts, blank names.
    EXPECT_EQ(f->panelBox(0)->text(), "1");
    EXPECT_EQ(f->panelBox(1)->text(), "00099");
    EXPECT_EQ(f->panelBox(3)->text(), "บัญชีวัสดุสิ้นเปลือง");
    EXPECT_EQ(f->panelBox(4)->text(), "");
    EXPECT_EQ(f->panelBox(5)->text(), "");
    f->grid()->setCurrentCell(2, 0);
    EXPECT_EQ(f->productBox()->text(), "0123");
    EXPECT_EQ(f->panelBox(3)->text(), "ทะเบียนครุภัณฑ์");
    EXPECT_EQ(f->panelBox(4)->text(), "ครุภัณฑ์คอมพิวเตอร์");
    EXPECT_EQ(f->panelBox(5)->text(), "เครื่องคอมพิวเตอร์");
    f->orderOption(4)->click(); // the order the rows were stored in
    EXPECT_EQ(f->grid()->currentText(0), "8850001000017");
}

} // namespace
} // namespace mrv::test
