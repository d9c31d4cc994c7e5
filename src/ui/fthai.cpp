/*
 * Shows one scaled picture above an end button in a dialog that stays on top, run modally from a
 * stack object so that it is gone when openFthai returns.
 */
#include "ui/fthai.h"

#include "core/help.h"
#include "ui/zkclass.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace mrv {

fthai::fthai(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setScaledContents(true);
    picture_->setMinimumSize(640, 420);
    QPixmap p;
    const QFileInfo fi(manualPath(QStringLiteral("thai1.jpg")));
    // A missing or unreadable picture leaves the label empty; the form still opens at its minimum
    // size.
    if (fi.isFile() && p.load(fi.absoluteFilePath())) picture_->setPixmap(p);
    lay->addWidget(picture_, 1);
    end_ = new cdprint(QStringLiteral("จบ Esc"), this);
    end_->setAutoDefault(false);
    lay->addWidget(end_, 0, Qt::AlignCenter);
    onClick(end_, [this] { reject(); });
    bindCaptionKeys();
}

void openFthai() {
    fthai f;
    f.exec();
}

} // namespace mrv
