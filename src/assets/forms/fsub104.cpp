// The cross-year asset report: the report kind and the range of years (page 1), the lines built into
// this machine's subsum and their pages printed one at a time (page 2).
#include "assets/forms/forms.h"

#include "assets/crossyear.h"

#include "core/errorhandler.h"
#include "core/help.h"
#include "core/notice.h"
#include "core/session.h"
#include "db/cursor.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mrv::assets {

// Runs a modal form of two pages: the first chooses the report, the second shows its lines and
// prints them. Entering the second page builds the lines, but only if the first has been entered
// since the last build, so moving within the second page does not repeat the work. The build
// leaves its title, kind and page count in locals, and printing uses these rather than the
// controls of the first page. The grid works directly on the shared subsum cursor and is reloaded
// after each build and each print.
void fsub104() {
    Form f(QApplication::activeModalWidget());
    f.setWindowTitle(QStringLiteral("รายงานทะเบียนทรัพย์สิน"));
    auto* lay = new QVBoxLayout(&f);
    auto* pages = new PageFrame(PageFrame::Look::Buttons, &f);
    auto* p1 = new QWidget(&f);
    auto* g = new QGridLayout(p1);
    g->addWidget(new QLabel(QStringLiteral("เลือกปีงบประมาณและรายงาน"), p1), 0, 0, 1, 3);
    auto* kinds = new QButtonGroup(&f);
    const QString explain[] = {
        QStringLiteral("<= ทรัพย์สินที่ขึ้นบัญชี = ทรัพย์สินลงบัญชีเกณฑ์คงค้าง = ทรัพย์สินมีค่าเสื่อมราคา (2 ปี - 25 ปี)"),
        QStringLiteral("<= ทรัพย์สินที่ไม่ขึ้นบัญชี = ทรัพย์สินไม่ลงบัญชีเกณฑ์คงค้าง = ทรัพย์สินไม่มีค่าเสื่อมราคา"),
        QStringLiteral("<= ทรัพย์สินที่ใช้งานไม่ได้ (ชำรุด,เสื่อมคุณภาพ,ไม่ใช้ หรือ สูญหาย)  แยกเป็น  2  กรณี")};
    // Shown after the titles; the keys themselves are bound near the end, in this same order.
    const QString keys[] = {QStringLiteral(" ^H"), QStringLiteral(" ^K"), QStringLiteral(" ^L")};
    // The number k serves as report kind, button id and grid row at once, with row 0 taken by the
    // heading; the arrays count from 0, hence k - 1.
    for (int k = 1; k <= 3; ++k) {
        auto* r = new QRadioButton(reportKindTitle(k) + keys[k - 1], p1);
        if (k == 1) r->setToolTip(QStringLiteral("เดิมตั้งแต่ 5000 บาทขึ้นไป ใหม่ดูอายุจริง"));
        if (k == 2) r->setToolTip(QStringLiteral("เดิมน้อยกว่า 5000 บาท ใหม่ดูอายุจริง"));
        kinds->addButton(r, k);
        g->addWidget(r, k, 0);
        g->addWidget(new QLabel(explain[k - 1], p1), k, 1, 1, 2);
    }
    kinds->button(1)->setChecked(true);
    auto* first = new QSpinBox(p1);
    auto* last = new QSpinBox(p1);
    for (QSpinBox* b : {first, last}) {
        // The spin boxes accept any year of up to four digits while it is typed; the year rules
        // are applied when a box is left.
        b->setRange(0, 9999);
        b->setToolTip(QStringLiteral("ปีงบประมาณ 2560 ถึงปีงบประมาณ 2599"));
    }
    first->setValue(kFirstReportYear);
    last->setValue(kLastReportYear);
    g->addWidget(new QLabel(QStringLiteral("ตั้งแต่ปีงบประมาณ"), p1), 4, 0);
    g->addWidget(first, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("ถึงปีงบประมาณ"), p1), 5, 0);
    g->addWidget(last, 5, 1);
    auto* help = new QLabel(QStringLiteral("ตัวอย่าง ครุภัณฑ์ราคา 100000.00 บาท ลงทะเบียน 01/10/2561 อายุ 3 ปี "
                                           "โปรแกรมคำนวณ 30/09/2562 สะสม 33333.33 สุทธิ 66666.67, "
                                           "30/09/2563 สะสม 66666.67 สุทธิ 33333.33, 30/09/2564 สะสม 99999.00 "
                                           "สุทธิ 1.00 ขณะใช้งานได้ปีสุดท้ายคงมูลค่าสุทธิ 1.00\n"
                                           "กรณี 1.1 จำหน่ายภายในอายุการใช้งาน (ใช้งานไม่ได้ปีงบประมาณ 2563) "
                                           "ปีที่จำหน่ายให้ค่าเสื่อมราคาสะสม = มูลค่ารวม มูลค่าสุทธิ 0.00 "
                                           "ปีต่อไปจนถึงปีสุดท้ายเป็น 0.00 ทั้งสองช่อง\nกรณี 1.2 จำหน่ายเมื่อพ้นอายุการใช้งาน "
                                           "(ปีงบประมาณ 2564) แก้มูลค่าสุทธิปีสุดท้ายจาก 1.00 เป็น 0.00\n"
                                           "กรณี 2 ทรัพย์สินที่ไม่ขึ้นบัญชี กำหนดสถานภาพเป็น ใช้งานไม่ได้ ณ วันที่"),
                            p1);
    help->setWordWrap(true);
    // Row 7 puts the explanation below the buttons, which are added later but to row 6.
    g->addWidget(help, 7, 0, 1, 3);
    auto* buttons1 = new QHBoxLayout;
    buttons1->addWidget(helpButton(&f, QStringLiteral("95 หรือ 3-21"), QStringLiteral("รายงานทะเบียนทรัพย์สิน")));
    buttons1->addStretch();
    auto* close1 = new QPushButton(QStringLiteral("จบ Esc"), p1);
    buttons1->addWidget(close1);
    g->addLayout(buttons1, 6, 0, 1, 3);

    auto* p2 = new QWidget(&f);
    auto* v2 = new QVBoxLayout(p2);
    auto* title = new QLabel(p2);
    v2->addWidget(title);
    v2->addWidget(new QLabel(QStringLiteral("รายละเอียดข้อมูล"), p2));
    // A reference to the session's own cursor, used by the grid and by the cell edits, so both
    // work on the same rows.
    db::Cursor& subsum = session().work()[QStringLiteral("subsum")];
    // Called before the grid is made, so that the grid starts from the cursor as this call leaves
    // it.
    showReportLines();
    auto* grid = new MasterGrid(subsum,
                                {{QStringLiteral("หน้า"), QStringLiteral("page1")},
                                 {QStringLiteral("บรรทัด"), QStringLiteral("line1")},
                                 {QStringLiteral("รายการ"), QStringLiteral("raykan"), true, 320},
                                 {QStringLiteral("ใบเสร็จ/ปีงบฯ"), QStringLiteral("bised"), true},
                                 {QStringLiteral("วันลงทะเบียน"), QStringLiteral("day1"), true, 120},
                                 {QStringLiteral("มูลค่ารวม"), QStringLiteral("s_total"), true},
                                 {QStringLiteral("อายุงาน"), QStringLiteral("y_use"), true},
                                 {QStringLiteral("ค่าเสื่อมประจำปี"), QStringLiteral("y_sub"), true},
                                 {QStringLiteral("ค่าเสื่อมสะสม"), QStringLiteral("s_sub"), true},
                                 {QStringLiteral("มูลค่าสุทธิ"), QStringLiteral("sut_sub"), true}},
                                p2);
    QObject::connect(grid, &MasterGrid::cellEdited, &f,
                     [&](qint64, const QString& field, const QString&, const QString& after) {
                         // An edited cell goes into the named field of subsum as typed. Only the
                         // field and the new text are used, not the number or the old text that
                         // come with the signal.
                         runGuarded([&] { subsum.replace(field, after); });
                     });
    v2->addWidget(grid, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("เลือกหน้าพิมพ์   ข้อมูลมีทั้งหมด"), p2));
    auto* count = new txtbackground(p2);
    row->addWidget(count);
    row->addWidget(new QLabel(QStringLiteral("หน้า ต้องการพิมพ์หน้า"), p2));
    auto* page = new QSpinBox(p2);
    // The box cannot know the page count yet, so it takes up to three digits and the number is
    // checked against the built report later.
    page->setRange(0, 999);
    page->setValue(1);
    row->addWidget(page);
    auto* paper = new QPushButton(QStringLiteral("ขนาดกระดาษ F7"), p2);
    paper->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    auto* preview = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), p2);
    auto* print = new QPushButton(QStringLiteral("พิมพ์ F9"), p2);
    print->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    auto* close2 = new QPushButton(QStringLiteral("จบ Esc"), p2);
    for (QPushButton* b : {paper, preview, print, close2})
        row->addWidget(b);
    v2->addLayout(row);
    // The order fixes the page numbers: 0 for the choices and 1 for the lines, as used by the
    // entry steps and the kind keys.
    pages->addPage(QStringLiteral("กำหนดรายละเอียด F2"), p1);
    pages->addPage(QStringLiteral("บันทึก / พิมพ์ F3"), p2);
    lay->addWidget(pages);

    // True from the start, so the first visit to the second page builds.
    bool rebuild = true;
    QString built;
    // Until a build has run this is 0, which no page number can satisfy, so each check falls back
    // to page 1.
    int pageCount = 0;
    int kind = 1;
    // The build takes its years from here, not from the spin boxes; the handlers below keep the
    // two in step.
    YearRange range;
    QObject::connect(first, &QSpinBox::editingFinished, &f, [&] {
        // The rule for the first year may change the last one too, so both boxes are written back.
        // The handler for the last year writes only its own box.
        range = firstYearLeft(range, first->value());
        first->setValue(range.first);
        last->setValue(range.last);
    });
    QObject::connect(last, &QSpinBox::editingFinished, &f, [&] {
        range = lastYearLeft(range, last->value());
        last->setValue(range.last);
    });
    QObject::connect(page, &QSpinBox::editingFinished, &f, [&] {
        // With 12 pages, 0 or 13 becomes 1 while 12 stays.
        if (page->value() < 1 || page->value() > pageCount) page->setValue(1);
    });
    // Merely coming back to the first page asks for a new build, whether or not a choice was
    // changed.
    pages->setEntryStep(0, [&] { rebuild = true; });
    pages->setEntryStep(1, [&] {
        // Entering the second page again without a visit to the first keeps the lines, the edits
        // made in them and the chosen page.
        if (!rebuild) return;
        passingNotice(QStringLiteral("กรุณารอสักครู่ กำลังค้นหาข้อมูล"));
        // Kept for printing, so a page is printed under the kind it was built for.
        kind = kinds->checkedId();
        const ReportBuilt b = buildCrossYear(kind, range.first, range.last);
        clearNotice();
        built = b.title;
        pageCount = b.pages;
        // Cleared only after the build has returned; should the build throw, the next entry to the
        // page tries again.
        rebuild = false;
        title->setText(built);
        count->setText(QString::number(pageCount));
        page->setValue(1);
        // The lines have changed beneath the grid, so it has to read them again.
        grid->reload();
    });
    // Shared by preview and direct printing, which differ only in the target. The page is checked
    // again because a function key can start printing while the number box still has the focus and
    // its own check has not run.
    const auto printPage = [&](PrintTarget target) {
        if (page->value() < 1 || page->value() > pageCount) page->setValue(1);
        // Printing is given the page, title, kind and target but no lines, so subsum must still
        // hold the build these belong to.
        f.runHidden([&] { printCrossYearPage(page->value(), built, kind, target); });
        grid->reload();
    };
    f.onClick(preview, [&] { printPage(PrintTarget::Preview); });
    f.onClick(print, [&] { printPage(PrintTarget::Printer); });
    f.onClick(paper, [] {
        // Only No opens the printer settings; Yes just closes the message.
        if (session().message(
                {QStringLiteral(
                     "        กำหนด Setting Printer ขนาดกระดาษ A4 หรือ กว้าง=21 ซม. สูง=29.7 ซม. พิมพ์แนวนอน "
                     "คลิก No แสดงการตั้งเครื่องพิมพ์"),
                 QStringLiteral("ขนาดกระดาษ"), Icon::Question, Buttons::YesNo, 1}) == Answer::No)
            hw7();
    });
    f.onClick(close1, [&] { f.reject(); });
    f.onClick(close2, [&] { f.reject(); });
    const Qt::Key kindKeys[] = {Qt::Key_H, Qt::Key_K, Qt::Key_L};
    // The loop counts from 0 and the button ids from 1. The counter is captured by value, since a
    // reference to it would outlive the loop.
    for (int k = 0; k < 3; ++k)
        f.bindKey(QKeyCombination(Qt::ControlModifier, kindKeys[k]), [&, k] {
            // The keys do nothing on the second page, so the kind cannot change behind lines
            // already built.
            if (pages->currentPage() != 0) return;
            kinds->button(k + 1)->setChecked(true);
            kinds->button(k + 1)->setFocus();
        });
    f.bindCaptionKeys();
    pages->bindKeys(f);
    // Both pages close with Esc: one binding for the key, whichever page shows.
    f.bindKey(QKeyCombination(Qt::Key_Escape), [&] { f.reject(); });
    f.resize(1000, 640);
    f.exec();
}

} // namespace mrv::assets
