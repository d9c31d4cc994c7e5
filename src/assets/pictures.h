#pragma once
// The asset's two pictures. A chosen file is copied into the year's picture folder of the data
// folder (PIC_SUB/Y<yy>, which every machine reaches) and that path is stored; a typed path is stored
// as typed. Either is shown or printed only when it names a .jpg or .bmp picture inside the program
// or data folder: a stored path that leads elsewhere (another machine's share above all) is a missing
// picture. Pictures are only ever read as pictures, within the size limits.
#include <QString>

#include <optional>

namespace mrv::assets {

// The folder inside the data folder where the pictures of fiscal year yy are copied: "PIC_SUB/Y63".
QString yearPictureFolder(int yy);
// The file a stored picture path names, when it may be shown; empty for none.
QString pictureFile(const QString& stored);

// Picture n (1 or 2) of the current asset, stored under the asset row's lock: a typed path trimmed
// (cut to the field's 100 characters), or a chosen file copied into the year's picture folder. The
// chooser cancelled, or the file refused (with its message): nothing changes. Answers the path stored.
QString storePicturePath(int n, const QString& typed);
std::optional<QString> choosePicture(int n);

// The picture folders PIC_SUB with Y60..Y99 made inside a chosen folder ("ตกลง  เริ่มสร้างโฟลเดอร์").
// Blank: refused; PIC_SUB there already: refused, nothing made.
enum class Folders { NotChosen, Exists, Made, Failed };
Folders makePictureFolders(const QString& chosen);
// "เลือกไดร์ฟ:โฟลเดอร์": the folder chooser from the folder shown (when it exists) or the drive's root;
// the chosen folder, or "C:\" when nothing was chosen.
QString choosePictureRoot(const QString& shown);

} // namespace mrv::assets
