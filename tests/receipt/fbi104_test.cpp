// The receipt editor's form: what it shows of a receipt and whether it fits the screen, the keys
// and line actions, the barcode box, the grid cells and total boxes handed to the editor, the
// header and the shop, and the refusals that keep it open or close it.
#include "receipt/forms/fbi104.h"

#include "receipt/forms/kindpages.h"
#include "receipt/scan.h"
#include "receipt/storage.h"

#include "core/thaitext.h"
#include "data/ran.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "formsfixture.h"

namespace mrv::test {
namespace {

using namespace receipt;

constexpr int kQuantity = 3, kPrice = 7, kAmount = 8;

class EditorFormTest : public ReceiptFormTest {
protected:
    Decimal total(const char* field) { return storedNumber(1, field); }
    QString boxText(fbi104& f, HeaderBox b) { return f.headerBox(b)->text(); }
};

TEST_F(EditorFormTest, ATwentyLineReceiptShowsItsLinesTotalsAndPointedKindAndFitsTheScreen) {
    openCase();
    catalogue();
    receiptOf(20);
    auto f = openShown<fbi104>();
    keepPicture(f.get(), QStringLiteral("fbi104.png"));
    // What it asks for fits a 1024x768 screen with its frame, so it needs no scroll area there.
    const QSize need = f->minimumSizeHint().expandedTo(f->sizeHint());
    EXPECT_LE(need.width() + 16, 1024);
    EXPECT_LE(need.height() + 48, 768);
    EXPECT_TRUE(
        f->windowTitle().startsWith(QStringLiteral("[ ปีงบประมาณ 67 ] เพิ่ม/ลบ/แก้ไข ใบเสร็จ เป็นใบเสร็จของจัดซื้อ")));
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" รหัสใบเสร็จ 1")));

    // VAT on top: G2 with the values without VAT and the totals of that view.
    MasterGrid* g = f->grid(cases::kVatOnTop);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(f->grid(cases::kVatInside)->isVisible());
    ASSERT_EQ(g->rowCount(), 20);
    EXPECT_EQ(g->headerText(kAmount), QStringLiteral("ไม่รวมภาษี"));
    EXPECT_EQ(g->cellText(1, kAmount), QStringLiteral("24.00")); // 2 x 12.00
    EXPECT_EQ(g->cellText(9, 1), QStringLiteral("0"));           // the explanation line
    EXPECT_EQ(g->cellText(9, 2), QStringLiteral("หมายเหตุ ส่งของภายใน 7 วัน"));
    EXPECT_EQ(g->cellText(19, 0), QStringLiteral("3000100000002"));
    EXPECT_TRUE(f->totalBox(TotalBox::T4)->isVisible());
    EXPECT_FALSE(f->totalBox(TotalBox::T3)->isVisible());
    EXPECT_EQ(f->totalBox(TotalBox::T4)->value(), total("totalsum"));
    EXPECT_EQ(f->totalBox(TotalBox::K8)->value(), total("ktotal"));
    EXPECT_EQ(f->sourceLabel()->text(), QStringLiteral("ราคามาตรฐาน(หน่วยละ) -> "));
    EXPECT_EQ(f->sourceButton()->text(), QStringLiteral("ราคากลาง 3"));

    // The pointed line's kind: its names and page 1 with the case's reference price in red.
    EXPECT_EQ(f->pointedBox(13)->text(), QStringLiteral("0000001"));
    EXPECT_EQ(f->pointedBox(16)->text(), QStringLiteral("กระดาษถ่ายเอกสาร A4"));
    EXPECT_EQ(f->kindPages()->frame()->currentPage(), 0);
    EXPECT_EQ(f->kindPages()->price(1, 9)->text(), QStringLiteral("120.00"));
    EXPECT_TRUE(f->kindPages()->price(1, 9)->red());
    EXPECT_FALSE(f->kindPages()->price(1, 3)->red());
    // A durable line pointed in the grid brings page 3 forward.
    g->setCurrentCell(4, 2);
    EXPECT_EQ(f->kindPages()->frame()->currentPage(), 2);
    EXPECT_EQ(f->kindPages()->durableUnitBox()->text(), QStringLiteral("เครื่อง"));
    EXPECT_FALSE(f->kindPages()->frame()->isPageEnabled(0));

    // The catalogue's line picker and code change are not built here: their actions stay off.
    EXPECT_FALSE(f->action(LineAction::FromCatalogue)->isEnabled());
    EXPECT_FALSE(f->action(LineAction::CodeFromCatalogue)->isEnabled());
    EXPECT_TRUE(f->action(LineAction::ByBarcode)->isEnabled());
    EXPECT_EQ(messageCount(), 0u);

    // A line added at the end is the pointed one, and in sight.
    QTest::keyClick(g, Qt::Key_F6);
    ASSERT_EQ(g->rowCount(), 21);
    EXPECT_EQ(g->currentRow(), 20);
    EXPECT_TRUE(g->viewport()->rect().contains(g->visualRect(g->currentIndex())));
}

