/*
 * Provides the common frame of the backup and restore dialogs: heading, read-only folder box,
 * chooser button and wait label. The derived dialog adds its own rows to the shared layout and
 * runs its long work through withWaitLabel. The process's current folder is noted on opening and
 * set again on closing.
 */
#include "maintenance/forms/folderdialog.h"

#include "core/session.h"
#include "maintenance/folders.h"
#include "ui/zkclass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::maintenance {

FolderDialog::FolderDialog(const QString& heading, QWidget* parent) : Form(parent) {
    Session& s = session();
    previousFolder_ = QDir::currentPath();
    s.dta(4) = QDir::toNativeSeparators(previousFolder_) + QDir::separator();
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    body_ = new QVBoxLayout(this);
    auto* title = new lbtitle(heading, this);
    title->setAlignment(Qt::AlignCenter);
    body_->addWidget(title);
    auto* row = new QHBoxLayout;
    folder_ = new txtdata(this);
    folder_->setObjectName(QStringLiteral("T1"));
    folder_->setMaxLength(100);
    folder_->setReadOnly(true);
    folder_->setFocusPolicy(Qt::NoFocus);
    folder_->setMinimumWidth(420);
    // Reads the remembered folder from the database, so the data must be open when the dialog is
    // built; otherwise lastFolder throws a DbError.
    folder_->setText(startFolder(lastFolder()));
    choose_ = new QPushButton(QStringLiteral("เลือกไดร์ฟ:โฟลเดอร์ F4"), this);
    row->addWidget(folder_, 1);
    row->addWidget(choose_);
    body_->addLayout(row);
    // Not placed in the layout here: each derived dialog adds it below its own buttons.
    wait_ = new lbtitle(QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล"), this);
    wait_->setObjectName(QStringLiteral("Lbtitle27"));
    wait_->setAlignment(Qt::AlignCenter);
    wait_->hide();
    onClick(choose_, [this] { chooseFolder(); });
}

FolderDialog::~FolderDialog() {
    QDir::setCurrent(previousFolder_);
}

QString FolderDialog::folder() const {
    return folder_->text();
}

void FolderDialog::withWaitLabel(const std::function<void()>& work) {
    wait_->show();
    // The work blocks this thread, so the label must be painted now. User input is left out of the
    // event pass so that a waiting click cannot start something else first.
    if (isVisible()) repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The destructor hides the label even when the work throws.
    struct Hide {
        QLabel* l;
        ~Hide() { l->hide(); }
    } hide{wait_};
    work();
}

void FolderDialog::chooseFolder() {
    Session& s = session();
    if (!s.services.files) return;
    const QString now = folder_->text().trimmed();
    const QString start = QFileInfo(now).isDir() ? now : QDir::rootPath();
    const QString chosen = s.services.files->chooseFolder(QString(), start);
    // An empty answer from the chooser puts the default folder in the box, not the one shown
    // before.
    folder_->setText(chosen.isEmpty() ? defaultBackupFolder() : folderText(chosen));
}

} // namespace mrv::maintenance
