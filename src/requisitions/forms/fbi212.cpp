/*
 * Two dialogs that together make a new requisition from an existing one. fbi212 shows the chosen
 * model, its lines and the id expected for the copy, and makes the copy through RequisitionCopy;
 * fbi213 lists requisitions and records a choice through ModelPicker. The picker returns nothing
 * to its opener: fbi212 refreshes its own model afterwards and shows what it finds. Each dialog
 * cancels its work object in done() unless its success flag was set first.
 */
#include "requisitions/forms/fbi212.h"

#include "requisitions/forms/linepanel.h"

#include "cases/forms/enterkey.h"
#include "cases/forms/shownbox.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::requisitions {

// The result comes from the form's own flag rather than from exec(), so true means a copy was
// made.
bool openFbi212() {
    ui::fbi212 form(QApplication::activeModalWidget());
    form.exec();
    return form.copied();
}

void openFbi213() {
    ui::fbi213 picker(QApplication::activeModalWidget());
    picker.exec();
}

namespace ui {

namespace {
// Pads with zeros to at least six digits: 42 becomes 000042, and 1234567 stays whole.
QString sixDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}
} // namespace

fbi212::fbi212(QWidget* parent) : Form(parent), model_(RequisitionCopy::open()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(kCopyTitle);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("เลือกใบเบิกพัสดุต้นแบบ"), this));

    auto* ids = new QGridLayout;
    model_box_ = cases::shownBox(this, 80);
    expected_ = cases::shownBox(this, 80);
    pick_ = new QPushButton(QStringLiteral("F7"), this);
    pick_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    pick_->setFocusPolicy(Qt::NoFocus);
    ids->addWidget(new QLabel(QStringLiteral("เลือกรหัสใบเบิกพัสดุเป็นต้นแบบ"), this), 0, 0);
    ids->addWidget(model_box_, 0, 1);
    ids->addWidget(pick_, 0, 2);
    ids->addWidget(new QLabel(QStringLiteral("นำไปสร้างเป็นใบเบิกพัสดุใหม่ที่"), this), 1, 0);
    ids->addWidget(expected_, 1, 1);
    ids->addWidget(new QLabel(QStringLiteral("<= รหัสใบเบิกพัสดุใหม่  อาจไม่ใช่รหัสนี้  หากทำงานด้วยเครือข่าย Lan  "
                                             "เพราะอาจมีบุคคลอื่นเพิ่มก่อน"),
                              this),
                   1, 2, 1, 2);
    ids->setColumnStretch(3, 1);
    lay->addLayout(ids);

    // The model's lines under the heading of what they are, as the hub heads them.
    lay->addWidget(new lbtitle(QStringLiteral("รายการในรหัสใบเบิกพัสดุที่เลือก"), this));
    panel_ =
        new LinePanel({QStringLiteral("รายการตั้งเบิกพัสดุ"), QStringLiteral("รายการตั้งเบิก"), false, true}, this);
    lay->addWidget(panel_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("ตกลง  F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก  Esc"), this);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);

    // With no model there is nothing to pick or copy, so both buttons are disabled and their tip
    // says why. This is decided once, here.
    for (QPushButton* b : {pick_, ok_}) {
        b->setEnabled(model_.hasModel());
        b->setToolTip(model_.hasModel() ? QString() : kNoModelTip);
    }
    // The model is moved to the clicked or reached row first; only then does its pointed line
    // match what the panel should show.
    connect(panel_->grid(), &MasterGrid::rowChanged, this, [this](qint64 recno) {
        runGuarded([&] {
            model_.pointAt(recno);
            panel_->showPointed(model_.model().pointed);
        });
    });
    // The refresh runs whether the picker was accepted or cancelled, since openFbi213() does not
    // tell which.
    onClick(pick_, [this] {
        openFbi213();
        showModel();
    });
    onClick(ok_, [this] { copy(); });
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();
    // Without a model the boxes stay empty; the first activation then gives the message and closes
    // the form.
    if (model_.hasModel()) showModel();
}

// Refreshes the model and brings boxes, grid and panel into line with it. The expected id is
// worked out again each time, as others may have added requisitions meanwhile. Focus is moved only
// when the grid lacks it.
void fbi212::showModel() {
    const CopyModel& m = model_.refresh();
    expected_->setText(sixDigits(m.expectedId));
    model_box_->setText(sixDigits(m.modelId));
    panel_->grid()->reload();
    panel_->showPointed(m.pointed);
    panel_->showState(m.state);
    if (!panel_->grid()->hasFocus()) panel_->grid()->setFocus(Qt::OtherFocusReason);
}