TEST_F(EditorFormTest, TheLineActionsByTheirKeysAskTheFirstLinesQuestionOpenThePickerAndDelete) {
    openCase();
    catalogue();
    // The line picker as the catalogue's copy does it: a kind appended through insertline while the
    // editor is hidden.
    bool editorShown = true;
    Decimal mode;
    fbi104* form = nullptr;
    standIn(QStringLiteral("ftb101_1"), [&] {
        editorShown = form->isVisible();
        mode = s->dta.number(cases::slot::kCatalogueMode);
        Receipt r = receipt();
        const Resolved k = resolveCode(*std::make_unique<TableCatalogue>(*s->database(), kYear),
                                       QStringLiteral("3000100000002"), [] { return true; });
        EXPECT_TRUE(insertline(r, scannedLine(k.item)).done());
        s->dta(cases::slot::kFingerprint) = r.fingerprint;
        return false;
    });
    auto f = openShown<fbi104>();
    form = f.get();
    MasterGrid* g = f->visibleGrid();
    EXPECT_FALSE(f->action(LineAction::Uncoded)->isEnabled()); // a purchase must have codes
    EXPECT_EQ(f->action(LineAction::Uncoded)->toolTip(), QStringLiteral("เลือกไม่ได้ เพราะซื้อของใหม่ ต้องมีรหัสโอน"));
    EXPECT_FALSE(f->action(LineAction::Delete)->isEnabled());
    EXPECT_FALSE(f->rateBox()->isReadOnly());

    // The first line asks about the rate; Cancel adds nothing and sends the focus to the rate box.
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(g, Qt::Key_F6);
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("แก้อัตราภาษีมูลค่าเพิ่ม"), .defaultButton = 2}));
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_TRUE(f->rateBox()->hasFocus());
    enterAndLeave(f->rateBox(), QStringLiteral("10"), g);
    EXPECT_EQ(total("pasee"), Decimal(10));
    EXPECT_EQ(s->dta.number(cases::slot::kVatRate), Decimal(10));

    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(g, Qt::Key_F6);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->cellText(0, 2), QStringLiteral("คำอธิบาย/ส่วนเพิ่มราคา/ส่วนลดราคา"));
    EXPECT_TRUE(f->rateBox()->isReadOnly()); // an explanation line is a line
    EXPECT_TRUE(f->action(LineAction::Delete)->isEnabled());
    EXPECT_FALSE(f->action(LineAction::Explanation)->isChecked()); // the group never shows a choice

    // F4 opens the line picker by its name with the editor hidden; its line shows afterwards.
    const size_t asked = messageCount();
    QTest::keyClick(g, Qt::Key_F4);
    EXPECT_FALSE(editorShown);
    EXPECT_EQ(mode, Decimal(2));
    EXPECT_EQ(messageCount(), asked); // no question once the case has a line
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("เครื่องพิมพ์เลเซอร์"));
    EXPECT_EQ(f->kindPages()->frame()->currentPage(), 2);

    // F7 on the explanation line is refused; F9 deletes the pointed line after its question.
    g->setCurrentCell(0, 2);
    QTest::keyClick(g, Qt::Key_F7);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kNoTransferCode.text, .icon = Icon::Stop}));
    EXPECT_FALSE(f->lineScanBox()->isVisible());
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(g, Qt::Key_F9);
    EXPECT_EQ(lastMessage().text, notices::kDelete.text);
    EXPECT_EQ(g->rowCount(), 2);
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(g, Qt::Key_F9);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->cellText(0, 1), QStringLiteral("1"));
    EXPECT_EQ(lines(), QStringList{"1:เครื่องพิมพ์เลเซอร์@2"});
}

