// The copy of a receipt as the case list opens it: the source shown and changed through its
// chooser (kind filters, Enter, Esc), the question before the copy, the copy at the end of the
// year, a refused lock that keeps the form open, and a year without a receipt case.
#include "cases/forms/fbi112.h"
#include "cases/forms/fbi113.h"
#include "cases/forms/receiptpanel.h"
#include "data/address.h"
#include "ui/mastergrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/modal.h"
#include "toolforms_fixture.h"

namespace mrv::test {
namespace {

using namespace cases;
using Copy = cases::ui::fbi112;
using Chooser = cases::ui::fbi113;

class CopyFormTest : public CaseToolFormsTest {
protected:
    // Case 1 a purchase with three lines, 2 a requisition, 3 a hire with one line, 4 a donation.
    void year() {
        start();
        catalogue();
        newCase({Kind::Purchase, Character::New, Method::Specific, {}, {}});
        fullLine(1, 1, kPaperCode, "100.00", "107.00");
        explanationLine(1);
        fullLine(1, 2, kPrinterCode, "5000.00", "5350.00");
        storeCounts(2, 3);
        newCase({Kind::Requisition, {}, {}, {}, {}});
        newCase({Kind::Hire, Character::New, Method::Selection, {}, {}});
        fullLine(3, 1, kPaperCode, "90.00", "96.30");
        storeCounts(1, 1);
        newCase({Kind::Donation, {}, {}, {}, {}});
        master1().go(1);
    }
    // The source chooser answered by `act` once it is up.
    static void inChooser(std::function<void(Chooser*)> act) {
        whenModal<Chooser>([act](Chooser* c) {
            EXPECT_EQ(c->focusWidget(), c->grid());
            act(c);
        });
    }
};

TEST_F(CopyFormTest, TheSourceChosenThenCopiedAtTheEndOfTheYear) {
    year();
    auto f = open<Copy>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("สร้างใบเสร็จใหม่จากใบเสร็จเก่า"));
    EXPECT_EQ(f->expectedIdBox()->text(), QStringLiteral("5"));
    EXPECT_EQ(f->sourceIdBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(f->panel()->kindLine()->text(), QStringLiteral("1. จัดซื้อ (ซื้อของใหม่) วิธีเฉพาะเจาะจง"));
    EXPECT_EQ(f->panel()->grid()->rowCount(), 3);
    EXPECT_EQ(f->panel()->grid()->headerText(11), QStringLiteral("อายุ "));
    EXPECT_TRUE(f->panel()->grid()->hasFocus());
    expectFitsSmallScreen(f.get());
    picture(f.get(), QStringLiteral("fbi112"));

    // The chooser: the hires only, the first of them taken with Enter.
    inChooser([this](Chooser* c) {
        EXPECT_EQ(c->grid()->rowCount(), 3); // the requisition is no source
        EXPECT_EQ(c->grid()->headerText(6), QStringLiteral("เรื่องรายงานขอซื้อ/ขอจ้าง"));
        QTest::keyClick(c->grid(), Qt::Key_F4);
        EXPECT_TRUE(c->option(CopyChooser::Show::Hire)->isChecked());
        ASSERT_EQ(c->grid()->rowCount(), 1);
        EXPECT_EQ(c->grid()->cellText(0, 1), QStringLiteral("จัดจ้าง"));
        picture(c, QStringLiteral("fbi113"));
        QTest::keyClick(c->grid(), Qt::Key_Return);
    });
    QTest::keyClick(f->panel()->grid(), Qt::Key_F7);
    EXPECT_EQ(f->sourceIdBox()->text(), QStringLiteral("3"));
    EXPECT_EQ(f->panel()->kindLine()->text(), QStringLiteral("1. จัดจ้าง (จ้างทำของใหม่) วิธีคัดเลือก"));
    EXPECT_EQ(f->panel()->grid()->rowCount(), 1);
    EXPECT_EQ(s->dta(51), db::Value(3));

    // Filtered to the donations and left with Esc: the source stays the hire.
    inChooser([](Chooser* c) {
        QTest::keyClick(c->grid(), Qt::Key_F5);
        EXPECT_EQ(c->grid()->rowCount(), 1);
        QTest::keyClick(c->grid(), Qt::Key_Escape);
    });
    QTest::keyClick(f->panel()->grid(), Qt::Key_F7);
    EXPECT_EQ(f->sourceIdBox()->text(), QStringLiteral("3"));
    EXPECT_EQ(master1().recno(), 3);

    // Cancel at the question: nothing made, the form stays.
    s.desktop.messages.answers = {Answer::Cancel};
    QTest::keyClick(f->panel()->grid(), Qt::Key_F12);
    EXPECT_TRUE(isMessage(
        lastMessage(),
        {.title = kCopyTitle, .icon = Icon::Question, .buttons = Buttons::OkCancel, .defaultButton = 2}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(table(data::master1())->reccount(), 4);

    const qint64 linesBefore = table(data::master2())->reccount();
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->panel()->grid(), Qt::Key_F12);
    EXPECT_TRUE(f->copied());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(isMessage(lastMessage(), {.text = kCopied.text, .icon = Icon::Exclamation}));
    ASSERT_EQ(table(data::master1())->reccount(), 5);
    EXPECT_EQ(stored(5, "idno"), db::Value(5));
    EXPECT_EQ(stored(5, "typebj"), stored(3, "typebj"));
    EXPECT_EQ(master1().recno(), 5);
    EXPECT_TRUE(master1().filter().isEmpty());
    ASSERT_EQ(table(data::master2())->reccount(), linesBefore + 1);
    EXPECT_EQ(field(*table(data::master2()), linesBefore + 1, QStringLiteral("idno")), db::Value(5));
}

TEST_F(CopyFormTest, ARefusedLockKeepsTheFormOpenWithItsMessage) {
    OtherMachine other(in, 2);
    year();
    auto f = open<Copy>();
    ASSERT_TRUE(other.lock(QStringLiteral("address"), kYear, 1));
    s->database()->setWaitForLocks(false);
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->panel()->grid(), Qt::Key_F12);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kLockRefused.text, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->copied());
    EXPECT_EQ(table(data::master1())->reccount(), 4);
    EXPECT_EQ(f->sourceIdBox()->text(), QStringLiteral("1"));

    other.unlock(QStringLiteral("address"), kYear, 1);
    s.desktop.messages.answers = {Answer::Ok};
    QTest::keyClick(f->panel()->grid(), Qt::Key_F12);
    EXPECT_TRUE(f->copied());
    EXPECT_EQ(table(data::master1())->reccount(), 5);
}

TEST_F(CopyFormTest, AYearWithoutAReceiptCaseSaysSoAndCancels) {
    start();
    newCase({Kind::Requisition, {}, {}, {}, {}});
    auto f = open<Copy>();
    EXPECT_FALSE(f->okButton()->isEnabled());
    EXPECT_FALSE(f->selectButton()->isEnabled());
    EXPECT_EQ(f->okButton()->toolTip(), kNoSourceTip);
    QApplication::processEvents();
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kNoSource.text, .title = kNoSource.title, .icon = Icon::Stop}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->copied());
    EXPECT_TRUE(master1().filter().isEmpty());
}

} // namespace
} // namespace mrv::test
