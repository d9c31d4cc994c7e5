/*
 * Builds a focusless button whose icon comes from an installed picture, falling back to the
 * style's standard one.
 */
#include "catalogue/forms/picturebutton.h"

#include "core/session.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>

namespace mrv::catalogue {

QPushButton* pictureButton(const QString& file, QStyle::StandardPixmap fallback, const QString& tip,
                           QWidget* parent) {
    auto* b = new QPushButton(parent);
    QPixmap p;
    const QString folder = hasSession() ? session().programFolder : QString();
    const QString path = QDir(folder).filePath(file);
    // With an empty folder the path would be relative, so a file in the working directory could
    // match.
    if (!folder.isEmpty() && QFileInfo(path).isFile() && p.load(path))
        b->setIcon(QIcon(p));
    else
        b->setIcon(b->style()->standardIcon(fallback));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace mrv::catalogue
