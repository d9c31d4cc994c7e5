// The allocation use of a receipt as the user sees it: the four states, the figures of the project
// with this receipt, the project picker, the print read back from its PDF, and a case whose charged
// project is gone shown as such and left unwritten.
#include "budget/forms/fbi110.h"

#include "cases/forms/receiptpanel.h"
#include "data/master2.h"
#include "settings/forms/picker.h"
#include "settings/forms/signerrows.h"
#include "ui/datebox.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "budgetforms_fixture.h"

namespace mrv::test {
namespace {

using budget::ui::fbi110;

// Opens the form on one receipt of 450.00 and compares what it shows and prints with the project's
// seeded money. The tests take a receipt not yet posted, one posted, and one posted to a project
// since deleted. The first and last also check that the receipt's row is the same after closing as
// before the form opened.
class ReceiptUseForm : public BudgetFormsTest {
protected:
    void SetUp() override {
        BudgetFormsTest::SetUp();
        // Each entry gives department, order within it, the two names, then allocated and used
        // amounts by source; the last flag marks ดนตรี as deleted. A receipt names its project by
        // that order, so project 1 of department 2 is ห้องสมุด, not the first entry.
        seed({{1, 1, QStringLiteral("งบกลาง"), QStringLiteral("งบกลาง"), {{1, "1000.00"}}, {}},
              {2,
               1,
               QStringLiteral("กลุ่มบริหารวิชาการ"),
               QStringLiteral("ห้องสมุด"),
               {{1, "500.00"}},
               {{1, "200.00"}}},
              {2, 2, QStringLiteral("กลุ่มบริหารวิชาการ"), QStringLiteral("ดนตรี"), {{1, "700.00"}}, {}, true}});
        start();
    }
    // A receipt of 450.00 (VAT on top) with one line, charged to `project` of department 2.
    qint64 receipt(bool posted, qint64 project) {
        ReceiptDef r;
        r.posted = posted;
        r.project = project;
        r.amount = "450.00";
        const qint64 id = addReceipt(r);
        // The line belongs to the receipt through idno, and its 10 x 45 = 450 agrees with the
        // receipt's amount.
        table(data::master2())
            .append({{QStringLiteral("idno"), id},
                     {QStringLiteral("order"), 1},
                     {QStringLiteral("raykan"), QStringLiteral("หนังสือเรียน")},
                     {QStringLiteral("unit"), Decimal(10)},
                     {QStringLiteral("perunit"), Decimal(45)},
                     {QStringLiteral("tsum"), Decimal(450)}});
        // The form is opened without being told a receipt, so the program must be standing on this
        // one before showForm.
        standOn(id);
        return id;
    }
    static QString shown(MoneyBox* b) { return b->text(); }
};

TEST_F(ReceiptUseForm, ANotPostedReceiptShowsWhatWillRemainAndPrintsIt) {
    const qint64 id = receipt(false, 1);
    // Read before the form opens, to be compared with the row after it closes.
    const std::vector<db::Value> before = table(data::master1()).readRow(id);
    auto f = showForm<fbi110>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 65 ] เงินจัดสรร งาน/โครงการ รหัสใบเสร็จ 1"));
    EXPECT_EQ(f->kindLine()->text(), QStringLiteral("1. จัดซื้อ (ซื้อของใหม่) วิธีเฉพาะเจาะจง"));
    EXPECT_EQ(f->postingLine()->text(), QStringLiteral("2. ยังไม่ได้โอนลงทะเบียน"));
    EXPECT_TRUE(f->choice(1)->isChecked());
    EXPECT_TRUE(f->choice(1)->isEnabled());
    EXPECT_TRUE(f->projectBlock()->isVisible());
    EXPECT_EQ(f->projectBox()->text(), QStringLiteral("ห้องสมุด"));
    EXPECT_EQ(f->usedHeading()->text(), QStringLiteral("ใช้แล้ว"));
    // In column order: allocated, used, remaining, this receipt, will remain. 500 - 200 = 300, and
    // 300 - 450 = -150; an overspent project is shown as a negative figure, not refused.
    const char* total[] = {"500.00", "200.00", "300.00", "450.00", "-150.00"};
    for (int c = fbi110::Allocated; c <= fbi110::WillRemain; ++c)
        EXPECT_EQ(shown(f->figure(0, fbi110::Column(c))), QString::fromLatin1(total[c])) << c;
    // Row 0 holds the totals and the rows after it the sources. The project has money from source
    // 1 only, so that row repeats the total.
    EXPECT_EQ(shown(f->figure(1, fbi110::Remaining)), QStringLiteral("300.00"));
    EXPECT_EQ(f->sourceLabel(3)->text(), QStringLiteral("เงินรายได้สถานศึกษา"));
    EXPECT_FALSE(f->figure(4, fbi110::Allocated)->isVisible()); // source 4 has no name
    EXPECT_TRUE(f->previewButton()->isEnabled());
    // With no report number or date to show, the box keeps the words around the empty places.
    EXPECT_EQ(f->documentBox()->text(), QStringLiteral("เลขที่รายงานขอซื้อ  ลงวันที่ "));

