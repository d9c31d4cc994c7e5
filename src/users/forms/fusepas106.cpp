#include "users/forms/fusepas106.h"

#include "core/apphooks.h"
#include "core/session.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"
#include "users/accounts.h"
#include "users/forms/passwordbox.h"
#include "users/ownpassword.h"
#include "users/secret.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::users {

void fusepas106() {
    ui::fusepas106 f;
    f.exec();
}

namespace ui {

fusepas106::fusepas106(QWidget* parent) : Form(parent) {
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("เปลี่ยน ชื่อ-รหัสผ่าน"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    lay->addWidget(heading);
    auto* grid = new QGridLayout;
    auto password = [this] {
        auto* p = new PasswordBox(this);
        p->setToolTip(QStringLiteral("อักษรไม่เกิน 8 หลัก"));
        return p;
    };
    old_ = password();
    oldName_ = new txtbackground(this);
    oldName_->setMaxLength(20);
    newName_ = new txtdata(this);
    newName_->setMask(QString(20, QLatin1Char('X')));
    // Left blank, the new name goes back to what it was when the entry got the focus.
    newName_->setRule([](const QString&) { return true; });
    new1_ = password();
    new2_ = password();
    grid->addWidget(new QLabel(QStringLiteral("รหัสผ่านเก่า : "), this), 0, 0, Qt::AlignRight);
    grid->addWidget(old_, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("ชื่อ (User Name) เก่า : "), this), 1, 0, Qt::AlignRight);
    grid->addWidget(oldName_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("ชื่อ (User Name) ใหม่ : "), this), 2, 0, Qt::AlignRight);
    grid->addWidget(newName_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("รหัสผ่านใหม่ : "), this), 3, 0, Qt::AlignRight);
    grid->addWidget(new1_, 3, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("ยืนยันรหัสผ่านใหม่ : "), this), 4, 0, Qt::AlignRight);
    grid->addWidget(new2_, 4, 1, Qt::AlignLeft);
    lay->addLayout(grid);
    show_ = new QCheckBox(QStringLiteral("แสดงอักษรที่คีย์"), this);
    show_->setFocusPolicy(Qt::NoFocus); // ticking it is no leaving of the old-password entry
    for (PasswordBox* p : {old_, new1_, new2_})
        p->follow(show_);
    lay->addWidget(show_);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("ตกลง บันทึก/จบ F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    help_ = helpButton(this, QStringLiteral("44 หรือ 2-6"), QStringLiteral("เปลี่ยน ชื่อ-รหัสผ่าน"), HelpLook::Mark);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    connect(old_, &PasswordBox::left, this, [this] { checkOld(); });
    onClick(ok_, [this] { save(); });
    onClick(cancel_, [this] {
        if (isVisible()) reject();
    });
    bindCaptionKeys();
    activate();
}

void fusepas106::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    old_->setFocus(Qt::OtherFocusReason);
}

// The first state: the current user's row read again, only the old password, the name and Cancel
// at work.
void fusepas106::activate() {
    const auto row = currentUserRow();
    const QString name = row ? row->userName : QString();
    oldName_->setText(name);
    newName_->setText(name);
    for (PasswordBox* p : {old_, new1_, new2_})
        p->setText(QString());
    old_->setEnabled(true);
    new1_->setEnabled(false);
    new2_->setEnabled(false);
    ok_->setEnabled(false);
    old_->setFocus(Qt::OtherFocusReason);
}

void fusepas106::checkOld() {
    if (checking_ || !old_->isEnabled() || !isVisible()) return;
    checking_ = true;
    QString typed = takeText(old_);
    const bool right = oldPasswordRight(typed);
    checking_ = false;
    if (!right) {
        session().message(wrongPasswordRefusal());
        return;
    }
    old_->setEnabled(false);
    new1_->setEnabled(true);
    new2_->setEnabled(true);
    ok_->setEnabled(true);
    new1_->setFocus(Qt::OtherFocusReason);
}

void fusepas106::emptyNew() {
    new1_->setText(QString());
    new2_->setText(QString());
    new1_->setFocus(Qt::OtherFocusReason);
}

void fusepas106::save() {
    if (!ok_->isEnabled() || !isVisible()) return;
    const OwnSave outcome = saveOwnPassword(newName_->text(), new1_->text(), new2_->text());
    const std::optional<Message> shown = ownSaveMessage(outcome);
    switch (outcome) {
    case OwnSave::Blank:
    case OwnSave::Mismatch:
        session().message(*shown);
        emptyNew();
        return;
    case OwnSave::Saved:
        emptyNew();
        session().message(*shown);
        accept();
        return;
    default:
        return;
    }
}

} // namespace ui

} // namespace mrv::users
