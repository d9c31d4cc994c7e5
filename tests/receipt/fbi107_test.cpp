// The receipt print's form: its boxes from the case, the options and keys that make what the layout
// receives, the page chosen, the case without lines, and the case another machine changed.
#include "receipt/forms/fbi107.h"

#include "core/printlayout.h"
#include "core/thaitext.h"
#include "report/printers/printers.h"
#include "report/sessionsource.h"
#include "ui/datebox.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "formsfixture.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

using namespace receipt;

// Fixture for the print form. A test calls capturePrints before it prints and points form at the
// opened window. Each layout call then adds one entry to printed, which the test reads once the
// key press has returned.
class PrintFormTest : public ReceiptFormTest {
protected:
    // Copies taken while the layout is being called, so the first print can still be compared
    // after a second one has refilled the session slots. It is filled by position: the member
    // order must match the push_back below, where the slot numbers do not run in sequence.
    struct Printed {
        QString layout;
        PrintTarget target;
        bool formShown;
        Decimal mode;
        QString title, vendor, address, date, page, note, words;
        Decimal amount;
        QString ln0, ln1;
    };
    // The layouts' printer stands in for the engine and notes what each print received.
    void capturePrints() {
        installLayoutPrinter(
            [this](const QString& layout, const QString& table, PrintTarget t, bool, const QString&) {
                EXPECT_EQ(table, QStringLiteral("prtemp1"));
                db::Cursor& buffer = s->work()[QStringLiteral("prtemp1")];
                // With form still null, formShown is false whatever the window does, so a test
                // that checks hiding must set form first.
                printed.push_back({layout, t, form && form->isVisible(), s->dta.number(5), s->dta.text(7),
                                   s->dta.text(8), s->dta.text(9), s->dta.text(10), s->dta.text(19),
                                   s->dta.text(13), s->dta.text(15), s->dta.number(14),
                                   buffer.text(QStringLiteral("ln0")), buffer.text(QStringLiteral("ln1"))});
                return true;
            });
    }
    // The capturing printer holds this fixture's pointer, so session printing is put back before
    // the fixture goes away.
    void TearDown() override {
        report::installSessionPrinting();
        ReceiptFormTest::TearDown();
    }
    std::vector<Printed> printed;
    // Not owned; the test's own handle keeps the window alive.
    fbi107* form = nullptr;
};

