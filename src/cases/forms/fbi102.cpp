/*
 * Draws one case as a working board: its particulars, totals, lines and document buttons. The
 * state and the rules lie in hub_; this form builds the widgets once, passes key presses and row
 * changes to hub_, and copies the resulting view back to the screen in draw. Both line grids and
 * draw work on the shared master2 cursor, whose row is the pointed line, and draw shows the grid
 * of the case's VAT mode. Drawing itself moves rows, pages and focus, so drawing_ is set meanwhile
 * and the handlers of those signals do nothing.
 */
#include "cases/forms/fbi102.h"

#include "cases/forms/gridfit.h"
#include "cases/forms/hubboard.h"
#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/thaifont.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mrv::cases {

void openFbi102() {
    fbi102 f;
    f.exec();
}

namespace {

constexpr int kMinLines = 3; // the lines the grid shows at the least

// Both line grids read this one cursor, so moving it in either changes the pointed line for the
// whole form.
db::Cursor& lines() {
    return session().work()[QStringLiteral("master2")];
}

QString money(const db::Cursor& c, const QString& field) {
    return c.eof() ? QString() : formnum(c.number(field));
}

// The columns of a line grid: the money columns of the VAT mode.
std::vector<GridColumn> lineColumns(int vatMode) {
    // The VAT mode picks the set of fields: with VAT inside the price the money columns read the
    // names ending in 7, such as tsum7, otherwise the plain ones, such as tsum. The heading says
    // which of the two is shown.
    const bool inside = vatMode == kVatInside;
    const QString head = inside ? QStringLiteral("รวมภาษี") : QStringLiteral("ไม่รวมภาษี");
    auto amount = [&head](const char* field) {
        const QString f = QString::fromLatin1(field);
        // The field name is captured by value because the function lives on in the column after
        // this call has returned; head is needed only while the list is being made.
        return GridColumn{head, f, false, 82, [f](const db::Cursor& c) { return money(c, f); }};
    };
    // Other code counts on these positions, from 0: priceHistory answers on column 2, the item,
    // and the labels above the grid stand over 7 and 8, the unit price and the line total. A
    // column put in before them means changing those numbers too.
    return {
        {QStringLiteral("รหัสโอน"), QStringLiteral("codeown"), false, 112},
        {QStringLiteral("ที่"), QStringLiteral("order"), false, 30},
        {QStringLiteral("รายการ (คลิกขวาดูราคาย้อนหลัง)"), QStringLiteral("raykan"), false, 190},
        {QStringLiteral("จำนวนหน่วย"), QStringLiteral("unit"), false, 70,
         [](const db::Cursor& c) { return money(c, QStringLiteral("unit")); }},
        {QStringLiteral("ชื่อหน่วย"), QStringLiteral("nameunit"), false, 62},
        amount(inside ? "pric2y7" : "pric2y"),
        amount(inside ? "ktsum7" : "ktsum"),
        amount(inside ? "perunit7" : "perunit"),
        amount(inside ? "tsum7" : "tsum"),
        {QStringLiteral("หมายเหตุ"), QStringLiteral("note"), false, 70},
        {QStringLiteral("จำนวนเบิก"), QStringLiteral("unitout"), false, 64,
         [](const db::Cursor& c) { return money(c, QStringLiteral("unitout")); }},
        {QStringLiteral("อายุ "), QStringLiteral("y_sub"), false, 34},
    };
}

// A line grid that asks for no more height than a few lines: the hub grows it when the screen
// has room (its layout gives it the stretch).
class LineGrid : public MasterGrid {
public:
    using MasterGrid::MasterGrid;
    QSize sizeHint() const override { return {MasterGrid::sizeHint().width(), minimumHeight()}; }
    // The minimum equals the hint, so the layout cannot squeeze the grid below it; extra height
    // comes only from the stretch.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The labels over a grid's columns, kept over them as the columns stand.
class ColumnLabels : public QWidget {
public:
    // The grid is only watched, not owned; its place and column widths are read again at each call
    // of place.
    ColumnLabels(MasterGrid* grid, QWidget* parent) : QWidget(parent), grid_(grid) {}
    // The labels are in no layout: place sets their geometry by hand. The strip therefore has to
    // be given a height for them here.
    void add(int column, const QString& text) {
        auto* l = new lbitem(text, this);
        l->setAlignment(Qt::AlignCenter);
        labels_.emplace_back(column, l);
        setMinimumHeight(std::max(minimumHeight(), l->sizeHint().height()));
    }
    void place() {
        // Both stand in one parent (the form, or the scroll area's page on a small screen).
        if (grid_->parentWidget() != parentWidget()) return;
        // Turns a column position of the viewport into a position in this strip, through the
        // parent they share. With grid and strip both at x 4 and the viewport 30 pixels into the
        // grid, left is 30, and a column at 620 gets its label at 650.
        const int left = grid_->x() + grid_->viewport()->x() - x();
        for (auto [column, label] : labels_)
            label->setGeometry(left + grid_->columnViewportPosition(column), 0, grid_->columnWidth(column),
                               height());
    }

protected:
    // Resizing and showing place the labels again; changes in the grid's header reach place
    // through the connection made in build.
    void resizeEvent(QResizeEvent*) override { place(); }
    void showEvent(QShowEvent*) override { place(); }

private:
    MasterGrid* grid_;
    std::vector<std::pair<int, QLabel*>> labels_;
};

// A box of the case; `chars` wide, or at least that wide when it takes the room left.
txtbackground* caseBox(QWidget* parent, int chars, bool stretches = false) {
    auto* b = new txtbackground(parent);
    b->setToolTip(kBoxTip);
    // Measured in zeros of the box's own font, so the width follows the font the form has set
    // before the box was made.
    const int width = b->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 10;
    if (stretches)
        b->setMinimumWidth(width);
    else
        b->setFixedWidth(width);
    return b;
}

QString leader(const QString& caption) {
    return caption + QString(4, u'.');
}

} // namespace

fbi102::fbi102(QWidget* parent)
    : Form(parent), hub_([](const QString& form) { return formRegistry().has(form); },
                         [this](const QString& form) { runHidden([&form] { formRegistry().open(form); }); }) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order is fixed: hub_ opens the case, build makes the widgets, and refresh fills them.
    // Drawing before build would write through pointers that are not set yet.
    hub_.open();
    build();
    refresh();
}

