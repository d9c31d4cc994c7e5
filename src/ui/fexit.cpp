/*
 * Asks how the program is to be left and acts on the answer. end() opens the dialog, run() reduces
 * its result to yes or no, and only a yes goes on to end2(). The buttons, the close box and
 * reject() all finish through done() with Quit or Stay, while a backup reaches Quit only after its
 * copy succeeded.
 */
#include "ui/fexit.h"

#include "core/apphooks.h"
#include "core/exitbackup.h"
#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/shutdown.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv {

fexit::fexit(QWidget* parent) : Form(parent) {
    Session& s = session();
    setWindowTitle(QString());
    const QString windowsFolder = exitBackupFolder(s.services.clock->today());
    folder_ = localPath(windowsFolder, MachineSettings::read(s.programFolder));
    const bool server = s.f_mysystem.isServer();

    auto* layout = new QVBoxLayout(this);
    auto* heading = new lbtitle(QStringLiteral("จบการทำงาน"), this);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    // The caption shows the Windows spelling where paths have that style, otherwise the path
    // localPath() gave; the copy itself goes to folder_ in either case.
    const QString shown = nativePathStyle() == PathStyle::Windows ? windowsFolder : folder_;
    backup_ = new QPushButton(QStringLiteral("สำรองข้อมูลที่  ") + shown + QStringLiteral("  และ จบ F8"), this);
    exit_ =
        new QPushButton(server ? QStringLiteral("จบ โดยไม่สำรองข้อมูล Esc") : QStringLiteral("จบ Esc"), this);
    stay_ = new QPushButton(QStringLiteral("ไม่จบ F11"), this);
    backup_->setEnabled(server);
    backup_->setToolTip(
        server ? QStringLiteral("ก่อนเลือกปุ่มนี้ หากทำงานแบบ Lan กรุณาให้ผู้ใช้ท่านอื่นหยุดทำงานโดยจบออกจากโปรแกรม")
               : QStringLiteral("เลือกไม่ได้ เพราะเป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)"));
    for (QPushButton* b : {backup_, exit_, stay_})
        layout->addWidget(b);

    wait_ = new QLabel(QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล"), this);
    wait_->setAlignment(Qt::AlignCenter);
    wait_->hide();
    layout->addWidget(wait_);

    auto* helpRow = new QHBoxLayout;
    QPushButton* help = helpButton(this, QStringLiteral("72 หรือ 2-34"), QStringLiteral("จบการทำงาน"));
    auto* important = new QPushButton(QStringLiteral("? สำคัญ"), this);
    // A click calls the hook directly, so the button is enabled only when the hook is set.
    important->setEnabled(bool(appHooks().hw3));
    onClick(important, [] { appHooks().hw3(QStringLiteral("141 หรือ 7-6"), QStringLiteral("การสำรองข้อมูล")); });
    helpRow->addWidget(help);
    helpRow->addStretch(1);
    helpRow->addWidget(important);
    layout->addLayout(helpRow);

    connect(exit_, &QPushButton::clicked, this, [this] { done(Quit); });
    connect(stay_, &QPushButton::clicked, this, [this] { done(Stay); });
    onClick(backup_, [this] { backup(); });
    // Must follow the captions, since F8, Esc and F11 are read from their ends. On a workstation
    // F8 does nothing: pressKey() skips a disabled button.
    bindCaptionKeys();
}

bool fexit::run() {
    return exec() == Quit;
}

// The Esc key does not come here: it is bound to exit_ and quits.
void fexit::reject() {
    done(Stay);
}

void fexit::closeEvent(QCloseEvent* e) {
    done(Quit);
    e->accept();
}

void fexit::showEvent(QShowEvent* e) {
    session().enableToolbar(false);
    Form::showEvent(e);
}

void fexit::hideEvent(QHideEvent* e) {
    Form::hideEvent(e);
    session().enableToolbar(true);
}

void fexit::backup() {
    wait_->show();
    if (isVisible()) repaint();
    // The copy blocks this thread, so the label has to be painted first; user input is held back
    // so that no button is pressed in the middle of this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool copied = false;
    try {
        copied = exitBackup(folder_);
    } catch (...) {
        // The label must not stay up when the copy throws; the exception goes on to the error
        // handler that onClick() put around this action.
        wait_->hide();
        throw;
    }
    wait_->hide();
    if (!copied) return; // the failure is reported; the user chooses again
    session().inform(QStringLiteral("การสำรองข้อมูลถูกต้อง"), QStringLiteral("การสำรองข้อมูลถูกต้อง"));
    done(Quit);
}

void end() {
    {
        // The inner block destroys the dialog before end2() starts.
        fexit dialog(QApplication::activeWindow());
        if (!dialog.run()) return;
    }
    end2();
}

} // namespace mrv
