/*
 * Builds the receipt's widgets once in the constructor and from then on only refills them from a
 * CaseView. Two grids stand over the same master2 cursor, one for each VAT mode; shownMode_ tells
 * which page is visible. showView writes the boxes, switches to the grid of the view's mode and
 * reads it again on the line the cursor stood on, with filling_ raised meanwhile so that its own
 * pointer moves do not go out as linePointed. A move made by the user does go out, and the holder
 * can answer with showPointed, which replaces the transfer code alone.
 */
#include "cases/forms/receiptpanel.h"

#include "cases/forms/columnlabels.h"
#include "cases/forms/shownbox.h"
#include "cases/pricehistory.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "ui/form.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mrv::cases {

namespace {

// The twelve columns: code, number, item, quantity, unit, four prices, note, issued, life.
constexpr std::array<int, kLineColumns> kWidths = {110, 28, 160, 72, 58, 86, 86, 86, 86, 60, 64, 36};

QLabel* caption(const QString& text, QWidget* parent, const QString& tip = {}) {
    auto* l = new QLabel(text, parent);
    l->setContentsMargins(0, 0, 4, 0); // the box beside it does not touch the caption
    if (!tip.isEmpty()) l->setToolTip(tip);
    return l;
}

// What follows a total row's caption when the rows are dotted.
const QString kLeader = QString(94, u'.');

} // namespace

