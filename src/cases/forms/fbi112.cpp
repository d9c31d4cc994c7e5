/*
 * Makes a new receipt case from an older one, with the CaseCopy model doing the work and this form
 * showing its state. showSource() is the one path from the model to the screen; the constructor,
 * activate(), choose() and a refused lock go through it. activate() runs again whenever the window
 * or the panel's grid is entered, and its flags keep it from re-entering itself. copy() alone sets
 * copied_, which decides both the answer to the caller and whether done() cancels the model.
 */
#include "cases/forms/fbi112.h"

#include "cases/forms/fbi113.h"
#include "cases/forms/receiptpanel.h"
#include "cases/forms/shownbox.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::cases {

bool fbi112() {
    ui::fbi112 form(QApplication::activeModalWidget());
    form.exec();
    return form.copied();
}

namespace ui {

fbi112::fbi112(QWidget* parent) : Form(parent), model_(CaseCopy::open()) {
    // A customized title bar with only the title hint has no close button, so the user leaves
    // through the form's own buttons and keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(kCopyTitle);
    auto* lay = new QVBoxLayout(this);

    auto* ids = new QGridLayout;
    expected_ = shownBox(this, 80);
    source_ = shownBox(this, 80);
    for (QLineEdit* b : {expected_, source_})
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    select_ = new QPushButton(QStringLiteral("F7"), this);
    select_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    select_->setToolTip(QStringLiteral("เลือกรหัสใบเสร็จ"));
    ids->addWidget(new QLabel(QStringLiteral("นำไปสร้างเป็นใบเสร็จใหม่  รหัสใบเสร็จใหม่"), this), 0, 0);
    ids->addWidget(expected_, 0, 1);
    ids->addWidget(new QLabel(QStringLiteral("<= รหัสใบเสร็จใหม่  อาจไม่ใช่รหัสนี้  หากทำงานด้วยเครือข่าย Lan  "
                                             "เพราะอาจมีบุคคลอื่นเพิ่มก่อน"),
                              this),
                   0, 2, 1, 2);
    ids->addWidget(new QLabel(QStringLiteral("เลือกรหัสใบเสร็จเป็นต้นแบบ"), this), 1, 0);
    ids->addWidget(source_, 1, 1);
    ids->addWidget(select_, 1, 2);
    ids->addWidget(new QLabel(QStringLiteral("เลือกใบเสร็จต้นแบบ"), this), 1, 3);
    ids->setColumnStretch(3, 1);
    lay->addLayout(ids);

    panel_ = new ReceiptPanel(session().work()[QStringLiteral("master2")],
                              {copyLineHeaders, QStringLiteral("รายการในรหัสใบเสร็จที่เลือก"), false}, this);
    lay->addWidget(panel_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("ตกลง  F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก  Esc"), this);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);

    // With no receipt case to copy, only the cancel button stays enabled. The notice about it
    // waits for activate(), when the form is on the screen.
    if (!model_.hasSource()) {
        for (QPushButton* b : {select_, ok_}) {
            b->setEnabled(false);
            b->setToolTip(kNoSourceTip);
        }
    }
    connect(panel_, &ReceiptPanel::gridEntered, this, [this] { activate(); });
    // Pointing at another line moves the model first and then redraws just the pointed line's
    // details; the rest of the view is left as it is.
    connect(panel_, &ReceiptPanel::linePointed, this, [this](qint64 recno) {
        runGuarded([&] {
            model_.pointAt(recno);
            panel_->showPointed(model_.source().view.pointed);
        });
    });
    onClick(select_, [this] { choose(); });
    onClick(ok_, [this] { copy(); });
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();
    // The first fill is made here, since activate() does nothing while the form is not yet
    // visible.
    if (model_.hasSource()) showSource();
}

void fbi112::showSource() {
    const CopySource& s = model_.refresh();
    expected_->setText(QString::number(s.expectedId));
    source_->setText(QString::number(s.sourceId));
    panel_->showView(s.view);
    if (!panel_->grid()->hasFocus()) panel_->grid()->setFocus(Qt::OtherFocusReason);
}

// Three guards: activating_ stops a second run while showSource() moves the focus into the grid or
// a message is open, closing_ stops one between the notice and the queued reject, and isVisible()
// holds back events from before the form is shown. The early return below leaves only the lambda,
// so activating_ is still cleared.
void fbi112::activate() {
    if (activating_ || closing_ || !isVisible()) return;
    activating_ = true;
    runGuarded([this] {
        if (model_.hasSource()) {
            showSource();
            return;
        }
        closing_ = true;
        cases::show(kNoSource);
        // Closed once the event that got here is done with.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    });
    activating_ = false;
}

// The window is also activated when a child dialog or message over it closes, so the source is
// read again then.
bool fbi112::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activate();
    return Form::event(e);
}

void fbi112::done(int r) {
    // However it closes without a copy, the receipt-kinds filter goes.
    if (!copied_) runGuarded([this] { model_.cancel(); });
    Form::done(r);
}

// fbi113 returns no answer, because none is needed: chosen or cancelled, the source is whatever
// row master1 is left on.
void fbi112::choose() {
    cases::fbi113();
    showSource();
}

// Any answer but Ok leaves everything as it was. The notices are shown whatever the outcome; after
// that a refused lock refreshes the source, and any outcome other than Copied keeps the form open
// for another try.
void fbi112::copy() {
    if (session().message(copyQuestion()) != Answer::Ok) return;
    const CopyResult r = model_.copy();
    for (const Notice& n : r.notices)
        cases::show(n);
    if (r.outcome == CopyOutcome::LockRefused) showSource();
    if (r.outcome != CopyOutcome::Copied) return;
    // Set before accept(), which runs done(): with the flag still false, done() would cancel the
    // model after a finished copy.
    copied_ = true;
    accept();
}

} // namespace ui

} // namespace mrv::cases
