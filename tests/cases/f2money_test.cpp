// The value dialog as the user drives it: what it shows of the request memo and the receipt, the
// figures typed box by box with the penalty refused when it and the tax exceed the total (the days
// go back), the link list picked with the mouse, the save through F12, a refused lock that keeps
// the dialog open, and its one-line opening by name.
#include "cases/forms/f2money.h"
#include "cases/forms/toolforms.h"
#include "core/formregistry.h"
#include "db/codec.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "support/modal.h"
#include "toolforms_fixture.h"

namespace mrv::test {
namespace {

using namespace cases;
using Dialog = cases::ui::f2money;

Decimal d(const char* s) {
    return Decimal(s);
}

QString at(const QString& s, int start, int width) {
    return s.mid(start - 1, width);
}

class ValueDialogFormTest : public CaseToolFormsTest {
protected:
    // A purchase (default penalty rate 0.20) with receipt totals that differ between the VAT views,
    // a request memo with three inspectors, opened in the hub.
    void purchase() {
        start();
        newCase({Kind::Purchase, Character::New, Method::Specific, {}, {}});
        QString cr1(254, u' '), cr2(254, u' '), cr9(254, u' '), cr27(254, u' ');
        cr9.replace(0, 30, QStringLiteral("นาย").leftJustified(30));
        cr1.replace(0, 60, QStringLiteral("สมชาย ใจดี").leftJustified(60));
        cr1.replace(80, 60, QStringLiteral("ครูชำนาญการพิเศษ").leftJustified(60));
        cr1.replace(140, 60, QStringLiteral("สมหญิง รักดี").leftJustified(60));
        cr2.replace(60, 60, QStringLiteral("สมศรี มีสุข").leftJustified(60));
        cr27.replace(208, 5, QStringLiteral("3.2"));
        table(data::master1())
            ->write(1, {{QStringLiteral("total"), d("1234.50")},
                        {QStringLiteral("totalvat"), d("86.42")},
                        {QStringLiteral("totalsum"), d("1320.92")},
                        {QStringLiteral("total7"), d("1153.74")},
                        {QStringLiteral("total7vat"), d("80.76")},
                        {QStringLiteral("total7sum"), d("1234.50")},
                        {QStringLiteral("ktotal"), d("1300.00")},
                        {QStringLiteral("ktotalvat"), d("91.00")},
                        {QStringLiteral("ktotalsum"), d("1391.00")},
                        {QStringLiteral("sum1"), d("50000.00")},
                        {QStringLiteral("ksum2"), d("1391.00")},
                        {QStringLiteral("sum2"), d("1400.00")},
                        {QStringLiteral("typekamkan"), 4},
                        {QStringLiteral("cr1"), cr1},
                        {QStringLiteral("cr2"), cr2},
                        {QStringLiteral("cr9"), cr9},
                        {QStringLiteral("cr27"), cr27},
                        {QStringLiteral("krongkan"),
                         QStringLiteral("แผนงานพื้นฐานด้านการพัฒนาผู้เรียน").leftJustified(70) +
                             QStringLiteral("โครงการพัฒนาห้องสมุดมีชีวิต")}});
        master1().refresh();
        openHub();
    }
    QString storedText(const char* f) { return stored(1, f).toText(); }
};

TEST_F(ValueDialogFormTest, ShowsTheMemoAndTheReceiptAndTakesTheFiguresBoxByBox) {
    purchase();
    auto f = open<Dialog>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("งาน/โครงการ ผู้ตรวจรับ และ มูลค่าสินค้าหรือบริการ"));
    EXPECT_EQ(f->planBox()->text(), QStringLiteral("แผนงานพื้นฐานด้านการพัฒนาผู้เรียน"));
    EXPECT_EQ(f->projectBox()->text(), QStringLiteral("โครงการพัฒนาห้องสมุดมีชีวิต"));
    EXPECT_EQ(f->clauseBox()->text(), QStringLiteral("3.2"));
    EXPECT_EQ(f->requestAmount(0)->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(f->requestAmount(2)->text(), QStringLiteral("1,400.00"));
    // Arrangement 4: the fourth choice marked and the only one drawn enabled, three lines.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f->arrangement(i)->isChecked(), i == 4);
        EXPECT_EQ(f->arrangement(i)->isEnabled(), i == 4);
    }
    for (int line = 1; line <= 3; ++line) {
        EXPECT_FALSE(f->inspector(line).caption->isHidden()) << line;
        EXPECT_EQ(f->inspector(line).caption->text(), QStringLiteral("ผู้ตรวจรับพัสดุ"));
        EXPECT_EQ(f->inspector(line).number->text(), QStringLiteral("(%1)").arg(line));
    }
    EXPECT_EQ(f->inspector(1).position->text(), QStringLiteral("ครูชำนาญการพิเศษ"));
    EXPECT_EQ(f->inspector(3).name->text(), QStringLiteral("สมศรี มีสุข"));
    // VAT on top: the plain totals, reference and receipt.
    EXPECT_EQ(f->receiptTotal(2, true)->text(), QStringLiteral("1,391.00"));
    EXPECT_EQ(f->receiptTotal(2, false)->text(), QStringLiteral("1,320.92"));

