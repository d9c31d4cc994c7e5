// The shared form parts: the page frame's keys, steps and disabled pages in both looks, the date
// box's refusal, and the money box's amounts.
#include "core/thaitext.h"
#include "ui/datebox.h"
#include "ui/form.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/formdriving.h"
#include "support/keys.h"
#include "support/messages.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// A form with a frame of three pages whose steps write to a log.
struct PagedForm {
    explicit PagedForm(PageFrame::Look look) {
        auto* lay = new QVBoxLayout(&form);
        frame = new PageFrame(look, &form);
        lay->addWidget(frame);
        box = new QLineEdit(&form);
        lay->addWidget(box);
        for (const char* caption : {"หน้า 1", "หน้า 2", "หน้า 3"})
            frame->addPage(QString::fromUtf8(caption), new QLabel(QString::fromUtf8(caption)),
                           QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_F2 + frame->count())));
        for (int i = 0; i < 3; ++i) {
            frame->setEntryStep(i, [this, i] { log << QStringLiteral("in %1").arg(i + 1); });
            frame->setLeaveStep(i, [this, i] { log << QStringLiteral("out %1").arg(i + 1); });
        }
        frame->setPageEnabled(2, false);
        frame->bindKeys(form);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        box->setFocus();
    }
    Form form;
    PageFrame* frame;
    QLineEdit* box;
    QStringList log;
};

TEST(PageFrameTest, CtrlKeysStepsAndADisabledPageInBothLooks) {
    TestSession s;
    for (PageFrame::Look look : {PageFrame::Look::Buttons, PageFrame::Look::TabBar}) {
        PagedForm f(look);
        EXPECT_EQ(f.frame->currentPage(), 0);
        QTest::keyClick(f.box, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(f.frame->currentPage(), 1);
        QTest::keyClick(f.box, Qt::Key_F3);                      // the key without Ctrl is no page key
        QTest::keyClick(f.box, Qt::Key_F4, Qt::ControlModifier); // page 3 is disabled
        EXPECT_EQ(f.frame->currentPage(), 1);
        f.frame->showPage(2);
        EXPECT_EQ(f.frame->currentPage(), 1);
        QTest::keyClick(f.box, Qt::Key_F2, Qt::ControlModifier);
        f.frame->showPage(0); // shown again: its entry step runs again, no leave step
        EXPECT_EQ(f.log, (QStringList{"out 1", "in 2", "out 2", "in 1", "in 1"}));

        // A click on a tab takes the same steps.
        f.log.clear();
        if (look == PageFrame::Look::Buttons) {
            f.frame->tab(1)->click();
            EXPECT_TRUE(f.frame->tab(1)->isChecked());
            EXPECT_FALSE(f.frame->tab(0)->isChecked());
            EXPECT_FALSE(f.frame->tab(2)->isEnabled());
        } else {
            auto* bar = f.frame->findChild<QTabWidget*>()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            EXPECT_FALSE(bar->isTabEnabled(2));
        }
        EXPECT_EQ(f.frame->currentPage(), 1);
        EXPECT_EQ(f.log, (QStringList{"out 1", "in 2"}));
    }
}

// A slice's date box on a form beside another box; what it reports as entered.
class DateBoxTest : public ::testing::Test {
protected:
    void open(const QDate& shown) {
        auto* lay = new QVBoxLayout(&form);
        lay->addWidget(date);
        lay->addWidget(other);
        date->setSliceYears(true);
        date->setDate(shown);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        other->setFocus(Qt::TabFocusReason); // the date box not yet entered
        QObject::connect(date, &DateBox::dateEntered, [this](const QDate& d) { entered.push_back(d); });
    }
    // Into the box, the digits typed over what it holds, and out of it.
    void type(const QString& digits) {
        date->setFocus(Qt::MouseFocusReason);
        date->selectAll();
        typeText(date, digits);
        other->setFocus(Qt::TabFocusReason);
    }

    TestSession s;
    Form form;
    DateBox* date = new DateBox(&form);
    QLineEdit* other = new QLineEdit(&form);
    std::vector<QDate> entered;
};

TEST_F(DateBoxTest, ARefusedDateKeepsTheOneBeforeAndASliceBoxRefusesAnotherCentury) {
    open(QDate(2024, 5, 1));
    type(QStringLiteral("170567"));
    EXPECT_EQ(date->date(), QDate(2024, 5, 17)); // a two-digit year
    EXPECT_EQ(date->text(), datetocw(QDate(2024, 5, 17)));
    type(QStringLiteral("01012643"));
    EXPECT_EQ(date->date(), QDate(2024, 5, 17));
    EXPECT_EQ(date->text(), datetocw(QDate(2024, 5, 17)));
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                                              .title = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"),
                                              .icon = Icon::Stop}));
    EXPECT_EQ(entered, std::vector<QDate>{QDate(2024, 5, 17)});
}

