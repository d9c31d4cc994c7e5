#include "users/forms/fusepas106.h"

#include "core/apphooks.h"
#include "core/password.h"
#include "core/retrylock.h"
#include "core/session.h"
#include "db/table.h"
#include "ui/zkclass.h"
#include "users/accounts.h"
#include "users/currentuser.h"
#include "users/forms/passwordbox.h"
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

namespace {
const QString kWrongTitle = QStringLiteral("รหัสผ่านไม่ถูกต้อง");
const QString kWrongOld = QStringLiteral("รหัสผ่านไม่ถูกต้อง ไม่สามารถดำเนินการต่อได้");
} // namespace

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
    help_ = new QPushButton(QStringLiteral("?"), this);
    help_->setToolTip(QStringLiteral("วิธีใช้"));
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
    onClick(help_, [] {
        if (appHooks().hw) appHooks().hw(QStringLiteral("44 หรือ 2-6"), QStringLiteral("เปลี่ยน ชื่อ-รหัสผ่าน"));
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
    const auto row = currentUserRow();
    const bool right = row && verifyPassword(row->passwordHash, typed);
    wipe(typed);
    checking_ = false;
    if (!right) {
        session().refuse(kWrongOld, kWrongTitle);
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
    Session& s = session();
    if (new1_->text().trimmed().isEmpty() || new2_->text().trimmed().isEmpty()) {
        s.refuse(QStringLiteral("รหัสผ่านครั้งที่ 1 และ/หรือ ครั้งที่ 2 เป็นว่าง ไม่สามารถจัดเก็บ ชื่อ-รหัสผ่าน ใหม่ได้"),
                 kWrongTitle);
        emptyNew();
        return;
    }
    // Trailing blanks never count in a password (compared in place: no copy of either is made).
    auto significant = [](const QString& t) {
        qsizetype n = t.size();
        while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
            --n;
        return QStringView(t).left(n);
    };
    const QString a = new1_->text(), b = new2_->text();
    if (significant(a) != significant(b)) {
        s.refuse(QStringLiteral("รหัสผ่านครั้งที่ 1 และ 2 ไม่ตรงกัน ไม่สามารถจัดเก็บ ชื่อ-รหัสผ่าน ใหม่ได้"), kWrongTitle);
        emptyNew();
        return;
    }
    const qint64 recno = currentUser().recno;
    if (recno <= 0) return;
    auto t = loginTable();
    db::RowLock lock = lockRowRetrying(*t, recno);
    if (!lock) return;
    QString typed = new1_->text();
    if (verifyPassword(s.password, typed)) {
        wipe(typed);
        // The same refusal as a wrong password: nothing here tells that the text is the
        // administrator's.
        s.refuse(kWrongOld, kWrongTitle);
        return;
    }
    const QString hash = hashPassword(typed);
    wipe(typed);
    t->write(recno, {{QStringLiteral("cusername"), newName_->text()}, {QStringLiteral("cpassword"), hash}});
    lock.unlock();
    CurrentUser renamed = currentUser();
    renamed.userName = newName_->text().trimmed();
    setCurrentUser(renamed);
    emptyNew();
    s.inform(QStringLiteral("การกำหนด ชื่อ-รหัสผ่าน ถูกต้อง"), QStringLiteral("ชื่อ-รหัสผ่านถูกต้อง"));
    accept();
}

} // namespace ui

} // namespace mrv::users
