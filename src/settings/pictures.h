#pragma once
// Picture paths that the settings keep (the school emblem, the login and background pictures): a
// path is taken only when it names a readable .jpg or .bmp picture within the size limits, and a
// picture is only ever read as a picture, under the same limits, never opened by another program.
#include "core/picturefile.h"

#include <QString>

namespace mrv::settings {

// The refusal of a fault (a stop sign and OK, titled "ไฟล์ภาพไม่ถูกต้อง").
QString pictureFaultText(PictureFault fault);
inline const QString kPictureRefusalTitle = QStringLiteral("ไฟล์ภาพไม่ถูกต้อง");

// True for a blank path or a good picture; otherwise shows the refusal and answers false.
bool acceptPicturePath(const QString& path, int width = 100);

// The desktop's file chooser on .jpg and .bmp files; empty when the user cancels.
QString choosePictureFile(const QString& title, const QString& current);

// The school emblem's path in kaddress.imagepp1, stored (trimmed) under the row's lock: the last
// writer wins.
void storeEmblem(const QString& path);

} // namespace mrv::settings