TEST_F(DateBoxTest, TheEmptyDateShowsBlankAndStaysBlankUntilADateIsTyped) {
    open(QDate());
    EXPECT_EQ(date->text(), QString());
    // Passing through the box without typing: no message, still blank.
    date->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(date->text(), QString());
    EXPECT_FALSE(date->date().isValid());
    EXPECT_TRUE(s.desktop.messages.shown.empty());
    EXPECT_TRUE(entered.empty());
    // A half-typed date is refused and the box goes back to blank.
    type(QStringLiteral("17"));
    EXPECT_EQ(date->text(), QString());
    EXPECT_EQ(s.desktop.messages.shown.size(), 1u);
    // A date typed is taken.
    type(QStringLiteral("170567"));
    EXPECT_EQ(date->date(), QDate(2024, 5, 17));
    EXPECT_EQ(entered, std::vector<QDate>{QDate(2024, 5, 17)});
    // Put back to the empty date by its form, it shows blank again.
    date->setDate(QDate());
    EXPECT_EQ(date->text(), QString());
}

TEST(MoneyBoxTest, AnotherAmountIsToldTheSameOneTypedAnotherWayIsShownAgain) {
    TestSession s;
    Form form;
    auto* lay = new QVBoxLayout(&form);
    auto* money = new MoneyBox(true, &form);
    auto* other = new QLineEdit(&form);
    lay->addWidget(money);
    lay->addWidget(other);
    money->setValue(Decimal(1000));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    std::vector<std::pair<Decimal, Decimal>> told;
    QObject::connect(money, &MoneyBox::amountEdited,
                     [&](const Decimal& before, const Decimal& after) { told.emplace_back(before, after); });
    auto type = [&](const QString& text) {
        money->setFocus(Qt::MouseFocusReason);
        money->selectAll();
        money->del();
        typeText(money, text);
        other->setFocus(Qt::TabFocusReason);
    };
    EXPECT_EQ(money->text(), QStringLiteral("1,000.00"));
    type(QStringLiteral("1000"));
    EXPECT_EQ(money->text(), QStringLiteral("1,000.00"));
    EXPECT_TRUE(told.empty());
    type(QStringLiteral("1250.5"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, Decimal(1000));
    EXPECT_EQ(told[0].second, Decimal("1250.5"));
    type(QString()); // a blank goes back
    EXPECT_EQ(money->text(), QStringLiteral("1250.5"));
    EXPECT_EQ(told.size(), 1u);
    MoneyBox shown(false);
    shown.setValue(Decimal("-999999999999.90"));
    EXPECT_EQ(shown.text(), QStringLiteral("-999,999,999,999.90"));
    EXPECT_TRUE(shown.isReadOnly());
}

// A box that takes no keys is grey as the display boxes are, whatever kind of box it is, and white again
// once it takes them; a box drawn on a ground of its own keeps it.
TEST(ReadOnlyLook, ABoxThatTakesNoKeysIsGreyAsTheDisplayBoxes) {
    const auto ground = [](QWidget* box) {
        box->resize(200, box->sizeHint().height());
        return groundOf(box, 100);
    };
    txtbackground display;
    txtdata typing;
    const QColor grey = ground(&display), white = ground(&typing);
    ASSERT_NE(grey, white);
    txtdata box;
    box.setReadOnly(true);
    MoneyBox money(false);
    DateBox date;
    date.setReadOnly(true);
    QSpinBox spin;
    spin.setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{&box, &money, &date, &spin})
        EXPECT_EQ(ground(w), grey) << w->metaObject()->className();
    box.setReadOnly(false);
    spin.setReadOnly(false);
    EXPECT_EQ(ground(&box), white);
    EXPECT_EQ(ground(&spin), white);
    QLineEdit own;
    own.setReadOnly(true);
    QPalette p = own.palette();
    p.setColor(QPalette::Base, QColor(0xd4, 0xd0, 0xc8));
    own.setPalette(p);
    EXPECT_EQ(ground(&own), QColor(0xd4, 0xd0, 0xc8));
}

} // namespace
} // namespace mrv::test
