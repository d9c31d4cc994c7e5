/*
 * Lets the user pick one case from a grid over master1, by part of its number, by a click or Enter
 * on a row, or by barcode. The handlers pass the user's action to a CaseChooser model, and
 * showList then draws the grid, option, number and lock column from that model. The form is either
 * in list mode or in barcode mode, and setListMode switches the widgets between them. chosen_ is
 * set once, before the form closes, and turns back later attempts to choose.
 */
#include "cases/forms/fbi106.h"

#include "cases/forms/enterkey.h"
#include "cases/forms/fbi105.h"
#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace mrv::cases {

// The answer comes from the form's own chosen flag and not from exec(); it stays false when the
// user cancels.
bool fbi106() {
    ui::fbi106 chooser(QApplication::activeModalWidget());
    chooser.exec();
    return chooser.chosen();
}

namespace ui {

namespace {

// Counts the grid columns from 0: column 1 is edit_log in the field table of the constructor, so
// moving that column means changing this number too.
constexpr int kLockColumn = 1;
constexpr int kWidths[] = {104, 64, 70, 130, 160, 92, 112, 220};
const QColor kDarkBlue(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kLightYellow(255, 255, 192);

} // namespace

// The lock column in dark blue on white while the administrator has opened it, red on light
// yellow while it is locked.
class LockColumnLook : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A plain field that repaints nothing when it changes; showList sets it and then updates the
    // viewport.
    bool open = false;
    QColor text() const { return open ? kDarkBlue : kRed; }
    QColor background() const { return open ? QColor(Qt::white) : kLightYellow; }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
        // The base call fills the option from the index first; colours set before it could be
        // overwritten.
        QStyledItemDelegate::initStyleOption(o, index);
        o->palette.setColor(QPalette::Text, text());
        o->backgroundBrush = background();
    }
};