    // F7: the project picker; the figures follow the chosen project.
    settings::scriptPicker(settings::PickerAnswer::choose(1, QStringLiteral("krongkan")));
    QTest::keyClick(f.get(), Qt::Key_F7);
    // No scripted answer is left over, which proves that F7 opened the picker and used it.
    EXPECT_EQ(settings::scriptedPickers(), 0u);
    EXPECT_EQ(f->projectBox()->text(), QStringLiteral("งบกลาง"));
    // งบกลาง has 1,000 allocated and nothing used, so 1,000 - 450 leaves 550.
    EXPECT_EQ(shown(f->figure(0, fbi110::WillRemain)), QStringLiteral("550.00"));

    // Other money hides the project and the print; F7 then does nothing.
    f->choice(2)->click();
    EXPECT_FALSE(f->projectBlock()->isVisible());
    EXPECT_FALSE(f->printSettings()->isVisible());
    EXPECT_FALSE(f->previewButton()->isEnabled());
    // This answer is queued as a probe: if F7 opened the picker, the answer would be used up and
    // the count would fall to 0.
    settings::scriptPicker(settings::PickerAnswer::cancel());
    QTest::keyClick(f.get(), Qt::Key_F7);
    EXPECT_EQ(settings::scriptedPickers(), 1u);
    // The unused answer must go, or the next picker to open would take it.
    settings::clearPickerScript();
    f->choice(1)->click(); // the project shown stays the one picked
    EXPECT_EQ(f->projectBox()->text(), QStringLiteral("งบกลาง"));

