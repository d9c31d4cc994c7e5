/*
 * Shows a register's types and kinds side by side and turns clicks, keys and box entries into
 * calls on one Browser. The Browser holds the register shown, the pointers and the box values;
 * after a call the view copies that state back to the screen through showRegister, refresh or
 * showBoxes. The grids of both registers are built at the start and work directly on the session's
 * cursors. An entry the Browser refuses comes back as a message, and the view then restores what
 * stood there before. Barcode entry is a mode of its own, with browsing switched off until it
 * ends.
 */
#include "catalogue/forms/catalogueview.h"

#include "catalogue/accountcard.h"
#include "catalogue/allaccounts.h"
#include "catalogue/forms/allaccountsprint.h"
#include "catalogue/forms/ftb107.h"
#include "catalogue/forms/kindpanel.h"
#include "catalogue/forms/picturebutton.h"
#include "catalogue/forms/scanboxes.h"
#include "catalogue/forms/searchdialog.h"
#include "catalogue/messages.h"
#include "catalogue/prints.h"
#include "catalogue/search.h"
#include "catalogue/snapshot.h"
#include "catalogue/upkeep.h"
#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/session.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

const QString kAccountView = QStringLiteral("ftb108");

// The position of a register in the stack of lists and in both grid arrays. The constructor adds
// the pairs to the stack in this same order, and setCurrentIndex depends on it.
int indexOf(Register r) {
    return r == Register::Consumables ? 0 : 1;
}

// The focus moves once the box being left has let it go.
void focusSoon(QWidget* w) {
    // A zero timer fires once control is back in the event loop. With w as the context object the
    // call is dropped if w is deleted first, and visibility and enabling are tested at that later
    // moment because they may have changed.
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    });
}

txtdata* numberBox(int digits, QWidget* parent) {
    auto* b = new txtdata(parent);
    // The mask has one 9 for each digit and the width grows with it: 34 pixels for the register's
    // single digit, 82 for five digits and 106 for seven.
    b->setMask(QString(digits, QLatin1Char('9')));
    b->setFixedWidth(12 * digits + 22);
    return b;
}

} // namespace