    // Never saved: the receipt's figures, zeros, and the purchase's own penalty rate, not 0.
    EXPECT_TRUE(f->valueBox()->hasFocus());
    EXPECT_EQ(f->valueBox()->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(f->vatBox()->text(), QStringLiteral("86.42"));
    EXPECT_EQ(f->totalBox()->text(), QStringLiteral("1,320.92"));
    EXPECT_EQ(f->rateBox()->text(), QStringLiteral("0.20"));
    EXPECT_EQ(f->daysBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(f->netBox()->text(), QStringLiteral("1,320.92"));
    EXPECT_EQ(f->labelBox()->text(), QStringLiteral("ภาษีเงินได้"));
    EXPECT_FALSE(f->onePercentBox()->isChecked());
    EXPECT_FALSE(f->labelChoice(1)->isChecked() || f->labelChoice(2)->isChecked());
    expectFitsSmallScreen(f.get());
    picture(f.get(), QStringLiteral("f2money"));

    // A negative amount is put back without a word.
    enterAndLeave(f->valueBox(), QStringLiteral("-5"), f->vatBox());
    EXPECT_EQ(f->valueBox()->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(messageCount(), 0u);

    enterAndLeave(f->valueBox(), QStringLiteral("10000"), f->vatBox());
    enterAndLeave(f->vatBox(), QStringLiteral("0"), f->labelBox());
    EXPECT_EQ(f->totalBox()->text(), QStringLiteral("10,000.00"));
    f->onePercentBox()->click();
    EXPECT_EQ(f->taxBox()->text(), QStringLiteral("100.00"));
    enterAndLeave(f->rateBox(), QStringLiteral("0.1"), f->penaltyBox());
    EXPECT_EQ(f->penaltyBox()->text(), QStringLiteral("0.00")); // no days yet
    enterAndLeave(f->daysBox(), QStringLiteral("5"), f->rateBox());
    EXPECT_EQ(f->penaltyBox()->text(), QStringLiteral("50.00"));
    EXPECT_EQ(f->deductionsBox()->text(), QStringLiteral("150.00"));
    EXPECT_EQ(f->netBox()->text(), QStringLiteral("9,850.00"));
    // Penalty and tax equal to the total are accepted; one day more is refused and the days go back.
    enterAndLeave(f->daysBox(), QStringLiteral("990"), f->rateBox());
    EXPECT_EQ(f->penaltyBox()->text(), QStringLiteral("9,900.00"));
    EXPECT_EQ(f->netBox()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(messageCount(), 0u);
    enterAndLeave(f->daysBox(), QStringLiteral("991"), f->rateBox());
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("ค่าปรับบวกภาษีเงินได้ มากกว่าจำนวนเงินซื้อในครั้งนี้"),
                                          .title = QString(),
                                          .icon = Icon::Stop,
                                          .buttons = Buttons::Ok}));
    EXPECT_EQ(f->daysBox()->text(), QStringLiteral("990"));
    EXPECT_EQ(f->penaltyBox()->text(), QStringLiteral("9,900.00"));
    enterAndLeave(f->daysBox(), QString(), f->rateBox()); // a blank box is no count of days
    EXPECT_EQ(f->daysBox()->text(), QStringLiteral("990"));
    EXPECT_EQ(f->penaltyBox()->text(), QStringLiteral("9,900.00"));
    // Lowering the value below tax and penalty is undone silently; the penalty keeps its amount.
    enterAndLeave(f->valueBox(), QStringLiteral("9000"), f->vatBox());
    EXPECT_EQ(f->valueBox()->text(), QStringLiteral("10,000.00"));
    EXPECT_EQ(messageCount(), 1u);

    f->labelChoice(2)->click();
    EXPECT_EQ(f->labelBox()->text(), QStringLiteral("ภาษี ณ ที่จ่าย"));
    EXPECT_TRUE(f->labelBox()->hasFocus());
    EXPECT_EQ(stored(1, "rub2"), db::Value(0)); // nothing written before F12

    // F12 from a days box being left with a refused count: the message, the days back, then the save.
    enter(f->daysBox(), QStringLiteral("991"));
    QTest::keyClick(f->daysBox(), Qt::Key_F12);
    EXPECT_EQ(messageCount(), 2u);
    EXPECT_TRUE(f->saved());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(at(storedText("cr30"), 163, 14), QStringLiteral("      10000.00"));
    EXPECT_EQ(at(storedText("cr30"), 194, 14), QStringLiteral("          0.00"));
    EXPECT_EQ(stored(1, "paseedy"), db::Value(d("100.00")));
    EXPECT_EQ(stored(1, "rub2"), db::Value(990));
    EXPECT_EQ(stored(1, "rub3"), db::Value(d("0.10")));
    EXPECT_EQ(stored(1, "rub4"), db::Value(d("9900.00")));
    EXPECT_EQ(stored(1, "rub5"), db::Value(d("0.00")));
    EXPECT_EQ(at(storedText("cr34"), 71, 50), db::padToChars(kWithholdingTax, 50));
}

TEST_F(ValueDialogFormTest, TheLinkListPickedWithTheMouseAndEscWritesNothing) {
    purchase();
    auto f = open<Dialog>();
    enterAndLeave(f->penaltyBox(), QStringLiteral("10"), f->valueBox());
    f->onePercentBox()->click();
    MasterGrid* links = f->linkList();
    ASSERT_EQ(links->rowCount(), 2);
    EXPECT_EQ(links->cellText(0, 0), QStringLiteral("ใบเสร็จ"));
    EXPECT_EQ(links->cellText(0, 1), QStringLiteral("1,320.92"));
    EXPECT_EQ(links->cellText(1, 0), QStringLiteral("รายงานขอซื้อ/ขอจ้าง"));
    EXPECT_EQ(links->cellText(1, 1), QStringLiteral("1,400.00"));
    EXPECT_FALSE(links->focusPolicy() & Qt::TabFocus); // reached with the mouse only

    // The request memo's amount changes meanwhile: the list takes it when it gets the focus.
    table(data::master1())->write(1, {{QStringLiteral("sum2"), d("1500.00")}});
    QTest::mouseClick(links->viewport(), Qt::LeftButton, {}, links->cellRect(1, 0).center());
    EXPECT_EQ(links->cellText(1, 1), QStringLiteral("1,500.00"));
    EXPECT_EQ(f->valueBox()->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(f->vatBox()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f->netBox()->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(f->penaltyBox()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f->taxBox()->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(f->onePercentBox()->isChecked()); // the tick stays
    QTest::mouseClick(links->viewport(), Qt::LeftButton, {}, links->cellRect(0, 0).center());
    EXPECT_EQ(f->valueBox()->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(f->vatBox()->text(), QStringLiteral("86.42"));
    EXPECT_EQ(f->netBox()->text(), QStringLiteral("1,320.92"));

    QTest::keyClick(f->valueBox(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->saved());
    EXPECT_EQ(storedText("cr30").trimmed(), QString());
}

TEST_F(ValueDialogFormTest, ARefusedLockKeepsTheDialogOpenWithItsMessage) {
    OtherMachine other(in, 2);
    purchase();
    auto f = open<Dialog>();
    enterAndLeave(f->valueBox(), QStringLiteral("500"), f->vatBox());
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    s->database()->setWaitForLocks(false);
    QTest::keyClick(f->vatBox(), Qt::Key_F12);
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kLockRefused.text, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->saved());
    EXPECT_EQ(storedText("cr30").trimmed(), QString());
    EXPECT_EQ(f->valueBox()->text(), QStringLiteral("500.00")); // what was typed stays

    other.unlock(QStringLiteral("master1"), kYear, 1);
    QTest::keyClick(f->vatBox(), Qt::Key_F12);
    EXPECT_TRUE(f->saved());
    EXPECT_EQ(at(storedText("cr30"), 163, 14), QStringLiteral("        500.00"));
}

TEST_F(ValueDialogFormTest, OpenedByNameInOneLine) {
    purchase();
    FormRegistry& r = formRegistry();
    registerCaseToolForms(r);
    for (const char* name : {"f2money", "f2a", "fbi112", "fbi113", "fbi106", "fbi105", "fbi111"})
        EXPECT_TRUE(r.has(QString::fromLatin1(name))) << name;
    whenModal<Dialog>([](Dialog* d) { QTest::keyClick(d->valueBox(), Qt::Key_F12); });
    EXPECT_TRUE(r.open(QStringLiteral("f2money")));
    EXPECT_EQ(at(storedText("cr30"), 163, 14), QStringLiteral("       1234.50"));
    whenModal<Dialog>([](Dialog* d) { QTest::keyClick(d->valueBox(), Qt::Key_Escape); });
    EXPECT_FALSE(cases::f2money());
    r.clear();
}

} // namespace
} // namespace mrv::test