// Makes the widgets and connections once and puts no case data in them; draw does that each time.
// Several arrays filled here are read there by position, so their orders have to be changed
// together.
void fbi102::build() {
    // A point below the desktop's: the hub with its board of documents fits a 1024x600 screen.
    QFont hubFont = font();
    hubFont.setPointSizeF(hubFont.pointSizeF() - 1);
    // Set before any child is made: the children inherit this font, and the box widths and line
    // heights below are measured from it.
    setFont(hubFont);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->setSpacing(0);

    // The case: kind and method, posting, the standing note, vendor and receipt; its totals beside.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    lay->addLayout(top);
    auto* info = new QVBoxLayout;
    info->setSpacing(2);
    top->addLayout(info, 1);
    auto* r0 = new QHBoxLayout;
    kindLine_ = new lbitem(this);
    // Plain text, so that characters such as < in the case's data are shown as they are and not
    // taken for markup.
    kindLine_->setTextFormat(Qt::PlainText);
    postingLine_ = new lbitem(this);
    postingLine_->setTextFormat(Qt::PlainText);
    r0->addWidget(kindLine_);
    r0->addSpacing(16);
    r0->addWidget(postingLine_);
    r0->addStretch();
    info->addLayout(r0);
    note_ = new lbitem(kStandingNote, this);
    info->addWidget(note_);
    auto* r2 = new QHBoxLayout;
    vendor_ = caseBox(this, 18, true);
    phone_ = caseBox(this, 12); // a number with its area code and dashes, "043-123-4567"
    book_ = caseBox(this, 4);
    number_ = caseBox(this, 7);
    r2->addWidget(new lbitem(QStringLiteral("บริษัท/ห้าง/ร้าน"), this));
    r2->addWidget(vendor_, 1);
    r2->addWidget(new lbitem(QStringLiteral("โทรศัพท์"), this));
    r2->addWidget(phone_);
    r2->addWidget(new lbitem(QStringLiteral("เล่มที่"), this));
    r2->addWidget(book_);
    r2->addWidget(new lbitem(QStringLiteral("เลขที่"), this));
    r2->addWidget(number_);
    info->addLayout(r2);
    auto* r3 = new QHBoxLayout;
    address_ = caseBox(this, 30, true);
    date_ = caseBox(this, 15);
    r3->addWidget(new lbitem(QStringLiteral("ที่อยู่ "), this));
    r3->addWidget(address_, 1);
    r3->addWidget(new lbitem(QStringLiteral("วันที่ "), this));
    r3->addWidget(date_);
    info->addLayout(r3);

    auto* sums = new QGridLayout;
    sums->setVerticalSpacing(2);
    sums->addWidget(new lbitem(QStringLiteral("รวม(ราคากลาง)"), this), 0, 1, Qt::AlignCenter);
    const QString rows[] = {QStringLiteral("มูลค่าสินค้า"), QStringLiteral("ภาษีมูลค่าเพิ่ม"),
                            QStringLiteral("รวมเงิน")};
    for (int r = 0; r < 3; ++r) {
        sums->addWidget(new lbitem(leader(rows[r]), this), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            auto* b = new txtbackground(this);
            b->setAlignment(Qt::AlignRight);
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999.99")) + 12);
            // Stored column by column: the reference totals take 0 to 2 and the case's own 3 to 5.
            // The grand total of the case, c = 1 and r = 2, is box 5, and draw lists its six
            // figures in the same order.
            totals_[size_t(c * 3 + r)] = b;
            sums->addWidget(b, r + 1, c + 1);
        }
    }
    top->addLayout(sums);

    // VAT rate and mode; the labels over the grid's money columns.
    for (int mode : {kVatInside, kVatOnTop}) {
        // One grid for each VAT mode, built in advance with its own columns, so that a change of
        // mode only swaps which one is visible.
        auto* g = new LineGrid(lines(), lineColumns(mode), this);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setFocusPolicy(Qt::ClickFocus); // outside the tab order
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Fixed widths and a fixed order keep the columns under the labels of the strip.
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g->horizontalHeader()->setSectionsMovable(false);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // Header, three rows and the frame: with a header of 24, rows of 22 and a frame of 1 that
        // makes 24 + 66 + 2 = 92 pixels. LineGrid returns this height as its size hint.
        g->setMinimumHeight(g->horizontalHeader()->sizeHint().height() +
                            kMinLines * g->verticalHeader()->defaultSectionSize() + 2 * g->frameWidth());
        // Every column in sight: the grid scrolls up and down only.
        showEveryColumn(g);
        grids_[mode == kVatInside ? 0 : 1] = g;
    }
    auto* strip = new ColumnLabels(grids_[1], this);
    auto* sl = new QHBoxLayout(strip);
    sl->setContentsMargins(0, 0, 0, 0);
    vatRate_ = new txtbackground(strip);
    vatRate_->setAlignment(Qt::AlignRight);
    vatRate_->setToolTip(kBoxTip);
    vatRate_->setFixedWidth(vatRate_->fontMetrics().horizontalAdvance(QStringLiteral("99.99")) + 12);
    vatRate_->setFixedHeight(thaiLine(vatRate_->font()).height() + 6);
    vatInside_ = new QRadioButton(QStringLiteral("รวมในราคาสินค้า     "), strip);
    vatOnTop_ = new QRadioButton(QStringLiteral("ไม่รวมในราคาสินค้า"), strip);
    for (QRadioButton* r : {vatInside_, vatOnTop_}) {
        // The two options only show the mode of the case; draw checks them from the view and the
        // user cannot change them here.
        r->setEnabled(false);
        r->setFocusPolicy(Qt::NoFocus);
    }
    sl->addWidget(new lbitem(QStringLiteral("ภาษีมูลค่าเพิ่ม ร้อยละ"), strip));
    sl->addWidget(vatRate_);
    sl->addSpacing(12);
    sl->addWidget(new lbitem(QStringLiteral("ภาษี"), strip));
    sl->addWidget(vatInside_);
    sl->addWidget(vatOnTop_);
    sl->addStretch();
    // The numbers are positions in lineColumns, the unit price and the line total, and are the
    // same in both VAT modes.
    strip->add(7, QStringLiteral("ราคา/หน่วย"));
    strip->add(8, QStringLiteral("จำนวนเงินรวม"));
    strip->setFixedHeight(vatRate_->height());
    lay->addWidget(strip);
    for (MasterGrid* g : grids_) {
        lay->addWidget(g, 1);
        connect(g->horizontalHeader(), &QHeaderView::geometriesChanged, strip, [strip] { strip->place(); });
        connect(g, &MasterGrid::rowChanged, this, [this] {
            // Another line was pointed at: hub_ works out its view again, but the grids are not
            // reloaded, since only the pointer moved.
            if (!drawing_) runGuarded([this] { refresh(false); });
        });
        connect(g, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { runGuarded([this, at] { priceHistory(at); }); });
        onEnter(g, [this] {
            // The guard matters here because draw ends by giving the grid the focus, which would
            // otherwise start another refresh from within the drawing.
            if (!drawing_) refresh(false);
        });
    }

    // The pointed line, the reference price and the fixed buttons.
    const QString pointedCaptions[] = {QStringLiteral("รหัสโอนหลักที่ 1"),    QStringLiteral("รหัสโอนหลักที่ 2-6"),
                                       QStringLiteral("รหัสโอนหลักที่ 7-13"), QStringLiteral("โอนไป"),
                                       QStringLiteral("ประเภท"),          QStringLiteral("ชนิด")};
    const int pointedChars[] = {1, 5, 7, 17, 19, 24};
    auto* codes = new QHBoxLayout;
    auto* names = new QHBoxLayout;
    // Captions, widths and the texts in draw run in parallel over these six boxes. The first three
    // hold parts of the transfer code, so digits 2-6 get room for five characters and 7-13 for
    // seven; they go in the upper row and the names in the lower.
    for (int i = 0; i < 6; ++i) {
        auto* b = new txtbackground(this);
        b->setToolTip(QStringLiteral("รหัสโอนของรายการซื้อ/จ้าง (รายการ Pointer ชี้)"));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QString(pointedChars[i], u'0')) + 12);
        pointed_[size_t(i)] = b;
        QHBoxLayout* row = i < 3 ? codes : names;
        row->addWidget(new lbitem(pointedCaptions[i], this));
        row->addWidget(b);
    }

    auto fixed = [this](HubKey k) {
        auto* b = new QPushButton(fixedCaption(k), this);
        b->setFixedHeight(thaiLine(b->font()).height() + 6);
        // Kept by key, so that draw can enable each button and change its caption or tip without a
        // member for each.
        fixed_[k] = b;
        if (k == HubKey::F7) b->setToolTip(kF7Tip);
        if (k == HubKey::F8) b->setToolTip(kF8Tip);
        // Esc closes the form directly; the other keys go through press, where hub_ acts and the
        // form is drawn again.
        if (k == HubKey::Esc)
            onClick(b, [this] { reject(); });
        else
            onClick(b, [this, k] { press(k); });
        return b;
    };
    price_ = new QPushButton(this);
    price_->setToolTip(QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง"));
    price_->setFocusPolicy(Qt::NoFocus);
    price_->setFixedHeight(thaiLine(price_->font()).height() + 6);
    // Opens without going through hub_, so nothing is redrawn when it returns.
    onClick(price_, [] { rakaklang(); });
    priceLabel_ = new lbitem(this);
    priceLabel_->setTextFormat(Qt::PlainText);

    codes->addSpacing(12);
    codes->addWidget(price_);
    codes->addWidget(priceLabel_);
    codes->addStretch();
    codes->addWidget(fixed(HubKey::F2));
    codes->addWidget(fixed(HubKey::F3));
    lay->addLayout(codes);
    names->addStretch();
    names->addWidget(fixed(HubKey::F7));
    names->addWidget(fixed(HubKey::F8));
    lay->addLayout(names);
    auto* keys = new QHBoxLayout;
    for (HubKey k : {HubKey::F12, HubKey::F6, HubKey::F4, HubKey::F5})
        keys->addWidget(fixed(k));
    keys->addStretch();
    lay->addLayout(keys);

    // The board, with the help buttons and the close button beside its tabs.
    board_ = new HubBoard(
        *this, [this](const BoardButton& b) { pressBoard(b); }, this);
    connect(board_, &HubBoard::pageTurned, this, [this](int page) {
        // Only a turn made by the user is passed on. When draw shows the page of the view, hub_
        // already knows it.
        if (!drawing_) hub_.turnTo(page);
    });
    QHBoxLayout* tabs = board_->tabRow();
    QPushButton* help =
        helpButton(this, QStringLiteral("105 หรือ 3-31"), QStringLiteral("ทำหลักฐานต่างๆ (ฟอร์ม Center)"));
    tabs->addWidget(help);
    auto* center = new QPushButton(QStringLiteral("วิธีการทำงานในฟอร์มนี้ (ฟอร์ม Center)"), this);
    center->setFocusPolicy(Qt::NoFocus);
    onClick(center, [] { formcenter(); });
    tabs->addWidget(center);
    auto* age = new QPushButton(QStringLiteral("?"), this);
    age->setToolTip(QStringLiteral("อายุการใช้งาน กำหนดได้ที่ ตั้งค่าโอนและบันทึกโอนลงทะเบียน"));
    age->setFocusPolicy(Qt::NoFocus);
    onClick(age, [] { hw5(); });
    tabs->addWidget(age);
    tabs->addWidget(fixed(HubKey::Esc));
    for (QPushButton* b : {help, center, age})
        b->setFixedHeight(thaiLine(b->font()).height() + 6);
    lay->addWidget(board_);

    // Comes after the buttons and their captions have been made, so that none is missing when the
    // keys are bound.
    bindCaptionKeys();
    board_->bindKeys(*this);
}

