/*
 * Builds the read-only panel that shows the pointed line's kind on framed pages, and turns clicks
 * on its reference prices into a signal. The constructor lays out the pages once; display() then
 * refills them from a KindPanel. Pages 1 and 3 each own a set of twelve price boxes, and a click
 * in either set emits referenceClicked with the box number, 1 to 12. The panel changes no value on
 * a click: what it shows moves on with the next display(). KindPanel and price() number the pages
 * from 1, while the frame counts from 0.
 */
#include "receipt/forms/kindpages.h"

#include "receipt/editor.h"

#include "core/help.h"
#include "core/thaitext.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::receipt {

namespace {

QColor colour(const cases::Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

// A read-only box of the panel: it shows, it takes neither focus nor typing.
QLineEdit* shownBox(QWidget* parent, int width, bool number = false) {
    auto* b = new QLineEdit(parent);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(width);
    if (number) b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

} // namespace

// A line edit used as a clickable number: it refuses focus, so a click on a price leaves the
// cursor in the box or cell the user was working in.
PriceBox::PriceBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
}

// The colour is set anew with each value, so a box that was red turns dark blue again when the
// match moves elsewhere. The palette is copied, changed in its text colour and set back, which
// leaves its other colours alone.
void PriceBox::setValue(const Decimal& v, bool red) {
    red_ = red;
    setText(formnum(v));
    QPalette p = palette();
    p.setColor(QPalette::Text, colour(red ? kRed : kDarkBlue));
    setPalette(p);
}

// The signal goes out on the press, not on the release, and for the left button alone; other
// buttons get just the normal handling of a line edit.
void PriceBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && isEnabled()) emit clicked();
}

KindPages::KindPages(const QString& page1Caption, QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(PageFrame::Look::Buttons, this);

    auto* p1 = new QWidget(frame_);
    auto* g1 = new QGridLayout(p1);
    g1->setContentsMargins(2, 2, 2, 2);
    g1->setVerticalSpacing(1);
    size_ = shownBox(p1, 150);
    unit_ = shownBox(p1, 70);
    place_ = shownBox(p1, 150);
    code_ = shownBox(p1, 90);
    high_ = shownBox(p1, 84, true);
    low_ = shownBox(p1, 84, true);
    forward_ = shownBox(p1, 84, true);
    g1->addWidget(new lbitem(QStringLiteral("ขนาดหรือลักษณะ"), p1), 0, 0);
    g1->addWidget(size_, 0, 1);
    g1->addWidget(new lbitem(QStringLiteral("หน่วยที่นับ"), p1), 0, 2);
    g1->addWidget(unit_, 0, 3);
    g1->addWidget(new lbitem(QStringLiteral("จำนวนอย่างสูง"), p1), 0, 4);
    g1->addWidget(high_, 0, 5);
    g1->addWidget(new lbitem(QStringLiteral("ที่เก็บ"), p1), 1, 0);
    g1->addWidget(place_, 1, 1);
    g1->addWidget(new lbitem(QStringLiteral("รหัส"), p1), 1, 2);
    g1->addWidget(code_, 1, 3);
    g1->addWidget(new lbitem(QStringLiteral("จำนวนอย่างต่ำ"), p1), 1, 4);
    g1->addWidget(low_, 1, 5);
    auto* forwardLabel = new lbitem(QStringLiteral("คงเหลือยกมา จากปีงบประมาณที่แล้ว"), p1);
    forwardLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g1->addWidget(forwardLabel, 2, 0, 1, 5);
    g1->addWidget(forward_, 2, 5);
    // Fills prices1_ through the reference it is given. This call and the one for prices3_ must
    // come before the connect loop at the end, which needs the boxes to exist.
    g1->addWidget(pricesGrid(prices1_, p1), 3, 0, 1, 6);
    g1->addWidget(hints(sources1_, p1), 4, 0, 1, 6);
    g1->setRowStretch(5, 1);

    // An empty page that holds the middle place, so that the durables page has frame index 2, as
    // display() expects.
    auto* p2 = new QWidget(frame_);

    auto* p3 = new QWidget(frame_);
    auto* g3 = new QGridLayout(p3);
    g3->setContentsMargins(2, 2, 2, 2);
    g3->setVerticalSpacing(1);
    auto* notice = new lbitem(QStringLiteral("ทะเบียนครุภัณฑ์  ยกเลิกการใช้งาน  แต่ต้องสร้าง  ทะเบียน/ประเภท/ชนิด  "
                                             "เพื่อเลือกทำใบเสร็จ  และทำทะเบียนคุมทรัพย์สิน , ข้อมูลเพิ่มเติม  หน่วยที่นับ"),
                              p3);
    notice->setWordWrap(true);
    durableUnit_ = shownBox(p3, 100);
    g3->addWidget(notice, 0, 0);
    g3->addWidget(durableUnit_, 0, 1, Qt::AlignBottom);
    g3->addWidget(pricesGrid(prices3_, p3), 1, 0, 1, 2);
    g3->addWidget(hints(sources3_, p3), 2, 0, 1, 2);
    g3->setRowStretch(3, 1);

    frame_->addPage(page1Caption, p1);
    frame_->addPage(QStringLiteral("บัญชีวัสดุถาวร ยกเลิก"), p2);
    frame_->addPage(kDurablesPageCaption, p3);
    // Index 1 stays disabled from here on, since display() switches just the indexes 0 and 2.
    frame_->setPageEnabled(1, false);
    lay->addWidget(frame_);

    // Both sets send the same numbers: index 0 is box 1 and index 11 is box 12. The receiver is
    // not told which page was clicked.
    for (int i = 0; i < 12; ++i) {
        connect(prices1_[size_t(i)], &PriceBox::clicked, this, [this, i] { emit referenceClicked(i + 1); });
        connect(prices3_[size_t(i)], &PriceBox::clicked, this, [this, i] { emit referenceClicked(i + 1); });
    }
}

