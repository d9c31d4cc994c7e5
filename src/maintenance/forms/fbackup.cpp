/*
 * Builds the backup dialog and ties its buttons to the backup rules. The dialog has two states:
 * normally the folder can be chosen and the backup started, and while a sub-folder is being named
 * only the name box and the buttons outside that switch respond. Leaving the name box ends the
 * naming and puts the resulting folder in the folder box.
 */
#include "maintenance/forms/fbackup.h"

#include "core/apphooks.h"
#include "maintenance/backup.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::maintenance {

fbackup::fbackup(QWidget* parent) : FolderDialog(QStringLiteral("สำรองข้อมูล"), parent) {
    auto* sub = new QHBoxLayout;
    subFolder_ = new QPushButton(QStringLiteral("สร้างโฟลเดอร์ย่อย F5"), this);
    name_ = new txtdata(this);
    name_->setObjectName(QStringLiteral("T2"));
    name_->setMaxLength(25);
    name_->setToolTip(QStringLiteral("สร้างโฟลเดอร์ย่อยต่อท้าย"));
    name_->setEnabled(false);
    sub->addWidget(subFolder_);
    sub->addWidget(name_, 1);
    body()->addLayout(sub);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("ตกลง บันทึก/จบ F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    QPushButton* help = helpButton(this, QStringLiteral("66 หรือ 2-28"), QStringLiteral("สำรองข้อมูล"));
    auto* important = new QPushButton(QStringLiteral("? สำคัญ"), this);
    // The click handler calls hw3 without testing it, so the button must stay disabled when the
    // hook is not set.
    important->setEnabled(bool(appHooks().hw3));
    buttons->addWidget(help);
    buttons->addWidget(important);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    body()->addLayout(buttons);
    body()->addWidget(waitLabel());

    onClick(subFolder_, [this] { startNaming(); });
    onLeave(name_, [this] { nameLeft(); });
    onClick(ok_, [this] {
        bool done = false;
        // The dialog hides itself just before the closing success message. accept waits until
        // withWaitLabel has returned, and after a refusal, Cancel or failure the dialog stays open
        // for another try.
        withWaitLabel([&] { done = backupTo(folder(), [this] { hide(); }); });
        if (done) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    onClick(important, [] { appHooks().hw3(QStringLiteral("141 หรือ 7-6"), QStringLiteral("การสำรองข้อมูล")); });
    bindCaptionKeys();
}

// Folder, chooser and OK are locked while a name is typed, so the folder the name will be added to
// cannot change and no backup can start halfway.
void fbackup::setNaming(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(chooseButton()), static_cast<QWidget*>(subFolder_),
                       static_cast<QWidget*>(ok_), static_cast<QWidget*>(folderBox())})
        w->setEnabled(!on);
    name_->setEnabled(on);
}

void fbackup::startNaming() {
    if (!subFolderAllowed(folder())) return;
    setNaming(true);
    name_->setFocus();
}

void fbackup::nameLeft() {
    // A leave outside naming has nothing to do. The text is taken and cleared before the box is
    // disabled and before makeSubFolder shows its messages, so a second leave finds it blank and
    // cannot make the folder twice.
    if (!name_->isEnabled()) return;
    const QString name = name_->text();
    name_->clear();
    setNaming(false);
    // The result is the new folder or, after a refusal or Cancel, the same one as before, so it
    // can be set without a check. A blank name just ends the naming.
    if (!name.trimmed().isEmpty()) folderBox()->setText(makeSubFolder(folder(), name));
}

void openFbackup() {
    fbackup f(QApplication::activeWindow());
    f.exec();
}

} // namespace mrv::maintenance
