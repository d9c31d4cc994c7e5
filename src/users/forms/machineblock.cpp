#include "users/forms/machineblock.h"

#include "core/apphooks.h"
#include "core/session.h"
#include "users/forms/passwordbox.h"
#include "users/machinesettings.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::users {

MachineBlock::MachineBlock(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    lay->addWidget(heading_);
    auto* grid = new QGridLayout;
    auto value = [this](QWidget* p) {
        auto* l = new QLabel(p);
        l->installEventFilter(this);
        return l;
    };
    machine_ = value(this);
    screen_ = value(this);
    computer_ = value(this);
    program_ = value(this);
    data_ = value(this);
    computerLabel_ = new QLabel(this);
    dataLabel_ = new QLabel(this);
    grid->addWidget(new QLabel(QStringLiteral("คอมพิวเตอร์เครื่องนี้ : "), this), 0, 0, Qt::AlignRight);
    grid->addWidget(machine_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ขนาดจอภาพเครื่องนี้ : "), this), 1, 0, Qt::AlignRight);
    grid->addWidget(screen_, 1, 1);
    grid->addWidget(computerLabel_, 2, 0, Qt::AlignRight);
    grid->addWidget(computer_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("โปรแกรมทำงานที่เครื่องนี้หรือ : "), this), 3, 0, Qt::AlignRight);
    grid->addWidget(program_, 3, 1);
    grid->addWidget(dataLabel_, 4, 0, Qt::AlignRight);
    grid->addWidget(data_, 4, 1);
    grid->setColumnStretch(1, 1);
    lay->addLayout(grid);

    auto* lanRow = new QHBoxLayout;
    lan_ = new QPushButton(QStringLiteral("การตั้งระบบทำงาน/เครื่องเดียว/เครือข่าย Lan"), this);
    lan_->setToolTip(QStringLiteral("หัวข้อ การตั้งระบบการทำงาน"));
    connect(lan_, &QPushButton::clicked, this, [] {
        if (appHooks().hw4) appHooks().hw4();
    });
    lanRow->addWidget(lan_, 0, Qt::AlignTop);
    lanRow->addWidget(new QLabel(QStringLiteral(" : "), this), 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    for (const QString& t :
         {QStringLiteral("หากทำงานโปรแกรมเครื่องเดียว ไม่ต้อง Share Folder ก็ได้ แต่หากทำงานหลายเครื่องพร้อมกัน "),
          QStringLiteral("เครื่องแม่ ต้อง Share Folder โปรแกรมแบบอ่านได้และเขียนได้  เพื่อ Share ข้อมูลให้เครื่องอื่นๆ"),
          QStringLiteral("สำหรับเครื่องลูก ไม่ต้อง Share Folder โปรแกรม (เพราะดึงข้อมูลจากเครื่องแม่มาใช้ แล้วส่งกลับ)")})
        lines->addWidget(new QLabel(t, this));
    lanRow->addLayout(lines, 1);
    lay->addLayout(lanRow);

    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &MachineBlock::recolour);
    timer_->start();
    fill();
}

void MachineBlock::fill() {
    Session& s = session();
    const bool server = s.f_mysystem.mode() != 2;
    const int mode = server ? 1 : 2;
    heading_->setText(
        server ? QStringLiteral("ระบบการทำงานของเครื่องนี้ ( * = จดบันทึกนำไปกำหนดให้กับเครื่องลูก Workstation)")
               : QStringLiteral("ระบบการทำงานของเครื่องนี้"));
    machine_->setText(
        server
            ? QStringLiteral("เป็นเครื่องแม่ (Server) ในระบบเครือข่าย (Lan) หรือ ทำงานเครื่องนี้เครื่องเดียว (Stand Alone)")
            : QStringLiteral("เป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)"));
    const QSize screen = s.services.machine ? s.services.machine->screenSize() : QSize();
    screen_->setText(QString::number(screen.width()) + QStringLiteral(" by ") +
                     QString::number(screen.height()));
    const QString name = s.services.machine ? computerNameOf(s.services.machine->computerName()) : QString();
    computerLabel_->setText(server ? QStringLiteral("* Computer Name เครื่องนี้ : ")
                                   : QStringLiteral("Computer Name เครื่องนี้ : "));
    computer_->setText(name);
    program_->setText(programFolderText(mode, s.programFolder, name));
    dataLabel_->setText(server ? QStringLiteral("* ข้อมูลจัดเก็บที่เครื่องแม่ (Server) หรือ : ")
                               : QStringLiteral("ข้อมูลจัดเก็บที่เครื่องแม่ (Server) หรือ : "));
    data_->setText(dataFolderText(mode, s.programFolder, s.pathdata));
}

bool MachineBlock::eventFilter(QObject* o, QEvent* e) {
    // The values can be selected with the mouse, to be copied onto a workstation. A selectable label
    // lays its text out as a rich-text document, several times the work of a plain one, and the
    // login form shows five at its start: each becomes selectable when the mouse first reaches it.
    if (e->type() == QEvent::Enter)
        if (auto* l = qobject_cast<QLabel*>(o)) {
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->removeEventFilter(this);
        }
    return QWidget::eventFilter(o, e);
}

void MachineBlock::recolour() {
    const int r = randomColourComponent(), g = randomColourComponent(), b = randomColourComponent();
    auto paint = [](QLabel* l, const QColor& c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    paint(computer_, QColor(r, g, b));
    paint(data_, QColor(g, r, b));
}

} // namespace mrv::users