// Boxes 1 to 6 are the prices with VAT for the six sources, and 7 to 12 the prices without it.
// Source 3 in the second row gives index 3 - 1 + 6 = 8, which is box 9. display(), price() and the
// click signal all rely on this order.
QWidget* KindPages::pricesGrid(std::array<PriceBox*, 12>& boxes, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    g->addWidget(new lbitem(QStringLiteral("รวมภาษี "), w), 1, 0);
    g->addWidget(new lbitem(QStringLiteral("ไม่รวมภาษี "), w), 2, 0);
    for (int n = 1; n <= 6; ++n) {
        auto* head = new lbitem(QStringLiteral("แบบที่ %1").arg(n), w);
        head->setAlignment(Qt::AlignCenter);
        head->setToolTip(sourceName(n));
        g->addWidget(head, 0, n);
        for (int row = 0; row < 2; ++row) {
            auto* b = new PriceBox(w);
            b->setFixedWidth(80);
            b->setToolTip(sourceName(n));
            boxes[size_t(n - 1 + 6 * row)] = b;
            g->addWidget(b, row + 1, n);
        }
    }
    // The empty seventh column takes the spare width, so the boxes stay together on the left.
    g->setColumnStretch(7, 1);
    return w;
}

// Hands the new button back through `sources`, because each page needs its own. The second and
// third hints describe what display() paints red and what a click on a price is for, so they have
// to change along with that behaviour.
QWidget* KindPages::hints(QPushButton*& sources, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* lines = new QGridLayout(w);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setVerticalSpacing(0);
    sources = new QPushButton(QStringLiteral("ราคากลาง"), w);
    sources->setToolTip(QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง"));
    sources->setFocusPolicy(Qt::NoFocus);
    connect(sources, &QPushButton::clicked, this, [] { rakaklang(); });
    lines->addWidget(sources, 0, 0, 2, 1, Qt::AlignVCenter);
    lines->addWidget(new lbitem(QStringLiteral("1. แก้ไขราคากลางที่ ทะเบียน/ประเภท/ชนิด"), w), 0, 1);
    lines->addWidget(new lbitem(QStringLiteral("2. ตัวเลขสีแดง ตรงกับ ภาษีและราคากลาง ข้างบน"), w), 0, 2);
    lines->addWidget(new lbitem(QStringLiteral("3. คลิกที่ตัวเลขใดก็ได้ เพื่อให้ค่าราคากลาง"), w), 1, 1, 1, 2);
    lines->setColumnStretch(3, 1);
    return w;
}

// Page 3 picks the durables set and every other page number the first set. The box number must be
// 1 to 12, as the index is not checked.
PriceBox* KindPages::price(int page, int box) const {
    return (page == 3 ? prices3_ : prices1_)[size_t(box - 1)];
}

// The text boxes of both pages are refilled whichever page is shown, while the prices go to the
// shown page alone.
void KindPages::display(const KindPanel& p) {
    frame_->setPageEnabled(0, p.page1Enabled);
    frame_->setPageEnabled(2, p.page3Enabled);
    // Panel page 3 is frame index 2; other values bring up index 0, so the empty middle page is
    // never chosen here.
    frame_->showPage(p.page == 3 ? 2 : 0);
    size_->setText(p.size.trimmed());
    unit_->setText(p.unit.trimmed());
    place_->setText(p.place.trimmed());
    code_->setText(p.code.trimmed());
    high_->setText(formnum(p.high));
    low_->setText(formnum(p.low));
    forward_->setText(formnum(p.broughtForward));
    durableUnit_->setText(p.durableUnit.trimmed());
    // The reference boxes keep what they showed while the pointed line has no code.
    if (!p.pricesFilled) return;
    // The other page's set keeps its earlier numbers and colours. p.red counts from 1, so 9 paints
    // index 8 red, and a value outside 1 to 12 leaves all twelve dark blue.
    auto& shown = p.page == 3 ? prices3_ : prices1_;
    for (int i = 0; i < 12; ++i)
        shown[size_t(i)]->setValue(p.prices[size_t(i)], p.red == i + 1);
}

} // namespace mrv::receipt
