// The registers' forms as the user drives them: the exports from the case list's button to the file,
// the register's marks and print page, the monthly summary's pages. Each form is also drawn to a
// picture for looking at.
#include "registers/forms/f2skr1.h"
#include "registers/forms/fexport.h"
#include "registers/forms/fkumbuy.h"
#include "registers/worktable.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include "registers_fixture.h"
#include "support/formdriving.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

// Each test starts with the engine already open and drives a form through the helpers below. Cases
// and message answers are set up before a form is opened, because a form reads its cases on
// opening and a modal one keeps control until it is closed.
class RegisterFormsTest : public RegistersTest {
protected:
    // The base fixture's setup comes first, and open() works on what it has prepared.
    void SetUp() override {
        RegistersTest::SetUp();
        open();
    }
    static void picture(QWidget* w, const QString& name) {
        keepPicture(w, QStringLiteral("registers_forms/%1.png").arg(name));
    }
    // What the form asks for fits a 1024x768 screen with the window's frame.
    static void expectFits(QWidget* w) {
        // Where a form keeps its contents in a scroll area, the widget inside is measured. The
        // area itself can be smaller than what it scrolls, so measuring the form would hide
        // contents that are too large.
        QWidget* contents = w;
        if (auto* area = w->findChild<QScrollArea*>(QStringLiteral("formScrollArea")))
            contents = area->widget();
        // As the fit test of every form measures it: the size the layout asks for.
        const QSize need = contents->layout()
                               ? contents->layout()->totalSizeHint().expandedTo(contents->minimumSizeHint())
                               : contents->minimumSizeHint();
        // With 16 pixels set aside across and 48 down, the contents may ask for at most 1008 by
        // 720. A failure prints the size that was asked for.
        EXPECT_LE(need.width() + 16, 1024) << need.width();
        EXPECT_LE(need.height() + 48, 768) << need.height();
    }
    // Pending events are run after the key, so that work the form has queued is done before the
    // next check.
    static void key(Form* f, Qt::Key k) {
        f->pressKey(QKeyCombination(k));
        QApplication::processEvents();
    }
    // The list is replaced, not extended: answers left over from an earlier step are dropped.
    void answers(std::initializer_list<Answer> a) { s.desktop.messages.answers = a; }
    // The day makes each case recognisable: purchase(3) has the subject ending in 3, a totalsum of
    // 1003 and a d_skr of 3 October 2023. Keep the day between 1 and 30, since daysb1 is the day
    // after in January and 31 would give an invalid date.
    qint64 purchase(int day) {
        return addCase(Kind::Purchase, {{"d_note", QDate(2024, 1, day)},
                                        {"daysb1", QDate(2024, 1, day + 1)},
                                        {"d_skr", QDate(2023, 10, day)},
                                        {"story", QStringLiteral("ขอซื้อวัสดุ %1").arg(day)},
                                        {"totalsum", Decimal(1000 + day)}});
    }
};

TEST_F(RegisterFormsTest, TheCaseExportFromTheButtonToTheFile) {
    for (int d = 1; d <= 3; ++d)
        purchase(d);
    // The first three answers let the copy go through and the form open; the last is left for the
    // messages of the form itself.
    answers({Answer::Yes, Answer::Ok, Answer::Ok, Answer::Ok});
    bool ran = false;
    // The steps are registered before the form is opened, because openFexport1 does not return
    // while the modal form is up. The flag shows that they ran at all; without it a form that
    // never opened would skip every check inside.
    whenModal<fexport1>([&](fexport1* f) {
        ran = true;
        expectFits(f);
        picture(f, QStringLiteral("fexport1_marks"));
        EXPECT_FALSE(f->pages()->isPageEnabled(ExportForm::kEditPage));
        EXPECT_EQ(f->markGrid()->rowCount(), 3);
        // F6 marks all the rows at once; the last of the three is looked at.
        key(f, Qt::Key_F6);
        EXPECT_EQ(f->markGrid()->cellText(2, 0), kMark);
        key(f, Qt::Key_F3);
        EXPECT_EQ(f->pages()->currentPage(), ExportForm::kOrderPage);
        f->orderOption(4)->click(); // the own number: its column shown and typed into
        EXPECT_FALSE(f->orderGrid()->isColumnHidden(1));
        // Row 0 is case 1 here. The number 9 sorts it behind the others, so the order 1, 2, 3
        // becomes 2, 3, 1.
        f->orderGrid()->editCell(0, 1, QStringLiteral("9"));
        QApplication::processEvents();
        EXPECT_EQ(f->orderGrid()->cellText(2, 2), QStringLiteral("1")); // case 1 moved to the end
        key(f, Qt::Key_F4);
        EXPECT_EQ(f->pages()->currentPage(), ExportForm::kEditPage);
        picture(f, QStringLiteral("fexport1_edit"));
        // After the reordering row 0 is case 2, so the changed subject must turn up in the file
        // beside number 2.
        f->editGrid()->editCell(0, 5, QStringLiteral("วัสดุแก้ไขแล้ว"));
        key(f, Qt::Key_F9);
        // Escape ends the modal form; without it openFexport1 below would not return.
        key(f, Qt::Key_Escape);
    });
    openFexport1();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.title = QStringLiteral("การ Export ถูกต้อง"), .icon = Icon::Exclamation}));
    EXPECT_TRUE(
        s.desktop.messages.last().text.startsWith(QStringLiteral("การ Export ข้อมูลเป็น Excel ทุกรายการ ถูกต้อง")));
    EXPECT_TRUE(s.desktop.messages.last().text.contains(
        QDir::toNativeSeparators(exported(QStringLiteral("excel2")))));
    const Sheet sheet = readSheet(exported(QStringLiteral("excel2")));
    // One heading row and the three cases, so the cases are rows 1 to 3.
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("2")); // own numbers: case 1 last
    EXPECT_EQ(sheet.text(1, 6), QStringLiteral("วัสดุแก้ไขแล้ว"));
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("1"));
    EXPECT_FALSE(s->work().isOpen(QStringLiteral("excel_1"))); // closed with the form
}

