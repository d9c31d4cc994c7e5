/*
 * Shows the goods-barcode register as a list with the boxes of one product, and leaves its rules
 * to the GoodsRegister model. An action changes or asks the model first and then repaints from it:
 * showBoxes() for the product, showPanel() for its code parts, showState() for what may be used.
 * Grid and model work on the same list, so after a reload from a search or print follow() is
 * called before the boxes are painted. A scan runs from openScan() or the Edit button through the
 * scan boxes to scanned(), which either keeps the scan open or ends it.
 */
#include "catalogue/forms/fsinka101.h"

#include "catalogue/forms/picturebutton.h"
#include "catalogue/forms/scanboxes.h"
#include "catalogue/forms/searchdialog.h"
#include "catalogue/messages.h"
#include "catalogue/prints.h"
#include "catalogue/search.h"
#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/notice.h"
#include "core/session.h"
#include "db/codec.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

const QString kPanelTip = QStringLiteral("รหัสโอนของรายการสินค้า (รายการ Pointer ชี้)");

// Makes a box whose mask has one X for each character of its width. The minimum width grows with
// the mask up to a cap: 13 characters give 9 * 13 + 20 = 137, 10 give 110, and 50 would give 470
// but stop at 420. The constructor then overrides this for the two barcode boxes (fixed 150) and
// the name (320).
txtdata* box(int width, QWidget* parent) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, QLatin1Char('X')));
    b->setMinimumWidth(std::min(420, 9 * width + 20));
    return b;
}

} // namespace

