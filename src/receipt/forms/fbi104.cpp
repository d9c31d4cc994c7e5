/*
 * Builds the receipt editor's screen and joins it to a ReceiptEditor, which holds the logic. Every
 * control hands plain values to the editor and passes the Step it returns to settle() or
 * settleEdit(); both redraw from editor_.view(), so the widgets keep no state of the case
 * themselves. settle() also reloads the grids and moves the focus, settleEdit() leaves the focus
 * where the user put it. Two flags guard against signals the form raises itself: focusing_ while
 * it moves within the grid, closing_ once it is going away. scanning_ tells whether a barcode
 * entry is being taken.
 */
#include "receipt/forms/fbi104.h"

#include "receipt/forms/columnstrip.h"
#include "receipt/forms/kindpages.h"
#include "receipt/forms/scanbox.h"
#include "receipt/scan.h"

#include "cases/hub.h"
#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/numtext.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::receipt {

// Runs modally; the form lives on the stack, so its destructor has run by the time this returns.
void openFbi104() {
    fbi104 f;
    f.exec();
}

namespace {

constexpr int kCellMoneyWidth = 86;

// Looked up in the session's working set on each call; both grids are built on this same cursor.
db::Cursor& master2() {
    return session().work()[QStringLiteral("master2")];
}

// The line grid of a VAT mode: G1 shows and takes the values with VAT, G2 those without.
std::vector<GridColumn> lineColumns(int mode) {
    const QString tax = mode == cases::kVatInside ? QStringLiteral("รวมภาษี") : QStringLiteral("ไม่รวมภาษี");
    auto money = [](const QString& field) {
        return [field](const db::Cursor& c) { return formnum(c.number(field)); };
    };
    // The field depends on the VAT mode through cellField(), the same function cellEdited() uses
    // to find its way back from a field name to a MoneyCell.
    auto cell = [&](MoneyCell c, int width) {
        const QString f = cellField(c, mode);
        return GridColumn{tax, f, true, width, money(f)};
    };
    const QString unit = QStringLiteral("unit");
    // The order is relied on elsewhere: columnOf() returns these positions counted from 0, the
    // strips use 5 to 8 for the money columns, and a right click tests kItemColumn. A column added
    // or moved here needs all of them changed.
    return {
        {QStringLiteral("รหัสโอน"), QStringLiteral("codeown"), false, 112, {}},
        {QStringLiteral("ที่"), QStringLiteral("order"), false, 30, {}},
        {QStringLiteral("รายการ (คลิกขวาดูราคาย้อนหลัง)"), QStringLiteral("raykan"), true, 214, {}},
        {QStringLiteral("จำนวนหน่วย"), unit, true, 72, money(unit)},
        {QStringLiteral("ชื่อหน่วย"), QStringLiteral("nameunit"), true, 62, {}},
        cell(MoneyCell::RefPrice, kCellMoneyWidth),
        cell(MoneyCell::RefAmount, kCellMoneyWidth),
        cell(MoneyCell::Price, kCellMoneyWidth),
        cell(MoneyCell::Amount, kCellMoneyWidth),
        {QStringLiteral("หมายเหตุ"), QStringLiteral("note"), true, 84, {}},
    };
}

txtdata* textBox(int width, int pixels, QWidget* parent) {
    auto* b = new txtdata(parent);
    // One X per character: a width of 20 gives a mask of twenty. The pixels are only the least
    // width on the screen.
    b->setMask(QString(width, u'X'));
    b->setMinimumWidth(pixels);
    return b;
}

QPushButton* iconButton(QStyle::StandardPixmap icon, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    // Without focus of its own, a click leaves the box being edited focused, so a handler that
    // needs that entry finished must move the focus itself.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A number typed into a grid cell: commas and blanks allowed, a blank is 0; nothing for another text.
std::optional<Decimal> cellNumber(QString text) {
    // "1,250.50" becomes 1250.50 and an emptied cell becomes 0, so clearing a quantity is an edit
    // to 0, while "abc" gives nothing and is not sent on.
    text.remove(u',');
    text = text.trimmed();
    if (text.isEmpty()) return Decimal(0);
    Decimal d;
    if (!Decimal::tryParse(text, d)) return std::nullopt;
    return d;
}

QString rateText(const Decimal& rate) {
    // Five characters with two decimals: 7 is formatted with a leading blank and shown as 7.00.
    return str(rate, 5, 2).trimmed();
}

// The two grids in one place; it asks for room for a few lines and grows with the form.
class GridStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;
    QSize sizeHint() const override { return {QStackedWidget::sizeHint().width(), 170}; }
};

} // namespace

