#pragma once
// A picture path's preview on a form (the rules of the pictures: settings/pictures.h).
#include "settings/pictures.h"

class QLabel;

namespace mrv::settings {

// The preview rule: a blank path, a missing file or anything that is no good picture shows nothing;
// otherwise the picture, stretched over the frame.
void showPreview(QLabel* frame, const QString& path, PictureHome home);

} // namespace mrv::settings
