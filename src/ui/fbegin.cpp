/*
 * Asks how this machine works and records the answer in the mysystem work area. The constructor
 * builds both pages, one for a server and one for a workstation, and the radio buttons show one at
 * a time. The machine's name and data path are worked out once at opening; the server page shows
 * them, and ok() writes them for a server or compares a workstation's entries with them. A session
 * with mysystem open must exist before the form is constructed, and again when OK is pressed.
 */
#include "ui/fbegin.h"

#include "core/apphooks.h"
#include "core/machineid.h"
#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/session.h"
#include "db/cursor.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv {

namespace {

QLabel* line(const QString& text, QWidget* parent) {
    auto* l = new lbitem(text, parent);
    l->setWordWrap(true);
    return l;
}

// Both paths go through machinePath in the same native style first, so a typed path and a computed
// one are compared in one form and not as raw text.
bool samePath(const QString& a, const QString& b) {
    const PathStyle style = nativePathStyle();
    return machinePath(a, style) == machinePath(b, style);
}

} // namespace

fbegin::fbegin(QWidget* parent) : Form(parent) {
    Session& s = session();
    setWindowTitle(QStringLiteral("กำหนด วิธีการทำงาน"));
    // These values stay fixed while the form is open, so what the user notes down from the server
    // page is exactly what ok() stores.
    computerName_ = computerNameOf(s.services.machine->computerName());
    programFolder_ = machinePath(s.programFolder);
    ownDataPath_ = serverDataPath(s.programFolder);
    db::Cursor& my = s.work()[QStringLiteral("mysystem")];

    auto* top = new QVBoxLayout(this);

    auto* machine = new QGroupBox(QStringLiteral("ข้อมูลของคอมพิวเตอร์เครื่องนี้"), this);
    auto* machineLayout = new QVBoxLayout(machine);
    const QSize screen = s.services.machine->screenSize();
    machineLayout->addWidget(line(QStringLiteral("ขนาดจอภาพเครื่องนี้ : ") + QString::number(screen.width()) +
                                      QStringLiteral(" by ") + QString::number(screen.height()),
                                  machine));
    top->addWidget(machine);

    auto* choice = new QGroupBox(QStringLiteral("ใช้เครื่องคอมพิวเตอร์นี้"), this);
    auto* choiceLayout = new QVBoxLayout(choice);
    server_ = new QRadioButton(QStringLiteral("เป็นเครื่องแม่ (Server) ในระบบเครือข่าย Lan (ทำงานหลายเครื่องพร้อมกัน) "
                                              "หรือ ทำงานเครื่องนี้เครื่องเดียว (Stand Alone)"),
                               choice);
    // The two radio buttons share one parent, which makes Qt keep them exclusive. ok() relies on
    // this: when server_ is not checked, it takes the choice to be the workstation.
    workstation_ =
        new QRadioButton(QStringLiteral("เป็นเครื่องลูก (Workstation) ในระบบเครือข่าย Lan "
                                        "(ทำงานหลายเครื่องพร้อมกัน) สำหรับเครื่องลูกไม่ต้อง Share Folder โปรแกรม"),
                         choice);
    choiceLayout->addWidget(server_);
    choiceLayout->addWidget(workstation_);
    top->addWidget(choice);

    // What a server shows: where its data is, to be noted for the workstations.
    serverItems_ = new QWidget(this);
    auto* sv = new QVBoxLayout(serverItems_);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(line(QStringLiteral("โปรแกรมทำงานเครื่องนี้หรือ : ") + programFolder_, serverItems_));
    sv->addWidget(line(QStringLiteral("ข้อมูลจัดเก็บที่ : ") + ownDataPath_, serverItems_));
    sv->addWidget(line(QStringLiteral("กรุณา จดบันทึก Computer Name และ ข้อมูลจัดเก็บที่ (ข้อความข้างล่าง 2 บรรทัด) "
                                      "เพื่อนำไปกำหนดกับเครื่องลูก (Workstation)"),
                       serverItems_));
    // These two labels are kept as members because recolour() repaints them on each tick of the
    // timer.
    nameShown_ = line(QStringLiteral("Computer Name : ") + computerName_, serverItems_);
    pathShown_ = line(QStringLiteral("ข้อมูลจัดเก็บที่ : ") + ownDataPath_, serverItems_);
    for (QLabel* l : {nameShown_, pathShown_}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        sv->addWidget(l);
    }
    auto* lanRow = new QHBoxLayout;
    auto* lan = new QPushButton(QStringLiteral("การตั้งระบบทำงาน/เครื่องเดียว/เครือข่าย Lan"), serverItems_);
    lan->setToolTip(QStringLiteral("หัวข้อ การตั้งระบบการทำงาน"));
    // Whether the hook is set is looked at once, here; without it the button stays disabled, so
    // the handler does not call an empty hook.
    lan->setEnabled(bool(appHooks().hw4));
    onClick(lan, [] { appHooks().hw4(); });
    lanRow->addWidget(lan, 0, Qt::AlignTop);
    lanRow->addWidget(
        line(QStringLiteral(" : หากทำงานโปรแกรมเครื่องเดียว ไม่ต้อง Share Folder ก็ได้ "
                            "แต่หากทำงานหลายเครื่องพร้อมกัน \n"
                            "เครื่องแม่ ต้อง Share Folder โปรแกรมแบบอ่านได้และเขียนได้  "
                            "เพื่อ Share ข้อมูลให้เครื่องอื่นๆ\n"
                            "สำหรับเครื่องลูก ไม่ต้อง Share Folder โปรแกรม (เพราะดึงข้อมูลจากเครื่องแม่มาใช้ "
                            "แล้วส่งกลับ)"),
             serverItems_),
        1);
    sv->addLayout(lanRow);
    top->addWidget(serverItems_);

    // What a workstation is asked: the server's name and where its data is, as noted there.
    workstationItems_ = new QWidget(this);
    auto* wv = new QGridLayout(workstationItems_);
    wv->setContentsMargins(0, 0, 0, 0);
    wv->addWidget(line(QStringLiteral("โปรแกรมทำงานเครื่องนี้หรือ : ") + programFolder_, workstationItems_), 0, 0,
                  1, 2);
    wv->addWidget(line(QStringLiteral("Computer Name เครื่องนี้ : ") + computerName_, workstationItems_), 1, 0, 1,
                  2);
    wv->addWidget(line(QStringLiteral("กรุณา ระบุ Computer Name และ ข้อมูลจัดเก็บที่ (ตามที่จดบันทึกมาจากเครื่องแม่)"),
                       workstationItems_),
                  2, 0, 1, 2);
    serverName_ = new txtdata(workstationItems_);
    serverName_->setMask(QString(50, QLatin1Char('X')));
    serverName_->setObjectName(QStringLiteral("serverName"));
    dataPath_ = new txtdata(workstationItems_);
    dataPath_->setMask(QString(50, QLatin1Char('X')));
    dataPath_->setObjectName(QStringLiteral("dataPath"));
    wv->addWidget(new lbitem(QStringLiteral("Computer Name ของเครื่องแม่ (Server) : "), workstationItems_), 3,
                  0);
    wv->addWidget(serverName_, 3, 1);
    wv->addWidget(new lbitem(QStringLiteral("ข้อมูลจัดเก็บที่ : "), workstationItems_), 4, 0);
    wv->addWidget(dataPath_, 4, 1);
    top->addWidget(workstationItems_);
    // The boxes start from the stored values, put through the same trimming, upper-casing and
    // machinePath that ok() applies to typed ones. After a save as server they hold this machine's
    // own name and path, the pair ok() refuses for a workstation.
    serverName_->setText(my.text(QStringLiteral("com_name")).trimmed().toUpper());
    dataPath_->setText(machinePath(my.text(QStringLiteral("run_name"))));

    auto* buttons = new QHBoxLayout;
    QPushButton* help = helpButton(this, QStringLiteral("19 หรือ 1-12"), QStringLiteral("การตั้งระบบการทำงาน"));
    auto* thai = new QPushButton(this);
    thai->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    thai->setToolTip(QStringLiteral("กรณี แบบอักษรไม่เป็นภาษาไทย"));
    thai->setEnabled(bool(appHooks().fthai));
    onClick(thai, [] { appHooks().fthai(); });
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(help);
    buttons->addWidget(thai);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);

    connect(server_, &QRadioButton::clicked, this, [this] { chooseServer(); });
    connect(workstation_, &QRadioButton::clicked, this, [this] { chooseWorkstation(); });
    onClick(ok_, [this] { ok(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    bindCaptionKeys();

    // The timer is a child of the form and ends with it, so recolour() is not called on a form
    // that is gone. It ticks once a second, also while the server page is hidden.
    colours_ = new QTimer(this);
    connect(colours_, &QTimer::timeout, this, [this] { recolour(); });
    colours_->start(1000);

    // The form opens on the server choice whatever type_com holds. setChecked does not emit
    // clicked, so chooseServer() has to be called by hand, or both pages would show at once. It
    // comes last because it uses both pages and the OK button.
    server_->setChecked(true);
    chooseServer();
}

// The other page is hidden before this one is shown, so the two do not take up room in the layout
// together. Hiding keeps the typed name and path, and switching back finds them unchanged.
void fbegin::chooseServer() {
    workstationItems_->hide();
    serverItems_->show();
    ok_->setFocus();
}

// The focus is set after the page is shown, since a hidden box cannot take it at once.
void fbegin::chooseWorkstation() {
    serverItems_->hide();
    workstationItems_->show();
    serverName_->setFocus();
}

// bounded(256) gives 0 to 255, the range of a colour channel. One colour is drawn for both labels,
// and only the text colour of each palette is changed.
void fbegin::recolour() {
    auto* rnd = QRandomGenerator::global();
    const QColor c = QColor::fromRgb(int(rnd->bounded(256)), int(rnd->bounded(256)), int(rnd->bounded(256)));
    for (QLabel* l : {nameShown_, pathShown_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    }
}

// A server is written without checks, as its values come from the machine itself. A workstation's
// entries must pass two tests first; a refusal returns before replace(), so mysystem is left as it
// was and the form stays open for another try.
void fbegin::ok() {
    Session& s = session();
    db::Cursor& my = s.work()[QStringLiteral("mysystem")];
    if (server_->isChecked()) {
        my.replace({{QStringLiteral("type_com"), 1},
                    {QStringLiteral("com_name"), computerName_},
                    {QStringLiteral("run_name"), ownDataPath_},
                    {QStringLiteral("login_from"), computerName_}});
        accept();
        return;
    }
    const QString server = serverName_->text().trimmed().toUpper();
    const QString path = machinePath(dataPath_->text());
    // Only name and path together mean that the workstation points at itself. An equal path alone
    // is let through, because the server may keep its data under the same path as this machine.
    if (server == computerName_ && samePath(path, ownDataPath_)) {
        s.refuse(QStringLiteral("Computer Name ของเครื่องแม่ (Server) และ ข้อมูลจัดเก็บที่ ไม่ถูกต้อง กรุณากำหนดใหม่"),
                 QStringLiteral("ค่าไม่ถูกต้อง"));
        return;
    }
    // An empty result means no data folder was found for this name and path. The folder found is
    // used only for this test; the path stored below is the one entered, after machinePath.
    if (findDataFolder(server, path, MachineSettings::read(s.programFolder)).isEmpty()) {
        s.refuse(QStringLiteral("        การเชื่อมต่อไม่สำเร็จ กรุณากำหนดค่าใหม่ หรือตรวจสอบระบบเครือข่าย (Lan) "
                                "หรือตรวจสอบการ Sharing"),
                 QStringLiteral("การเชื่อมต่อไม่สำเร็จ"));
        return;
    }
    // type_com is 1 for a server and 2 for a workstation. com_name and run_name here describe the
    // server, while login_from is this machine's own name in both cases.
    my.replace({{QStringLiteral("type_com"), 2},
                {QStringLiteral("com_name"), server},
                {QStringLiteral("run_name"), path},
                {QStringLiteral("login_from"), computerName_}});
    accept();
}

} // namespace mrv