// The boxes stay blank until the first showView. options.headers must hold a callable: makeGrid
// calls it once for each VAT mode, and an empty std::function throws.
ReceiptPanel::ReceiptPanel(db::Cursor& master2, Options options, QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);

    auto* lines = new QHBoxLayout;
    kindLine_ = new QLabel(this);
    QFont bold = kindLine_->font();
    bold.setBold(true);
    kindLine_->setFont(bold);
    posting_ = new QLabel(this);
    posting_->setFont(bold);
    lines->addWidget(kindLine_);
    lines->addSpacing(24);
    lines->addWidget(posting_);
    lines->addStretch();
    lay->addLayout(lines);

    // Three rows with their captions in column 0. The phone shares the vendor's row, and number
    // and date share the book's, through nested row layouts, so their widths do not set columns
    // for the other rows.
    auto* head = new QGridLayout;
    header_[Vendor] = shownBox(this, 420);
    header_[Phone] = shownBox(this, 150);
    header_[Address] = shownBox(this, 640);
    header_[Book] = shownBox(this, 110);
    header_[Number] = shownBox(this, 110);
    header_[Date] = shownBox(this, 190);
    head->addWidget(caption(QStringLiteral("บริษัท/ห้าง/ร้าน"), this), 0, 0);
    auto* vendor = new QHBoxLayout;
    vendor->addWidget(header_[Vendor]);
    vendor->addSpacing(12);
    vendor->addWidget(caption(QStringLiteral("โทรศัพท์"), this));
    vendor->addWidget(header_[Phone]);
    vendor->addStretch();
    head->addLayout(vendor, 0, 1);
    head->addWidget(caption(QStringLiteral("ที่อยู่"), this), 1, 0);
    head->addWidget(header_[Address], 1, 1, Qt::AlignLeft);
    head->addWidget(caption(QStringLiteral("เล่มที่"), this), 2, 0);
    auto* book = new QHBoxLayout;
    book->addWidget(header_[Book]);
    book->addSpacing(12);
    book->addWidget(caption(QStringLiteral("เลขที่"), this));
    book->addWidget(header_[Number]);
    book->addSpacing(12);
    book->addWidget(caption(QStringLiteral("วันที่"), this));
    book->addWidget(header_[Date]);
    book->addStretch();
    head->addLayout(book, 2, 1);
    head->setVerticalSpacing(3);
    lay->addLayout(head);

    auto* vat = new QHBoxLayout;
    vat->addWidget(caption(QStringLiteral("ภาษีมูลค่าเพิ่ม ร้อยละ"), this));
    rate_ = shownBox(this, 60);
    rate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vat->addWidget(rate_);
    vat->addSpacing(12);
    vat->addWidget(caption(QStringLiteral("ภาษี"), this));
    inside_ = new QRadioButton(QStringLiteral("รวมในราคาสินค้า"), this);
    onTop_ = new QRadioButton(QStringLiteral("ไม่รวมในราคาสินค้า"), this);
    // The group makes the two choices exclusive: checking one in showView clears the other.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* r : {inside_, onTop_}) {
        r->setEnabled(false); // the receipt editor's choice, shown only
        r->setFocusPolicy(Qt::NoFocus);
        modes->addButton(r);
        vat->addWidget(r);
    }
    vat->addSpacing(12);
    price_ = new QPushButton(this);
    price_->setToolTip(QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง"));
    price_->setFocusPolicy(Qt::NoFocus);
    vat->addWidget(price_);
    priceLabel_ = new QLabel(this);
    vat->addWidget(priceLabel_);
    vat->addStretch();
    lay->addLayout(vat);

    if (!options.gridHeading.isEmpty()) lay->addWidget(caption(options.gridHeading, this));
    // mode - 1 is the slot in the two-element arrays, so the mode constants have to be 1 and 2,
    // with kVatInside in slot 0 as grid(int) expects. Both pages get the stretch; the hidden one
    // takes no room, so the visible one has all the spare height.
    for (int mode : {kVatInside, kVatOnTop}) {
        gridPages_[size_t(mode - 1)] = makeGrid(master2, mode, options);
        lay->addWidget(gridPages_[size_t(mode - 1)], 1);
    }

    auto* bottom = new QHBoxLayout;
    auto* code = new QGridLayout;
    // Boxes 0..2 take the 1, 5 and 7 characters of the code and are 28, 64 and 84 wide; boxes 3..5
    // take the names and are 330 wide. The order is that of codeBox and showPointed.
    for (int i = 0; i < 6; ++i)
        code_[size_t(i)] = shownBox(this, i < 3 ? (i == 0 ? 28 : (i == 1 ? 64 : 84)) : 330, kCodeTip);
    const char* captions[] = {"รหัสโอนหลักที่ 1", "รหัสโอนหลักที่ 2-6", "รหัสโอนหลักที่ 7-13", "โอนไป", "ประเภท", "ชนิด"};
    auto* digits = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        digits->addWidget(caption(QString::fromUtf8(captions[i]), this, kCodeTip));
        digits->addWidget(code_[size_t(i)]);
    }
    digits->addStretch();
    code->addLayout(digits, 0, 0, 1, 2);
    // Row 0 holds the three digit boxes, so i = 3 goes to row 1 and i = 5 to row 3.
    for (int i = 3; i < 6; ++i) {
        code->addWidget(caption(QString::fromUtf8(captions[i]), this, kCodeTip), i - 2, 0);
        code->addWidget(code_[size_t(i)], i - 2, 1);
    }
    bottom->addLayout(code);
    bottom->addStretch();

    auto* sums = new QGridLayout;
    sums->addWidget(caption(QStringLiteral("รวม(ราคากลาง)"), this), 0, 2, Qt::AlignCenter);
    const char* rows[] = {"มูลค่าสินค้า", "ภาษีมูลค่าเพิ่ม", "รวมเงิน"};
    for (int r = 0; r < 3; ++r) {
        QLabel* row =
            caption(QString::fromUtf8(rows[r]) + (options.dottedTotals ? kLeader : QString()), this);
        if (options.dottedTotals) {
            // The dots run up to the amount and are cut there, as on the paper form.
            row->setMinimumWidth(1);
            // The width is the same for the three rows: the VAT caption and 24 dots. The leader
            // has 94 dots, so the text overruns this width and each row is cut at the same edge,
            // whatever the length of its caption.
            row->setFixedWidth(row->fontMetrics().horizontalAdvance(QStringLiteral("ภาษีมูลค่าเพิ่ม")) +
                               row->fontMetrics().horizontalAdvance(QString(24, u'.')));
        }
        sums->addWidget(row, r + 1, 0);
        totals_[size_t(r)] = shownMoney(this);
        refTotals_[size_t(r)] = shownMoney(this);
        // Narrower than the 150 that shownMoney sets; the later call holds.
        totals_[size_t(r)]->setFixedWidth(140);
        refTotals_[size_t(r)]->setFixedWidth(140);
        sums->addWidget(totals_[size_t(r)], r + 1, 1);
        sums->addWidget(refTotals_[size_t(r)], r + 1, 2);
    }
    life_ = new QPushButton(QStringLiteral("? อายุการใช้งาน"), this);
    life_->setToolTip(QStringLiteral("อายุการใช้งาน กำหนดได้ที่ ตั้งค่าโอนและบันทึกโอนลงทะเบียน"));
    life_->setFocusPolicy(Qt::NoFocus);
    // Stands in row 0 over the captions and amounts, beside the heading of the reference column,
    // which is why the total rows start at r + 1.
    sums->addWidget(life_, 0, 0, 1, 2, Qt::AlignLeft);
    bottom->addLayout(sums);
    lay->addLayout(bottom);

    connect(price_, &QPushButton::clicked, this, [] { runGuarded(rakaklang); });
    connect(life_, &QPushButton::clicked, this, [] { runGuarded(hw5); });
}

