/*
 * Shows one receiver's issues and lets the user change the mode, the receiver or print. The
 * IssueList holds the state: a handler changes the list first and refresh() then copies it into
 * the widgets. A scan is a state of its own: startScan() disables the other controls,
 * scanFinished() takes one entry after another from two boxes that replace each other, and
 * endScan() gives the controls back. Until then the form refuses to close. One constructor serves
 * both receiver kinds, so rank_ and scan_ may stay null and are tested before use.
 */
#include "catalogue/forms/ftb115.h"

#include "catalogue/forms/accountgrid.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "settings/forms/picker.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

// Pixels of the list's 8 columns.
const std::vector<int> kWidths = {116, 120, 60, 70, 84, 236, 100, 130};

// One box of the department scan: a scanner types three characters and Enter. A box typed full ends
// its entry at once, and Enter ends it too; neither moves the focus on by itself.
class ScanBox : public QLineEdit {
public:
    // Called for each key that made the text longer, and before finished when that key also fills
    // the box.
    std::function<void()> typed;
    // The argument is true when the box was typed full and false when Enter ended the entry.
    std::function<void(bool full)> finished;

    explicit ScanBox(QWidget* parent) : QLineEdit(parent) { setMaxLength(kDepartmentScanWidth); }

protected:
    // Lets the line edit handle the key first and then compares lengths, so only a key that really
    // added text counts as typing. With a width of three, the third character takes the size from
    // 2 to 3 and calls typed, then finished(true).
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            // Enter is accepted here and not passed on, so it cannot travel up to the dialog and
            // press a button there.
            e->accept();
            if (finished) runGuarded([this] { finished(false); });
            return;
        }
        const qsizetype before = text().size();
        QLineEdit::keyPressEvent(e);
        // Backspace, arrow keys, a key refused by a full box and a key that replaces selected text
        // all end here, because the text did not grow.
        if (e->text().isEmpty() || text().size() <= before) return;
        if (typed) typed();
        if (text().size() >= maxLength() && finished) runGuarded([this] { finished(true); });
    }
};