CatalogueView::CatalogueView(BrowserMode mode, Access access, Form& form) : QWidget(&form), form_(form) {
    // The Browser has to exist first, because the captions, the lists, the scan boxes and the
    // panel below are all built from it.
    browser_ = std::make_unique<Browser>(mode, access);
    const BrowserTexts t = browser_->texts();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);

    // The register choice.
    auto* top = new QHBoxLayout;
    modeLabel_ = new lbtitle(t.modeLabel, this);
    top->addWidget(modeLabel_);
    const char* captions[] = {"บัญชีวัสดุสิ้นเปลือง F2 ", "บัญชีวัสดุถาวร F3 ", "ทะเบียนครุภัณฑ์ F4 "};
    auto* group = new QButtonGroup(this);
    // The button at index i stands for option i + 1, the number that chooseOption expects.
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), this);
        o->setToolTip(i == 1
                          ? QStringLiteral("บัญชีวัสดุถาวร ยกเลิก")
                          : QStringLiteral(
                                "การกำหนดทะเบียน/ประเภท/ชนิด ศึกษาจากการจำแนกประเภทรายจ่ายตามงบประมาณ(ในแผ่นซีดี)"));
        group->addButton(o);
        options_[size_t(i)] = o;
        top->addWidget(o);
        form_.onClick(o, [this, i] { chooseOption(i + 1); });
    }
    registerBox_ = numberBox(1, this);
    top->addWidget(registerBox_);
    top->addStretch();
    help_ = mrv::helpButton(&form_, QStringLiteral("77 หรือ 3-3"), QStringLiteral("ทะเบียน/ประเภท/ชนิด"));
    top->addWidget(help_);
    lay->addLayout(top);

    // The number and name boxes.
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(new lbitem(QStringLiteral("รหัสประเภท"), this));
    typeNumber_ = numberBox(5, this);
    boxes->addWidget(typeNumber_);
    typeName_ = new txtbackground(this);
    boxes->addWidget(typeName_, 3);
    boxes->addWidget(new lbitem(QStringLiteral("รหัสชนิด"), this));
    kindNumber_ = numberBox(7, this);
    boxes->addWidget(kindNumber_);
    kindName_ = new txtbackground(this);
    boxes->addWidget(kindName_, 3);
    boxes->addWidget(new lbitem(QStringLiteral("บาร์โค้ด"), this));
    code_ = new txtbackground(this);
    code_->setFixedWidth(130);
    boxes->addWidget(code_);
    lay->addLayout(boxes);

    // The buttons beside the lists.
    auto textButton = [this](Button b, const QString& caption) {
        // buttons_ is indexed by the Button value. setBrowsing walks the whole array without a
        // null test, so a new Button value needs its widget made here as well.
        auto* p = new QPushButton(caption, this);
        buttons_[size_t(b)] = p;
        return p;
    };
    auto picture = [this](Button b, const char* file, QStyle::StandardPixmap fallback, const QString& tip) {
        QPushButton* p = pictureButton(QString::fromLatin1(file), fallback, tip, this);
        buttons_[size_t(b)] = p;
        return p;
    };
    textButton(Button::SearchType, QStringLiteral("ค้นหาประเภท^F"));
    textButton(Button::AddType, QStringLiteral("เพิ่มประเภท^G"));
    textButton(Button::PrintTypes, QStringLiteral("พิมพ์ประเภท^H"));
    textButton(Button::SearchKind, QStringLiteral("ค้นหาชนิด^J"));
    textButton(Button::AddKind, QStringLiteral("เพิ่มชนิด^K"));
    textButton(Button::PrintKinds, QStringLiteral("พิมพ์ชนิด^L"));
    picture(Button::FirstType, "cdseek1.bmp", QStyle::SP_MediaSkipBackward,
            QStringLiteral("ไป ประเภท รายการแรก F6"));
    picture(Button::LastType, "cdseek2.bmp", QStyle::SP_MediaSkipForward,
            QStringLiteral("ไป ประเภท รายการสุดท้าย F7"));
    picture(Button::FirstKind, "cdseek3.bmp", QStyle::SP_MediaSkipBackward,
            QStringLiteral("ไป ชนิด รายการแรก F8"));
    picture(Button::LastKind, "cdseek4.bmp", QStyle::SP_MediaSkipForward,
            QStringLiteral("ไป ชนิด รายการสุดท้าย F9"));
    picture(Button::Barcode, "cdbar.bmp", QStyle::SP_FileDialogContentsView,
            QStringLiteral("ค้นหา ทะเบียน/ประเภท/ชนิด ด้วยรหัสบาร์โค้ด"));
    textButton(Button::Labels, QStringLiteral("พิมพ์บาร์โค้ด ทะเบียน/ประเภท/ชนิด ^M"));
    textButton(Button::Mode, t.modeButton);
    textButton(Button::Account, t.accountButton);
    textButton(Button::PrintAll, t.printAllButton);
    textButton(Button::Explain, QStringLiteral("อธิบาย ทะเบียน/ประเภท/ชนิด"));
    textButton(Button::Close, QStringLiteral("จบ Esc"));
    button(Button::PrintAll)->setFocusPolicy(Qt::NoFocus); // not in the tab order

    // The two pairs of lists, one shown at a time.
    lists_ = new QStackedWidget(this);
    for (Register r : {Register::Consumables, Register::Durable})
        lists_->addWidget(listPair(r));
    lay->addWidget(lists_, 1);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(4);
    auto* typeRow = new QHBoxLayout;
    for (Button b :
         {Button::SearchType, Button::AddType, Button::PrintTypes, Button::FirstType, Button::LastType})
        typeRow->addWidget(button(b));
    typeRow->addStretch();
    auto* kindRow = new QHBoxLayout;
    for (Button b :
         {Button::SearchKind, Button::AddKind, Button::PrintKinds, Button::FirstKind, Button::LastKind})
        kindRow->addWidget(button(b));
    kindRow->addStretch();
    rows->addLayout(typeRow, 0, 0);
    rows->addLayout(kindRow, 0, 1);
    rows->setColumnStretch(0, 2);
    rows->setColumnStretch(1, 3);
    lay->addLayout(rows);

    // The barcode entry and the labels.
    auto* scanRow = new QHBoxLayout;
    scanRow->addWidget(button(Button::Barcode));
    scan_ = new ScanBoxes(browser_->scanBoxes(), this);
    scan_->onLeft = [this](const QString& typed, bool full) { scanned(typed, full); };
    scanRow->addWidget(scan_);
    scanHint_ = new lbitem(catalogue::scanHint(), this);
    scanHint_->hide();
    scanRow->addWidget(scanHint_);
    scanRow->addStretch();
    scanRow->addWidget(button(Button::Labels));
    scanRow->addWidget(button(Button::Explain));
    lay->addLayout(scanRow);

    panel_ = new KindPanel(*browser_, form_, this);
    lay->addWidget(panel_);

    auto* bottom = new QHBoxLayout;
    for (Button b : {Button::Mode, Button::Account, Button::PrintAll})
        bottom->addWidget(button(b));
    bottom->addStretch();
    bottom->addWidget(button(Button::Close));
    lay->addLayout(bottom);

    // The actions.
    connect(registerBox_, &txtdata::changedOnLeave, this,
            [this](const QString& b, const QString& a) { runGuarded([&] { registerLeft(b, a); }); });
    // Qt does not support exceptions that pass through its signal delivery, so handlers connected
    // directly to a signal run inside runGuarded.
    connect(typeNumber_, &txtdata::changedOnLeave, this,
            [this](const QString& b, const QString& a) { runGuarded([&] { typeNumberLeft(b, a); }); });
    connect(kindNumber_, &txtdata::changedOnLeave, this,
            [this](const QString& b, const QString& a) { runGuarded([&] { kindNumberLeft(b, a); }); });
    onLeave(kindNumber_, [this] { afterKindNumber(); });
    form_.onClick(button(Button::SearchType), [this] { searchType(); });
    form_.onClick(button(Button::AddType), [this] { addType(); });
    form_.onClick(button(Button::PrintTypes), [this] { printTypes(); });
    form_.onClick(button(Button::SearchKind), [this] { searchKind(); });
    form_.onClick(button(Button::AddKind), [this] { addKind(); });
    form_.onClick(button(Button::PrintKinds), [this] { printKinds(); });
    // The four moves share one handler: the member pointer makes the move, refresh brings the
    // grids to the new row, and types decides which grid then gets the focus.
    const std::pair<Button, void (Browser::*)()> moves[] = {{Button::FirstType, &Browser::firstType},
                                                            {Button::LastType, &Browser::lastType},
                                                            {Button::FirstKind, &Browser::firstKind},
                                                            {Button::LastKind, &Browser::lastKind}};
    for (const auto& [b, move] : moves) {
        const bool types = b == Button::FirstType || b == Button::LastType;
        form_.onClick(button(b), [this, move, types] {
            (browser_.get()->*move)();
            refresh();
            (types ? typeGrid() : kindGrid())->setFocus(Qt::OtherFocusReason);
        });
    }
    form_.onClick(button(Button::Barcode), [this] { startBarcode(); });
    form_.onClick(button(Button::Labels), [this] { labels(); });
    // modeAction_ is read at the click and not captured here, so the owner may set or replace it
    // after construction.
    form_.onClick(button(Button::Mode), [this] {
        if (modeAction_) modeAction_();
    });
    form_.onClick(button(Button::Account), [this] { account(); });
    form_.onClick(button(Button::PrintAll), [this] { printAll(); });
    form_.onClick(button(Button::Explain), [] { hw6(); });
    form_.onClick(button(Button::Close), [this] { form_.reject(); });
    bindKeys();

    // A fixed register is shown but cannot be changed. setBrowsing and enableUpkeep apply the same
    // rule again, because enabling the controls after a barcode entry would otherwise open the
    // choice.
    if (browser_->registerFixed()) {
        for (QRadioButton* o : options_)
            o->setEnabled(false);
        registerBox_->setReadOnly(true);
    }
    // These calls come last because they touch widgets made above. showRegister picks the pair of
    // lists to show before refresh fills the lists, the boxes and the panel.
    setModeAction({});
    enableUpkeep();
    showRegister();
    refresh();
}