fsinka101::fsinka101(Access access, QWidget* parent) : Form(parent), model_(access) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    title_ = new lbtitle(model_.title(), this);
    lay->addWidget(title_);
    lay->addWidget(
        new lbitem(QStringLiteral("รายการสินค้าที่มีบาร์โค้ดโอนแล้ว หากต้องการพิมพ์ ให้คลิกที่รายการเพื่อเริ่มต้นพิมพ์"), this));
    grid_ = new MasterGrid(session().work()[QStringLiteral("sinka")],
                           {{QStringLiteral("บาร์โค้ดสินค้า"), QStringLiteral("bar1"), false, 130},
                            {QStringLiteral("บาร์โค้ดโอน"), QStringLiteral("bar2"), false, 130},
                            {QStringLiteral("ชื่อสินค้า"), QStringLiteral("n_sinka"), false, 0},
                            {QStringLiteral("หน่วยที่นับ"), QStringLiteral("unit"), false, 100}},
                           this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Section 2 is the product name, given a width of 0 above; it takes the room the other columns
    // leave. The index has to move with the column if the order of columns changes.
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid_->setMinimumSize(760, 220);
    lay->addWidget(grid_, 1);

    auto* order = new QHBoxLayout;
    order->addWidget(new lbitem(QStringLiteral("เรียงลำดับตาม"), this));
    auto* group = new QButtonGroup(this);
    const char* orders[] = {"บาร์โค้ดสินค้า", "บาร์โค้ดโอน", "ชื่อสินค้า", "ไม่เรียงลำดับ"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(orders[i]), this);
        group->addButton(o);
        orders_[size_t(i)] = o;
        order->addWidget(o);
        // The model counts the orders from 1 to 4 and the array from 0, hence i + 1 here and
        // option - 1 in orderOption().
        onClick(o, [this, i] { setOrder(i + 1); });
    }
    orders_[0]->setChecked(true);
    order->addStretch();
    lay->addLayout(order);

    // Each button goes into the slot of its enum value. The layouts and connections further down
    // fetch them through button(), so all nine must exist before that point; a value added to the
    // enum also needs a larger array.
    auto textButton = [this](Button b, const QString& caption) {
        buttons_[size_t(b)] = new QPushButton(caption, this);
    };
    buttons_[size_t(Button::ProductScan)] =
        pictureButton(QStringLiteral("cdbarf12.bmp"), QStyle::SP_FileDialogContentsView,
                      QStringLiteral("นำสินค้าใหม่ คีย์รหัสบาร์โค้ด"), this);
    buttons_[size_t(Button::TransferScan)] =
        pictureButton(QStringLiteral("cdbarf11.bmp"), QStyle::SP_FileDialogContentsView,
                      QStringLiteral("ค้นหา ทะเบียน/ประเภท/ชนิด ด้วยรหัสบาร์โค้ด"), this);
    textButton(Button::Catalogue, QStringLiteral("ทะเบียน/ประเภท/ชนิด F2"));
    textButton(Button::Search, QStringLiteral("ค้นหา F4"));
    textButton(Button::Print, QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F5"));
    textButton(Button::Edit, QStringLiteral("เพิ่ม/แก้ไข สินค้า F6"));
    textButton(Button::Cancel, QStringLiteral("ยกเลิก F7"));
    textButton(Button::Save, QStringLiteral("บันทึก F8"));
    textButton(Button::Close, QStringLiteral("จบ Esc"));

    // The detail boxes, the scan beside them and the code panel.
    auto* details = new QHBoxLayout;
    auto* g = new QGridLayout;
    bar1_ = box(13, this);
    bar1_->setReadOnly(true);
    bar1_->setToolTip(QStringLiteral("คีย์บาร์โค้ดสินค้า ที่ปุ่มคำสั่ง F12-Bar ข้างหลัง TextBox นี้"));
    bar2_ = box(13, this);
    bar2_->setReadOnly(true);
    name_ = box(50, this);
    unit_ = box(10, this);
    for (txtdata* b : {bar1_, bar2_})
        b->setFixedWidth(150);
    name_->setMinimumWidth(320);
    g->addWidget(new lbitem(QStringLiteral("บาร์โค้ดสินค้า"), this), 0, 0);
    g->addWidget(bar1_, 0, 1);
    g->addWidget(button(Button::ProductScan), 0, 2);
    g->addWidget(new lbitem(QStringLiteral("บาร์โค้ดโอนหรือรหัสโอน"), this), 1, 0);
    g->addWidget(bar2_, 1, 1);
    g->addWidget(button(Button::TransferScan), 1, 2);
    g->addWidget(button(Button::Catalogue), 1, 3);
    g->addWidget(new lbitem(QStringLiteral("ชื่อสินค้า"), this), 2, 0);
    g->addWidget(name_, 2, 1, 1, 3);
    g->addWidget(new lbitem(QStringLiteral("หน่วยที่นับ"), this), 3, 0);
    g->addWidget(unit_, 3, 1);
    scan_ = new ScanBoxes(model_.scanBoxes(), this);
    // The scan boxes hand back the typed text and whether it was full. They decide nothing
    // themselves: scanned() asks the model and then moves them on or closes them.
    scan_->onLeft = [this](const QString& typed, bool full) { scanned(typed, full); };
    g->addWidget(scan_, 0, 3);
    scanHint_ = new lbitem(catalogue::scanHint(), this);
    scanHint_->hide();
    g->addWidget(scanHint_, 3, 2, 1, 2);
    details->addLayout(g, 3);

    auto* panel = new QGroupBox(this);
    panel->setToolTip(kPanelTip);
    auto* pg = new QGridLayout(panel);
    pg->setVerticalSpacing(2);
    const char* heads[] = {"รหัสโอนของ => ", "รายการสินค้า => ", "ตาม Pionter ชี้ => "};
    // Each heading spans one label and value pair of the row below: columns 0-1, 2-3 and 4-5.
    for (int i = 0; i < 3; ++i) {
        auto* l = new lbitem(QString::fromUtf8(heads[i]), panel);
        l->setToolTip(kPanelTip);
        pg->addWidget(l, 0, i * 2, 1, 2);
    }
    const char* parts[] = {"หลักที่ 1", "หลักที่ 2-6", "หลักที่ 7-13", "ทะเบียน", "ประเภท", "ชนิด"};
    // The first three parts share row 1 as label and box pairs, so part 2 has its label in column
    // 4 and its box in column 5. The last three get a row each, i - 1, so part 3 lands in row 2,
    // with the box spanning the five columns left. The order of the parts must match the texts in
    // showPanel() and the numbering of panelBox().
    for (int i = 0; i < 6; ++i) {
        auto* l = new lbitem(QString::fromUtf8(parts[i]), panel);
        l->setToolTip(kPanelTip);
        auto* b = new txtbackground(panel);
        b->setToolTip(kPanelTip);
        if (i < 3) b->setFixedWidth(i == 0 ? 30 : 80);
        panel_[size_t(i)] = b;
        if (i < 3) {
            pg->addWidget(l, 1, i * 2);
            pg->addWidget(b, 1, i * 2 + 1);
        } else {
            pg->addWidget(l, i - 1, 0);
            pg->addWidget(b, i - 1, 1, 1, 5);
        }
    }
    details->addWidget(panel, 2);
    lay->addLayout(details);

    auto* buttons = new QHBoxLayout;
    for (Button b : {Button::Search, Button::Print, Button::Edit, Button::Cancel, Button::Save})
        buttons->addWidget(this->button(b));
    buttons->addStretch();
    help_ = helpButton(this, QStringLiteral("60 หรือ 2-22"), QStringLiteral("กำหนดสินค้า/บาร์โค้ด"));
    buttons->addWidget(help_);
    buttons->addWidget(this->button(Button::Close));
    lay->addLayout(buttons);

    // The model has to follow the list to its new row before anything is painted, or the boxes and
    // the panel would still show the row before. Moving through the list does not change the
    // state, so showState() is not needed.
    connect(grid_, &MasterGrid::rowChanged, this, [this] {
        runGuarded([this] {
            model_.follow();
            showBoxes();
            showPanel();
        });
    });
    onEnter(grid_, [this] {
        model_.follow();
        showBoxes();
        showPanel();
    });
    // The model gets the text before the change as well as the new one. The boxes are then painted
    // from the model, so the user sees what it kept rather than what was typed; the unit below
    // works the same way.
    connect(name_, &txtdata::changedOnLeave, this, [this](const QString& before, const QString& after) {
        runGuarded([&] {
            model_.setName(after, before);
            showBoxes();
        });
    });
    connect(unit_, &txtdata::changedOnLeave, this, [this](const QString& before, const QString& after) {
        runGuarded([&] {
            model_.setUnit(after, before);
            showBoxes();
        });
    });
    onClick(this->button(Button::ProductScan), [this] { openScan(true); });
    onClick(this->button(Button::TransferScan), [this] { openScan(false); });
    onClick(this->button(Button::Catalogue), [this] { catalogue(); });
    onClick(this->button(Button::Search), [this] { search(); });
    onClick(this->button(Button::Print), [this] { print(); });
    onClick(this->button(Button::Edit), [this] {
        // A refused edit leaves the form as it is. An accepted one goes straight on to a scan,
        // with no separate press of the scan button.
        if (!model_.startEdit()) return;
        showState();
        scan_->open();
    });
    onClick(this->button(Button::Cancel), [this] { cancel(); });
    onClick(this->button(Button::Save), [this] { save(); });
    onClick(this->button(Button::Close), [this] { reject(); });
    bindCaptionKeys();
    // The two scan buttons are pictures with no key in a caption, so their keys are bound by hand.
    bindKey(QKeyCombination(Qt::Key_F12), this->button(Button::ProductScan));
    bindKey(QKeyCombination(Qt::Key_F11), this->button(Button::TransferScan));

    showBoxes();
    showPanel();
    showState();
    // The model chooses where the form starts, because it can be opened with work already waiting
    // for the catalogue instead of for browsing the list.
    if (model_.openingFocus() == GoodsRegister::Focus::CatalogueButton)
        this->button(Button::Catalogue)->setFocus(Qt::OtherFocusReason);
    else
        grid_->setFocus(Qt::OtherFocusReason);
}

