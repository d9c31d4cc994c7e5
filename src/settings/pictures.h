#pragma once
// Picture paths that the settings keep (the school emblem, the login and background pictures): a
// path is taken only when it names a readable .jpg or .bmp picture within the size limits, and a
// picture is only ever read as a picture, under the same limits, never opened by another program.
#include "core/picturefile.h"

#include <QString>

#include <optional>

namespace mrv::settings {

// The refusal of a fault (a stop sign and OK, titled "ไฟล์ภาพไม่ถูกต้อง").
QString pictureFaultText(PictureFault fault);
inline const QString kPictureRefusalTitle = QStringLiteral("ไฟล์ภาพไม่ถูกต้อง");

// True for a blank path or a good picture inside the installation (see installedPicture); otherwise
// shows the refusal and answers false.
bool acceptPicturePath(const QString& path, PictureHome home, int width = 100);

// A picture chosen anywhere is copied into the pictures folder of its home (under the data folder for
// the emblem, which every machine prints, under the program folder for this machine's own) and the
// path to store is given back, relative to the home: no stored path leads out of the installation.
// Empty after the refusal has been shown. `folder` is the pictures' folder inside the home (the asset
// register files each year's pictures in a folder of its own).
std::optional<QString> copyIntoPictures(const QString& chosen, PictureHome home, int width = 100,
                                        const QString& folder = kPicturesFolder);

// The desktop's file chooser on .jpg and .bmp files; empty when the user cancels.
QString choosePictureFile(const QString& title, const QString& current, PictureHome home);

// The school emblem's path in kaddress.imagepp1, stored (trimmed) under the row's lock: the last
// writer wins.
void storeEmblem(const QString& path);

} // namespace mrv::settings
