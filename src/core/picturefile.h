#pragma once
// Picture files that the settings name (the school emblem, the login and background pictures) and
// the pictures a print draws: read only as pictures, by the format their name says, within size
// limits, never opened by another program.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace mrv {

// A larger file or picture is refused: emblems and backgrounds are far smaller, and a decoder is
// never handed more than this.
inline constexpr qint64 kPictureMaxBytes = 10 * 1024 * 1024;
inline constexpr int kPictureMaxSide = 8000; // pixels, either way
// Width times height: a few bytes of header can claim any size, and the decoded picture takes four
// bytes a pixel (48 MB here), whatever the file's own size.
inline constexpr qint64 kPictureMaxPixels = 12'000'000;
inline constexpr int kPictureAllocationMb = 64; // the decoder's memory ceiling

enum class PictureFault {
    None,       // a readable picture within the limits
    Blank,      // no path at all (clears a picture; not a fault to the forms)
    TooLong,    // more characters than the field keeps: the stored path would name another file
    WrongType,  // not named .jpg or .bmp
    Missing,    // no such file
    TooLarge,   // the file or the picture is over the limits
    Unreadable, // not a picture of the type its name says, or damaged
};

// Where a stored picture path is read from. The school's emblem, which every machine prints, lives
// under the data folder; the login and background pictures are this machine's own, under the program
// folder.
enum class PictureHome { Data, Program };
inline const QString kPicturesFolder = QStringLiteral("pictures");

// The file a stored picture path names on this machine: a relative path lies under its home folder;
// an absolute one is taken only inside this machine's program folder or data folder, compared with every
// link resolved (the resolved file is answered). Anything else, a
// network path above all (reading it would make this machine contact that host), gives an empty path,
// which the forms and prints take as a missing picture.
QString installedPicture(const QString& stored, PictureHome home);
// The same rule over given folders: `homeFolder` for a relative path, `roots` for where any may lie.
QString pictureUnder(const QString& stored, const QString& homeFolder, const QStringList& roots);

// A file the user has just chosen (anywhere: reading it is what was asked), checked as a picture
// before it is copied into the installation.
PictureFault checkChosenPicture(const QString& file);

// Checks a stored path (blanks around it ignored) for a field of `width` characters: .jpg or .bmp
// only, inside the installation.
PictureFault checkPicture(const QString& path, PictureHome home, int width = 100);

// The picture of a stored path that passes checkPicture, decoded within the limits and, when `fit` is
// given, scaled into it while it is decoded; a null image otherwise.
QImage readPicture(const QString& path, PictureHome home, QSize fit = {});
// The same for the pictures the program ships for its prints, which may also be .png or .jpeg.
QImage readShippedPicture(const QString& path, QSize fit = {});

} // namespace mrv
