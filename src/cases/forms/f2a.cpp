#include "cases/forms/f2a.h"

#include "cases/forms/receiptpanel.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace mrv::cases {

void f2a() {
    ui::f2a viewer(QApplication::activeModalWidget());
    viewer.exec();
}

namespace ui {

f2a::f2a(QWidget* parent) : Form(parent), model_(CaseViewerModel::open()) {
    setWindowTitle(model_.caption());
    auto* lay = new QVBoxLayout(this);
    panel_ = new ReceiptPanel(session().work()[QStringLiteral("master2")],
                              {[](int mode) { return lineHeaders(mode); }, QString(), true}, this);
    lay->addWidget(panel_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    buttons->addWidget(close_);
    lay->addLayout(buttons);

    connect(panel_, &ReceiptPanel::gridEntered, this, [this] { activate(); });
    connect(panel_, &ReceiptPanel::linePointed, this, [this](qint64 recno) {
        runGuarded([&] {
            model_.pointAt(recno);
            panel_->showPointed(model_.view().pointed);
        });
    });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    panel_->showView(model_.view());
    close_->setFocus();
}

void f2a::activate() {
    // The guard's message box takes the activation away and gives it back: one check at a time.
    if (activating_ || closing_ || !isVisible()) return;
    activating_ = true;
    runGuarded([this] {
        if (!model_.activate()) {
            // Closed once the event that got here is done with, so that a modal run is never
            // ended before it began.
            closing_ = true;
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        panel_->showView(model_.view());
    });
    activating_ = false;
}

bool f2a::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activate();
    return Form::event(e);
}

void f2a::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    if (centred_) return;
    centred_ = true;
    if (QScreen* s = screen()) {
        const QRect free = s->availableGeometry();
        move(free.center() - rect().center());
    }
}

} // namespace ui

} // namespace mrv::cases
