// The case viewer as a document form opens it: the receipt read-only in the case's VAT mode, the
// pointed line's transfer code named as the user clicks the lines, the reference-price button, and
// its closing by itself when another machine changed the case.
#include "cases/forms/f2a.h"
#include "cases/forms/receiptpanel.h"
#include "core/formregistry.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "support/modal.h"
#include "toolforms_fixture.h"

namespace mrv::test {
namespace {

using namespace cases;
using Viewer = cases::ui::f2a;

class CaseViewerFormTest : public CaseToolFormsTest {
protected:
    // A hire for repairs with a consumable line, a durable line and an explanation, in the hub.
    qint64 hire() {
        start();
        catalogue();
        const qint64 id = newCase({Kind::Hire, Character::Repair, Method::Specific, {}, {}});
        fullLine(id, 1, kPaperCode, "100.00", "107.50");
        fullLine(id, 2, kPrinterCode, "5000.00", "5350.00");
        explanationLine(id);
        storeCounts(2, 3);
        openHub();
        return id;
    }
    static void click(MasterGrid* g, int row, int column) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, column).center());
    }
};

TEST_F(CaseViewerFormTest, ShowsTheReceiptAndNamesThePointedLinesCode) {
    hire();
    auto f = open<Viewer>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 67 ] รายการจ้าง รหัสใบเสร็จ 1"));
    ReceiptPanel* p = f->panel();
    EXPECT_EQ(p->kindLine()->text(), QStringLiteral("1. จัดจ้าง (ซ่อมครุภัณฑ์เก่า/จ้างเหมา) วิธีเฉพาะเจาะจง"));
    EXPECT_EQ(p->postingLine()->text(), QStringLiteral("2. ยังไม่ได้โอนลงทะเบียน"));
    EXPECT_EQ(p->postingLine()->palette().color(QPalette::WindowText), QColor(0, 0, 160));
    EXPECT_EQ(p->headerBox(ReceiptPanel::Vendor)->text(), QStringLiteral("ร้านสมใจการค้า"));
    EXPECT_EQ(p->headerBox(ReceiptPanel::Date)->text(), QStringLiteral("อา 4 กุมภาพันธ์ 2567"));
    EXPECT_EQ(p->vatRateBox()->text(), QStringLiteral("7.00"));
    EXPECT_TRUE(p->vatChoice(kVatOnTop)->isChecked());
    EXPECT_FALSE(p->vatChoice(kVatOnTop)->isEnabled());
    EXPECT_EQ(p->priceButton()->text(), QStringLiteral("ราคากลาง 3"));
    EXPECT_EQ(p->priceLabel()->text(), QStringLiteral("ราคามาตรฐาน(หน่วยละ) -> "));
    EXPECT_EQ(p->total(2, false)->text(), QStringLiteral("10,914.00"));
    EXPECT_EQ(p->total(2, true)->text(), QStringLiteral("12,005.40"));

    // The grid of VAT mode 2: every line, the plain price columns.
    MasterGrid* g = p->grid();
    EXPECT_EQ(g, p->grid(kVatOnTop));
    EXPECT_FALSE(p->grid(kVatInside)->isVisibleTo(f.get()));
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->headerText(5), QStringLiteral("ไม่รวมภาษี"));
    EXPECT_EQ(g->headerText(11), QStringLiteral("อายุ"));
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("รายการที่ 2"));
    EXPECT_EQ(g->cellText(1, 8), QStringLiteral("10,000.00"));
    EXPECT_EQ(p->codeBox(3)->text(), QStringLiteral("บัญชีวัสดุสิ้นเปลือง"));
    EXPECT_EQ(p->codeBox(5)->text(), kPaper);
    // Only the close button is in the tab order; the grid is entered with the mouse.
    EXPECT_TRUE(f->closeButton()->hasFocus());
    EXPECT_EQ(g->focusPolicy(), Qt::ClickFocus);
    expectFitsSmallScreen(f.get());
    picture(f.get(), QStringLiteral("f2a"));

    click(g, 1, 2);
    EXPECT_EQ(master2().recno(), 2);
    EXPECT_EQ(p->codeBox(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(p->codeBox(1)->text(), QStringLiteral("00005"));
    EXPECT_EQ(p->codeBox(2)->text(), QStringLiteral("0000002"));
    EXPECT_EQ(p->codeBox(3)->text(), QStringLiteral("ทะเบียนครุภัณฑ์"));
    EXPECT_EQ(p->codeBox(4)->text(), QStringLiteral("ครุภัณฑ์คอมพิวเตอร์"));
    EXPECT_EQ(p->codeBox(5)->text(), kPrinter);
    click(g, 2, 2); // the explanation: no code
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->codeBox(i)->text(), QString()) << i;

    // The reference-price button explains the six sources.
    p->priceButton()->click();
    EXPECT_EQ(messageCount(), 6u);
    EXPECT_EQ(lastMessage().title, QStringLiteral("ราคากลาง 6"));

    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(master2().recno(), 3); // the line pointer stays where the viewer left it
}

TEST_F(CaseViewerFormTest, VatModeOneShowsThePricesWithVat) {
    hire();
    ASSERT_TRUE(writeCase(master1(), {{{QStringLiteral("kidpasee"), kVatInside}}, {}, {}, {}}).saved());
    hub->refresh();
    auto f = open<Viewer>();
    ReceiptPanel* p = f->panel();
    EXPECT_EQ(p->grid(), p->grid(kVatInside));
    EXPECT_TRUE(p->vatChoice(kVatInside)->isChecked());
    EXPECT_EQ(p->grid()->headerText(8), QStringLiteral("รวมภาษี"));
    EXPECT_EQ(p->grid()->cellText(0, 8), QStringLiteral("215.00"));
    EXPECT_EQ(p->total(2, false)->text(), QStringLiteral("10,915.00"));
    picture(f.get(), QStringLiteral("f2a_vat1"));
}

TEST_F(CaseViewerFormTest, ClosesByItselfWhenAnotherMachinePostedTheCase) {
    OtherMachine other(in, 2);
    hire();
    auto f = open<Viewer>();
    EXPECT_EQ(messageCount(), 0u);
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    // The next click into the grid runs the check.
    QTest::mouseClick(f->panel()->grid()->viewport(), Qt::LeftButton, {},
                      f->panel()->grid()->cellRect(1, 2).center());
    QApplication::processEvents();
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kCaseChanged.text, .icon = Icon::Stop}));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(CaseViewerFormTest, OpenedInOneLineAndLeftWithEsc) {
    hire();
    whenModal<Viewer>([](Viewer* v) { QTest::keyClick(v->closeButton(), Qt::Key_Escape); });
    cases::f2a();
    EXPECT_EQ(messageCount(), 0u);
}

} // namespace
} // namespace mrv::test
