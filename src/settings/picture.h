#pragma once
// Picture paths that the settings keep (the school emblem, the login and background pictures): a
// path is taken only when it names a readable .jpg or .bmp picture within the size limits, and a
// picture is only ever read as a picture, under the same limits, never opened by another program.
#include <QImage>
#include <QSize>
#include <QString>

class QLabel;

namespace mrv::settings {

// A larger file or picture is refused: emblems and backgrounds are far smaller, and a decoder is
// never handed more than this.
inline constexpr qint64 kPictureMaxBytes = 10 * 1024 * 1024;
inline constexpr int kPictureMaxSide = 8000;            // pixels, either way
inline constexpr qint64 kPictureMaxPixels = 32'000'000; // width times height
inline constexpr int kPictureAllocationMb = 160;        // the decoder's memory ceiling

enum class PictureFault {
    None,       // a readable picture within the limits
    Blank,      // no path at all (clears a picture; not a fault to the forms)
    TooLong,    // more characters than the field keeps: the stored path would name another file
    WrongType,  // not named .jpg or .bmp
    Missing,    // no such file
    TooLarge,   // the file or the picture is over the limits
    Unreadable, // not a picture of the type its name says, or damaged
};

// Checks a path (blanks around it ignored) for a field of `width` characters.
PictureFault checkPicture(const QString& path, int width = 100);

// The picture of a path that passes checkPicture, decoded within the limits and, when `fit` is
// given, scaled into it while it is decoded; a null image otherwise.
QImage readPicture(const QString& path, QSize fit = {});

// The refusal of a fault (a stop sign and OK, titled "ไฟล์ภาพไม่ถูกต้อง").
QString pictureFaultText(PictureFault fault);
inline const QString kPictureRefusalTitle = QStringLiteral("ไฟล์ภาพไม่ถูกต้อง");

// True for a blank path or a good picture; otherwise shows the refusal and answers false.
bool acceptPicturePath(const QString& path, int width = 100);

// The desktop's file chooser on .jpg and .bmp files; empty when the user cancels.
QString choosePictureFile(const QString& title, const QString& current);

// The preview rule: a blank path, a missing file or anything that is no good picture shows nothing;
// otherwise the picture, stretched over the frame.
void showPreview(QLabel* frame, const QString& path);

} // namespace mrv::settings