// With a model, each activation refreshes the display. Without one, the form tells the user and
// closes. activating_ blocks re-entry while the message is up, and closing_ covers the gap between
// the end of this call and the queued rejection, so the message is not repeated.
void fbi212::activate() {
    if (activating_ || closing_ || !isVisible()) return;
    activating_ = true;
    runGuarded([this] {
        if (model_.hasModel()) {
            showModel();
            return;
        }
        closing_ = true;
        session().message(notices::noModel());
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    });
    activating_ = false;
}

bool fbi212::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activate();
    return Form::event(e);
}

// QDialog sends both accept() and reject() through done(), so this one place cancels the model for
// each way of closing without a copy. It must happen before the base call ends the dialog.
void fbi212::done(int r) {
    if (!copied_) runGuarded([this] { model_.cancel(); });
    Form::done(r);
}

// Anything but Ok to the question leaves the form as it was. Notices are shown whatever the
// outcome; if no copy resulted, the display is refreshed and the form stays open. copied_ must be
// set before accept(), or done() would cancel a finished copy.
void fbi212::copy() {
    if (session().message(notices::confirmCopy()) != Answer::Ok) return;
    const cases::CopyResult r = model_.copy();
    for (const cases::Notice& n : r.notices)
        cases::show(n);
    if (r.outcome != cases::CopyOutcome::Copied) {
        showModel();
        return;
    }
    copied_ = true;
    accept();
}

fbi213::fbi213(QWidget* parent) : Form(parent), picker_(ModelPicker::open()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(ModelPicker::kTitle);
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    auto* first = new QPushButton(this);
    first->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    first->setToolTip(QStringLiteral("ไปรายการแรก F8"));
    auto* last = new QPushButton(this);
    last->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    last->setToolTip(QStringLiteral("ไปรายการสุดท้าย F9"));
    for (QPushButton* b : {first, last}) {
        b->setFocusPolicy(Qt::NoFocus);
        top->addWidget(b);
    }
    lay->addLayout(top);
    const QStringList h = ModelPicker::headers();
    // Headers pair with fields by position, so their order must match that of
    // ModelPicker::headers().
    grid_ = new MasterGrid(session().work()[QStringLiteral("master1")],
                           {{h[0], QStringLiteral("idno"), false, 110, {}},
                            {h[1], QStringLiteral("typebj"), false, 80, {}},
                            {h[2], QStringLiteral("order"), false, 120, {}},
                            {h[3], QStringLiteral("trantabian"), false, 230, {}}},
                           this);
    lay->addWidget(grid_, 1);
    lay->addWidget(
        new QLabel(QStringLiteral("หมายเหตุ  พบรหัสใบเบิกพัสดุ ให้คลิกซ้าย  ที่ตารางตำแหน่งที่พบ  หรือ กดปุ่ม  Enter  "
                                  "เพื่อเลือกทำงาน"),
                   this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);

    connect(grid_, &MasterGrid::cellClicked, this,
            [this](int row, int) { runGuarded([&] { chooseRow(row); }); });
    cases::onEnterKey(grid_, [this] { chooseRow(grid_->currentRow()); });
    // Selects the first or last row, for example index 4 of five rows. An empty grid is left
    // alone, since its last index would be -1.
    const auto edge = [this](bool toLast) {
        if (grid_->rowCount() == 0) return;
        grid_->setCurrentCell(toLast ? grid_->rowCount() - 1 : 0, 0);
        grid_->setFocus(Qt::OtherFocusReason);
    };
    onClick(first, [=] { edge(false); });
    onClick(last, [=] { edge(true); });
    // These buttons carry an icon but no caption, so their keys are bound by hand.
    bindKey(QKeyCombination(Qt::Key_F8), first);
    bindKey(QKeyCombination(Qt::Key_F9), last);
    onClick(cancel, [this] { reject(); });
    bindCaptionKeys();
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
}

// A row with no record, given by a number of 0 or less, is ignored and the list stays open.
// chosen_ is set only after choose() returns, so if that throws, closing still cancels.
void fbi213::chooseRow(int row) {
    const qint64 recno = grid_->cursorModel()->recnoAt(row);
    if (recno <= 0) return;
    picker_.choose(recno);
    chosen_ = true;
    accept();
}

// Cancels the picker on each close without a choice, Esc included.
void fbi213::done(int r) {
    if (!chosen_) runGuarded([this] { picker_.cancel(); });
    Form::done(r);
}

} // namespace ui

} // namespace mrv::requisitions