TEST_F(EditorFormTest, TheBarcodeBoxTakesCodesUntilZeroWhileEverythingElseIsLocked) {
    openCase();
    catalogue();
    goods("8850000000017", "1000010000001", QStringLiteral("กระดาษ Double A"), QStringLiteral("รีม"));
    auto f = openShown<fbi104>();
    QTest::keyClick(f->visibleGrid(), Qt::Key_F3);
    QLineEdit* box = f->lineScanBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(f->scanHint()->isVisible());
    EXPECT_EQ(f->scanHint()->text(), QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)"));
    EXPECT_FALSE(f->exitButton()->isEnabled());
    EXPECT_FALSE(f->action(LineAction::Explanation)->isEnabled());
    EXPECT_FALSE(f->visibleGrid()->isEnabled());
    EXPECT_TRUE(f->headerBox(HeaderBox::Vendor)->isReadOnly());
    EXPECT_TRUE(f->codeHelpButton()->isEnabled());

    // No key acts meanwhile: Esc does not close, F6 adds nothing.
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_F6);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(lines().isEmpty());

    auto scan = [&](const QString& code) {
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
    };
    scan(QStringLiteral("1000010000001")); // a kind
    scan(QString());                       // an empty Enter keeps the entry open
    scan(QStringLiteral("8850000000017")); // a goods barcode
    s.desktop.messages.answers = {Answer::Cancel};
    scan(QStringLiteral("8859999999999")); // found nowhere: Cancel goes on
    EXPECT_EQ(lastMessage().text, notices::kNotFound.text);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(f->visibleGrid()->rowCount(), 2);
    EXPECT_EQ(f->totalBox(TotalBox::T4)->value(), Decimal(0)); // lines of no price yet

    scan(QStringLiteral("0"));
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(f->headerBox(HeaderBox::Vendor)->hasFocus());
    EXPECT_TRUE(f->exitButton()->isEnabled());
    EXPECT_FALSE(f->headerBox(HeaderBox::Vendor)->isReadOnly());
    EXPECT_EQ(lines(), (QStringList{"1:กระดาษถ่ายเอกสาร A4@1", "2:กระดาษ Double A@2"}));
}

TEST_F(EditorFormTest, GridCellsAndTotalBoxesAreStoredAsTheyAreLeft) {
    openCase();
    catalogue();
    receiptOf(3);
    auto f = openShown<fbi104>();
    MasterGrid* g = f->grid(cases::kVatOnTop);
    g->setCurrentCell(1, kQuantity);
    g->setFocus();

    // Quantity 4 of 12.00 without VAT: the line's amounts and the case's totals follow.
    g->editCell(1, kQuantity, QStringLiteral("4"));
    EXPECT_EQ(lineField(2, "tsum").toNumber(), Decimal(48));
    EXPECT_EQ(lineField(2, "tsum7").toNumber(), Decimal("51.36"));
    EXPECT_EQ(g->cellText(1, kAmount), QStringLiteral("48.00"));
    EXPECT_EQ(total("total"), Decimal(11 + 48 + 39));
    EXPECT_EQ(f->totalBox(TotalBox::T8)->value(), Decimal(98));
    EXPECT_EQ(s->dta.text(cases::slot::kFingerprint), cases::storedFingerprint(master1()));

    // A unit price of five decimals is kept with two, and the amount is worked out from those.
    g->editCell(1, kPrice, QStringLiteral("12.34567"));
    EXPECT_EQ(lineField(2, "perunit").toNumber(), Decimal("12.35"));
    EXPECT_EQ(lineField(2, "tsum").toNumber(), Decimal("49.40")); // 4 x 12.35, not 4 x 12.34567
    EXPECT_EQ(g->cellText(1, kPrice), QStringLiteral("12.35"));
    EXPECT_EQ(total("total"), Decimal("99.40"));
    g->editCell(1, kPrice, QStringLiteral("12"));

    // A negative unit price and a blank item text keep what the line had, without a message.
    g->editCell(1, kPrice, QStringLiteral("-3"));
    g->editCell(1, 2, QString());
    EXPECT_EQ(lineField(2, "perunit").toNumber(), Decimal(12));
    EXPECT_EQ(g->cellText(1, 2), QStringLiteral("กระดาษถ่ายเอกสาร A4 ชุดที่ 2"));
    g->editCell(1, 9, QStringLiteral("ส่งแล้ว"));
    EXPECT_EQ(db::rtrimmed(lineField(2, "note").toText()), QStringLiteral("ส่งแล้ว"));
    // An amount typed by hand stays as typed; a comma is the user's own.
    g->editCell(2, kAmount, QStringLiteral("1,000"));
    EXPECT_EQ(lineField(3, "tsum").toNumber(), Decimal(1000));
    EXPECT_EQ(lineField(3, "tsumvat").toNumber(), Decimal(70));

    // A total typed over changes that total alone, and keeps the fingerprint in step.
    enterAndLeave(f->totalBox(TotalBox::T4), QStringLiteral("2,000.00"), g);
    EXPECT_EQ(total("totalsum"), Decimal(2000));
    EXPECT_EQ(total("total"), Decimal(1059));
    EXPECT_EQ(s->dta.text(cases::slot::kFingerprint), cases::storedFingerprint(master1()));
    EXPECT_EQ(messageCount(), 0u);
}