// The steps build on one another: no case, then a case without lines, then a case with one line,
// then a second attempt at copying. Their order can't be changed, as each expects what the one
// before it left stored.
TEST_F(RegisterFormsTest, TheButtonsRefusalsLeaveTheLastCopy) {
    // No case, nothing copied yet: Yes and No are both refused.
    answers({Answer::Yes});
    openFexport2();
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("ไม่สามารถทำงานได้ เพราะยังไม่มีรายการจัดซื้อ/จัดจ้าง")}));
    answers({Answer::No});
    openFexport2();
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("ยังไม่มีข้อมูล ในรายการจัดซื้อ/จัดจ้าง ที่สำเนา ไม่สามารถทำงานได้"),
                           .title = QStringLiteral("ทำงานต่อจากครั้งก่อน")}));
    // Cases without numbered lines: the copy leaves nothing in use.
    purchase(1);
    answers({Answer::Yes, Answer::Ok, Answer::Ok});
    openFexport2();
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(),
                  {.text = QStringLiteral("ยังไม่มีข้อมูล ในรายการจัดซื้อ/จัดจ้าง ทุกรหัสใบเสร็จ ไม่สามารถทำงานได้")}));
    // A line, copied; then Cancel at the second confirmation keeps that copy, marks and all.
    table(data::master1())->write(1, {{"order", 1}});
    // The empty code makes this an uncoded line, the kind that choice 5 marks further down.
    addCaseLine(1, 1, QString(), QStringLiteral("ค่าแรง"), "1", "10.00", "10.70");
    answers({Answer::Yes, Answer::Ok, Answer::Ok});
    whenModal<fexport2>([&](fexport2* f) {
        expectFits(f);
        picture(f, QStringLiteral("fexport2_marks"));
        key(f, Qt::Key_F3); // nothing marked: back to page 1
        EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                              {.title = QStringLiteral("ยังไม่ได้เลือกรายการในจัดซื้อ/จัดจ้าง"), .icon = Icon::Stop}));
        QApplication::processEvents();
        EXPECT_EQ(f->pages()->currentPage(), ExportForm::kMarkPage);
        EXPECT_FALSE(f->pages()->isPageEnabled(ExportForm::kEditPage));
        f->groupOption(1)->click();
        f->choice(5)->click(); // the uncoded lines
        EXPECT_EQ(f->markGrid()->cellText(0, 0), kMark);
        key(f, Qt::Key_Escape);
    });
    openFexport2();
    // No steps are registered for this opening, since the cancelled copy must not bring up the
    // form.
    answers({Answer::Yes, Answer::Ok, Answer::Cancel});
    openFexport2();
    // A new copy would have come in unmarked, as the F3 refusal above shows, so the mark proves
    // that the earlier copy was kept.
    EXPECT_EQ(stored(data::excel_2(), 1, "get1").toText(), kMark);
}