MasterGrid* fbi102::shownGrid() const {
    // isVisibleTo asks whether the grid would show if the form did, so the answer holds even while
    // the form itself is hidden; isVisible would be false for both grids then.
    return grids_[0]->isVisibleTo(this) ? grids_[0] : grids_[1];
}

void fbi102::refresh(bool reload) {
    // hub_ must work out its view first, as draw only copies what the view holds.
    hub_.refresh();
    draw(reload);
}

void fbi102::draw(bool reload) {
    // Set before the first widget is touched and cleared as the last step. A return added in
    // between would leave it set, and row changes, page turns and focus would go unanswered from
    // then on.
    drawing_ = true;
    const HubView& v = hub_.view();
    setWindowTitle(v.title);
    kindLine_->setText(v.kindLine);
    postingLine_->setText(v.posting.text);
    // Only the text colour of the copied palette is replaced; the other colours stay those of the
    // label.
    QPalette p = postingLine_->palette();
    p.setColor(QPalette::WindowText, QColor(v.posting.colour.r, v.posting.colour.g, v.posting.colour.b));
    postingLine_->setPalette(p);
    // A text longer than its box shows its beginning.
    for (auto [box, text] : {std::pair{vendor_, v.vendor.trimmed()}, std::pair{address_, v.address.trimmed()},
                             std::pair{phone_, v.phone.trimmed()}, std::pair{book_, v.book.trimmed()},
                             std::pair{number_, v.number.trimmed()}, std::pair{date_, v.dateText}}) {
        box->setText(text);
        box->setCursorPosition(0);
    }
    vatRate_->setText(formnum(v.vatRate));
    vatInside_->setChecked(v.vatMode == kVatInside);
    // Any mode other than inside counts as on top, the same reading as in lineColumns, so the
    // option and the columns agree.
    vatOnTop_->setChecked(v.vatMode != kVatInside);
    price_->setText(v.priceButton);
    priceLabel_->setText(v.priceLabel);

    MasterGrid* shown = grid(v.vatMode);
    for (MasterGrid* g : grids_) {
        // Both grids are reloaded, not just the visible one, so the hidden one is not left with
        // old lines when the mode changes. The current line is set afterwards, on the rows just
        // read.
        if (reload) g->reload();
        g->setVisible(g == shown);
    }
    // The grid points at the line master2 stands on (a refresh may have moved it to the first).
    const db::Cursor& m2 = lines();
    // A case without lines leaves the cursor at the end, with no record to point at.
    if (!m2.eof()) shown->setCurrentRecno(m2.recno());

    const PointedLine& pl = v.pointed;
    const QString pointedTexts[] = {pl.registerDigit, pl.typeCode,           pl.kindCode,
                                    pl.registerName,  pl.typeName.trimmed(), pl.kindName.trimmed()};
    for (size_t i = 0; i < pointed_.size(); ++i)
        pointed_[i]->setText(pointedTexts[i]);
    // Reference figures first, then those of the case, each as net, VAT and sum: the order in
    // which build numbered the boxes.
    const Decimal shownTotals[] = {v.shown.refNet, v.shown.refVat, v.shown.refSum,
                                   v.shown.net,    v.shown.vat,    v.shown.sum};
    for (size_t i = 0; i < totals_.size(); ++i)
        totals_[i]->setText(formnum(shownTotals[i]));

    for (auto& [key, b] : fixed_)
        b->setEnabled(hub_.enabled(key));
    fixed_[HubKey::F2]->setToolTip(v.f2.tooltip);
    // F4 is the one fixed button whose caption depends on the case, so it is written at each
    // drawing.
    fixed_[HubKey::F4]->setText(v.f4f5.f4Caption);
    fixed_[HubKey::F4]->setToolTip(v.f4f5.f4.tooltip);
    fixed_[HubKey::F5]->setToolTip(v.f4f5.f5.tooltip);
    board_->setEnabledBy([this](const BoardButton& b) { return hub_.enabled(b); });
    board_->showPage(v.page);
    // Focus goes back to the grid after each drawing, so the arrow keys move through the lines
    // again once a button has been pressed.
    shown->setFocus(Qt::OtherFocusReason);
    drawing_ = false;
}