fsinka101::~fsinka101() = default;

// What the state allows: browse lists and searches, the edit types and scans, a scan takes only
// its box.
void fsinka101::showState() {
    const bool browse = model_.state() == GoodsRegister::State::Browse;
    const bool scanning = model_.scan() != GoodsRegister::Scan::None;
    // Editing means the edit state with no scan open. With a scan open during an edit both browse
    // and editing are false, so all nine buttons are off and the name and unit are read-only until
    // the scan closes.
    const bool editing = !browse && !scanning;
    title_->setText(model_.title());
    grid_->setEnabled(browse);
    for (QRadioButton* o : orders_)
        o->setEnabled(browse);
    name_->setReadOnly(!editing);
    unit_->setReadOnly(!editing);
    const bool keep = mayKeep(model_.access());
    for (Button b :
         {Button::ProductScan, Button::Catalogue, Button::TransferScan, Button::Cancel, Button::Save})
        button(b)->setEnabled(editing);
    for (Button b : {Button::Search, Button::Print, Button::Close})
        button(b)->setEnabled(browse && !scanning);
    // The access right is asked for this button alone; the buttons set above go by the state only.
    button(Button::Edit)->setEnabled(browse && keep);
    scanHint_->setVisible(scanning);
}

// Paints one way, from the model to the four boxes, so a caller must change the model first.
// Trailing blanks are trimmed for display.
void fsinka101::showBoxes() {
    const GoodsBoxes& b = model_.boxes();
    bar1_->setText(db::rtrimmed(b.bar1));
    bar2_->setText(db::rtrimmed(b.bar2));
    name_->setText(db::rtrimmed(b.name));
    unit_->setText(db::rtrimmed(b.unit));
}

