/*
 * Shows the school emblem's path and picture and lets the user replace it by typing a path or
 * choosing a file. Both routes end in store followed by display, which rereads the shared row, so
 * the box and preview show what the row holds and not what was attempted. There is no save button:
 * a change is stored as soon as the path is accepted.
 */
#include "settings/forms/ftra.h"

#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "db/cursor.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/forms/masterlist.h"
#include "settings/forms/picture.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace mrv::settings {

void openFtra() {
    ftra f;
    f.exec();
}

namespace {

const QString kField = QStringLiteral("imagepp1");

} // namespace

ftra::ftra(QWidget* parent) : Form(parent) {
    // No title text; the close box closes the form as "จบ Esc" does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("กำหนด ตราโรงเรียน"), this));
    lay->addWidget(new lbitem(QStringLiteral("ภาพตราโรงเรียน"), this));
    preview_ = new QLabel(this);
    preview_->setFrameShape(QFrame::Box);
    preview_->setFixedSize(160, 160);
    // The picture is stretched to fill the fixed square, so one that is not square looks distorted
    // here.
    preview_->setScaledContents(true);
    lay->addWidget(preview_, 0, Qt::AlignHCenter);
    path_ = new txtdata(this);
    // The 100 positions match the limit that pathLeft passes to acceptPicturePath; change the two
    // together.
    path_->setMask(QString(100, QLatin1Char('X')));
    path_->setMinimumWidth(420);
    lay->addWidget(path_);

    auto* buttons = new QHBoxLayout;
    choose_ = new QPushButton(QStringLiteral("ตำแหน่งไฟล์ตราโรงเรียน F4"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("62 หรือ 2-24"), QStringLiteral("กำหนดตราโรงเรียน"));
    buttons->addWidget(choose_);
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);
    // The clickable advice line.
    lan_ = new QPushButton(QStringLiteral("แนะนำ  การเลือกไฟล์ตราโรงเรียน กรณีทำงานแบบเครือข่าย"), this);
    lan_->setFlat(true);
    lan_->setCursor(Qt::PointingHandCursor);
    // The advice line can be clicked only if the help hook was set before the form was built. The
    // click handler tests it again, since calling an empty function would throw.
    lan_->setEnabled(bool(appHooks().hw3));
    lay->addWidget(lan_, 0, Qt::AlignLeft);

    onLeave(path_, [this] { pathLeft(); });
    onClick(choose_, [this] { chooseFile(); });
    onClick(close_, [this] { reject(); });
    onClick(lan_, [] {
        if (appHooks().hw3)
            appHooks().hw3(QStringLiteral("30 หรือ 1-23"),
                           QStringLiteral("การเลือกไฟล์ตราโรงเรียนกรณีทำงานแบบเครือข่าย (Lan)"));
    });
    bindCaptionKeys();
    display();
}

// Pending edits are dropped first, then the row is read again by going to its own record number,
// or to the first record when the cursor stands past the end.
void ftra::display() {
    db::Cursor& k = kaddressRow();
    k.revert();
    if (k.eof())
        k.top();
    else
        k.go(k.recno()); // another machine may have set a new emblem meanwhile
    const QString path = k.text(kField).trimmed();
    showPreview(preview_, path, PictureHome::Data);
    path_->setText(path);
}

void ftra::store(const QString& path) {
    storeEmblem(path);
}

void ftra::pathLeft() {
    const QString typed = path_->text().trimmed();
    // Leaving the box without typing stores nothing: writing back the path it showed would undo an
    // emblem another machine set meanwhile.
    if (typed != kaddressRow().text(kField).trimmed() && acceptPicturePath(typed, PictureHome::Data, 100))
        store(typed);
    // Runs whether or not the path was stored, so a refused one is replaced by the path in the
    // row.
    display();
}

// An empty result means that no file was chosen, and the form just refreshes. Otherwise the file
// is copied into the picture folder and the path returned by the copy is stored, not the one
// picked; if the copy yields nothing, the old emblem stays.
void ftra::chooseFile() {
    const QString file =
        choosePictureFile(QStringLiteral("ตำแหน่งไฟล์ตราโรงเรียน"), path_->text(), PictureHome::Data);
    if (file.isEmpty()) return display();
    if (const auto stored = copyIntoPictures(file, PictureHome::Data)) store(*stored);
    display();
}

} // namespace mrv::settings