// Must agree with the order of the columns in lineColumns().
int fbi104::columnOf(MoneyCell c) {
    switch (c) {
    case MoneyCell::Quantity:
        return 3;
    case MoneyCell::RefPrice:
        return 5;
    case MoneyCell::RefAmount:
        return 6;
    case MoneyCell::Price:
        return 7;
    case MoneyCell::Amount:
        return 8;
    }
    return 3;
}

// The editor keeps a reference to catalogue_, so catalogue_ must be constructed before it and
// outlive it. The function given to the editor opens forms by name; it captures this, and the
// first call into the editor comes at the end of the constructor, when the widgets exist.
fbi104::fbi104(QWidget* parent)
    : Form(parent), catalogue_(*session().database(), session().y_sele.toInt()),
      editor_(catalogue_, [this](const QString& form) {
          FormRegistry& r = formRegistry();
          // A form that is not registered counts as one in which nothing was chosen.
          if (!r.has(form)) return false;
          // The shop picker stands over the editor; the other forms take its place while they run.
          if (form == QLatin1String("fran102")) return r.open(form);
          bool chosen = false;
          runHidden([&] { chosen = r.open(form); });
          return chosen;
      }) {
    // The title bar has no close button, so leaving with the mouse goes through the exit button
    // and the editor's completeness test.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setToolTip(QStringLiteral("อายุการใช้งาน กำหนดที่ ตั้งค่าโอน และ บันทึกโอนลงทะเบียน"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 4, 6, 4);
    lay->setSpacing(2);

    // --- header and vendor
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(4);
    top->setVerticalSpacing(1);
    auto* row1 = new QHBoxLayout;
    date_ = new DateBox(this);
    date_->setMinimumWidth(190);
    now_ = iconButton(QStyle::SP_FileDialogDetailedView,
                      QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"), this);
    // The header boxes are placed by their HeaderBox value and not in the order they are built,
    // because the handlers and showView() loop over them by that number.
    header_[size_t(HeaderBox::Book)] = textBox(20, 110, this);
    header_[size_t(HeaderBox::Number)] = textBox(20, 130, this);
    row1->addWidget(new lbitem(QStringLiteral("วันที่ "), this));
    row1->addWidget(date_);
    row1->addWidget(now_);
    row1->addSpacing(12);
    row1->addWidget(new lbitem(QStringLiteral("เล่มที่"), this));
    row1->addWidget(header_[size_t(HeaderBox::Book)]);
    row1->addWidget(new lbitem(QStringLiteral("เลขที่"), this));
    row1->addWidget(header_[size_t(HeaderBox::Number)]);
    row1->addSpacing(12);
    shopScan_ = new ScanBox(kShopScanWidth, this);
    shopHint_ = new lbitem(kScanHint, this);
    shopHint_->hide();
    row1->addWidget(shopScan_);
    row1->addWidget(shopHint_);
    row1->addStretch();
    top->addLayout(row1, 0, 0, 1, 2);

    auto* row2 = new QHBoxLayout;
    shop_ = new QPushButton(QStringLiteral("บริษัท/ห้าง/ร้าน F2"), this);
    shop_->setToolTip(QStringLiteral("เลือก บริษัท/ห้าง/ร้าน ที่ซื้อประจำ"));
    header_[size_t(HeaderBox::Vendor)] = textBox(70, 430, this);
    shopBar_ =
        iconButton(QStyle::SP_FileDialogContentsView, QStringLiteral("ค้นหา บริษัท/ห้าง/ร้าน ด้วยรหัสบาร์โค้ด"), this);
    header_[size_t(HeaderBox::Phone)] = textBox(20, 170, this);
    row2->addWidget(shop_);
    row2->addWidget(header_[size_t(HeaderBox::Vendor)], 1);
    row2->addWidget(shopBar_);
    row2->addSpacing(12);
    row2->addWidget(new lbitem(QStringLiteral("โทรศัพท์"), this));
    row2->addWidget(header_[size_t(HeaderBox::Phone)]);
    top->addLayout(row2, 1, 0, 1, 2);

    auto* row3 = new QHBoxLayout;
    header_[size_t(HeaderBox::Address)] = textBox(100, 480, this);
    rate_ = new txtdata(this);
    rate_->setMask(QStringLiteral("99.99"));
    rate_->setFixedWidth(56);
    rate_->setToolTip(QStringLiteral("ต้องไม่มีรายการในใบเสร็จ จึงจะแก้ไข ร้อยละ ได้"));
    setEqual_ = new QPushButton(QStringLiteral("กำหนดเท่ากัน"), this);
    // Left out of the Tab order, but a click takes the focus, so a box being edited is left first
    // and its value stored before the prices are copied.
    setEqual_->setFocusPolicy(Qt::ClickFocus);
    row3->addWidget(new lbitem(QStringLiteral("ที่อยู่ "), this));
    row3->addWidget(header_[size_t(HeaderBox::Address)], 1);
    row3->addSpacing(8);
    row3->addWidget(new lbitem(QStringLiteral("ภาษีมูลค่าเพิ่ม ร้อยละ"), this));
    row3->addWidget(rate_);
    row3->addSpacing(8);
    row3->addWidget(setEqual_);
    top->addLayout(row3, 2, 0, 1, 2);

    auto* row4 = new QHBoxLayout;
    row4->setSpacing(4);
    row4->addWidget(new lbitem(QStringLiteral("ภาษี"), this));
    // The VAT options and the price sources have the same parent. Without a group each, Qt would
    // treat them all as one exclusive set, and choosing a source would clear the VAT mode.
    auto* vatGroup = new QButtonGroup(this);
    vat_[0] = new QRadioButton(QStringLiteral("รวมในราคาสินค้า ^Q"), this);
    vat_[1] = new QRadioButton(QStringLiteral("ไม่รวมในราคาสินค้า ^R"), this);
    for (int i = 0; i < 2; ++i) {
        vatGroup->addButton(vat_[size_t(i)], i + 1);
        row4->addWidget(vat_[size_t(i)]);
    }
    row4->addSpacing(10);
    row4->addWidget(new lbitem(QStringLiteral("ราคากลาง"), this));
    auto* sourceGroup = new QButtonGroup(this);
    // Letter n - 1 belongs to source n, so source 1 shows ^K and source 6 shows ^P. The shortcuts
    // bound further down must follow the same run.
    const char* keys = "KLMNOP";
    for (int n = 1; n <= 6; ++n) {
        auto* o = new QRadioButton(QStringLiteral("%1 ^%2").arg(n).arg(QLatin1Char(keys[n - 1])), this);
        o->setToolTip(sourceName(n));
        sourceGroup->addButton(o, n);
        sources_[size_t(n - 1)] = o;
        row4->addWidget(o);
    }
    row4->addWidget(new lbitem(QStringLiteral("<- เมาส์ชี้ดูชื่อราคากลาง"), this));
    row4->addSpacing(8);
    sourceButton_ = new QPushButton(this);
    sourceButton_->setToolTip(QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง"));
    row4->addWidget(sourceButton_);
    row4->addStretch();
    top->addLayout(row4, 3, 0, 1, 2);
    lay->addLayout(top);

    // --- line actions (left) and the pointed line (right)
    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    auto* actionsBox = new QGroupBox(QStringLiteral("เลือกดำเนินการ"), this);
    auto* al = new QVBoxLayout(actionsBox);
    al->setContentsMargins(6, 2, 6, 2);
    al->setSpacing(0);
    for (int i = 0; i < kLineActions; ++i) {
        auto* o = new QRadioButton(actionCaption(LineAction(i)), actionsBox);
        o->setAutoExclusive(false); // the group never shows a choice
        actions_[size_t(i)] = o;
        al->addWidget(o);
    }
    al->addWidget(new lbitem(kActionsHint, actionsBox));
    auto* scanRow = new QHBoxLayout;
    lineScan_ = new ScanBox(kScanWidth, actionsBox);
    lineHint_ = new lbitem(kScanHint, actionsBox);
    lineHint_->hide();
    scanRow->addWidget(lineScan_);
    scanRow->addWidget(lineHint_);
    scanRow->addStretch();
    al->addLayout(scanRow);
    al->addStretch();
    middle->addWidget(actionsBox);

    auto* pointedBox = new QGroupBox(QStringLiteral("รายละเอียดของรายการที่ Pointer ชี้"), this);
    auto* pl = new QGridLayout(pointedBox);
    pl->setContentsMargins(4, 2, 4, 2);
    pl->setHorizontalSpacing(4);
    pl->setVerticalSpacing(1);
    // Boxes 0 to 2 take the three parts of the code and 3 to 5 the matching names; showView()
    // fills them in that order.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QLineEdit(pointedBox);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        pointed_[size_t(i)] = b;
    }
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new lbitem(QStringLiteral("Pionter ชี้ =>"), pointedBox));
    codeRow->addWidget(new lbitem(QStringLiteral("    รหัสโอน =>"), pointedBox));
    const char* digits[] = {"หลักที่ 1", "หลักที่ 2-6", "หลักที่ 7-13"};
    const int codeWidths[] = {24, 58, 78};
    for (int i = 0; i < 3; ++i) {
        codeRow->addWidget(new lbitem(QString::fromUtf8(digits[i]), pointedBox));
        pointed_[size_t(i)]->setFixedWidth(codeWidths[i]);
        codeRow->addWidget(pointed_[size_t(i)]);
    }
    codeRow->addStretch();
    pl->addLayout(codeRow, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new lbitem(QStringLiteral("      รายการ =>"), pointedBox));
    const char* names[] = {"โอนไป", "ประเภท", "ชนิด"};
    const int nameWidths[] = {120, 150, 150};
    for (int i = 0; i < 3; ++i) {
        nameRow->addWidget(new lbitem(QString::fromUtf8(names[i]), pointedBox));
        pointed_[size_t(i + 3)]->setMinimumWidth(nameWidths[i]);
        nameRow->addWidget(pointed_[size_t(i + 3)], 1);
    }
    pl->addLayout(nameRow, 1, 0);
    kind_ = new KindPages(consumablesPageCaption(session().y_sele), pointedBox);
    pl->addWidget(kind_, 2, 0);
    middle->addWidget(pointedBox, 1);
    lay->addLayout(middle);

    // --- the grids, with the column labels over them and the totals under them
    grids_ = new GridStack(this);
    // Both grids show the same rows of master2 and differ only in the money fields, so changing
    // the VAT mode swaps the grid on top and needs no other data.
    g1_ = new MasterGrid(master2(), lineColumns(cases::kVatInside), grids_);
    g2_ = new MasterGrid(master2(), lineColumns(cases::kVatOnTop), grids_);
    for (MasterGrid* g : {g1_, g2_}) {
        // Fixed sections that cannot be dragged keep the column numbers and edges the strips above
        // and below are laid out by.
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g->horizontalHeader()->setSectionsMovable(false);
        // A bar that is always there keeps the viewport's width the same whether or not the lines
        // fill the grid.
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->setMinimumHeight(120);
        grids_->addWidget(g);
    }
    // Evaluated at each layout, so the strips follow the grid of the VAT mode in force and not the
    // one shown when they were made.
    auto visible = [this]() -> QTableView* { return visibleGrid(); };
    auto* over = new ColumnStrip(visible, this);
    sourceLabel_ = new lbitem(QString(), over);
    sourceLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    over->before(sourceLabel_, 5);
    const char* heads[] = {"ราคา/หน่วย", "จำนวนเงิน", "ราคา/หน่วย", "จำนวนเงิน"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new lbitem(QString::fromUtf8(heads[i]), over);
        l->setAlignment(Qt::AlignCenter);
        // The four heads stand over columns 5 to 8: reference price and amount, then actual price
        // and amount.
        over->span(l, 5 + i, 5 + i);
    }
    strips_[0] = over;
    lay->addWidget(over);
    lay->addWidget(grids_, 1);

    // The totals: value, VAT and sum, each with its reference box (under the reference amounts) and
    // its actual box (under the amounts); six of the twelve show in each VAT mode.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    auto* buttons = new QVBoxLayout;
    exit_ = new QPushButton(QStringLiteral("บันทึก/จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("107 หรือ 3-33"), QStringLiteral("แก้ไข ใบเสร็จ"));
    auto* buttonRow = new QHBoxLayout;
    codeHelp_ = new QPushButton(QStringLiteral("รหัสโอน คือ อะไร"), this);
    codeHelp_->setFocusPolicy(Qt::NoFocus);
    buttonRow->addWidget(exit_);
    buttonRow->addWidget(help_);
    buttons->addWidget(codeHelp_, 0, Qt::AlignLeft);
    buttonRow->addStretch();
    buttons->addLayout(buttonRow);
    buttons->addStretch();
    bottom->addLayout(buttons);
    auto* totalsColumn = new QVBoxLayout;
    totalsColumn->setSpacing(2);
    const char* rows[] = {"มูลค่าสินค้า ........................", "จำนวนภาษีมูลค่าเพิ่ม ..........",
                          "รวมเงิน ...................................."};
    // Per row: the boxes of mode 1 then of mode 2, reference then actual.
    const TotalBox boxes[3][4] = {{TotalBox::K7, TotalBox::T7, TotalBox::K8, TotalBox::T8},
                                  {TotalBox::K6, TotalBox::T6, TotalBox::K5, TotalBox::T5},
                                  {TotalBox::K3, TotalBox::T3, TotalBox::K4, TotalBox::T4}};
    for (int r = 0; r < 3; ++r) {
        auto* strip = new ColumnStrip(visible, this);
        auto* label = new lbitem(QString::fromUtf8(rows[r]), strip);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        strip->before(label, 5);
        for (int i = 0; i < 4; ++i) {
            auto* b = new MoneyBox(true, strip);
            b->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
            if (i % 2 == 0) b->setToolTip(QStringLiteral("จำนวนเงินรวม(ราคากลาง)"));
            // Stored by TotalBox value, whatever the place on the screen, so that index i means
            // the same box here, in the edit handler and in showView().
            totals_[size_t(boxes[r][i])] = b;
            // Even positions are reference boxes under column 6, odd ones actual boxes under
            // column 8. In the first row K7 and K8 share one place, as do T7 and T8; showView()
            // shows the one of each pair that belongs to the VAT mode.
            strip->span(b, i % 2 == 0 ? 6 : 8, i % 2 == 0 ? 6 : 8);
        }
        // Only the first row names the reference totals, in column 5, just right of the row's own
        // label, which ends where that column begins.
        if (r == 0) {
            auto* ref = new lbitem(QStringLiteral("รวม(ราคากลาง)"), strip);
            ref->setToolTip(QStringLiteral("จำนวนเงินรวม(ราคากลาง)"));
            ref->setAlignment(Qt::AlignCenter);
            strip->span(ref, 5, 5);
        }
        strips_[size_t(r + 1)] = strip;
        totalsColumn->addWidget(strip);
    }
    bottom->addLayout(totalsColumn, 1);
    lay->addLayout(bottom);

    // --- keys
    bindCaptionKeys(); // F2, F3-F7, F9, Esc
    bindKey(QKeyCombination(Qt::Key_F8), actions_[size_t(LineAction::CodeFromCatalogue)]);
    bindKey(QKeyCombination(Qt::Key_F12), shopBar_);
    bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Q), vat_[0]);
    bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_R), vat_[1]);
    // Adding 0 to 5 to Key_K gives K to P, the letters in the captions of the six sources.
    for (int n = 0; n < 6; ++n)
        bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_K + n)), sources_[size_t(n)]);

    // --- what each control hands to the editor
    onClick(now_, [this] {
        // The button takes no focus, so a date being typed would still be open. Moving to the
        // vendor box ends that entry first, and the server's date is stored after it.
        if (date_->hasFocus()) header_[size_t(HeaderBox::Vendor)]->setFocus(Qt::OtherFocusReason);
        settleEdit(editor_.serverDate());
    });
    connect(date_, &DateBox::dateEntered, this, [this](const QDate& d) {
        // A box read-only while a barcode entry runs writes nothing.
        if (editor_.view().scan != ScanMode::None) return;
        runGuarded([&] { settleEdit(editor_.leaveDate(dateEntryText(d))); });
    });
    for (int i = 0; i < 5; ++i) {
        txtdata* box = header_[size_t(i)];
        onLeave(box, [this, i, box] {
            // Closing the form also takes the focus from a box, and a read-only box belongs to a
            // running barcode entry; neither may store a text.
            if (closing_ || box->isReadOnly()) return;
            settleEdit(editor_.leaveHeader(HeaderBox(i), box->text()));
        });
    }
    onClick(shop_, [this] { settle(editor_.pickShop()); });
    onClick(shopBar_, [this] { settle(editor_.shopByBarcode()); });
    connect(rate_, &txtdata::changedOnLeave, this, [this](const QString& before, const QString& now) {
        runGuarded([&] {
            // Both texts must be numbers. If either is not, nothing is sent to the editor and the
            // screen is only redrawn.
            const std::optional<Decimal> b = cellNumber(before), t = cellNumber(now);
            settleEdit(b && t ? editor_.leaveRate(*b, *t) : Step::Stays);
        });
    });
    for (int m = 1; m <= 2; ++m)
        onClick(vat_[size_t(m - 1)], [this, m] { settle(editor_.chooseVatMode(m)); });
    for (int n = 1; n <= 6; ++n)
        onClick(sources_[size_t(n - 1)], [this, n] { settle(editor_.chooseSource(n)); });
    onClick(sourceButton_, [] { rakaklang(); });
    onClick(setEqual_, [this] { settle(editor_.setEqual()); });
    for (int i = 0; i < 12; ++i)
        connect(totals_[size_t(i)], &MoneyBox::amountEdited, this,
                [this, i](const Decimal& before, const Decimal& typed) {
                    // The box number is the TotalBox value, and the amount before the edit goes
                    // along so that an unchanged one writes nothing.
                    runGuarded([&] { settleEdit(editor_.leaveTotal(TotalBox(i), before, typed)); });
                });
    for (int i = 0; i < kLineActions; ++i)
        onClick(actions_[size_t(i)], [this, i] {
            // The buttons are not exclusive, so a click leaves this one checked. It is cleared
            // before press(), which may open another form and take a while to return.
            actions_[size_t(i)]->setChecked(false);
            settle(editor_.press(LineAction(i)));
        });
    // Both the entry and the leaving of the box are handled by scanned(), so a code is also taken
    // when the user moves away without Enter.
    for (ScanBox* box : {lineScan_, shopScan_}) {
        connect(box, &ScanBox::entered, this, [this, box] { runGuarded([&] { scanned(box); }); });
        connect(box, &ScanBox::left, this, [this, box] { runGuarded([&] { scanned(box); }); });
    }
    for (MasterGrid* g : {g1_, g2_}) {
        connect(g, &MasterGrid::cellEntered, this, [this](qint64 recno) {
            runGuarded([&] {
                // Reloading the grids or placing the focus moves the current cell too. Without
                // this test the form's own moves would run the activation again.
                if (focusing_ || closing_) return;
                settleEdit(editor_.pointAt(recno));
            });
        });
        // The record number is not passed on, because the editor's cell calls work on the line
        // master2 points at.
        connect(g, &MasterGrid::cellEdited, this,
                [this](qint64, const QString& field, const QString&, const QString& after) {
                    runGuarded([&] { cellEdited(field, after); });
                });
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& at) {
            const QModelIndex i = g->indexAt(at);
            // A click below the last line gives an invalid index, and other columns have no price
            // history to open.
            if (i.isValid() && i.column() == kItemColumn) runGuarded([&] { itemMenu(i.row()); });
        });
        onEnter(g, [this] { gridEntered(); });
    }
    connect(kind_, &KindPages::referenceClicked, this,
            [this](int box) { runGuarded([&] { settle(editor_.clickReference(box)); }); });
    onClick(codeHelp_, [] { codeown(); });
    onClick(exit_, [this] { settle(editor_.exit()); });

    // Has to stay the last step that uses the editor: settle() fills the widgets, strips and grids
    // made above.
    settle(editor_.open());
    resize(sizeHint()); // room for the grid's lines
}