TEST_F(EditorFormTest, VatModeSourceHeaderAndShopFollowTheirKeysAndBoxes) {
    openCase();
    catalogue();
    receiptOf(2);
    auto shops = s->database()->table(data::ran());
    const qint64 shop = shops->append({{QStringLiteral("idno"), 12},
                                       {QStringLiteral("bar1"), QStringLiteral("000012")},
                                       {QStringLiteral("ran"), QStringLiteral("ร้านสิบสอง")},
                                       {QStringLiteral("add1"), QStringLiteral("12 ถนนกลางเมือง")},
                                       {QStringLiteral("tel1"), QStringLiteral("043-000012")},
                                       {QStringLiteral("nsale"), QStringLiteral("นายสิบสอง")}});
    shops->append({{QStringLiteral("idno"), 13},
                   {QStringLiteral("bar1"), QStringLiteral("000013")},
                   {QStringLiteral("ran"), QStringLiteral("ร้านสิบสาม")}});
    standIn(QStringLiteral("fran102"), [&] {
        s->work()[QStringLiteral("ran")].go(shop);
        return true;
    });
    auto f = openShown<fbi104>();
    MasterGrid* g = f->visibleGrid();

    // Ctrl+Q: prices with VAT, the other grid and totals; no amount changes.
    const Decimal before = total("total7sum");
    QTest::keyClick(g, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(stored(1, "kidpasee"), db::Value(Decimal(1)));
    EXPECT_TRUE(f->grid(cases::kVatInside)->isVisible());
    EXPECT_TRUE(f->totalBox(TotalBox::T3)->isVisible());
    EXPECT_FALSE(f->totalBox(TotalBox::T4)->isVisible());
    EXPECT_EQ(f->totalBox(TotalBox::T3)->value(), before);
    EXPECT_EQ(f->grid(cases::kVatInside)->cellText(0, kPrice), QStringLiteral("11.77")); // 11.00 + 0.77
    EXPECT_TRUE(f->kindPages()->price(1, 3)->red());
    // Ctrl+O: source 5.
    QTest::keyClick(f->grid(cases::kVatInside), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(stored(1, "price2y"), db::Value(Decimal(5)));
    EXPECT_EQ(f->sourceButton()->text(), QStringLiteral("ราคากลาง 5"));
    EXPECT_TRUE(f->sourceOption(5)->isChecked());
    EXPECT_TRUE(f->kindPages()->price(1, 5)->red());
    // A reference price clicked on page 1: 128.40 with VAT for the pointed line (quantity 1).
    f->kindPages()->price(1, 3)->clicked();
    EXPECT_EQ(lineField(1, "pric2y7").toNumber(), Decimal("128.40"));
    EXPECT_EQ(lineField(1, "pric2y").toNumber(), Decimal(120));

    // Header boxes are written as they are left; the date in Buddhist years.
    enterAndLeave(f->headerBox(HeaderBox::Vendor), QStringLiteral("ร้านพิมพ์ใหม่"),
                  f->headerBox(HeaderBox::Address));
    EXPECT_EQ(storedText(1, "ran"), QStringLiteral("ร้านพิมพ์ใหม่"));
    f->dateBox()->setFocus(Qt::MouseFocusReason);
    f->dateBox()->selectAll();
    QTest::keyClicks(f->dateBox(), QStringLiteral("29022567"));
    f->headerBox(HeaderBox::Book)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(1, "daybj"), db::Value(QDate(2024, 2, 29)));
    EXPECT_EQ(f->dateBox()->text(), datetocw(QDate(2024, 2, 29)));

    // F2: the shop picker's shop, with the number as the box shows it.
    enterAndLeave(f->headerBox(HeaderBox::Number), QStringLiteral("0099"), f->headerBox(HeaderBox::Phone));
    QTest::keyClick(f->headerBox(HeaderBox::Phone), Qt::Key_F2);
    EXPECT_EQ(storedText(1, "ran"), QStringLiteral("ร้านสิบสอง"));
    EXPECT_EQ(storedText(1, "lagti"), QStringLiteral("0099"));
    EXPECT_EQ(boxText(*f, HeaderBox::Address), QStringLiteral("12 ถนนกลางเมือง"));
    // F12: the shop by its barcode; the telephone box takes the focus afterwards.
    QTest::keyClick(f->headerBox(HeaderBox::Phone), Qt::Key_F12);
    QLineEdit* box = f->shopScanBox();
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(box, QStringLiteral("13"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isVisible()); // no shop has "13" as its barcode
    QTest::keyClicks(box, QStringLiteral("000013"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(storedText(1, "ran"), QStringLiteral("ร้านสิบสาม"));
    EXPECT_TRUE(f->headerBox(HeaderBox::Phone)->hasFocus());
    EXPECT_EQ(messageCount(), 0u);
}

TEST_F(EditorFormTest, EscTestsTheReceiptAndAnotherMachinesChangesRefuseOrClose) {
    OtherMachine other(in, 2);
    openCase();
    catalogue();
    receiptOf(2);
    auto f = openShown<fbi104>();
    MasterGrid* g = f->visibleGrid();

    // Esc with the receipt's number blank stays, with its message.
    enterAndLeave(f->headerBox(HeaderBox::Number), QString(), g);
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kIncomplete.text, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    // With a coded line of quantity 0 it stays on that line's quantity.
    enterAndLeave(f->headerBox(HeaderBox::Number), QStringLiteral("0321"), g);
    g->setCurrentCell(1, kQuantity);
    g->editCell(1, kQuantity, QStringLiteral("0"));
    g->setCurrentCell(0, 2);
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(lastMessage().text, notices::kQuantityMissing.text);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), kQuantity);
    EXPECT_TRUE(g->hasFocus());

    // A line another machine changed meanwhile: the cell's edit is dropped with the row check's
    // message and the editor stays.
    g->setCurrentCell(0, kQuantity);
    other.write(QStringLiteral("master2"), kYear, 1, {{QStringLiteral("note"), QStringLiteral("อีกเครื่อง")}});
    g->editCell(0, kQuantity, QStringLiteral("5"));
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = notices::kLineChanged.text, .title = notices::kLineChanged.title}));
    EXPECT_EQ(lineField(1, "unit").toNumber(), Decimal(1));
    EXPECT_TRUE(f->isVisible());

    // Posted on the other machine: moving in the grid closes the editor with the guard's message,
    // and the close leaves the issue quantities the posting took.
    other.write(QStringLiteral("master2"), kYear, 1, {{QStringLiteral("unitout"), Decimal(7)}});
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    g->setCurrentCell(1, 2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(lastMessage().text, cases::notices::kCaseChanged.text);
    EXPECT_EQ(lineField(1, "unitout").toNumber(), Decimal(7));
}

