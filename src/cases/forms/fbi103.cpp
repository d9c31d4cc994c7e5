#include "cases/forms/fbi103.h"

#include "cases/notice.h"
#include "cases/startdate.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::cases {

bool runFbi103() {
    fbi103 f;
    return f.exec() == QDialog::Accepted;
}

fbi103::fbi103(QWidget* parent) : Form(parent) {
    // No close box; it stays above the case list while it is open.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(startDateTitle(session().y_sele));

    auto* lay = new QVBoxLayout(this);
    auto* heading = new lbitem(QStringLiteral("ทุกตำแหน่งที่เป็น วันเดือนปี  ของรายงานขอซื้อ/ขอจ้าง ใบสั่งซื้อ/สั่งจ้าง "
                                              "ตรวจรับพัสดุ ฯลฯ  ให้มีวันเดือนปีเริ่มต้นเป็น"),
                               this);
    heading->setWordWrap(true);
    lay->addWidget(heading);

    auto* lines = new QGridLayout;
    lines->addWidget(new lbitem(QStringLiteral("วันเดือนปี ของรายการที่บันทึกไว้ล่าสุด"), this), 0, 0);
    last_ = new txtbackground(this);
    last_->setMinimumWidth(220);
    lines->addWidget(last_, 0, 1);
    chooseLast_ = new QPushButton(QStringLiteral("เลือก วันเดือนปี ของรายการที่บันทึกไว้ล่าสุด F11"), this);
    lines->addWidget(chooseLast_, 0, 2);
    lines->addWidget(new lbitem(QStringLiteral("วันเดือนปี กำหนดเอง"), this), 1, 0);
    own_ = new DateBox(this);
    own_->setMinimumWidth(220);
    lines->addWidget(own_, 1, 1);
    chooseOwn_ = new QPushButton(QStringLiteral("เลือก วันเดือนปี ที่กำหนดเอง                        F12"), this);
    lines->addWidget(chooseOwn_, 1, 2);
    lay->addLayout(lines);

    auto* buttons = new QHBoxLayout;
    refill_ = new QPushButton(this);
    refill_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refill_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    refill_->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(refill_);
    buttons->addStretch();
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(cancel_);
    buttons->addWidget(helpButton(this, QStringLiteral("102 หรือ 3-28"), QStringLiteral("กำหนด วันเดือนปี")));
    lay->addLayout(buttons);

    // A date refused as F12 (or a click on its button) leaves the box stops that choice: the box shows
    // the date of before, which is not the one the user meant. A refusal as Enter or Tab leaves it
    // stops nothing: the user has seen the date of before before pressing F12.
    own_->installEventFilter(this);
    onClick(refill_, [this] { refill(); });
    onClick(chooseLast_, [this] { chooseLast(); });
    onClick(chooseOwn_, [this] { chooseOwn(); });
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();
    refill();
}

bool fbi103::eventFilter(QObject* watched, QEvent* event) {
    // Read before the box takes its leave and puts back the date of before.
    if (watched == own_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        const bool towardsButton = QApplication::focusWidget() == chooseOwn_ && r != Qt::TabFocusReason &&
                                   r != Qt::BacktabFocusReason && r != Qt::ActiveWindowFocusReason &&
                                   r != Qt::PopupFocusReason;
        ownRefused_ = towardsButton && !typedDate(own_->text());
    }
    return Form::eventFilter(watched, event);
}

void fbi103::refill() {
    // The button takes no focus: a date being typed is left first, so it cannot overwrite the
    // server's day afterwards.
    if (own_->hasFocus()) chooseOwn_->setFocus(Qt::OtherFocusReason);
    const StartDates d = startDates();
    lastDate_ = d.last;
    last_->setText(datetocwOrBlank(d.last));
    own_->setDate(d.own);
}

void fbi103::chooseLast() {
    session().dta(slot::kNewCaseDate) = lastDate_;
    accept();
}

void fbi103::chooseOwn() {
    if (ownRefused_) {
        ownRefused_ = false;
        return;
    }
    const QDate date = own_->date();
    if (!date.isValid()) {
        cases::show(notices::kBadDate);
        return;
    }
    // A refused lock keeps the chooser open with the date as typed.
    if (std::optional<Notice> refused = keepStartDate(date)) {
        cases::show(*refused);
        return;
    }
    session().dta(slot::kNewCaseDate) = date;
    accept();
}

} // namespace mrv::cases