txtbackground* shownBox(int width, QWidget* parent, bool number = false) {
    auto* b = new txtbackground(parent);
    b->setFixedWidth(width);
    if (number) b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

void showText(txtbackground* box, const QString& text) {
    // setText() leaves the cursor at the end; moving it to 0 makes a text wider than its box show
    // its beginning.
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

// list_ is built from the kind before the body runs, because the title, the labels and the columns
// are all asked from it.
ftb115::ftb115(ReceiverKind kind, QWidget* parent) : Form(parent), list_(kind) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(list_.caption());
    const IssueList::Screen texts = list_.screen();
    const bool department = kind == ReceiverKind::Department;
    auto* lay = new QVBoxLayout(this);

    // The mode, or in its place the scan.
    auto* modes = new QHBoxLayout;
    modeLabel_ = new lbitem(texts.modeLabel, this);
    scanHint_ = new lbitem(texts.scanHint, this);
    scanHint_->hide();
    allKinds_ = new QRadioButton(texts.allKindsOption, this);
    oneKind_ = new QRadioButton(texts.oneKindOption, this);
    modes->addWidget(modeLabel_);
    modes->addWidget(scanHint_);
    // Both scan boxes sit side by side in the row but start hidden; as one is shown at a time,
    // they appear to share one place. Each hands its own index to scanFinished(), which uses it to
    // tell the current box from the other.
    for (int i = 0; i < 2; ++i) {
        auto* b = new ScanBox(this);
        b->setToolTip(texts.scanBoxTip);
        b->setFixedWidth(60);
        b->hide();
        b->typed = [this] { list_.scanBoxes().typed(); };
        b->finished = [this, i](bool full) { scanFinished(i, full); };
        scanBoxes_[size_t(i)] = b;
        modes->addWidget(b);
    }
    modes->addWidget(allKinds_);
    modes->addWidget(oneKind_);
    modes->addStretch();
    lay->addLayout(modes);

    // The kind and its total, shown in the one-kind mode.
    kindPanel_ = new QWidget(this);
    auto* kp = new QVBoxLayout(kindPanel_);
    kp->setContentsMargins(0, 0, 0, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new lbitem(texts.typeLabel, kindPanel_));
    typeNumber_ = shownBox(60, kindPanel_, true);
    typeName_ = shownBox(380, kindPanel_);
    typeRow->addWidget(typeNumber_);
    typeRow->addWidget(typeName_);
    typeRow->addWidget(new lbitem(texts.totalLabel, kindPanel_));
    total_ = shownBox(150, kindPanel_, true);
    typeRow->addWidget(total_);
    typeRow->addStretch();
    kp->addLayout(typeRow);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new lbitem(texts.kindLabel, kindPanel_));
    kindNumber_ = shownBox(80, kindPanel_, true);
    kindName_ = shownBox(380, kindPanel_);
    kindRow->addWidget(kindNumber_);
    kindRow->addWidget(kindName_);
    kindRow->addStretch();
    kp->addLayout(kindRow);
    lay->addWidget(kindPanel_);

    // The receiver and its choosers.
    auto* who = new QHBoxLayout;
    who->addWidget(new lbitem(texts.receiverLabel, this));
    receiverId_ = shownBox(department ? 50 : 70, this, true);
    receiverId_->setToolTip(texts.receiverTip);
    who->addWidget(receiverId_);
    // A department gets no rank box: rank_ stays null, and refresh() relies on that to choose
    // between the short name and the rank with the full name.
    if (!department) {
        rank_ = shownBox(150, this);
        rank_->setToolTip(texts.rankTip);
        who->addWidget(rank_);
    }
    receiverName_ = shownBox(department ? 150 : 330, this);
    if (!department) receiverName_->setToolTip(texts.nameTip);
    who->addWidget(receiverName_);
    chooser_ = new QPushButton(this);
    chooser_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    chooser_->setToolTip(texts.chooserTip);
    // Without a focus policy, a click on the button leaves the focus where it was.
    chooser_->setFocusPolicy(Qt::NoFocus);
    who->addWidget(chooser_);
    if (list_.canScan()) {
        scan_ = new QPushButton(this);
        scan_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        scan_->setToolTip(texts.scanTip);
        scan_->setFocusPolicy(Qt::NoFocus);
        who->addWidget(scan_);
    }
    who->addStretch();
    lay->addLayout(who);

    grid_ = accountGrid(list_.rows(), list_.columns(), kWidths, this);
    grid_->setMinimumHeight(320);
    lay->addWidget(grid_, 1);
    // The date column is looked up by field name, so the tip stays on it if the order of the
    // columns changes.
    const int dateColumn = columnOf(grid_->cursorModel()->columns(), QStringLiteral("day1_t"));
    setCellTip(grid_, dateColumn, [this] { return list_.dateTip(); });
    for (const QString& note : texts.notes) {
        auto* l = new lbitem(note, this);
        l->setWordWrap(true);
        lay->addWidget(l);
    }

    auto* buttons = new QHBoxLayout;
    print_ = new cdprint(texts.printButton, this);
    close_ = new QPushButton(texts.closeButton, this);
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    buttons->addStretch();
    lay->addLayout(buttons);

    connect(grid_, &MasterGrid::cellEntered, this, [this] { update(); });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] {
                    // A text that yields no value for the field's type is dropped here, and the
                    // list does not hear of the edit.
                    if (auto v = typedValue(list_.rows().def().field(field), after))
                        list_.cellLeft(field, *v);
                });
            });
    onClick(allKinds_, [this] {
        list_.showAllKinds();
        refresh();
    });
    onClick(oneKind_, [this] {
        list_.showOneKind();
        refresh();
    });
    onClick(chooser_, [this] { choose(); });
    if (scan_) onClick(scan_, [this] { startScan(); });
    onClick(print_, [this] { print(); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    // The chooser and scan buttons carry an icon and no caption, so their keys are bound by hand.
    bindKey(QKeyCombination(Qt::Key_F7), chooser_);
    if (scan_) bindKey(QKeyCombination(Qt::Key_F12), scan_);
    refresh();
}

ftb115::~ftb115() = default;

QLineEdit* ftb115::scanBox() {
    return list_.scanning() ? scanBoxes_[size_t(list_.scanBoxes().shown())] : nullptr;
}

// The scan boxes are not in this list, as they must stay usable while the rest is off. close_ is
// in it, so a scan is left through its own entries.
void ftb115::enableAll(bool on) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{chooser_, scan_, allKinds_, oneKind_, grid_, print_, close_})
        if (w) w->setEnabled(on);
}

