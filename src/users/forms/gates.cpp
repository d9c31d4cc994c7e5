#include "users/forms/gates.h"

#include "core/session.h"
#include "users/accounts.h"
#include "users/forms/passwordbox.h"
#include "users/secret.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::users {

Qt::WindowFlags noCloseBoxFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

namespace {
const QString kShowTyped = QStringLiteral("แสดงอักษรที่คีย์");
const QString kCancel = QStringLiteral("ยกเลิก Esc");

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

QCheckBox* showTypedBox(QWidget* parent) {
    auto* c = new QCheckBox(kShowTyped, parent);
    c->setFocusPolicy(Qt::NoFocus); // ticking it is no leaving of the entry
    return c;
}
} // namespace

bool fmenupa() {
    Session& s = session();
    switch (rightsGate(s.sele_menu)) {
    case RightsGate::Barred:
        s.message(barredUserRefusal());
        return false;
    case RightsGate::Pass:
        return true;
    case RightsGate::Ask:
        break;
    }
    ui::fmenupa d;
    return d.exec() == QDialog::Accepted;
}

bool fopass() {
    ui::fopass d;
    return d.exec() == QDialog::Accepted;
}

bool fn_pas() {
    ui::RetryDialog d(QStringLiteral("รหัสผ่านไม่ถูกต้อง"));
    return d.exec() == QDialog::Accepted;
}

bool fchkclo() {
    ui::fchkclo d;
    return d.exec() == QDialog::Accepted;
}

namespace ui {

// --- the rights gate

fmenupa::fmenupa(QWidget* parent) : Form(parent) {
    setWindowFlags(noCloseBoxFlags());
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("รหัสผ่านเข้าเมนู"), this));
    lay->addWidget(new QLabel(QStringLiteral("1. เมนูนี้ ท่านไม่สิทธิ์เข้าใช้ "), this));
    lay->addWidget(new QLabel(
        QStringLiteral("2. ให้เจ้าหน้าที่คุมระบบ หรือ ผู้ใช้ที่มีสิทธิ์เข้าเมนูนี้ได้ คีย์รหัสผ่าน เพื่ออนุญาตให้เข้าเมนูนี้ได้"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("รหัสผ่าน"), this));
    entry_ = new PasswordBox(this);
    row->addWidget(entry_);
    show_ = showTypedBox(this);
    entry_->follow(show_);
    row->addWidget(show_);
    row->addStretch();
    lay->addLayout(row);
    cancel_ = new QPushButton(kCancel, this);
    lay->addWidget(cancel_, 0, Qt::AlignRight);

    connect(entry_, &PasswordBox::left, this, [this] {
        if (!entry_->text().trimmed().isEmpty()) tryEntry();
    });
    onClick(cancel_, [this] {
        if (isVisible()) reject();
    });
    bindCaptionKeys();
    entry_->setFocus();
}

void fmenupa::tryEntry() {
    if (trying_ || !isVisible()) return;
    trying_ = true;
    QString typed = takeText(entry_);
    Authorisation a = authorise(typed, session().sele_menu);
    wipe(typed);
    trying_ = false;
    if (a == Authorisation::Admin || a == Authorisation::Granted) {
        accept();
        return;
    }
    if (a == Authorisation::TooSoon) {
        Session& s = session();
        s.message(guessWaitMessage(s.accountGuesses.waitSeconds(s.services.clock->steadyMs())));
        return;
    }
    // Whether the text is some other account's password is nobody's business here: every refusal
    // reads the same.
    session().refuse(QStringLiteral("รหัสผ่านที่คีย์ หาไม่พบ"), QStringLiteral("รหัสผ่านไม่ถูกต้อง"));
}

// --- the administrator password gate

fopass::fopass(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("ส่วนนี้สำคัญ"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("กรุณาคีย์ รหัสผ่านเจ้าหน้าที่ควบคุมระบบ"), this));
    lay->addWidget(new QLabel(QStringLiteral("สำหรับ ") + session().school, this));
    hintLine_ = new QLabel(QStringLiteral("รหัสผ่านเจ้าหน้าที่ควบคุมระบบ ไม่เกิน 8 อักษร ตัวพิมพ์ใหญ่-เล็กถือว่าต่างกัน"), this);
    lay->addWidget(hintLine_);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("รหัสผ่าน"), this));
    entry_ = new PasswordBox(this);
    row->addWidget(entry_);
    show_ = showTypedBox(this);
    entry_->follow(show_);
    row->addWidget(show_);
    hint_ = new QPushButton(QStringLiteral("?"), this);
    hint_->setToolTip(QStringLiteral("แนะนำรหัสผ่าน"));
    row->addWidget(hint_);
    row->addStretch();
    lay->addLayout(row);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    ok_->setEnabled(false); // until the first try
    cancel_ = new QPushButton(kCancel, this);
    cancel_->setToolTip(QStringLiteral("จบออกจากโปรแกรม"));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);

    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &fopass::recolour);
    timer_->start();

    connect(entry_, &PasswordBox::left, this, [this] {
        // Left for the OK button, the entry is tried once, by the button.
        if (entry_->text().trimmed().isEmpty() || QApplication::focusWidget() == ok_) return;
        tryEntry();
    });
    onClick(ok_, [this] { tryEntry(); });
    onClick(cancel_, [this] {
        if (isVisible()) reject();
    });
    onClick(hint_, [] {
        Session& s = session();
        const QString title = QStringLiteral("แนะนำรหัสผ่าน");
        s.inform(
            QStringLiteral("รหัสผ่านผู้ใช้โปรแกรม ใช้เข้าโปรแกรมของผู้ใช้แต่ละคน และเข้าเมนูตามสิทธิการใช้ที่กำหนดให้ชื่อผู้ใช้นั้น"),
            title);
        s.inform(QStringLiteral("รหัสผ่านเจ้าหน้าที่ควบคุมระบบ ใช้เข้าส่วนที่สำคัญ เช่น กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้ "
                                "เริ่มต้นโปรแกรมใหม่ และเรียกใช้ข้อมูลสำรอง"),
                 title);
        s.inform(QStringLiteral("รหัสผ่านเจ้าหน้าที่ควบคุมระบบ ต้องเก็บเป็นความลับ ไม่บอกผู้อื่น"), title);
    });
    bindCaptionKeys();
    entry_->setFocus();
}

