/*
 * Builds and runs the modal form that prints a receipt for the case row under the session's
 * "master1" cursor. The constructor takes one PrintBoxes value from that row, spreads it over the
 * widgets and wires the keys and clicks. boxes() goes the other way and gathers the widgets into a
 * new PrintBoxes, which print() passes to printPage with a target, preview or printer. The page
 * count is fixed while the form is built; it bounds the page choice and blocks printing when it is
 * zero. Edits live in the widgets alone and are gone when the form closes.
 */
#include "receipt/forms/fbi107.h"

#include "cases/caserow.h"
#include "core/help.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "db/cursor.h"
#include "ui/datebox.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::receipt {

void openFbi107() {
    fbi107 f;
    f.exec();
}

namespace {

// The mask has one X per character, so `width` counts characters while `pixels` sets just the
// minimum width on screen; the layout may still stretch the box.
txtdata* textBox(int width, int pixels, QWidget* parent) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, u'X'));
    b->setMinimumWidth(pixels);
    return b;
}

} // namespace

fbi107::fbi107(QWidget* parent) : Form(parent) {
    // CustomizeWindowHint drops the default title-bar buttons and leaves a bare title bar, so the
    // form carries its own end button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QString());
    Session& s = session();
    const cases::CaseRow c = cases::CaseRow::of(s.work()[QStringLiteral("master1")]);
    const PrintBoxes start = printBoxes(c);
    // Kept as a number for boxes() and the page check, so neither has to parse the text of the
    // pages box.
    pageCount_ = start.pages;

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(printTitle(s.y_sele), this));

    auto* details = new QGroupBox(QStringLiteral("รายละเอียดการพิมพ์ (ไม่บันทึกจัดเก็บ แก้ไขเพื่อส่งค่าพิมพ์เท่านั้น)"), this);
    auto* g = new QGridLayout(details);
    id_ = new txtbackground(details);
    // boxes() reads this text back with toLongLong, which gives 0 for text that is not a plain
    // number; keep it free of grouping marks or added words.
    id_->setText(QString::number(start.idno));
    id_->setMaximumWidth(90);
    title_ = textBox(70, 420, details);
    title_->setText(start.title);
    g->addWidget(new lbitem(QStringLiteral("รหัสใบเสร็จ"), details), 0, 0);
    g->addWidget(id_, 0, 1);
    g->addWidget(new lbitem(QStringLiteral("ชื่อรายงาน "), details), 0, 2);
    g->addWidget(title_, 0, 3, 1, 3);

    auto* dateRow = new QHBoxLayout;
    date_ = new DateBox(details);
    date_->setMinimumWidth(200);
    date_->setDate(start.date);
    now_ = new QPushButton(details);
    now_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    now_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    now_->setFocusPolicy(Qt::NoFocus);
    dateRow->addWidget(date_);
    dateRow->addWidget(now_);
    dateRow->addStretch();
    g->addWidget(new lbitem(QStringLiteral("วันที่ "), details), 1, 0);
    g->addLayout(dateRow, 1, 1, 1, 2);
    book_ = textBox(20, 140, details);
    book_->setText(start.book);
    number_ = textBox(20, 140, details);
    number_->setText(start.number);
    auto* bookRow = new QHBoxLayout;
    bookRow->addWidget(new lbitem(QStringLiteral("เล่มที่"), details));
    bookRow->addWidget(book_);
    bookRow->addWidget(new lbitem(QStringLiteral("เลขที่"), details));
    bookRow->addWidget(number_);
    bookRow->addStretch();
    g->addLayout(bookRow, 1, 3, 1, 3);

    vendor_ = textBox(70, 420, details);
    vendor_->setText(start.vendor);
    g->addWidget(new lbitem(QStringLiteral("บริษัท/ห้าง/ร้าน"), details), 2, 0);
    g->addWidget(vendor_, 2, 1, 1, 5);
    address_ = textBox(100, 600, details);
    address_->setText(start.address);
    g->addWidget(new lbitem(QStringLiteral("ที่อยู่ "), details), 3, 0);
    g->addWidget(address_, 3, 1, 1, 5);
    phone_ = textBox(25, 200, details);
    phone_->setText(start.phone);
    g->addWidget(new lbitem(QStringLiteral("โทรศัพท์"), details), 4, 0);
    g->addWidget(phone_, 4, 1, 1, 2);
    note_ = textBox(70, 420, details);
    note_->setText(start.note);
    g->addWidget(new lbitem(QStringLiteral("หมายเหตุ"), details), 5, 0);
    g->addWidget(note_, 5, 1, 1, 5);

    auto* pagesRow = new QHBoxLayout;
    pages_ = new txtbackground(details);
    pages_->setText(QString::number(start.pages));
    pages_->setMaximumWidth(60);
    pages_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page_ = new QSpinBox(details);
    // Five pages give the range 1 to 5; no pages give 0 to 0, so the box can show 0. The range
    // must be set before the value, because a spin box cuts a value to its current range and
    // starts out at 0 to 99.
    page_->setRange(start.pages == 0 ? 0 : 1, std::max(start.pages, 0));
    page_->setValue(start.page);
    page_->setMinimumWidth(70);
    pagesRow->addWidget(new lbitem(QStringLiteral("รายงานมีทั้งหมด"), details));
    pagesRow->addWidget(pages_);
    pagesRow->addWidget(new lbitem(QStringLiteral("หน้า ต้องการพิมพ์หน้า"), details));
    pagesRow->addWidget(page_);
    pagesRow->addStretch();
    g->addLayout(pagesRow, 6, 0, 1, 6);
    lay->addWidget(details);

    auto* options = new QGroupBox(kPrintModeHeading, this);
    auto* ol = new QGridLayout(options);
    // The modes and the layouts share one parent widget, where radio buttons exclude each other by
    // default. A group for each set keeps a choice of layout from clearing the mode.
    auto* modeGroup = new QButtonGroup(this);
    const QStringList modeCaptions = printModeCaptions();
    for (int i = 0; i < 3; ++i) {
        modes_[size_t(i)] = new QRadioButton(modeCaptions[i], options);
        modeGroup->addButton(modes_[size_t(i)], i + 1);
        ol->addWidget(modes_[size_t(i)], 0, i);
    }
    // modeOption() indexes with mode - 1 and no bounds check, so start.mode has to be 1, 2 or 3.
    // The same holds for start.layout below, with 1 or 2.
    modeOption(start.mode)->setChecked(true);
    auto* layoutGroup = new QButtonGroup(this);
    const char* layoutCaptions[] = {"พิมพ์แบบไม่มีรวม(ราคากลาง) ^M", "พิมพ์แบบมีรวม(ราคากลาง) ^N"};
    for (int i = 0; i < 2; ++i) {
        layouts_[size_t(i)] = new QRadioButton(QString::fromUtf8(layoutCaptions[i]), options);
        layoutGroup->addButton(layouts_[size_t(i)], i + 1);
        ol->addWidget(layouts_[size_t(i)], 1, i);
    }
    layoutOption(start.layout)->setChecked(true);
    vat_ = new QCheckBox(QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม"), options);
    vat_->setChecked(start.vat);
    ol->addWidget(vat_, 2, 0, 1, 3);
    lay->addWidget(options);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(QStringLiteral("ขนาดกระดาษ F5"), this);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    preview_ = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), this);
    print_ = new QPushButton(QStringLiteral("พิมพ์ F9"), this);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    end_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    for (QPushButton* b : {paper_, preview_, print_, end_})
        buttons->addWidget(b);
    buttons->addStretch();
    lay->addLayout(buttons);

    // With no lines to print the form still opens and its text can be edited, but the page box and
    // both print buttons are off, and the tip saying why replaces the print button's own.
    if (start.pages == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{pages_, page_, preview_, print_})
            w->setToolTip(kNoLinesTip);
        page_->setEnabled(false);
        preview_->setEnabled(false);
        print_->setEnabled(false);
    }

    // The option keys choose their option and run its click, as a click there does.
    const std::pair<Qt::Key, QRadioButton*> optionKeys[] = {
        {Qt::Key_H, modes_[0]},   {Qt::Key_K, modes_[1]},   {Qt::Key_L, modes_[2]},
        {Qt::Key_M, layouts_[0]}, {Qt::Key_N, layouts_[1]},
    };
    for (const auto& [key, option] : optionKeys)
        bindKey(QKeyCombination(Qt::ControlModifier, key), option);
    // Corrects the number shown once the user leaves the box. boxes() applies chosenPage again, so
    // a print does not depend on the box having been left.
    onLeave(page_, [this] { page_->setValue(chosenPage(page_->value(), pageCount_)); });
    // The button takes no focus, so a click leaves the cursor in the date box. The focus is moved
    // by hand before the new date is set; otherwise the date box would be left later, with the
    // half-typed entry still in progress.
    onClick(now_, [this] {
        db::Cursor& k = kaddressRow();
        if (date_->hasFocus()) title_->setFocus(Qt::OtherFocusReason); // a date being typed is left first
        // Without a row to read, the null QDate replaces the date that was shown.
        date_->setDate(k.eof() ? QDate() : k.date(QStringLiteral("curentday")));
    });
    onClick(paper_, [this] { paperHelp(); });
    onClick(preview_, [this] { print(PrintTarget::Preview); });
    onClick(print_, [this] { print(PrintTarget::Printer); });
    onClick(end_, [this] { reject(); });
    bindCaptionKeys();
}

