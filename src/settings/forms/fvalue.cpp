#include "settings/forms/fvalue.h"

#include "core/notice.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/yearvalues.h"
#include "ui/helpbutton.h"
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

using namespace yearvalues;

fvalue::fvalue(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no title text, no close box
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    heading_ = new lbtitle(QStringLiteral("กำหนดปีการศึกษา/ภาษี  ปีงบประมาณ ") + session().y_sele, this);
    lay->addWidget(heading_);
    auto* g = new QGridLayout;
    pasee_ = new txtdata(this);
    pasee_->setMask(QStringLiteral("99.99"));
    pasee_->setRule(&vatRateFits);
    year_ = new txtdata(this);
    year_->setMask(QStringLiteral("9999"));
    // Out of range (or left blank): back to the value the box had when it got the focus.
    year_->setRule(&academicYearAllowed);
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
        addressRow().revert();
        reject();
    });
    bindCaptionKeys();

    db::Cursor& a = addressRow();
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
    db::Cursor& a = addressRow();
    pasee_->setText(a.number(kVatRate).toString(2));
    year_->setText(a.number(kAcademicYear).toString());
}

void fvalue::save() {
    if (!yearvalues::save(pasee_->text(), year_->text())) {
        refuseWrite(QStringLiteral("address"));
        fill();
        return;
    }
    passingNotice(QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง"));
    accept();
}

} // namespace mrv::settings