void fsinka101::showPanel() {
    const CodePanel p = model_.codePanel();
    const QString texts[] = {p.digit, p.type, p.kind, p.registerName, p.typeName, p.kindName};
    for (int i = 0; i < 6; ++i)
        panel_[size_t(i)]->setText(db::rtrimmed(texts[i]));
}

void fsinka101::openScan(bool product) {
    // When the model refuses the scan nothing on the form changes. Otherwise showState() comes
    // first, so the list and the buttons are already locked when the scan boxes open.
    if (!(product ? model_.openProductScan() : model_.openTransferScan())) return;
    showState();
    scan_->open();
}

// Hands one scanned entry to the model and acts on its step. If the scan stays open, the messages
// are shown, the scan boxes move on and the rest is skipped. If it has ended, the boxes close, the
// state is painted again, the focus goes where the step asks and the messages come last, so the
// form already stands in its new state behind them.
void fsinka101::scanned(const QString& typed, bool full) {
    const GoodsRegister::Step step = model_.scanned(typed, full);
    showBoxes();
    if (step.scanOpen) {
        for (const Message& m : step.messages)
            session().message(m);
        scan_->next();
        return;
    }
    scan_->close();
    showState();
    // While an edit is on, the grid's current row is set to the record its cursor stands on. When
    // the scan leaves the register in another state, the row is not touched here.
    if (model_.state() == GoodsRegister::State::Edit) grid_->setCurrentRecno(grid_->cursor().recno());
    switch (step.focus) {
    case GoodsRegister::Focus::Name:
        name_->setFocus(Qt::OtherFocusReason);
        break;
    case GoodsRegister::Focus::TransferCode:
        bar2_->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    for (const Message& m : step.messages)
        session().message(m);
}

void fsinka101::catalogue() {
    // The catalogue is opened by name with no arguments and reads its mode from the session, so
    // the model has to prepare before the open and may refuse it. afterCatalogue() must run before
    // the boxes are painted, as they show only what the model holds.
    if (!model_.beforeCatalogue()) return;
    runHidden([] { formRegistry().open(QStringLiteral("ftb101")); });
    model_.afterCatalogue();
    showBoxes();
    showState();
}

void fsinka101::save() {
    const GoodsRegister::Saving s = model_.save();
    for (const Message& m : s.messages)
        session().message(m);
    // The messages are shown for every outcome, but only a finished save goes further. After any
    // other the form is not repainted, so the boxes keep what they show and the user can correct
    // it.
    if (s.outcome != GoodsSave::Saved) return;
    grid_->reload();
    showBoxes();
    showPanel();
    showState();
    passingNotice(s.notice);
    grid_->setFocus(Qt::OtherFocusReason);
}

// The model drops the edit first, then the list is read again and everything is painted from it.
// The focus comes last because showState() has to enable the grid before it can take the focus.
void fsinka101::cancel() {
    model_.cancel();
    grid_->reload();
    showBoxes();
    showPanel();
    showState();
    grid_->setFocus(Qt::OtherFocusReason);
}

void fsinka101::search() {
    // The result is not needed: whether or not a row was chosen, the list is read again and the
    // model follows the row it now stands on.
    fsinka102();
    activateWindow();
    grid_->reload();
    model_.follow();
    showBoxes();
    showPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

void fsinka101::print() {
    // The print gets the order the list is shown in, copied before the form hides.
    const int order = model_.order();
    runHidden([order] { printGoodsList(order, PrintTarget::Preview); });
    grid_->reload();
    model_.follow();
    showBoxes();
    showPanel();
}

// The model keeps the order, and print() later asks it for the same one. The reload brings the
// list into that order before the boxes and the panel are painted.
void fsinka101::setOrder(int option) {
    model_.setOrder(option);
    grid_->reload();
    showBoxes();
    showPanel();
}

// Closing the window arrives here, the Close button in reject(). Both ask canClose(), so neither
// way leaves the form while the model holds it; ignoring the event keeps the window open.
void fsinka101::closeEvent(QCloseEvent* e) {
    if (!model_.canClose()) {
        e->ignore();
        return;
    }
    Form::closeEvent(e);
}

void fsinka101::reject() {
    if (model_.canClose()) Form::reject();
}

void openFsinka101() {
    fsinka101 f(accessNow(kGoodsBarcodeRight));
    f.exec();
    // Put back to 1 however the form was opened, so that the 3 set by the receipt editor does not
    // carry over to the next opening.
    session().dta(56) = 1;
}

bool fsinka102() {
    return runSearch(goodsSearch());
}

} // namespace mrv::catalogue
