// The request to carry out a project as the user fills it in: the amounts typed box by box, a
// refused amount kept in its box with the reason and never printed, the decision's reason, the
// memo read back from its PDF, and nothing kept after closing.
#include "budget/forms/fanuyad101.h"

#include "ui/datebox.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "budgetforms_fixture.h"

namespace mrv::test {
namespace {

using budget::AmountBox;
using budget::ui::fanuyad101;

// Drives the request form through its own boxes and buttons. The first test follows the amounts
// and the limits between them; the second fills in the whole memo, prints it to PDF and reads the
// text back, then closes and reopens the form. Both start from the same seeded tables.
class RequestForm : public BudgetFormsTest {
protected:
    void SetUp() override {
        BudgetFormsTest::SetUp();
        seed();
        start();
    }
    // Leaving the box is what makes the form check and format an amount, so each entry ends by
    // moving to Purpose, a text box with no part in the sums.
    static void type(fanuyad101* f, AmountBox b, const QString& text) {
        enterAndLeave(f->amount(b), text, f->box(fanuyad101::Purpose));
    }
};

TEST_F(RequestForm, AmountsTypedBoxByBoxAndARefusedOneKeptForCorrection) {
    auto f = showForm<fanuyad101>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("อนุญาตดำเนินงานตามโครงการ"));
    // The order matters: Left is checked against Allocated above and Asked below, so the
    // allocation goes in first and each entry is valid when it is left.
    type(f.get(), AmountBox::Allocated, QStringLiteral("10000"));
    type(f.get(), AmountBox::Left, QStringLiteral("6000"));
    type(f.get(), AmountBox::Asked, QStringLiteral("2500"));
    // What remains is reckoned from Left, not from Allocated: 6,000 - 2,500 = 3,500. The amount to
    // approve follows Asked.
    EXPECT_EQ(f->remainingBox()->text(), QStringLiteral("3,500.00"));
    EXPECT_EQ(f->approveBox()->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(messageCount(), 0u);

    // 2,000 is within the allocation of 10,000 but less than the 2,500 asked for, so it breaks the
    // lower limit only.
    type(f.get(), AmountBox::Left, QStringLiteral("2000"));
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(
        lastMessage(), {.text = QStringLiteral("จำนวนเงิน ต้องไม่เกิน เงินจัดสรร และต้องมากกว่าหรือเท่ากับเงินที่ขอใช้ครั้งนี้"),
                        .title = QStringLiteral("ข้อมูลไม่ถูกต้อง"),
                        .icon = Icon::Stop}));
    // Lets queued events run, so the text and focus checked next are those the user is left with.
    QApplication::processEvents();
    // What was typed stays to be corrected; the memo keeps 6,000.00 and will not print meanwhile.
    EXPECT_EQ(f->amount(AmountBox::Left)->text(), QStringLiteral("2000"));
    EXPECT_TRUE(f->amount(AmountBox::Left)->hasFocus());
    // The box and the memo differ here: the remaining figure still comes from the accepted 6,000,
    // not from 2,000 - 2,500.
    EXPECT_EQ(f->amounts().left, Decimal("6000.00"));
    EXPECT_EQ(f->remainingBox()->text(), QStringLiteral("3,500.00"));
    EXPECT_FALSE(f->print(2, PrintTarget::Pdf, pdfPath(QStringLiteral("refused"))));
    EXPECT_FALSE(QFile::exists(pdfPath(QStringLiteral("refused"))));
    // 7,000 lies between 2,500 and 10,000, so it replaces the refused entry without a second
    // message, and 7,000 - 2,500 leaves 4,500.
    type(f.get(), AmountBox::Left, QStringLiteral("7000"));
    EXPECT_EQ(messageCount(), 1u);
    EXPECT_EQ(f->remainingBox()->text(), QStringLiteral("4,500.00"));
    EXPECT_EQ(f->amount(AmountBox::Left)->text(), QStringLiteral("7,000.00"));