    // Signer 4 is unticked so that the print can be checked for leaving the name out.
    f->signers()->tick(4)->setChecked(false);
    f->dateBox()->setDate(QDate(2022, 5, 3));
    const QString pdf = pdfPath(QStringLiteral("rejad102"));
    ASSERT_TRUE(f->print(PrintTarget::Pdf, pdf));
    const QString text = printed(pdf);
    for (const char* piece : {"สรุปการใช้เงินจัดสรร งาน/โครงการ", "โรงเรียนบ้านหนองบัว", "งบกลาง", "ร้านสมใจพาณิชย์",
                              "ใช้ครั้งนี้", "จะคงเหลือ", "1,000.00", "450.00", "550.00", "เงินงบประมาณ",
                              "3 พฤษภาคม 2565", "( นายวิชัย มั่นคง )", "หัวหน้างานจัดสรรงบประมาณ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
    EXPECT_FALSE(text.contains(QStringLiteral("วันดี ประหยัด"))); // unticked
    // A source with nothing in any column must not print as a row of zeros.
    EXPECT_FALSE(text.contains(QStringLiteral("เงินอุดหนุน 0.00 0.00 0.00 0.00")));

    f->closeButton()->click();
    // The project picked, the money chosen, the signer and the date were all changed on screen,
    // yet the receipt's row is as it was.
    EXPECT_EQ(table(data::master1()).readRow(id), before); // nothing of the form is stored
}

TEST_F(ReceiptUseForm, APostedReceiptShowsItsChargeAndPrintsThreeFigures) {
    receipt(true, 1);
    auto f = showForm<fbi110>();
    EXPECT_EQ(f->postingLine()->text(), QStringLiteral("2. โอนลงทะเบียนแล้ว"));
    EXPECT_TRUE(f->choice(1)->isChecked());
    // Posting fixes the charge: the choice of money and the picker are both disabled, and their
    // tooltips give the reason.
    EXPECT_FALSE(f->choice(1)->isEnabled());
    EXPECT_EQ(f->choice(2)->toolTip(), QStringLiteral("เลือกไม่ได้ เพราะได้โอนรายการลงทะเบียนแล้ว"));
    EXPECT_FALSE(f->pickerButton()->isEnabled());
    EXPECT_EQ(f->pickerButton()->toolTip(), QStringLiteral("เลือกไม่ได้ เพราะได้โอนรายการลงทะเบียนแล้ว"));
    EXPECT_EQ(f->usedHeading()->text(), QStringLiteral("ใช้แล้วรวมครั้งนี้"));
    // Used now counts this receipt, as its heading says, so the columns for this receipt and for
    // what will remain would count it twice.
    EXPECT_FALSE(f->heading(fbi110::ThisReceipt)->isVisible());
    EXPECT_FALSE(f->figure(0, fbi110::WillRemain)->isVisible());
    settings::scriptPicker(settings::PickerAnswer::cancel());
    QTest::keyClick(f.get(), Qt::Key_F7);
    EXPECT_EQ(settings::scriptedPickers(), 1u); // the picker never opened
    settings::clearPickerScript();

    const QString pdf = pdfPath(QStringLiteral("rejad103"));
    ASSERT_TRUE(f->print(PrintTarget::Pdf, pdf));
    const QString text = printed(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ใช้แล้วรวมครั้งนี้")));
    // 500 - 200 = 300 is the final balance; -150.00 would mean that the 450 had been taken off
    // again.
    EXPECT_TRUE(text.contains(QStringLiteral("300.00")));
    EXPECT_FALSE(text.contains(QStringLiteral("จะคงเหลือ")));
    EXPECT_FALSE(text.contains(QStringLiteral("-150.00")));
}

TEST_F(ReceiptUseForm, AChargedProjectThatIsGoneIsShownAndNotRepaired) {
    const qint64 id = receipt(true, 2); // ดนตรี was deleted after the posting
    const std::vector<db::Value> before = table(data::master1()).readRow(id);
    auto f = showForm<fbi110>();
    // The form falls back to the other-money choice for display, although the receipt is charged
    // to project 2, and the note tells the user why.
    EXPECT_TRUE(f->choice(2)->isChecked());
    EXPECT_TRUE(f->missingNote()->isVisible());
    EXPECT_FALSE(f->projectBlock()->isVisible());
    EXPECT_FALSE(f->printSettings()->isVisible());
    EXPECT_EQ(f->explanationLine(3)->text(), QStringLiteral("  ไม่สามารถพิมพ์สรุปการใช้เงินจัดสรรได้"));
    EXPECT_FALSE(f->previewButton()->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_F5); // does nothing: nothing to print
    // The key and the direct call are tried separately, and the missing file shows that nothing
    // was written before the refusal.
    EXPECT_FALSE(f->print(PrintTarget::Pdf, pdfPath(QStringLiteral("none"))));
    EXPECT_FALSE(QFile::exists(pdfPath(QStringLiteral("none"))));
    f->closeButton()->click();
    // The fallback choice stays on screen only; the receipt still names the deleted project after
    // closing.
    EXPECT_EQ(table(data::master1()).readRow(id), before);
}

} // namespace
} // namespace mrv::test