// Builds the page of one VAT mode and files its grid under that mode. Both modes have the same
// twelve columns; with the VAT inside, the four price columns are bound to the fields ending in 7.
// Headers, fields, kWidths and the cells from lineCells are matched by index alone, so a column
// moved in one must be moved in all four.
QWidget* ReceiptPanel::makeGrid(db::Cursor& master2, int vatMode, const Options& o) {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    const QStringList headers = o.headers(vatMode);
    const bool inside = vatMode == kVatInside;
    const char* fields[] = {"codeown",
                            "order",
                            "raykan",
                            "unit",
                            "nameunit",
                            inside ? "pric2y7" : "pric2y",
                            inside ? "ktsum7" : "ktsum",
                            inside ? "perunit7" : "perunit",
                            inside ? "tsum7" : "tsum",
                            "note",
                            "unitout",
                            "y_sub"};
    std::vector<GridColumn> columns;
    // headers.value(i) gives an empty header when the list is too short, where indexing would go
    // out of range. The cell function copies vatMode and i because it is called after this method
    // has returned; it asks lineCells for the whole row and takes its own cell.
    for (int i = 0; i < kLineColumns; ++i)
        columns.push_back({headers.value(i), QString::fromLatin1(fields[i]),
                           o.editable.contains(QString::fromLatin1(fields[i])), kWidths[size_t(i)],
                           [vatMode, i](const db::Cursor& c) { return lineCells(c, vatMode)[i]; }});
    auto* g = new MasterGrid(master2, std::move(columns), page);
    // With no editable field the grid opens no editor at all; otherwise the triggers leave out the
    // mere arrival of the pointer.
    g->setEditTriggers(o.editable.isEmpty() ? QAbstractItemView::NoEditTriggers : kTypingTriggers);
    g->setFocusPolicy(Qt::ClickFocus); // entered with the mouse only
    // Kept on so that the minimum width below, which counts the bar in, fits however many lines
    // the case has.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setSectionsMovable(false);
    g->verticalHeader()->setSectionsClickable(false);
    // Room for the header and six lines.
    g->setMinimumHeight(g->verticalHeader()->defaultSectionSize() * 6 +
                        g->horizontalHeader()->sizeHint().height());
    // Every column in sight: the columns are fixed in place and size.
    int width = 2 * g->frameWidth() + g->verticalHeader()->sizeHint().width() +
                g->verticalScrollBar()->sizeHint().width();
    for (int w : kWidths)
        width += w;
    g->setMinimumWidth(width);
    if (o.priceLabels) {
        using Caption = Options::PriceCaption;
        const std::vector<Caption> captions = o.priceCaptions.empty()
                                                  ? std::vector<Caption>{{QStringLiteral("ราคา/หน่วย")},
                                                                         {QStringLiteral("จำนวนเงินรวม")},
                                                                         {QStringLiteral("ราคา/หน่วย")},
                                                                         {QStringLiteral("จำนวนเงินรวม")}}
                                                  : o.priceCaptions;
        std::vector<ColumnLabels::Group> groups;
        int column = 5; // the reference unit price
        for (const Caption& c : captions) {
            // A span counts as at least one column and is cut at column 8, the last price column.
            // Spans of 2 and 2 cover 5-6 and 7-8; a span of 3 starting at 7 is cut to 7-8, and the
            // next caption, at 9, ends the loop. An empty text still uses up its columns but makes
            // no group. The four default captions take one column each, 5 to 8.
            const int last = std::min(column + std::max(c.columns, 1) - 1, 8);
            if (column > 8) break;
            if (!c.text.isEmpty()) groups.push_back({column, last, c.text});
            column = last + 1;
        }
        lay->addWidget(new ColumnLabels(g, std::move(groups), page));
    }
    lay->addWidget(g, 1);
    grids_[size_t(vatMode - 1)] = g;
    onEnter(g, [this] { emit gridEntered(); });
    // Moves made while showView reloads the grid are held back: the signal stands for a move by
    // the user, and the holder would otherwise be called in the middle of its own refresh.
    connect(g, &MasterGrid::rowChanged, this, [this](qint64 recno) {
        if (!filling_) emit linePointed(recno);
    });
    // shownMode_ has its initial kVatOnTop by now, so the grid for VAT on top is the one in sight
    // before the first showView.
    page->setVisible(vatMode == shownMode_);
    return page;
}