    // Allocated2 has not been filled in yet, so even 1 is more than it allows.
    type(f.get(), AmountBox::Used2, QStringLiteral("1"));
    EXPECT_EQ(lastMessage().text, QStringLiteral("จำนวนเงิน ต้องน้อยกว่าหรือเท่ากับ ได้รับจัดสรร"));
    // Zero passes because the limit includes equality. It clears the refused entry before the
    // allocation is typed; after that 800 - 300 gives 500.
    type(f.get(), AmountBox::Used2, QStringLiteral("0"));
    type(f.get(), AmountBox::Allocated2, QStringLiteral("800"));
    type(f.get(), AmountBox::Used2, QStringLiteral("300"));
    EXPECT_EQ(f->remaining2Box()->text(), QStringLiteral("500.00"));
}

TEST_F(RequestForm, TheMemoPrintsWhatTheScreenHoldsAndNothingOutlivesTheForm) {
    auto f = showForm<fanuyad101>();
    EXPECT_EQ(f->box(fanuyad101::Purpose)->text(), QStringLiteral("จัดซื้อ"));
    EXPECT_EQ(f->box(fanuyad101::PlannerName)->text(), QStringLiteral("นายวิชัย มั่นคง"));
    EXPECT_FALSE(f->box(fanuyad101::Position2)->isVisible()); // the executive does not act
    enterAndLeave(f->box(fanuyad101::ProjectName), QStringLiteral("ส่งเสริมการอ่าน"),
                  f->box(fanuyad101::Purpose));
    // The project's name is typed once; leaving its box carries it to the second place that shows
    // it.
    EXPECT_EQ(f->box(fanuyad101::Project2)->text(), QStringLiteral("ส่งเสริมการอ่าน"));
    enterAndLeave(f->box(fanuyad101::Section), QStringLiteral("กลุ่มบริหารวิชาการ"), f->box(fanuyad101::Purpose));
    enterAndLeave(f->box(fanuyad101::Number), QStringLiteral("45"), f->box(fanuyad101::Purpose));
    enterAndLeave(f->box(fanuyad101::NumberYear), QStringLiteral("2565"), f->box(fanuyad101::Purpose));
    // Dates print in the Buddhist era, 543 years ahead: 2022 reads 2565 in the memo.
    f->dateBox()->setDate(QDate(2022, 6, 9));
    type(f.get(), AmountBox::Allocated, QStringLiteral("10000"));
    type(f.get(), AmountBox::Left, QStringLiteral("6000"));
    type(f.get(), AmountBox::Asked, QStringLiteral("2500"));

    QTest::keyClick(f.get(), Qt::Key_F3);
    f->option(fanuyad101::Decision, 2)->click();
    EXPECT_TRUE(f->reasonLabel()->isVisible());
    // Choosing refusal moves the focus to the reason, so the user can type it at once.
    EXPECT_TRUE(f->box(fanuyad101::Reason)->hasFocus());
    typeText(f->box(fanuyad101::Reason), QStringLiteral("ไม่อยู่ในแผน"));
    f->option(fanuyad101::Decision, 1)->click();
    EXPECT_FALSE(f->reasonLabel()->isVisible());
    // Going back to approval empties the reason as well as hiding it; otherwise the old text could
    // still reach the memo.
    EXPECT_TRUE(f->box(fanuyad101::Reason)->text().isEmpty());

    const QString pdf = pdfPath(QStringLiteral("reanuyad"));
    ASSERT_TRUE(f->print(2, PrintTarget::Pdf, pdf));
    EXPECT_EQ(report::testing::pdfPages(pdf), 2); // the opinions and the decision on the page after
    const QString text = printed(pdf);
    // The pieces cover typed text, the number joined with its year, amounts in figures and in Thai
    // words, and the derived 3,500.00.
    for (const char* piece :
         {"บันทึกข้อความ", "ขออนุญาตดำเนินงานตามโครงการ", "45/2565", "9 มิถุนายน 2565", "กลุ่มบริหารวิชาการ",
          "ส่งเสริมการอ่าน", "10,000.00", "หนึ่งหมื่นบาทถ้วน", "6,000.00", "2,500.00", "สองพันห้าร้อยบาทถ้วน", "3,500.00",
          "ความเห็นหัวหน้างานแผนงาน", "(นายวิชัย มั่นคง)", "ความเห็นผู้บริหารสถานศึกษา", "อนุมัติให้ดำเนินการได้"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
    EXPECT_FALSE(text.contains(QStringLiteral("ไม่อยู่ในแผน")));

    // The form alone: the wording without what was typed.
    const QString blank = pdfPath(QStringLiteral("reanuyad_form"));
    ASSERT_TRUE(f->print(3, PrintTarget::Pdf, blank));
    const QString form = printed(blank);
    // Finding the fixed wording proves the page was really printed, so the two absences that
    // follow mean something.
    EXPECT_TRUE(form.contains(QStringLiteral("โดยมีเงินเหลือจากครั้งก่อนจำนวน")));
    EXPECT_FALSE(form.contains(QStringLiteral("10,000.00")));
    EXPECT_FALSE(form.contains(QStringLiteral("ส่งเสริมการอ่าน")));

    f->closeButton()->click();
    // A new form is built after the first is closed by its own button, so a value kept anywhere
    // outside the form would show up here.
    f = showForm<fanuyad101>();
    EXPECT_TRUE(f->box(fanuyad101::ProjectName)->text().isEmpty());
    EXPECT_EQ(f->amounts().allocated, Decimal(0));
    EXPECT_TRUE(f->option(fanuyad101::Decision, 1)->isChecked());
}

} // namespace
} // namespace mrv::test
