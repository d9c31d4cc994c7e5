// The year values form: the academic-year range put back silently, the VAT rate's shape, the save
// with its notice, the refusal after another machine's new case, and the cancel.
#include "settings/forms/fvalue.h"
#include "settings/yearvalues.h"

#include <QLabel>
#include <QPushButton>

#include "schoolforms_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using settings::fvalue;

// Adds the key helper for this form to the shared fixture.
class FvalueTest : public SchoolFormsTest {
protected:
    // The key is sent to the VAT box whichever box has the focus, so the tests can leave either
    // box first and then save or cancel.
    void press(fvalue& f, Qt::Key key) { QTest::keyClick(f.vatRate(), key); }
};

TEST_F(FvalueTest, AcademicYearOutsideTheRangeGoesBackAndTheSaveStoresBoth) {
    start();
    auto f = open<fvalue>();
    EXPECT_EQ(f->heading()->text(), QStringLiteral("กำหนดปีการศึกษา/ภาษี  ปีงบประมาณ 65"));
    // The year initialisation set 25 + the year; the VAT rate is the row's own.
    EXPECT_EQ(f->academicYear()->text(), QStringLiteral("2565"));
    EXPECT_EQ(f->vatRate()->text(), QStringLiteral("7.00"));

    struct Case {
        QString typed, kept;
    };
    // Both ends of the range count as inside: 2535 and 2579 stay, while 2534, 2580 and an empty
    // box return to 2565.
    for (const Case& c : {Case{"2534", "2565"}, Case{"2580", "2565"}, Case{"", "2565"}, Case{"2535", "2535"},
                          Case{"2579", "2579"}}) {
        // Every round starts from 2565, so a year accepted in one round cannot become the value
        // that the next one falls back to.
        f->academicYear()->setText(QStringLiteral("2565"));
        enterAndLeave(f->academicYear(), c.typed, f->vatRate());
        EXPECT_EQ(f->academicYear()->text(), c.kept) << c.typed.toStdString();
    }
    EXPECT_EQ(messageCount(), 0u); // put back without a message
    // A rate of zero is a valid entry and must be stored as such, not taken for an empty box.
    enterAndLeave(f->vatRate(), QStringLiteral("0.00"), f->academicYear());
    press(*f, Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(currentNotice(), kSavedNotice);
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("pasee")), db::Value(Decimal("0.00")));
    // 2579 is what the last round of the loop left in the box. It is typed as text and stored as a
    // number.
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("y_bokoso")), db::Value(2579));
    // Another year keeps its own.
    EXPECT_EQ(stored(data::address(), 66, 1, QStringLiteral("pasee")), db::Value(Decimal("7.00")));
}

TEST_F(FvalueTest, VatRateOutsideTheBoxShapeGoesBack) {
    // The shape rule is a plain function, so its limits are checked before any form is open. 99.99
    // still fits and 100 does not; 7.5 shows that the second decimal may be left out.
    EXPECT_TRUE(settings::yearvalues::vatRateFits(QStringLiteral("7.5")));
    EXPECT_TRUE(settings::yearvalues::vatRateFits(QStringLiteral("99.99")));
    EXPECT_FALSE(settings::yearvalues::vatRateFits(QStringLiteral("100")));
    EXPECT_FALSE(settings::yearvalues::vatRateFits(QStringLiteral("-1")));
    start();
    auto f = open<fvalue>();
    // The form applies the same rule on leaving the box: 123 has three digits before the point, so
    // the rate from before the edit returns.
    enterAndLeave(f->vatRate(), QStringLiteral("123"), f->academicYear());
    EXPECT_EQ(f->vatRate()->text(), QStringLiteral("7.00"));
    enterAndLeave(f->vatRate(), QStringLiteral("10.5"), f->academicYear());
    press(*f, Qt::Key_F12);
    // The 10.5 typed above is equal to 10.50 once stored.
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("pasee")), db::Value(Decimal("10.50")));
}

TEST_F(FvalueTest, NewCaseOnAnotherMachineMakesTheSaveFailAndTheFormShowTheStoredRow) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    start();
    auto f = open<fvalue>();
    enterAndLeave(f->vatRate(), QStringLiteral("10.00"), f->academicYear());
    // The counter stands for the new case. The academic year is changed as well because the form
    // shows it, so the reload can be seen in a box.
    other.write(QStringLiteral("address"), 65, 1,
                {{QStringLiteral("nomaster"), 1}, {QStringLiteral("y_bokoso"), 2566}});
    press(*f, Qt::Key_F12);
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kChangedByOther, .title = kCannotWrite, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    // The form edits a single row, so the refusal replaces all it shows and the typed 10.00 is
    // gone.
    EXPECT_EQ(f->vatRate()->text(), QStringLiteral("7.00"));
    EXPECT_EQ(f->academicYear()->text(), QStringLiteral("2566"));
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("pasee")), db::Value(Decimal("7.00")));
    EXPECT_TRUE(other.lock(QStringLiteral("address"), 65, 1)); // released after the refusal
    other.unlock(QStringLiteral("address"), 65, 1);

    // The rate has to be typed again, since the refusal dropped it. This time the form starts from
    // the current row and the save passes.
    enterAndLeave(f->vatRate(), QStringLiteral("10.00"), f->academicYear());
    press(*f, Qt::Key_F12);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(currentNotice(), kSavedNotice);
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("pasee")), db::Value(Decimal("10.00")));
    // The academic year from the other machine stays, as the form had reloaded it before saving.
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("y_bokoso")), db::Value(2566));
}

TEST_F(FvalueTest, EscLeavesTheRowAsItWas) {
    start();
    auto f = open<fvalue>();
    enterAndLeave(f->vatRate(), QStringLiteral("9.00"), f->academicYear());
    // 2570 lies inside the allowed range, so the box would keep it. The stored 2565 below is
    // therefore due to Escape and not to the range rule.
    enterAndLeave(f->academicYear(), QStringLiteral("2570"), f->vatRate());
    press(*f, Qt::Key_Escape);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("pasee")), db::Value(Decimal("7.00")));
    EXPECT_EQ(stored(data::address(), 65, 1, QStringLiteral("y_bokoso")), db::Value(2565));
    // The working row must be free of the dropped edits too, not just the table.
    EXPECT_FALSE(s->work()[QStringLiteral("address")].modified());
}

} // namespace
} // namespace mrv::test