// Defined here, where Browser is a complete type, as the unique_ptr needs for deleting it.
CatalogueView::~CatalogueView() = default;

// Builds the type grid and the kind grid of one register over that register's work areas and files
// them under indexOf. The names can be edited if the Browser grants the right to keep the
// catalogue; codes and barcodes are read-only here.
QWidget* CatalogueView::listPair(Register r) {
    const bool c = r == Register::Consumables;
    const RegisterDef& d = registerDef(r);
    WorkingSet& w = session().work();
    const bool keep = browser_->mayKeep();
    auto* pair = new QWidget(this);
    auto* g = new QGridLayout(pair);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    g->addWidget(new lbitem(QStringLiteral("ประเภท ทุกปีงบประมาณ"), pair), 0, 0);
    g->addWidget(new lbitem(QStringLiteral("ชนิด ทุกปีงบประมาณ"), pair), 0, 1);
    // In both grids the name has to stay in column 1: renamed reads the stored name back from
    // there, and the kind grid gives that column the spare width.
    auto* types = new MasterGrid(
        w[d.typeAlias],
        {{QStringLiteral("รหัสประเภท"), QStringLiteral("idno"), false, 80},
         {c ? QStringLiteral("ชื่อประเภทวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อประเภทครุภัณฑ์"), d.typeName, keep, 0}},
        pair);
    auto* kinds = new MasterGrid(w[d.kindAlias],
                                 {{QStringLiteral("รหัสชนิด"), QStringLiteral("chanit"), false, 80},
                                  {c ? QStringLiteral("ชื่อชนิดวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อชนิดครุภัณฑ์"),
                                   QStringLiteral("n_chanit"), keep, 0},
                                  {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), false, 120}},
                                 pair);
    types->horizontalHeader()->setStretchLastSection(true);
    kinds->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Without the right, editing is switched off for the grids as a whole, on top of the name
    // columns' own flag.
    if (!keep) {
        types->setEditTriggers(QAbstractItemView::NoEditTriggers);
        kinds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    types->setMinimumHeight(150);
    kinds->setMinimumHeight(150);
    g->addWidget(types, 1, 0);
    g->addWidget(kinds, 1, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 3);
    typeGrids_[size_t(indexOf(r))] = types;
    kindGrids_[size_t(indexOf(r))] = kinds;

    connect(types, &MasterGrid::rowChanged, this, [this] { runGuarded([this] { selectType(); }); });
    connect(kinds, &MasterGrid::rowChanged, this, [this] { runGuarded([this] { selectKind(); }); });
    for (auto [grid, level] : {std::pair{types, Level::Type}, std::pair{kinds, Level::Kind}}) {
        const QString nameField = catalogue::nameField(r, level);
        // Notes the row and the name as the cell showed it on entry. renamed compares this note
        // with the name found when the edit ends, and so notices a change made in between.
        connect(grid, &MasterGrid::cellEntered, this,
                [this, level, nameField](qint64 recno, const QString& field, const QString& value) {
                    if (field == nameField) notedName_[size_t(level)] = {recno, value};
                });
        connect(grid, &MasterGrid::cellEdited, this,
                [this, r, level](qint64 recno, const QString&, const QString& before, const QString& after) {
                    runGuarded([&] { renamed(r, level, recno, before, after); });
                });
    }
    return pair;
}