fbi104::~fbi104() {
    // However the form goes, the close of the editor runs once.
    if (hasSession() && session().database()) editor_.close();
}

void fbi104::done(int r) {
    // Set before anything else, so that the focus changes during the close store nothing and
    // settle() does not call done() a second time.
    closing_ = true;
    editor_.close();
    Form::done(r);
}

MasterGrid* fbi104::visibleGrid() const {
    // A mode other than kVatInside shows G2; showView() makes the same choice for the option
    // buttons and the totals.
    return editor_.view().vatMode == cases::kVatInside ? g1_ : g2_;
}

// --- the screen

void fbi104::showView() {
    // Redraws from the view alone and can be called at any time. Header boxes, the rate and the
    // totals are left alone while the user is in them, so a redraw caused by one box does not wipe
    // out what is being typed in another.
    const EditorView& v = editor_.view();
    setWindowTitle(v.caption);
    const bool scanning = v.scan != ScanMode::None;

    date_->setDate(v.header.daybj);
    // Same order as HeaderBox: vendor, address, telephone, book, number.
    const QString* texts[] = {&v.header.ran, &v.header.add1, &v.header.tel1, &v.header.bookno,
                              &v.header.lagti};
    for (int i = 0; i < 5; ++i) {
        txtdata* b = header_[size_t(i)];
        // Stored texts may carry trailing blanks, which would be in the way of typing at the end.
        if (!b->hasFocus()) b->setText(db::rtrimmed(*texts[i]));
        b->setReadOnly(scanning);
    }
    date_->setReadOnly(scanning);
    // During a barcode entry these are all disabled, so that nothing else can change the case
    // between two codes.
    for (QWidget* w : std::initializer_list<QWidget*>{now_, shop_, shopBar_, vat_[0], vat_[1], setEqual_,
                                                      sourceButton_, grids_, kind_, exit_})
        w->setEnabled(!scanning);
    // Help also needs the application's hw hook; without one the button stays disabled.
    help_->setEnabled(!scanning && bool(appHooks().hw));

    if (!rate_->hasFocus()) rate_->setText(rateText(v.rate));
    rate_->setReadOnly(scanning || !v.rateEditable);
    vat_[0]->setChecked(v.vatMode == cases::kVatInside);
    vat_[1]->setChecked(v.vatMode != cases::kVatInside);
    for (int n = 1; n <= 6; ++n) {
        sources_[size_t(n - 1)]->setChecked(v.source == n);
        sources_[size_t(n - 1)]->setEnabled(!scanning);
    }
    sourceButton_->setText(v.sourceButton);
    sourceLabel_->setText(v.sourceLabel);

    const FormRegistry& forms = formRegistry();
    for (int i = 0; i < kLineActions; ++i) {
        const cases::ButtonState& st = v.actions[size_t(i)];
        // The actions are disabled one by one and not through their group box, because the line
        // barcode box lies in that group and must stay usable.
        bool enabled = st.enabled && !scanning;
        // The catalogue's forms: without them the actions that open them stay disabled.
        if (LineAction(i) == LineAction::FromCatalogue)
            enabled = enabled && forms.has(QStringLiteral("ftb101_1"));
        if (LineAction(i) == LineAction::CodeFromCatalogue)
            enabled = enabled && forms.has(QStringLiteral("ftb101"));
        actions_[size_t(i)]->setEnabled(enabled);
        actions_[size_t(i)]->setChecked(false);
        actions_[size_t(i)]->setToolTip(st.tooltip);
    }

    grids_->setCurrentWidget(visibleGrid());
    const bool inside = v.vatMode == cases::kVatInside;
    const db::Assignments values = v.totals.assignments();
    for (int i = 0; i < 12; ++i) {
        const TotalBoxInfo& info = receipt::info(TotalBox(i));
        MoneyBox* b = totals_[size_t(i)];
        // With kVatInside the boxes T3, T6, T7 and K3, K6, K7 show; with kVatOnTop the other six.
        b->setVisible(info.vatMode == (inside ? cases::kVatInside : cases::kVatOnTop));
        b->setReadOnly(scanning);
        // Visibility and read-only state are already set here; only the amount of a box in use is
        // left as typed.
        if (beingTyped(b)) continue;
        // Boxes and totals are matched by field name, so a box whose field is not among the values
        // keeps its amount.
        for (const auto& [field, value] : values)
            if (field == QLatin1String(info.field)) b->setValue(value.toNumber());
    }

    const cases::PointedLine& p = v.pointed;
    const QString* parts[] = {&p.registerDigit, &p.typeCode, &p.kindCode,
                              &p.registerName,  &p.typeName, &p.kindName};
    for (int i = 0; i < 6; ++i)
        pointed_[size_t(i)]->setText(db::rtrimmed(*parts[i]));
    kind_->display(v.panel);

    // The barcode boxes of the entry that runs.
    const bool lines = v.scan == ScanMode::NewLines || v.scan == ScanMode::CodeChange;
    lineScan_->setVisible(lines);
    lineHint_->setVisible(lines);
    shopScan_->setVisible(v.scan == ScanMode::Shop);
    shopHint_->setVisible(v.scan == ScanMode::Shop);
    // A changed label or another grid on top does not resize a strip, so no resize event would
    // place its pieces again.
    for (ColumnStrip* s : strips_)
        s->relayout();
}