void ftb115::refresh() {
    const IssueList::KindBoxes& k = list_.kindBoxes();
    showText(typeNumber_, QString::number(k.typeNumber));
    showText(typeName_, db::rtrimmed(k.typeName));
    showText(kindNumber_, QString::number(k.kindNumber));
    showText(kindName_, db::rtrimmed(k.kindName));
    showText(total_, formnum(list_.total()));
    const IssueList::ReceiverBoxes& r = list_.receiver();
    showText(receiverId_, QString::number(r.id));
    // Tests the box, not the receiver kind: rank_ exists just for a person.
    if (rank_) {
        showText(rank_, db::rtrimmed(r.rank));
        showText(receiverName_, db::rtrimmed(r.name));
    } else {
        showText(receiverName_, db::rtrimmed(r.shortName));
    }
    allKinds_->setChecked(list_.allKinds());
    oneKind_->setChecked(!list_.allKinds());
    kindPanel_->setVisible(!list_.allKinds());
    grid_->reload();
    // While scanning, the focus belongs to the scan box; a found receiver refreshes the form in
    // the middle of a scan and must not move it.
    if (!list_.scanning()) grid_->setFocus(Qt::OtherFocusReason);
}

// Cancelling the department picker leaves list and screen as they are, whereas the person path
// always goes on to setUp(). beforePersonPicker() has to run before that picker opens.
void ftb115::choose() {
    if (list_.receiverKind() == ReceiverKind::Department) {
        if (!settings::fedpart1()) return;
    } else {
        list_.beforePersonPicker();
        settings::fnamebu2(); // the list follows the row the picker leaves, chosen or not
    }
    list_.setUp();
    refresh();
}

void ftb115::startScan() {
    // Comes first, since it puts the list into the scanning state that scanBoxes().shown() below
    // and the closing guards depend on.
    list_.startScan();
    enableAll(false);
    modeLabel_->hide();
    scanHint_->show();
    QLineEdit* box = scanBoxes_[size_t(list_.scanBoxes().shown())];
    // The box may still hold the text of an earlier scan.
    box->clear();
    box->show();
    box->setFocus(Qt::OtherFocusReason);
}

// Takes the entry of one box, by Enter or by being full, and moves to the box the pair names next.
// An entry that ends the scan goes to endScan() instead.
void ftb115::scanFinished(int box, bool full) {
    ScanPair& pair = list_.scanBoxes();
    // An entry from a box that has already been replaced, or one arriving after the scan ended, is
    // ignored.
    if (!list_.scanning() || box != pair.shown()) return;
    // The scanner's Enter after a box that ended by being typed full belongs to that entry.
    if (!full && !pair.enterActs()) return;
    const IssueList::ScanStep step = list_.scanned(scanBoxes_[size_t(box)]->text(), full);
    if (step.ended) {
        endScan();
        return;
    }
    // If nothing was found, the previous receiver stays on screen and the scan goes on.
    if (step.found) refresh();
    // shown() is read again after scanned(), which may have switched the pair: if box 0 was just
    // read and shown() is now 1, box 1 is opened and box 0 hidden.
    QLineEdit* next = scanBoxes_[size_t(pair.shown())];
    next->clear();
    next->show();
    next->setFocus(Qt::OtherFocusReason);
    // The old box is hidden last, once the next has the focus, because Qt moves the focus
    // elsewhere when a focused widget is hidden. If the pair stayed on the same box, it was just
    // cleared and must remain visible.
    if (next != scanBoxes_[size_t(box)]) scanBoxes_[size_t(box)]->hide();
}

void ftb115::endScan() {
    for (QLineEdit* b : scanBoxes_)
        b->hide();
    // Has to come before setFocus() below: a disabled grid cannot take the focus.
    enableAll(true);
    scanHint_->hide();
    modeLabel_->show();
    grid_->setFocus(Qt::OtherFocusReason);
}

// The question is asked while the form is still up; the answer is passed on unjudged, and
// list_.print() decides what it means.
void ftb115::print() {
    const Answer answer = session().message(list_.printQuestion());
    runHidden([&] { list_.print(answer, PrintTarget::Preview); });
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
}

void ftb115::reject() {
    if (list_.scanning()) return; // the window's close box is off while scanning
    Form::reject();
}

// The window's own close box arrives here and not through close_, so it needs its own guard beside
// the one in reject().
void ftb115::closeEvent(QCloseEvent* e) {
    if (list_.scanning()) {
        e->ignore();
        return;
    }
    Form::closeEvent(e);
}

} // namespace mrv::catalogue
