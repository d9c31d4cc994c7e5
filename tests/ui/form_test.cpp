// Function keys named in captions, leave rules before the button acts, boxes that put back their
// value, and the shared controls.
#include "ui/form.h"
#include "ui/zkclass.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/keys.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// A form with a year box (rule: 60..99) and a save button "บันทึก F12" that records what it saw.
class YearForm : public Form {
public:
    YearForm() {
        auto* lay = new QVBoxLayout(this);
        year = new txtdata(this);
        year->setMask(QStringLiteral("99"));
        year->setRule([](const QString& v) { return v.toInt() >= 60 && v.toInt() <= 99; });
        other = new txtdata(this);
        save = new cdprint(QStringLiteral("บันทึก F12"), this);
        cancel = new cdprint(QStringLiteral("ยกเลิก Esc"), this);
        lay->addWidget(year);
        lay->addWidget(other);
        lay->addWidget(save);
        lay->addWidget(cancel);
        connect(year, &txtdata::changedOnLeave, this,
                [this](const QString&, const QString& v) { stored = v; });
        onClick(save, [this] { seenAtSave.push_back(year->text() + QLatin1Char('|') + stored); });
        onClick(cancel, [this] { reject(); });
        bindCaptionKeys();
    }
    txtdata* year;
    txtdata* other;
    QPushButton* save;
    QPushButton* cancel;
    QString stored;
    std::vector<QString> seenAtSave;
};

class FormTest : public ::testing::Test {
protected:
    TestSession s;
};

TEST_F(FormTest, CaptionKeysAreFoundAtTheEnd) {
    EXPECT_EQ(Form::captionKey(QStringLiteral("บันทึก F12")), Qt::Key_F12);
    EXPECT_EQ(Form::captionKey(QStringLiteral("ยกเลิก Esc")), Qt::Key_Escape);
    EXPECT_EQ(Form::captionKey(QStringLiteral("ไม่จบ F11")), Qt::Key_F11);
    EXPECT_EQ(Form::captionKey(QStringLiteral("F2 ค้นหา")), Qt::Key_unknown);
    EXPECT_EQ(Form::captionKey(QStringLiteral("จบ")), Qt::Key_unknown);
    EXPECT_EQ(Form::captionKey(QStringLiteral("หน้า F1")), Qt::Key_F1);
}

TEST_F(FormTest, FunctionKeyRunsTheLeaveRuleBeforeTheButton) {
    YearForm f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.other->setFocus();
    f.year->setFocus();
    EXPECT_EQ(s->dta(4), db::Value(QString())); // the value at focus is kept in dta(4)
    QTest::keyClicks(f.year, QStringLiteral("66"));
    // Typing the last character that fits moved on; go back and press F12 while the box is focused.
    f.year->setFocus();
    f.year->setText(QStringLiteral("67"));
    QTest::keyClick(f.year, Qt::Key_F12);
    ASSERT_EQ(f.seenAtSave.size(), 1u);
    EXPECT_EQ(f.seenAtSave[0], QStringLiteral("67|67")); // the box was stored before the save ran

    // A value the rule refuses is put back silently, and the save sees the old one.
    f.year->setFocus();
    f.year->setText(QStringLiteral("12"));
    QTest::keyClick(f.year, Qt::Key_F12);
    ASSERT_EQ(f.seenAtSave.size(), 2u);
    EXPECT_EQ(f.seenAtSave[1], QStringLiteral("67|67"));
    EXPECT_TRUE(s.desktop.messages.shown.empty());

    // With Shift, Ctrl or Alt the key does nothing: no save, the focus stays.
    f.year->setFocus();
    for (auto mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(f.year, Qt::Key_F12, mod);
        EXPECT_EQ(f.seenAtSave.size(), 2u);
        EXPECT_TRUE(f.year->hasFocus());
    }
    // Esc presses the cancel button, which closes the form.
    QTest::keyClick(f.year, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(FormTest, LeaveAndEntryStepsRunOnlyForTheUsersOwnMoves) {
    YearForm f;
    std::vector<QString> steps;
    onEnter(f.other, [&] { steps.push_back(QStringLiteral("in")); });
    onLeave(f.other, [&] { steps.push_back(QStringLiteral("out")); });
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.year->setFocus(Qt::TabFocusReason);
    f.other->setFocus(Qt::TabFocusReason);
    f.year->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("in"), QStringLiteral("out")}));

    // A message box or a menu taking the focus away and giving it back is neither a leave nor an entry.
    f.other->setFocus(Qt::TabFocusReason);
    steps.clear();
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.other, &out);
    QApplication::sendEvent(f.other, &in);
    EXPECT_TRUE(steps.empty());

    // A step that fails goes to the error handler instead of through the event loop.
    int tries = 0;
    onLeave(f.year, [&] {
        ++tries;
        throw std::runtime_error("leave failed");
    });
    s.desktop.messages.answers = {Answer::Cancel};
    f.year->setFocus(Qt::TabFocusReason);
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(s.desktop.messages.shown.size(), 1u);
}