void CatalogueView::bindKeys() {
    // The letters repeat those in the buttons' captions, and F6 to F9 those in the tooltips, so a
    // key changed here has to be changed there too. F12 is named in neither.
    const std::pair<Qt::Key, Button> ctrl[] = {
        {Qt::Key_F, Button::SearchType}, {Qt::Key_G, Button::AddType}, {Qt::Key_H, Button::PrintTypes},
        {Qt::Key_J, Button::SearchKind}, {Qt::Key_K, Button::AddKind}, {Qt::Key_L, Button::PrintKinds},
        {Qt::Key_M, Button::Labels}};
    for (const auto& [key, b] : ctrl)
        form_.bindKey(QKeyCombination(Qt::ControlModifier, key), button(b));
    const std::pair<Qt::Key, Button> plain[] = {{Qt::Key_F6, Button::FirstType},
                                                {Qt::Key_F7, Button::LastType},
                                                {Qt::Key_F8, Button::FirstKind},
                                                {Qt::Key_F9, Button::LastKind},
                                                {Qt::Key_F12, Button::Barcode}};
    for (const auto& [key, b] : plain)
        form_.bindKey(QKeyCombination(key), button(b));
}

void CatalogueView::setModeAction(std::function<void()> action) {
    modeAction_ = std::move(action);
    QPushButton* b = button(Button::Mode);
    // The button needs both an action and a caption to be visible. afterKindNumber goes by this
    // visibility when it chooses the next box.
    b->setVisible(modeAction_ && !browser_->texts().modeButton.isEmpty());
}