// The model is opened before any widget exists, because the grid and the captions are drawn from
// it. The handlers are connected before activate() draws the first list, and only then does the
// number box get the focus.
fbi106::fbi106(QWidget* parent) : Form(parent), model_(CaseChooser::open()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(chooserTitle(session().y_sele));
    auto* lay = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("รหัสใบเสร็จ/ใบเบิกเก่า "), this));
    id_ = new txtdata(this);
    id_->setMask(QStringLiteral("XXXXXX"));
    id_->setToolTip(QStringLiteral("คีย์ข้อความบางส่วนได้"));
    id_->setFixedWidth(90);
    top->addWidget(id_);
    auto picture = [this](QStyle::StandardPixmap p, const QString& tip) {
        auto* b = new QPushButton(this);
        b->setIcon(style()->standardIcon(p));
        b->setToolTip(tip);
        // Without focus of their own these buttons leave the cursor where the user was typing.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    first_ = picture(QStyle::SP_MediaSkipBackward, QStringLiteral("ไปรายการแรก F8"));
    last_ = picture(QStyle::SP_MediaSkipForward, QStringLiteral("ไปรายการสุดท้าย F9"));
    barcodeStart_ = picture(QStyle::SP_FileDialogContentsView, QStringLiteral("ค้นหา ใบเสร็จ ด้วยรหัสบาร์โค้ด"));
    for (QPushButton* b : {first_, last_, barcodeStart_})
        top->addWidget(b);
    top->addSpacing(16);
    barcode_ = new txtdata(this);
    barcode_->setMask(QStringLiteral("XXXXXX"));
    barcode_->setToolTip(QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"));
    barcode_->setFixedWidth(90);
    barcodeNote_ = new QLabel(QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)"), this);
    top->addWidget(barcode_);
    top->addWidget(barcodeNote_);
    top->addStretch();
    lay->addLayout(top);

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(new QLabel(QStringLiteral("แสดงรหัสใบเสร็จ/ใบเบิก "), this));
    auto* group = new QButtonGroup(this);
    for (int i = 1; i <= CaseChooser::kOptions; ++i) {
        auto* r = new QRadioButton(CaseChooser::optionCaption(i), this);
        r->setFocusPolicy(Qt::NoFocus);
        group->addButton(r);
        // Options count from 1 and the array from 0: option 1 is options_[0].
        options_[size_t(i - 1)] = r;
        kinds->addWidget(r);
        onClick(r, [this, i] { chooseOption(i); });
    }
    kinds->addStretch();
    lay->addLayout(kinds);

    const QStringList headers = CaseChooser::headers();
    const char* fields[] = {"idno", "edit_log", "typebj",     "typenewold",
                            "bab",  "order",    "trantabian", "story"};
    std::vector<GridColumn> columns;
    // headers, fields, kWidths and the texts of cells() are matched by position, so a new column
    // has to be added at the same place in all four. There are eight fields and widths, which is
    // the most headers this loop can take.
    for (int i = 0; i < int(headers.size()); ++i)
        columns.push_back({headers[i], QString::fromLatin1(fields[i]), false, kWidths[i],
                           [i](const db::Cursor& c) { return CaseChooser::cells(c)[i]; }});
    grid_ = new MasterGrid(session().work()[QStringLiteral("master1")], std::move(columns), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setMinimumSize(980, 330);
    // The grid does not take ownership of a column delegate, so the grid is given as its parent to
    // have it deleted along with it.
    look_ = new LockColumnLook(grid_);
    grid_->setItemDelegateForColumn(kLockColumn, look_);
    lay->addWidget(grid_, 1);

    for (const char* note :
         {"หมายเหตุ  1. พบรหัสใบเสร็จ/ใบเบิกให้  คลิกซ้าย  ที่ตารางตำแหน่งที่พบ  หรือ กดปุ่ม  Enter  เพื่อเลือกทำงาน  "
          "หรือกดคีย์  F12  เพื่อป้อนรหัสบาร์โค้ดเลือก",
          "2. คอลัมน์ แก้ไขได้  T = แก้ไขรายการต่างๆ ได้  F = ผู้ควบคุมระบบกำหนดให้แก้ไขรายการต่างๆ ไม่ได้ "
          "(ปุ่มคำสั่ง เปิดแก้ไขคอลัมน์ แก้ไขได้ ^A)"}) {
        auto* l = new QLabel(QString::fromUtf8(note), this);
        l->setWordWrap(true);
        lay->addWidget(l);
    }

    auto* buttons = new QHBoxLayout;
    kind_ =
        new QPushButton(QStringLiteral("แสดง/เปลี่ยนรหัสใบเสร็จ/ใบเบิกพัสดุ ^B (หรือคลิกขวาที่รายการที่ต้องการ)"), this);
    print_ = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ รหัสใบเสร็จ/ใบเบิกพัสดุ ^C"), this);
    // No caption here: showList sets the text and colour from the model's lock state.
    lock_ = new QPushButton(this);
    help_ = helpButton(this, QStringLiteral("103 หรือ 3-29"), QStringLiteral("เลือกใบเสร็จ/ใบเบิกเก่า"));
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    for (QPushButton* b : {kind_, print_, lock_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);

    // textEdited comes from typing only, so the setText in showList does not lead back here.
    // Reloading the grid alone leaves the box and its cursor untouched while the user types.
    connect(id_, &QLineEdit::textEdited, this, [this](const QString& t) {
        runGuarded([&] {
            model_.typeId(t);
            grid_->reload();
        });
    });
    connect(grid_, &MasterGrid::cellClicked, this,
            [this](int row, int column) { runGuarded([&] { clicked(row, column); }); });
    onEnterKey(grid_, [this] { choose(grid_->currentRecno()); });
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        runGuarded([&] {
            if (!grid_->isEnabled()) return;
            const QModelIndex i = grid_->indexAt(at);
            // changeKind takes no row, so the row under the mouse is made current first. A right
            // click below the last row leaves the current row as it is.
            if (i.isValid()) grid_->setCurrentCell(i.row(), i.column());
            changeKind();
        });
    });
    onClick(first_, [this] {
        model_.first();
        showList();
        id_->setFocus(Qt::OtherFocusReason);
    });
    onClick(last_, [this] {
        model_.last();
        showList();
        id_->setFocus(Qt::OtherFocusReason);
    });
    onClick(barcodeStart_, [this] { startBarcode(); });
    onClick(kind_, [this] { changeKind(); });
    onClick(print_, [this] { print(); });
    onClick(lock_, [this] { toggleLockColumn(); });
    onClick(cancel_, [this] {
        model_.cancel();
        reject();
    });
    // The barcode box, left with Enter or by typing it full.
    onLeave(barcode_, [this] { enterBarcode(); });
    // Every entry starts with an empty box, so a new code is not added to the previous one.
    onEnter(barcode_, [this] { barcode_->clear(); });
    // Enter and leaving the box both end in enterBarcode, so one code can raise it twice; the
    // check at its top turns back a call that comes after the choice or outside barcode mode.
    onEnterKey(barcode_, [this] { enterBarcode(); });

    bindCaptionKeys();
    // The picture buttons show their keys only in tooltips and have no caption to take a key from,
    // so their keys are bound by hand, as are the Ctrl keys.
    bindKey(QKeyCombination(Qt::Key_F8), first_);
    bindKey(QKeyCombination(Qt::Key_F9), last_);
    bindKey(QKeyCombination(Qt::Key_F12), barcodeStart_);
    bindKey(QKeyCombination(Qt::CTRL, Qt::Key_B), kind_);
    bindKey(QKeyCombination(Qt::CTRL, Qt::Key_C), print_);
    bindKey(QKeyCombination(Qt::CTRL, Qt::Key_A), lock_);
    activate();
    id_->setFocus();
}

// Reads the colours from the delegate itself, so they match what is painted.
std::pair<QColor, QColor> fbi106::lockColumnColours() const {
    return {look_->text(), look_->background()};
}

// Redraws everything that depends on the model; callers change the model first.
void fbi106::showList() {
    grid_->reload();
    options_[size_t(model_.option() - 1)]->setChecked(true);
    // Setting the text moves the cursor to the end, so it is done only when the text differs.
    if (id_->text() != model_.idText()) id_->setText(model_.idText());
    const bool open = model_.lockColumnOpen();
    look_->open = open;
    lock_->setText(model_.lockButtonCaption());
    // The button has the opposite colour to the column: with the column open the caption is red
    // and the cells dark blue, with it locked the caption is dark blue and the cells red.
    lock_->setStyleSheet(open ? QStringLiteral("color: rgb(255, 0, 0);")
                              : QStringLiteral("color: rgb(0, 0, 128);"));
    // Needed because the grid was reloaded before look_->open changed.
    grid_->viewport()->update();
}

// In barcode mode the number box is read-only and the grid and all the buttons, cancel included,
// are disabled; the way back to the list is the Back step of enterBarcode.
void fbi106::setListMode(bool list) {
    id_->setReadOnly(!list);
    for (QRadioButton* r : options_)
        r->setEnabled(list);
    for (QPushButton* b : {first_, last_, barcodeStart_, kind_, print_, lock_, help_, cancel_})
        b->setEnabled(list);
    grid_->setEnabled(list);
    barcode_->setVisible(!list);
    barcodeNote_->setVisible(!list);
}

// Returns to list mode and redraws, at the start, after a child form and after barcode entry. It
// does not move the focus; callers that need it do so afterwards.
void fbi106::activate() {
    setListMode(true);
    showList();
}

void fbi106::chooseOption(int option) {
    model_.chooseOption(option);
    showList();
    id_->setFocus(Qt::OtherFocusReason);
}

void fbi106::clicked(int row, int column) {
    if (row < 0 || row >= grid_->rowCount()) return;
    const qint64 recno = grid_->cursorModel()->recnoAt(row);
    // While the lock column is open a click in it flips that case's edit lock and chooses nothing.
    // While it is locked, a click there chooses the case like any other cell.
    if (column == kLockColumn && model_.lockColumnOpen()) {
        if (const std::optional<WriteResult> r = model_.flipEditLock(recno); r && r->notice)
            cases::show(*r->notice);
        showList();
        return;
    }
    choose(recno);
}

// Enter, a click and a grid without a usable row all arrive here, so a record number of 0 or less
// is ignored. A refusal is shown whether or not the case was chosen; without a choice the list
// stays open.
void fbi106::choose(qint64 recno) {
    if (chosen_ || recno <= 0) return;
    const CaseChooser::Choice c = model_.choose(recno);
    if (c.refusal) cases::show(*c.refusal);
    if (!c.chosen) return;
    chosen_ = true;
    accept();
}

void fbi106::changeKind() {
    const CaseChooser::KindChangeStep step = model_.changeKind();
    showList();
    if (step.refusal) cases::show(*step.refusal);
    if (step.step != CaseChooser::KindStep::Open) return;
    // The form reports nothing back, so the list is redrawn even when the user changed nothing.
    runHidden([] { cases::fbi105(); });
    activate();
}

void fbi106::toggleLockColumn() {
    const std::optional<Notice> n = model_.toggleLockColumn([] {
        const AppHooks& h = appHooks();
        // When no fopass hook is installed the answer is false, the same as when the hook itself
        // says no.
        return h.fopass && h.fopass();
    });
    if (n) cases::show(*n);
    activate();
}

void fbi106::print() {
    runHidden([this] { model_.print(PrintTarget::Preview); });
    activate();
}

// The box has to be made visible by setListMode before it can take the focus.
void fbi106::startBarcode() {
    model_.startBarcode();
    showList();
    setListMode(false);
    barcode_->clear();
    barcode_->setFocus(Qt::OtherFocusReason);
}

void fbi106::enterBarcode() {
    if (!model_.barcodeMode() || chosen_) return;
    const CaseChooser::BarcodeResult r = model_.enterBarcode(barcode_->text());
    switch (r.step) {
    case CaseChooser::BarcodeStep::Chosen:
        // Set before accept(), so that the box losing the focus as the form closes does not enter
        // the code again.
        chosen_ = true;
        accept();
        return;
    case CaseChooser::BarcodeStep::Back:
        activate();
        id_->setFocus(Qt::OtherFocusReason);
        return;
    case CaseChooser::BarcodeStep::Refused:
        if (r.refusal) cases::show(*r.refusal);
        break;
    case CaseChooser::BarcodeStep::Again:
        break;
    }
    // Reached after Refused and Again only: the box is emptied and keeps the focus for the next
    // code.
    barcode_->clear();
    barcode_->setFocus(Qt::OtherFocusReason);
}

} // namespace ui

} // namespace mrv::cases
