#pragma once
// Picture files that the settings name (the school emblem, the login and background pictures) and
// the pictures a print draws: read only as pictures, by the format their name says, within size
// limits, never opened by another program.
#include <QImage>
#include <QSize>
#include <QString>

namespace mrv {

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

// Checks a path (blanks around it ignored) for a field of `width` characters: .jpg or .bmp only.
PictureFault checkPicture(const QString& path, int width = 100);

// The picture of a path that passes checkPicture, decoded within the limits and, when `fit` is
// given, scaled into it while it is decoded; a null image otherwise.
QImage readPicture(const QString& path, QSize fit = {});
// The same for the pictures the program ships for its prints, which may also be .png or .jpeg.
QImage readShippedPicture(const QString& path, QSize fit = {});

} // namespace mrv
