#pragma once
// Where the folders of an installation are, from the data folder `pathdata`.
#include <QString>

namespace mrv {

// The year folder DATA<yy> inside the data folder.
QString yearFolderPath(const QString& pathdata, const QString& yy);
// "60".."99" from 60..99.
QString twoDigitYear(int yy);

} // namespace mrv
