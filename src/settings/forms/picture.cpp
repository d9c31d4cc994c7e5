/*
 * Reads a picture for the label's size at the time of the call, so the frame should be laid out
 * first.
 */
#include "settings/forms/picture.h"

#include <QLabel>
#include <QPixmap>

namespace mrv::settings {

void showPreview(QLabel* frame, const QString& path, PictureHome home) {
    frame->setScaledContents(true);
    const QImage image = readPicture(path, home, frame->size());
    if (image.isNull())
        frame->clear();
    else
        frame->setPixmap(QPixmap::fromImage(image));
}

} // namespace mrv::settings