MasterGrid* CatalogueView::typeGrid(Register r) const {
    return typeGrids_[size_t(indexOf(r))];
}

MasterGrid* CatalogueView::kindGrid(Register r) const {
    return kindGrids_[size_t(indexOf(r))];
}

void CatalogueView::show(const std::optional<Message>& m) {
    // The answer is dropped, so this suits messages that merely inform; questions go to
    // session().message directly.
    if (m) session().message(*m);
}

// --- what the screen shows

void CatalogueView::showRegister() {
    const Register r = browser_->shown();
    const BrowserTexts t = browser_->texts();
    lists_->setCurrentIndex(indexOf(r));
    // Index 0 is the consumables option and index 2 the durable one. The middle option has no pair
    // of lists, so the check does not stay on it once this has run.
    options_[r == Register::Consumables ? 0 : 2]->setChecked(true);
    registerBox_->setText(QString::number(number(r)));
    button(Button::Account)->setText(t.accountButton);
    button(Button::PrintAll)->setText(t.printAllButton);
    panel_->showRegister();
}

void CatalogueView::showBoxes() {
    const BrowserBoxes& b = browser_->boxes();
    // The numbers appear without the zero-filling of the codes: 12, not 00012.
    typeNumber_->setText(QString::number(b.typeNumber));
    kindNumber_->setText(QString::number(b.kindNumber));
    typeName_->setText(b.typeName.trimmed());
    kindName_->setText(b.kindName.trimmed());
    code_->setText(b.transferCode.trimmed());
}

// Brings the shown grids, the boxes and the panel up to date but leaves the register choice alone.
// Callers that may have changed the register therefore run showRegister first.
void CatalogueView::refresh() {
    typeGrid()->reload();
    kindGrid()->reload();
    showBoxes();
    panel_->showRegister();
    panel_->reload();
}

void CatalogueView::activated() {
    db::Cursor& k = browser_->kinds();
    // A kind row with unsaved changes is not read again, so that the pending edit is kept.
    if (!k.eof() && !k.modified()) k.refresh();
    // While the focus is inside the panel the user may be typing there, and a reload would replace
    // the text. With the focus elsewhere, or nowhere, the panel is reloaded.
    if (!panel_->isAncestorOf(QApplication::focusWidget())) panel_->reload();
}

void CatalogueView::focusStart() {
    registerBox_->setFocus(Qt::OtherFocusReason);
}

bool CatalogueView::mayClose() const {
    // A barcode entry has to end through scanned, which switches browsing back on, before the form
    // may close.
    return !browser_->inBarcodeEntry();
}

// --- the pointers

void CatalogueView::selectType() {
    // The Browser goes first, because the kinds to be listed depend on the type it selects; the
    // kind grid, boxes and panel then follow. The type grid is left alone, since the row change
    // normally comes from it.
    browser_->selectType();
    kindGrid()->reload();
    showBoxes();
    panel_->showRegister();
    panel_->reload();
}

void CatalogueView::selectKind() {
    // Another kind leaves both grids as they stand, so the boxes and the panel are the parts to
    // update.
    browser_->selectKind();
    showBoxes();
    panel_->showRegister();
    panel_->reload();
}

// Stores a name edited in a grid cell, unless it was changed elsewhere while the cell was open.
// The new name goes into the cursor and finishRename completes the write; then the grid is
// reloaded and the row selected again, so that the boxes and the panel show what is stored and not
// what was typed.
void CatalogueView::renamed(Register r, Level level, qint64 recno, const QString& before,
                            const QString& after) {
    // Each pair of grids reports under the register it was built for, while the cursors used below
    // belong to the register shown; an edit from the other pair must not reach them.
    if (r != browser_->shown()) return;
    db::Cursor& c = level == Level::Type ? browser_->types() : browser_->kinds();
    const Noted& noted = notedName_[size_t(level)];
    WriteOutcome outcome = WriteOutcome::Unchanged;
    // If the cell showed "A" on entry and the edit reports "B" as the name before it, the row has
    // changed in between, and the new text is dropped so that it does not overwrite "B". A note
    // about a different row proves nothing and is passed over.
    if (noted.recno == recno && noted.name != before) {
        // The name was changed by another machine after the cell showed it.
        c.revert();
        outcome = WriteOutcome::Conflict;
    } else {
        c.set(nameField(r, level), after);
        outcome = finishRename(c, r, level, before);
    }
    if (outcome == WriteOutcome::Conflict) session().message(changedByOther());
    // Back to the edited row before the reload, so that the name read back and the selection below
    // belong to it.
    c.go(recno);
    MasterGrid* grid = level == Level::Type ? typeGrid() : kindGrid();
    grid->reload();
    // The note is renewed with the name now shown. Otherwise a second edit of the same cell would
    // be compared with the old name and taken for a conflict.
    notedName_[size_t(level)] = {recno, grid->currentText(1)};
    if (level == Level::Type)
        selectType();
    else
        selectKind();
}