// hub_ may open another form for the key, through the callback given in the constructor, and that
// form may change the lines. The grids are therefore reloaded and not just repainted.
void fbi102::press(HubKey key) {
    hub_.pressFixed(key);
    draw(true);
}

// Works like press, for a button of the board: hub_ acts first, then the lines are read again.
void fbi102::pressBoard(const BoardButton& b) {
    hub_.pressBoard(b);
    draw(true);
}

void fbi102::priceHistory(const QPoint& at) {
    MasterGrid* g = shownGrid();
    const QModelIndex i = g->indexAt(at);
    // A click below the last line gives an invalid index and is ignored, like a click on another
    // column.
    if (!i.isValid() || i.column() != 2) return; // the item column only
    // The clicked line becomes the current one first, so that the history is asked for that line
    // and not for the one pointed at before.
    if (g->currentRow() != i.row()) g->setCurrentCell(i.row(), i.column());
    hub_.pressPriceHistory();
    draw(true);
}

// Sizes the window on its first showing only. Later showings, such as the return from a form
// opened by hub_, keep the size it has.
void fbi102::showEvent(QShowEvent* e) {
    if (!sized_) {
        sized_ = true;
        // The grid takes the room the screen has, up to about twenty lines.
        if (QScreen* s = screen()) {
            adjustSize();
            const int room = s->availableGeometry().height() - 48;
            // The natural height already holds the three lines of kMinLines, and 17 more make
            // twenty. With rows of 22 pixels and a height of 560, want is 560 + 374 = 934; if the
            // room is 720, the window becomes 720 high.
            const int want = height() + 17 * grids_[1]->verticalHeader()->defaultSectionSize();
            // On a screen with no room to spare the window keeps its natural size and is never
            // made smaller here.
            if (room > height()) resize(width(), std::min(room, want));
        }
    }
    Form::showEvent(e);
}

} // namespace mrv::cases
