/*
 * Builds the restore dialog and reports whether data was restored. OK runs restoreFrom under the
 * wait label, and its result carries two separate answers: whether to close, and whether the data
 * was replaced.
 */
#include "maintenance/forms/frestore.h"

#include "maintenance/restore.h"
#include "ui/helpbutton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::maintenance {

frestore::frestore(QWidget* parent) : FolderDialog(QStringLiteral("เรียกใช้ข้อมูลสำรอง"), parent) {
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(helpButton(this, QStringLiteral("68 หรือ 2-30"), QStringLiteral("เรียกใช้ข้อมูลสำรอง")));
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    body()->addLayout(buttons);
    body()->addWidget(waitLabel());

    onClick(ok_, [this] {
        // Cleared on each try, so an exception cannot leave an earlier result standing.
        restored_ = false;
        RestoreEnd end;
        withWaitLabel([&] { end = restoreFrom(folder(), [this] { hide(); }); });
        restored_ = end.restored;
        // The dialog can close without a restore, or stay open for another folder.
        if (end.close) done(restored_ ? Accepted : Rejected);
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    bindCaptionKeys();
}

bool openFrestore() {
    frestore f(QApplication::activeWindow());
    f.exec();
    // Read from the object after exec, while the dialog is still alive on the stack.
    return f.restored();
}

} // namespace mrv::maintenance