// Reads the widgets afresh at each call, so a second print picks up whatever was edited after the
// first.
PrintBoxes fbi107::boxes() const {
    PrintBoxes b;
    b.idno = id_->text().toLongLong();
    b.title = title_->text();
    b.date = date_->date();
    b.book = book_->text();
    b.number = number_->text();
    b.vendor = vendor_->text();
    b.address = address_->text();
    b.phone = phone_->text();
    b.note = note_->text();
    b.pages = pageCount_;
    // No pages means page 0, without asking chosenPage; otherwise the spin box value goes through
    // it together with the count.
    b.page = pageCount_ == 0 ? 0 : chosenPage(page_->value(), pageCount_);
    // The group lets one mode be checked at a time, so at most one pass assigns. If none were
    // checked, b.mode would keep the default of PrintBoxes.
    for (int m = 1; m <= 3; ++m)
        if (modeOption(m)->isChecked()) b.mode = m;
    b.layout = layoutOption(2)->isChecked() ? 2 : 1;
    b.vat = vat_->isChecked();
    return b;
}

// The boxes are read before the form is hidden, and printPage works on that copy. The zero-page
// test repeats what the disabled buttons already ensure, so a call by another path prints nothing
// either.
void fbi107::print(PrintTarget target) {
    const PrintBoxes b = boxes();
    if (b.pages == 0) return;
    // Starts as Failed so that the form stays open unless printPage itself reports Changed.
    PrintOutcome outcome = PrintOutcome::Failed;
    runHidden([&] { outcome = printPage(b, target); });
    // Changed is the one outcome that closes the form; after the others it stays open with its
    // edits, ready for another page or another try.
    if (outcome == PrintOutcome::Changed) reject();
}

// The paper question is put for landscape whatever mode or layout is chosen.
void fbi107::paperHelp() {
    askPaper(Paper::Landscape);
}

} // namespace mrv::receipt