void fbi104::reloadGrids() {
    // The earlier value is put back at the end, so a caller that has already set the flag keeps
    // its protection.
    const bool was = focusing_;
    focusing_ = true;
    for (MasterGrid* g : {g1_, g2_})
        g->reload();
    // The pointed line in sight: the last one after an insert, the one refused after Esc.
    MasterGrid* g = visibleGrid();
    // Qt may put off laying out reloaded rows. Doing it now lets scrollTo() work with the new
    // positions.
    g->doItemsLayout();
    g->scrollTo(g->currentIndex());
    focusing_ = was;
}

void fbi104::focusGrid() {
    // Keeps gridEntered() from running the activation for a focus change that came from the form.
    focusing_ = true;
    visibleGrid()->setFocus(Qt::OtherFocusReason);
    focusing_ = false;
}

void fbi104::focusQuantity() {
    MasterGrid* g = visibleGrid();
    focusing_ = true;
    const int row = g->rowOf(editor_.quantityLine());
    // The line may no longer be in the grid; then the focus still goes there, with the current
    // cell unchanged.
    if (row >= 0) g->setCurrentCell(row, columnOf(MoneyCell::Quantity));
    g->setFocus(Qt::OtherFocusReason);
    focusing_ = false;
}

// Follows up actions that may have changed lines or that decide where the user goes next. The
// order counts: grids reloaded, view shown, and the focus set last, because the redraw can show,
// hide or disable the widget concerned.
void fbi104::settle(Step s) {
    if (s == Step::Closed) {
        // With closing_ set, done() is already at work and must not be entered again.
        if (!closing_) done(QDialog::Accepted);
        return;
    }
    reloadGrids();
    showView();
    switch (s) {
    case Step::Done:
        focusGrid();
        break;
    case Step::FocusRate:
        rate_->setFocus(Qt::OtherFocusReason);
        break;
    case Step::FocusQuantity:
        focusQuantity();
        break;
    case Step::Scanning: {
        // showView() has made this box visible by now; a hidden one could not take the focus.
        QLineEdit* box = editor_.view().scan == ScanMode::Shop ? shopScan_ : lineScan_;
        scanning_ = true;
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Step::ScanEnded:
        scanning_ = false;
        header_[size_t(HeaderBox::Vendor)]->setFocus(Qt::OtherFocusReason);
        break;
    case Step::Stays:
    case Step::Closed:
        break;
    }
}

// For values stored on leaving a box or cell. The user is already on the way to another control,
// so neither the grids are reloaded nor the focus moved.
void fbi104::settleEdit(Step s) {
    if (s == Step::Closed) {
        if (!closing_) done(QDialog::Accepted);
        return;
    }
    showView();
}

// --- the barcode boxes

void fbi104::scanned(ScanBox* box) {
    // Enter and leaving can both report the same entry, and hiding the box makes it lose the
    // focus. Once the entry has ended, such late signals stop here.
    if (!scanning_ || closing_ || !box->isVisible()) return;
    const QString text = box->text();
    // Emptied before scan(), which may open another form: a signal raised by that no longer finds
    // the code and cannot enter it twice.
    box->clear();
    const bool shop = box == shopScan_;
    const Step s = editor_.scan(text);
    switch (s) {
    case Step::Scanning:
        // A code may have added a line, so the grids are reloaded between codes too.
        reloadGrids();
        showView();
        box->setFocus(Qt::OtherFocusReason); // the next code
        break;
    case Step::ScanEnded:
        // Cleared before showView() hides the box and the focus moves, as both can raise the box's
        // left signal.
        scanning_ = false;
        reloadGrids();
        showView();
        (shop ? header_[size_t(HeaderBox::Phone)] : header_[size_t(HeaderBox::Vendor)])
            ->setFocus(Qt::OtherFocusReason);
        break;
    default:
        // For any other step the entry is over, and settle() closes the form or places the focus
        // as after a button.
        scanning_ = false;
        settle(s);
        break;
    }
}

// --- the grid

void fbi104::gridEntered() {
    if (focusing_ || closing_) return;
    const qint64 recno = visibleGrid()->currentRecno();
    // An empty grid has no current record. The activation then runs by itself, so the case is
    // still checked on entering.
    settleEdit(recno > 0 ? editor_.pointAt(recno) : editor_.activate());
}

void fbi104::cellEdited(const QString& field, const QString& after) {
    const int mode = editor_.view().vatMode;
    for (MoneyCell c : {MoneyCell::Quantity, MoneyCell::RefPrice, MoneyCell::RefAmount, MoneyCell::Price,
                        MoneyCell::Amount}) {
        // The grid's quantity column is named directly as unit, so cellField() has to give that
        // name for Quantity in both modes, or the edit would match nothing here.
        if (cellField(c, mode) != field) continue;
        const std::optional<Decimal> typed = cellNumber(after);
        if (!typed) return; // no number: the cell shows what the line holds
        settleEdit(editor_.leaveNumber(c, *typed));
        return;
    }
    // A field that is none of the three texts is ignored without a redraw.
    if (field == QLatin1String("raykan"))
        settleEdit(editor_.leaveText(TextCell::Item, after));
    else if (field == QLatin1String("nameunit"))
        settleEdit(editor_.leaveText(TextCell::UnitName, after));
    else if (field == QLatin1String("note"))
        settleEdit(editor_.leaveText(TextCell::Note, after));
}

void fbi104::itemMenu(int row) {
    MasterGrid* g = visibleGrid();
    if (row < 0 || row >= g->rowCount()) return;
    // A right click does not by itself decide the pointed line, and rightClickItem() takes no row.
    // Moving the current cell first runs pointAt(), so the history opened is that of the line
    // under the mouse.
    if (g->currentRow() != row) g->setCurrentCell(row, kItemColumn);
    settle(editor_.rightClickItem());
}

} // namespace mrv::receipt