TEST_F(PrintFormTest, TheBoxesOptionsAndPageChosenAreWhatTheLayoutReceives) {
    openCase();
    catalogue();
    receiptOf(20);
    // Written straight to the table, so the cursor is refreshed before the form opens and fills
    // its date box from it.
    table(data::master1())->write(1, {{QStringLiteral("daybj"), QDate(2024, 2, 4)}});
    master1().refresh();
    capturePrints();
    auto f = openShown<fbi107>();
    form = f.get();
    keepPicture(f.get(), QStringLiteral("fbi107.png"));
    const QSize need = f->minimumSizeHint().expandedTo(f->sizeHint());
    EXPECT_LE(need.width() + 16, 1024);
    EXPECT_LE(need.height() + 48, 768);
    EXPECT_EQ(f->idBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(f->titleBox()->text(), QStringLiteral("ใบเสร็จรับเงิน"));
    EXPECT_EQ(f->dateBox()->text(), datetocw(QDate(2024, 2, 4)));
    EXPECT_EQ(f->phoneBox()->text().trimmed(), QStringLiteral("โทร 043-123456"));
    // Twenty lines take two pages, and the page box's upper limit follows that count.
    EXPECT_EQ(f->pagesBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(f->pageBox()->value(), 1);
    EXPECT_EQ(f->pageBox()->maximum(), 2);
    EXPECT_TRUE(f->modeOption(2)->isChecked());
    EXPECT_TRUE(f->layoutOption(1)->isChecked());
    EXPECT_TRUE(f->vatBox()->isChecked());

    // The date box refuses a day that does not exist and keeps the date it had.
    f->dateBox()->setFocus(Qt::MouseFocusReason);
    f->dateBox()->selectAll();
    QTest::keyClicks(f->dateBox(), QStringLiteral("31022567"));
    // Leaving the box triggers the check. The typed year 2567 is 2024, a leap year, but February
    // still ends on the 29th, so day 31 is refused with one message.
    f->vendorBox()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่")}));
    EXPECT_EQ(f->dateBox()->date(), QDate(2024, 2, 4));

    // Page 1 with the defaults, shown first: the form hides while the layout prints.
    QTest::keyClick(f->titleBox(), Qt::Key_F8);
    // Stops the test here if nothing was printed, since the checks below index into the list.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].layout, QStringLiteral("rebill1"));
    EXPECT_EQ(printed[0].target, PrintTarget::Preview);
    EXPECT_FALSE(printed[0].formShown);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(printed[0].mode, Decimal(2));
    EXPECT_EQ(printed[0].page, QStringLiteral("1/2"));
    EXPECT_EQ(printed[0].date, QStringLiteral("4 กุมภาพันธ์ 2567"));
    EXPECT_EQ(printed[0].address,
              QStringLiteral("99 หมู่ 4 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมือง จังหวัดขอนแก่น  โทร 043-123456"));
    EXPECT_EQ(printed[0].words, QString()); // a page carried forward
    // The line number is right-aligned in the first five characters of ln0, four spaces and a 1
    // here.
    EXPECT_TRUE(printed[0].ln0.startsWith(QStringLiteral("    1")));

    // Edited boxes, Ctrl+H, Ctrl+N and page 2, straight to the printer: what is printed, not what is
    // stored.
    f->titleBox()->setText(QStringLiteral("สำเนาใบเสร็จรับเงิน"));
    f->noteBox()->setText(QStringLiteral("ส่งครบแล้ว"));
    // Both keys go to the vendor box yet act on the form's options: the mode goes from 2 to 1 and
    // the layout from 1 to 2.
    QTest::keyClick(f->vendorBox(), Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(f->vendorBox(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(f->modeOption(1)->isChecked());
    EXPECT_TRUE(f->layoutOption(2)->isChecked());
    f->pageBox()->setValue(2);
    QTest::keyClick(f->vendorBox(), Qt::Key_F9);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].layout, QStringLiteral("rebill2"));
    EXPECT_EQ(printed[1].target, PrintTarget::Printer);
    EXPECT_EQ(printed[1].mode, Decimal(1));
    EXPECT_EQ(printed[1].title, QStringLiteral("สำเนาใบเสร็จรับเงิน"));
    EXPECT_EQ(printed[1].note, QStringLiteral("ส่งครบแล้ว"));
    EXPECT_EQ(printed[1].page, QStringLiteral("2/2"));
    // The last page carries the total of the whole receipt, not of its own lines, and the same
    // figure in words within brackets.
    EXPECT_EQ(printed[1].amount, storedNumber(1, "totalsum"));
    EXPECT_EQ(printed[1].words, u'(' + tmon(storedNumber(1, "totalsum")) + u')');
    // Skips the five characters of the line number and reads the next 50: page 2 opens with the
    // amount brought forward.
    EXPECT_EQ(printed[1].ln0.mid(5, 50).trimmed(), QStringLiteral("ยอดยกมา"));
    EXPECT_EQ(storedText(1, "lagti"), QStringLiteral("0321")); // nothing is stored

    // The paper help asks; Yes does nothing more.
    s.desktop.messages.answers = {Answer::Yes};
    // The answer is queued beforehand because the question is asked while the key press is being
    // handled.
    QTest::keyClick(f->vendorBox(), Qt::Key_F5);
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("ขนาดกระดาษ"), .buttons = Buttons::YesNo}));
    EXPECT_EQ(printed.size(), 2u);

    // Through the report engine: the preview of one page.
    report::installSessionPrinting();
    QDir(in.program).mkpath(QStringLiteral("reports"));
    // Layout 2 is still chosen, so rebill2 is the description needed. The folder is made first
    // because the copy does not create it.
    QFile::copy(report::testing::reportsFolder() + QStringLiteral("/rebill2.json"),
                in.program + QStringLiteral("/reports/rebill2.json"));
    // Stays at -1 if the preview never opens, which the check below would then show.
    int pages = -1;
    // Set up before F8, as the modal preview holds up the key press until this handler rejects it.
    whenModal<report::PreviewWindow>([&](report::PreviewWindow* w) {
        pages = w->pageCount();
        keepPicture(w, QStringLiteral("fbi107-preview.png"));
        w->reject();
    });
    QTest::keyClick(f->vendorBox(), Qt::Key_F8);
    // The receipt has two pages, but only the chosen one, page 2, is laid out.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(PrintFormTest, AReceiptWithoutLinesPrintsNothing) {
    openCase();
    capturePrints();
    auto f = openShown<fbi107>();
    EXPECT_EQ(f->pagesBox()->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->previewButton()->isEnabled());
    EXPECT_FALSE(f->printButton()->isEnabled());
    EXPECT_FALSE(f->pageBox()->isEnabled());
    EXPECT_EQ(f->previewButton()->toolTip(), QStringLiteral("ยังไม่มีรายการในใบเสร็จ"));
    // The keys are tried as well as the buttons, because a shortcut could reach the print without
    // passing through a disabled button.
    QTest::keyClick(f->titleBox(), Qt::Key_F8);
    QTest::keyClick(f->titleBox(), Qt::Key_F9);
    EXPECT_TRUE(printed.empty());
    QTest::keyClick(f->titleBox(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(PrintFormTest, ACaseChangedElsewhereClosesTheFormUnprinted) {
    OtherMachine other(in, 2);
    openCase();
    catalogue();
    receiptOf(3);
    capturePrints();
    auto f = openShown<fbi107>();
    form = f.get();
    // Written after the form has opened, so the form still holds the earlier state of the case. F8
    // notices the difference before any layout is called, then gives the message and closes.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("orderline"), 4}});
    QTest::keyClick(f->titleBox(), Qt::Key_F8);
    EXPECT_TRUE(printed.empty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = notices::kCaseChanged.text, .title = notices::kCaseChanged.title}));
}

} // namespace
} // namespace mrv::test