void fopass::recolour() {
    QPalette p = hintLine_->palette();
    p.setColor(QPalette::WindowText,
               QColor(randomColourComponent(), randomColourComponent(), randomColourComponent()));
    hintLine_->setPalette(p);
}

void fopass::tryEntry() {
    if (trying_ || !isVisible()) return;
    trying_ = true;
    QString typed = takeText(entry_);
    const AdminEntry entry = checkAdminEntry(typed);
    wipe(typed);
    if (entry == AdminEntry::Right) {
        trying_ = false;
        accept();
        return;
    }
    if (entry == AdminEntry::TooSoon) {
        trying_ = false;
        Session& s = session();
        s.message(guessWaitMessage(s.adminGuesses.waitSeconds(s.services.clock->steadyMs())));
        QTimer::singleShot(0, entry_, [e = entry_] { e->setFocus(Qt::OtherFocusReason); });
        return;
    }
    const bool again = users::fn_pas();
    trying_ = false;
    if (!again) {
        reject();
        return;
    }
    ok_->setEnabled(true);
    // Back to the entry once the key or click that led here is done with.
    QTimer::singleShot(0, entry_, [e = entry_] { e->setFocus(Qt::OtherFocusReason); });
}

// --- retry dialogs

RetryDialog::RetryDialog(const QString& label, QWidget* parent) : Form(parent) {
    setWindowFlags(noCloseBoxFlags());
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(label, this), 0, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    retry_ = new QPushButton(QStringLiteral("ลองใหม่ F12"), this);
    retry_->setToolTip(QStringLiteral("คียรหัสผ่านใหม่"));
    cancel_ = new QPushButton(kCancel, this);
    cancel_->setToolTip(QStringLiteral("ยกเลิกการเข้าโปรแกรมส่วนนี้"));
    buttons->addWidget(retry_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);
    onClick(retry_, [this] { accept(); });
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();
    retry_->setFocus();
}

// --- work alone

fchkclo::fchkclo(QWidget* parent) : Form(parent) {
    setWindowFlags(noCloseBoxFlags());
    setWindowTitle(QStringLiteral("ทำงานคนเดียว ยุติเครือข่ายชั่วคราว"));
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* bang = heading(QStringLiteral("!"), this);
    bang->setStyleSheet(QStringLiteral("color: red;"));
    top->addWidget(bang);
    top->addWidget(heading(QStringLiteral("กรุณาให้ผู้ใช้ท่านอื่นหยุดทำงาน"), this));
    top->addStretch();
    lay->addLayout(top);
    lay->addWidget(
        new QLabel(QStringLiteral("1. การทำงานส่วนนี้  มีผลกระทบต่อข้อมูลโดยรวม กรุณาสั่งให้ผู้อื่น หยุดทำงานชั่วคราว"), this));
    lay->addWidget(new QLabel(QStringLiteral("โดยจบออกจากโปรแกรม"), this));
    lay->addWidget(
        new QLabel(QStringLiteral("2. ต้องดำเนินการที่เครื่อง Server (เครื่องที่มีโปรแกรมและข้อมูลอยู่) เท่านั้น"), this));
    lay->addWidget(new QLabel(
        QStringLiteral("คำเตือน  กรณีที่ทำงานแบบเครือข่าย (Lan)  หากทำงานเครื่องเดียว  เลือกตกลง F12  ผ่านได้เลย"),
        this));
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    ok_->setToolTip(QStringLiteral("สั่งผู้อื่นแล้ว  เริ่มทำงานโปรแกรมส่วนนี้ต่อ"));
    cancel_ = new QPushButton(kCancel, this);
    cancel_->setToolTip(QStringLiteral("ไม่ทำงานโปรแกรมส่วนนี้"));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);
    onClick(ok_, [this] { accept(); });
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();
}

} // namespace ui

} // namespace mrv::users
