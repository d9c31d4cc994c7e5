#include "settings/forms/fvalue.h"

#include "core/notice.h"
#include "core/session.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/forms/entries.h"
#include "settings/forms/masterlist.h"
#include "ui/zkclass.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

void openFvalue() {
    fvalue f;
    f.exec();
}

namespace {

db::Cursor& address() {
    return session().work()[QStringLiteral("address")];
}

Decimal boxNumber(const txtdata* box) {
    Decimal d;
    if (!Decimal::tryParse(box->text().trimmed(), d)) return Decimal(0);
    return d;
}

} // namespace

bool fvalue::vatRateFits(const QString& text) {
    // The box's shape 99.99: no sign, at most two digits before the point.
    Decimal d;
    if (!Decimal::tryParse(text.trimmed(), d)) return false;
    return !(d < Decimal(0)) && d < Decimal(100);
}

bool fvalue::academicYearAllowed(const QString& text) {
    bool ok = false;
    const int y = text.trimmed().toInt(&ok);
    return ok && y >= 2535 && y <= 2579;
}

fvalue::fvalue(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no title text, no close box
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    heading_ = new lbtitle(QStringLiteral("กำหนดปีการศึกษา/ภาษี  ปีงบประมาณ ") + session().y_sele, this);
    lay->addWidget(heading_);
    auto* g = new QGridLayout;
    pasee_ = new txtdata(this);
    pasee_->setMask(QStringLiteral("99.99"));
    pasee_->setRule(&fvalue::vatRateFits);
    year_ = new txtdata(this);
    year_->setMask(QStringLiteral("9999"));
    // Out of range (or left blank): back to the value the box had when it got the focus.
    year_->setRule(&fvalue::academicYearAllowed);
    g->addWidget(new lbitem(QStringLiteral("ค่าเริ่มต้น ภาษีมูลค่าเพิ่ม"), this), 0, 0);
    g->addWidget(pasee_, 0, 1);
    g->addWidget(new lbitem(QStringLiteral("ปีการศึกษา"), this), 1, 0);
    g->addWidget(year_, 1, 1);
    lay->addLayout(g);

    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(QStringLiteral("บันทึก F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    help_ = helpButton(this, QStringLiteral("52 หรือ 2-14"), QStringLiteral("กำหนด ปีการศึกษา/ภาษี"));
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    onClick(save_, [this] { save(); });
    onClick(cancel_, [this] {
        address().revert();
        reject();
    });
    bindCaptionKeys();

    db::Cursor& a = address();
    a.revert();
    a.top();
    fill();
}

void fvalue::changeEvent(QEvent* e) {
    Form::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || activated_ || !isActiveWindow()) return;
    activated_ = true;
    // The box that has the focus when the form opens got it from the window, which a box does not
    // count as being entered: enter it again so that its value to put back is the one it shows.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (auto* box = qobject_cast<txtdata*>(focusWidget())) {
                box->clearFocus();
                box->setFocus(Qt::OtherFocusReason);
            }
        },
        Qt::QueuedConnection);
}

void fvalue::fill() {
    db::Cursor& a = address();
    pasee_->setText(a.number(QStringLiteral("pasee")).toString(2));
    year_->setText(a.number(QStringLiteral("y_bokoso")).toString());
}

void fvalue::save() {
    db::Cursor& a = address();
    const Decimal vat = boxNumber(pasee_), year = boxNumber(year_);
    if (!(vat == a.oldValue(QStringLiteral("pasee")).toNumber())) a.set(QStringLiteral("pasee"), vat);
    if (!(year == a.oldValue(QStringLiteral("y_bokoso")).toNumber())) a.set(QStringLiteral("y_bokoso"), year);
    db::RowLock lock(a, db::Wait::Forever);
    if (!chkaddre1()) {
        a.revert();
        lock.unlock();
        refuseWrite(QStringLiteral("address"));
        a.go(a.recno()); // the stored row, as the other user left it
        fill();
        return;
    }
    a.commit();
    lock.unlock();
    passingNotice(QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง"));
    accept();
}

} // namespace mrv::settings