TEST_F(RegisterFormsTest, TheRegistersMarksAndPrintPage) {
    answers({});
    openFkumbuy(); // no case: the message, and no form
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = QStringLiteral("ปีงบประมาณนี้ ยังไม่มีใบเสร็จ"),
                                                      .title = QStringLiteral("ไม่มีใบเสร็จ")}));
    purchase(1);
    purchase(2);
    // The requisition is there to be left out: the grid below must still show two rows.
    addCase(Kind::Requisition);
    auto f = openShown<fkumbuy>();
    expectFits(f.get());
    picture(f.get(), QStringLiteral("fkumbuy_selection"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" [ ปีงบประมาณ 67 ] ทะเบียนคุมใบสั่งซื้อ"));
    EXPECT_EQ(f->casesGrid()->rowCount(), 2);
    EXPECT_EQ(f->casesGrid()->headerText(8), QStringLiteral("รวม(ภาษีรวมในสินค้า)"));
    EXPECT_EQ(f->casesGrid()->headerText(9), QStringLiteral("รวม(ภาษีไม่รวมในสินค้า)"));
    EXPECT_EQ(f->casesGrid()->cellText(0, 9), QStringLiteral("1,001.00")); // VAT mode 2: totalsum
    // The signal is emitted directly in place of a mouse click. It marks the second row only, so
    // the print page lists one case.
    emit f->casesGrid()->cellClicked(1, 0);
    EXPECT_EQ(f->casesGrid()->cellText(1, 0), kMark);
    key(f.get(), Qt::Key_F3);
    EXPECT_EQ(f->markedGrid()->rowCount(), 1);
    EXPECT_TRUE(f->previewButton()->isEnabled());
    EXPECT_EQ(f->headerBox()->text(), QStringLiteral("ทะเบียนคุมใบสั่งซื้อ ปีงบประมาณ 2567"));
    EXPECT_EQ(f->dateBox()->date(), QDate(2024, 5, 17)); // the computer's own date
    picture(f.get(), QStringLiteral("fkumbuy_print"));
    // The marks are cleared on the selection page, so F2 goes back there first and F3 then builds
    // the marked list again, now empty.
    key(f.get(), Qt::Key_F2);
    key(f.get(), Qt::Key_F8); // every mark cleared
    key(f.get(), Qt::Key_F3);
    EXPECT_EQ(f->markedGrid()->rowCount(), 0);
    EXPECT_FALSE(f->previewButton()->isEnabled());
    EXPECT_FALSE(f->printButton()->isEnabled());
}

TEST_F(RegisterFormsTest, TheSummarysPages) {
    answers({});
    // A requisition alone doesn't count as a case for the summary, so the form is refused just as
    // with no case at all.
    addCase(Kind::Requisition);
    openF2skr1();
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = QStringLiteral("ไม่มีรายการใบเสร็จ ไม่สามารถทำงานได้")}));
    // The later date is stored first on purpose. Numbering follows d_skr and not the order of
    // entry, so the case of 12 October gets number 2 and the case of 3 October number 1.
    const qint64 a = purchase(12);
    const qint64 b = purchase(3);
    auto f = openShown<f2skr1>();
    expectFits(f.get());
    picture(f.get(), QStringLiteral("f2skr1_data"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 67 ] แบบ สขร.1"));
    EXPECT_EQ(f->casesGrid()->rowCount(), 2);
    EXPECT_EQ(stored(data::master1(), a, "skr1").toText().left(5), sequenceText(2)); // numbered on opening
    EXPECT_EQ(stored(data::master1(), b, "skr1").toText().left(5), sequenceText(1));
    EXPECT_EQ(f->subjectBox()->text(), QStringLiteral("ขอซื้อวัสดุ 12"));
    answers({Answer::Ok});
    // F11 fills the work box from the case's subject, and F12 then stores the boxes in the case.
    key(f.get(), Qt::Key_F11);
    EXPECT_EQ(f->workBox(0)->text(), QStringLiteral("ขอซื้อวัสดุ 12"));
    key(f.get(), Qt::Key_F12);
    // The field skr1 holds the sequence number in its first five characters and the work text from
    // the sixth on. The subject is 14 characters long, so the 16 read here end in two blanks of
    // padding.
    EXPECT_EQ(stored(data::master1(), a, "skr1").toText().mid(5, 16), QStringLiteral("ขอซื้อวัสดุ 12  "));
    key(f.get(), Qt::Key_F3);
    EXPECT_EQ(f->pages()->currentPage(), f2skr1::kPrintPage);
    picture(f.get(), QStringLiteral("f2skr1_print"));
    // Budget year 67 begins in October 2566, which is October 2023, the month of both cases'
    // d_skr. Two cases fit on a single page.
    EXPECT_TRUE(f->monthOption(0)->isChecked());
    EXPECT_EQ(f->monthOption(0)->text(), QStringLiteral("ต.ค. 66"));
    EXPECT_EQ(f->headingBox()->text(), QStringLiteral("ตุลาคม 2566"));
    EXPECT_EQ(f->pageCountBox()->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->exportButton()->isEnabled());
    answers({Answer::Ok});
    key(f.get(), Qt::Key_F6);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.title = QStringLiteral("การ Export ถูกต้อง")}));
    EXPECT_EQ(readSheet(exported(QStringLiteral("skr1"))).rows.size(), 3u);
    // Both cases fall in October, so choosing the next month must bring the page count to 0 and
    // turn the export off, with the reason in the button's tooltip.
    f->monthOption(1)->click(); // November: nothing to print
    EXPECT_EQ(f->pageCountBox()->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->exportButton()->isEnabled());
    EXPECT_EQ(f->exportButton()->toolTip(), QStringLiteral("เดือนนี้ไม่มีรายการ"));
    // This is checked while the print page is the current one; on another page the box would be
    // invisible whatever the setting.
    EXPECT_FALSE(f->executivePosition2()->isVisible()); // padmin1 1: one position line
}

} // namespace
} // namespace mrv::test