// --- the register

void CatalogueView::chooseOption(int option) {
    if (browser_->registerFixed()) return;
    const std::optional<Message> refused = browser_->chooseOption(option);
    // The screen is redrawn after a refusal too, since the click has already moved the check mark;
    // showRegister puts it back on the register still shown. The focus moves to the types only
    // when the choice was accepted.
    show(refused);
    showRegister();
    refresh();
    if (!refused) typeGrid()->setFocus(Qt::OtherFocusReason);
}

// A number box's refusal: its message, and the box gets back what it held.
bool CatalogueView::refused(txtdata* box, const QString& before, const std::optional<Message>& m) {
    // The return value tells the caller to stop: true means that the entry was refused and the box
    // already restored.
    if (!m) return false;
    show(m);
    box->setText(before);
    return true;
}

void CatalogueView::registerLeft(const QString& before, const QString& after) {
    // With a fixed register the first test ends the condition, so registerTyped is not called.
    // Blank or non-numeric text reaches it as 0, because toInt gives 0 when it fails.
    if (browser_->registerFixed() ||
        refused(registerBox_, before, browser_->registerTyped(after.trimmed().toInt())))
        return;
    showRegister();
    refresh();
    focusSoon(typeNumber_);
}

void CatalogueView::typeNumberLeft(const QString& before, const QString& after) {
    // After a refusal nothing is refreshed and the focus is not sent on; the box holds its former
    // number again.
    if (refused(typeNumber_, before, browser_->typeNumberLeft(after.trimmed().toLongLong()))) return;
    refresh();
    focusSoon(kindNumber_);
}

void CatalogueView::kindNumberLeft(const QString& before, const QString& after) {
    // The focus is not moved here, because afterKindNumber does that on leaving the box, even when
    // the number stayed the same.
    if (!refused(kindNumber_, before, browser_->kindNumberLeft(after.trimmed().toLongLong()))) refresh();
}

// Leaving the kind-number box, changed or not: on to the mode button (the append button of the
// receipt's copy), or to the register box where there is none.
void CatalogueView::afterKindNumber() {
    QPushButton* mode = button(Button::Mode);
    // isVisibleTo asks whether the button would show whenever this view does, so the answer holds
    // even while the form itself is hidden.
    focusSoon(mode->isVisibleTo(this) ? static_cast<QWidget*>(mode) : registerBox_);
}

// --- searches, adds and prints

void CatalogueView::searchType() {
    runSearch(typeSearch(browser_->shown()));
    form_.activateWindow();
    // The search may have moved the types' pointer, so the Browser selects again from wherever it
    // now stands before the screen is redrawn. searchKind does the same for the kinds.
    browser_->selectType();
    refresh();
    typeGrid()->setFocus(Qt::OtherFocusReason);
}

void CatalogueView::searchKind() {
    runSearch(kindSearch(browser_->shown()));
    form_.activateWindow();
    browser_->selectKind();
    refresh();
    kindGrid()->setFocus(Qt::OtherFocusReason);
}

void CatalogueView::addType() {
    // The right is tested before the question, so a user without it is not asked at all, and an
    // answer other than OK leaves the catalogue as it is.
    if (!browser_->mayKeep() || session().message(addTypeQuestion()) != Answer::Ok) return;
    show(browser_->addType());
    refresh();
    typeGrid()->setFocus(Qt::OtherFocusReason);
}