// Esc in a cell being edited drops the edit: the line and the totals stay as stored and the editor
// stays open. The close box is the editor's Esc: its checks refuse an incomplete receipt and a line
// without a quantity as Esc does, and let a complete one close.
TEST_F(EditorFormTest, EscInACellDropsTheEditAndTheCloseBoxRunsTheExitChecks) {
    openCase();
    catalogue();
    receiptOf(2);
    auto f = openShown<fbi104>();
    MasterGrid* g = f->visibleGrid();
    g->setCurrentCell(1, kQuantity);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_7); // the first key opens the cell's editor
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(cell && g->isAncestorOf(cell));
    QTest::keyClick(cell, Qt::Key_7);
    EXPECT_EQ(cell->text(), QStringLiteral("77"));
    QTest::keyClick(cell, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(lineField(2, "unit").toNumber(), Decimal(2));
    EXPECT_EQ(g->cellText(1, kQuantity), QStringLiteral("2.00"));
    EXPECT_EQ(total("total"), Decimal(11 + 24));
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(messageCount(), 0u);

    // The close box with the number blank, then with a line of quantity 0: refused as by Esc.
    enterAndLeave(f->headerBox(HeaderBox::Number), QString(), g);
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kIncomplete.text, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    enterAndLeave(f->headerBox(HeaderBox::Number), QStringLiteral("0321"), g);
    g->setCurrentCell(0, kQuantity);
    g->editCell(0, kQuantity, QStringLiteral("0"));
    g->setCurrentCell(1, 2);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(lastMessage().text, notices::kQuantityMissing.text);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), kQuantity);
    // Complete: the close box closes it as Esc does, with the issue quantities set.
    g->editCell(0, kQuantity, QStringLiteral("1"));
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(lineField(2, "unitout").toNumber(), Decimal(2));
}

TEST_F(EditorFormTest, EscClosesACompleteReceiptAndSetsTheIssueQuantities) {
    openCase();
    catalogue();
    receiptOf(3);
    auto f = openShown<fbi104>();
    QTest::keyClick(f->visibleGrid(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(lineField(3, "unitout").toNumber(), Decimal(3));
    EXPECT_EQ(messageCount(), 0u);
}

} // namespace
} // namespace mrv::test