TEST_F(FormTest, FormTallerThanTheScreenScrollsAndKeepsItsKeys) {
    YearForm f;
    auto* lay = static_cast<QVBoxLayout*>(f.layout());
    std::vector<txtdata*> boxes;
    for (int i = 0; i < 60; ++i) {
        boxes.push_back(new txtdata(&f));
        lay->insertWidget(1, boxes.back());
    }
    boxes[30]->setFocus(Qt::OtherFocusReason); // the box the form gives the first focus
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(boxes[30]->hasFocus());
    const QRect free = f.screen()->availableGeometry();
    EXPECT_LE(f.height(), free.height());
    EXPECT_TRUE(free.contains(f.geometry().topLeft()));
    auto* area = f.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(f.save->isVisibleTo(&f));

    // A box below the fold is scrolled into sight when it gets the focus.
    f.cancel->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    boxes.back()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QPoint top = boxes.back()->mapTo(area->viewport(), QPoint(0, 0));
    EXPECT_TRUE(area->viewport()->rect().contains(top));

    // The caption keys still press their buttons.
    QTest::keyClick(boxes.front(), Qt::Key_F12);
    EXPECT_EQ(f.seenAtSave.size(), 1u);
    QTest::keyClick(boxes.front(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FormTest, FormThatFitsTheScreenIsLeftAsItIs) {
    YearForm f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.findChild<QScrollArea*>(), nullptr);
}

TEST_F(FormTest, EscWithoutAButtonLeavesTheFormOpenAndEnterMovesOn) {
    Form f;
    auto* lay = new QVBoxLayout(&f);
    auto* a = new txtdata(&f);
    auto* b = new txtdata(&f);
    auto* ok = new cdprint(QStringLiteral("ตกลง F12"), &f);
    lay->addWidget(a);
    lay->addWidget(b);
    lay->addWidget(ok);
    int pressed = 0;
    f.onClick(ok, [&] { ++pressed; });
    f.bindCaptionKeys();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(pressed, 0); // Enter never presses a button the user is not on
}

TEST_F(FormTest, BoxesTakeOnlyWhatTheirMaskAllows) {
    txtdata text;
    text.setMask(QStringLiteral("XXXXX"));
    typeText(&text, QStringLiteral("กข€ab☃cd"));
    EXPECT_EQ(text.text(), QStringLiteral("กข€ab")); // the snowman is not Windows-874; five characters fit
    txtdata digits;
    digits.setMask(QStringLiteral("9999"));
    QTest::keyClicks(&digits, QStringLiteral("1a2-3"));
    EXPECT_EQ(digits.text(), QStringLiteral("123"));
    txtdata money;
    money.setMask(QStringLiteral("99,999,999,999.99"));
    QTest::keyClicks(&money, QStringLiteral("-1,234.567"));
    EXPECT_EQ(money.text(), QStringLiteral("-1,234.56"));
}

// An amount shown as 0.00, clicked into and typed over without selecting it first: the point typed
// starts the decimals wherever the cursor stood, so the satang never end up in the baht.
TEST_F(FormTest, ThePointTypedIntoAnAmountStartsItsDecimals) {
    const struct {
        const char* shown;
        int cursor;
        const char* typed;
        const char* got;
    } cases[] = {
        {"0.00", 0, "12345.50", "12345.50"},  // before the 0: the 0 goes
        {"0.00", 1, "12345.50", "012345.50"}, // after it: a leading 0 the amount reads past
        {"1,000.00", 5, ".5", "1,000.5"},     // on the point: the decimals typed anew
        {"1,000.00", 7, ".25", "1,000.25"},   // inside the decimals
        {"0.00", 0, "7", "70.00"},            // no point typed: typed in as it stands
    };
    for (const auto& c : cases) {
        txtdata money;
        money.setMask(QStringLiteral("99,999,999,999.99"));
        money.setText(QString::fromLatin1(c.shown));
        money.setCursorPosition(c.cursor);
        QTest::keyClicks(&money, QString::fromLatin1(c.typed));
        EXPECT_EQ(money.text(), QString::fromLatin1(c.got))
            << c.shown << " at " << c.cursor << ": " << c.typed;
    }
    txtdata code; // a text box keeps its points as typed
    code.setMask(QStringLiteral("XXXXXXXX"));
    QTest::keyClicks(&code, QStringLiteral("1.2.3"));
    EXPECT_EQ(code.text(), QStringLiteral("1.2.3"));
}

TEST_F(FormTest, SharedControlsCarryTheirDefaults) {
    EXPECT_EQ(lbitem().text(), QStringLiteral("รหัสผ่าน"));
    EXPECT_EQ(lbtitle().text(), QStringLiteral("เพิ่ม ลบ แก้ไข ชื่อ-รหัสผ่าน"));
    EXPECT_EQ(cdadd().toolTip(), QStringLiteral("เพิ่มรายการใหม่"));
    EXPECT_EQ(cdnodelete().toolTip(), QStringLiteral("เรียกกลับคีน รายการนี้"));
    EXPECT_EQ(cdnext10().text(), QStringLiteral("+10"));
    EXPECT_EQ(cdprevious5().toolTip(), QStringLiteral("ก่อนหน้า 5 รายการ"));
    txtbackground grey;
    grey.setText(QStringLiteral("แสดงเท่านั้น"));
    EXPECT_EQ(grey.focusPolicy(), Qt::NoFocus);
    typeText(&grey, QStringLiteral("x"));
    EXPECT_EQ(grey.text(), QStringLiteral("แสดงเท่านั้น"));

    // cdexit closes the modal form that holds it and returns to the caller.
    Form f;
    auto* exit = new cdexit(&f);
    QTimer::singleShot(0, exit, &QPushButton::click);
    EXPECT_EQ(f.exec(), QDialog::Rejected);
}

} // namespace
} // namespace mrv::test