void CatalogueView::addKind() {
    if (!browser_->mayKeep() || session().message(addKindQuestion()) != Answer::Ok) return;
    // A refusal from the Browser is shown as a message; the refresh and the move to the kind grid
    // follow in either case.
    show(browser_->addKind());
    refresh();
    kindGrid()->setFocus(Qt::OtherFocusReason);
}

void CatalogueView::printTypes() {
    const Register r = browser_->shown();
    form_.runHidden([r] { printTypeList(r, PrintTarget::Preview); });
    // The type is selected again after the print, so that the boxes and the panel agree with the
    // pointer even if the print has moved it.
    browser_->selectType();
    refresh();
}

void CatalogueView::printKinds() {
    const Register r = browser_->shown();
    form_.runHidden([r] { printKindPage(r, PrintTarget::Preview); });
    browser_->selectKind();
    refresh();
}

void CatalogueView::labels() {
    const Register r = browser_->shown();
    const Access a = browser_->access();
    form_.runHidden([r, a] { openLabels(r, a); });
    browser_->afterLabels();
    // The register choice is redrawn here as well, unlike after the two list prints, so that the
    // screen follows whatever register the Browser shows after afterLabels.
    showRegister();
    refresh();
    typeGrid()->setFocus(Qt::OtherFocusReason);
}

// --- accounts

void CatalogueView::account() {
    const OpenedAccount opened = buildCatalogueAccount(*browser_);
    // A message may come with or without a built account, so showing it and opening the view are
    // decided separately. afterAccount runs in both cases, whether or not the view was opened.
    show(opened.message);
    if (opened.built) form_.runHidden([] { formRegistry().open(kAccountView); });
    browser_->afterAccount();
    refresh();
    typeGrid()->setFocus(Qt::OtherFocusReason);
}

void CatalogueView::printAll() {
    // The run's result is not used: the lists are refreshed and the types get the focus however it
    // ended.
    printAllAccountCards(form_, *browser_);
    refresh();
    typeGrid()->setFocus(Qt::OtherFocusReason);
}

// --- the barcode entry

void CatalogueView::startBarcode() {
    // A second request during the entry is ignored, so it cannot restart the mode in the middle of
    // a code.
    if (browser_->inBarcodeEntry()) return;
    browser_->startBarcodeEntry();
    setBrowsing(false);
    scanHint_->show();
    scan_->open();
}

void CatalogueView::scanned(const QString& typed, bool full) {
    const Browser::ScanStep step = browser_->barcodeScanned(typed, full);
    // The entry has ended: browsing is switched on before the focus is set, because a disabled
    // button cannot take the focus.
    if (step.ended) {
        scan_->close();
        scanHint_->hide();
        setBrowsing(true);
        button(Button::Account)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A code that was found may belong to the other register, so the register choice is redrawn
    // before the lists. Found or not, the entry goes on with the next code.
    if (step.found) showRegister();
    refresh();
    scan_->next();
}

// Everything but the help buttons is off during the barcode entry.
void CatalogueView::setBrowsing(bool on) {
    for (QRadioButton* o : options_)
        o->setEnabled(on && !browser_->registerFixed());
    // lists_ and panel_ contain other widgets, so disabling them also disables the grids and the
    // fields inside.
    for (QWidget* w : std::initializer_list<QWidget*>{registerBox_, typeNumber_, kindNumber_, lists_, panel_})
        w->setEnabled(on);
    for (QPushButton* b : buttons_)
        if (b != button(Button::Explain)) b->setEnabled(on);
    // The loop above enables the buttons without regard to rights, so enableUpkeep has to come
    // after it to switch off those that are not allowed.
    if (on) enableUpkeep();
}

// What the rights and the registry allow.
void CatalogueView::enableUpkeep() {
    const bool keep = browser_->mayKeep();
    button(Button::AddType)->setEnabled(keep);
    button(Button::AddKind)->setEnabled(keep);
    // The account view and the headings chooser are opened by name through the registry, so a
    // button whose form is not registered stays disabled.
    button(Button::Account)->setEnabled(formRegistry().has(kAccountView));
    button(Button::PrintAll)->setEnabled(formRegistry().has(kHeadingsChooser));
    if (browser_->registerFixed())
        for (QRadioButton* o : options_)
            o->setEnabled(false);
}

} // namespace mrv::catalogue