MasterGrid* ReceiptPanel::grid() const {
    return grid(shownMode_);
}

// A mode other than kVatInside counts as VAT on top, the same rule as in showView and vatChoice.
MasterGrid* ReceiptPanel::grid(int vatMode) const {
    return grids_[vatMode == kVatInside ? 0 : 1];
}

// Does not move master2 to another line by intent: the caller puts the cursor where it should
// stand and this keeps it there through the reload.
void ReceiptPanel::showView(const CaseView& v) {
    filling_ = true;
    kindLine_->setText(v.kindLine);
    posting_->setText(v.posting.text);
    posting_->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);")
                                .arg(v.posting.colour.r)
                                .arg(v.posting.colour.g)
                                .arg(v.posting.colour.b));
    header_[Vendor]->setText(v.vendor);
    header_[Address]->setText(v.address);
    header_[Phone]->setText(v.phone);
    header_[Book]->setText(v.book);
    header_[Number]->setText(v.number);
    header_[Date]->setText(v.dateText);
    rate_->setText(v.vatRate.toString(2));
    // The buttons are disabled, which stops the user's clicks but not setChecked.
    vatChoice(v.vatMode)->setChecked(true);
    price_->setText(v.priceButton);
    priceLabel_->setText(v.priceLabel);
    // Nothing is added up here: the view brings the amounts ready, in the row order value, VAT,
    // total.
    const Decimal* shown[] = {&v.shown.net, &v.shown.vat, &v.shown.sum};
    const Decimal* reference[] = {&v.shown.refNet, &v.shown.refVat, &v.shown.refSum};
    for (int r = 0; r < 3; ++r) {
        totals_[size_t(r)]->setValue(*shown[r]);
        refTotals_[size_t(r)]->setValue(*reference[r]);
    }
    showPointed(v.pointed);

    // Settled before grid() is asked below, since grid() follows shownMode_. A mode other than
    // kVatInside becomes kVatOnTop, so one page is visible whatever the view holds.
    shownMode_ = v.vatMode == kVatInside ? kVatInside : kVatOnTop;
    for (int mode : {kVatInside, kVatOnTop})
        gridPages_[size_t(mode - 1)]->setVisible(mode == shownMode_);
    MasterGrid* g = grid();
    db::Cursor& lines = g->cursor();
    // Noted before the reload, which may move the pointer. 0 stands for no line: at the end of the
    // cursor there is none to go back to.
    const qint64 pointed = lines.eof() ? 0 : lines.recno();
    g->reload();
    if (pointed) g->setCurrentRecno(pointed);
    filling_ = false;
}

// An empty PointedLine clears the six boxes, so the code of the line before does not linger.
void ReceiptPanel::showPointed(const PointedLine& p) {
    const QString* texts[] = {&p.registerDigit, &p.typeCode, &p.kindCode,
                              &p.registerName,  &p.typeName, &p.kindName};
    for (int i = 0; i < 6; ++i)
        code_[size_t(i)]->setText(*texts[i]);
}

} // namespace mrv::cases
