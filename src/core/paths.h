#pragma once
// Where the folders of an installation are, and the one path layer for the paths the program writes
// the Windows way: fixed drive paths (C:\BAK_MRV404_<ddmmyyyy>\) and the network paths a workstation
// reaches its server's data by (\\SERVER\D\MRV404\DATA\). On Windows they are used as written;
// elsewhere the machine settings (core/machinesettings.h) say where a drive root or a share lies.
#include <QString>
#include <QStringList>

namespace mrv {

struct MachineSettings;

// The year folder DATA<yy> inside the data folder.
QString yearFolderPath(const QString& pathdata, const QString& yy);
// "60".."99" from 60..99.
QString twoDigitYear(int yy);

enum class PathStyle { Windows, Posix };
constexpr PathStyle nativePathStyle() {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

// A folder as this machine keeps and shows it (run_name, pathdata): a Windows path (a drive letter
// or a network path, and on Windows every path) with backslashes and in capitals, on every system, as
// a Windows server names its folders; any other path as it is written, as capitals would name another
// folder there.
QString machinePath(const QString& path, PathStyle style = nativePathStyle());
// The data folder of a server or stand-alone machine: the program folder + DATA + a separator.
QString serverDataPath(const QString& programFolder, PathStyle style = nativePathStyle());

// Whether two paths name one folder: the same once written alike (separators, a last separator,
// "." and ".."; letter case too where either is a Windows path or the machine is Windows), or, where
// both exist, the same folder once links are followed.
bool sameFolder(const QString& a, const QString& b, PathStyle style = nativePathStyle());

// Where a fixed Windows path lies on this machine. Elsewhere than Windows the drive root is the folder
// the settings give for the drive letter (the home folder when none) and the rest follows with "/".
QString localPath(const QString& windowsPath, const MachineSettings& settings,
                  PathStyle style = nativePathStyle());

// Where the network path \\SERVER\SHARE\rest lies on this machine: on Windows the path itself;
// elsewhere the folder where the settings mount that share, followed by rest; empty when no setting
// names the share (or the path is no network path).
QString resolveShare(const QString& unc, const MachineSettings& settings,
                     PathStyle style = nativePathStyle());

// The two network forms under which a workstation looks for its server's data folder `dataPath` (as
// the server sees it, "D:\MRV404\DATA\"): "\\" + server + "\" + drive letter + "\" + the path after
// "D:\", then "\\" + server + "\" + the path after "D:\". The first serves a server that shares its
// whole drive under the drive letter, the second one that shares its program folder under its own
// name. A server's path without a drive ("/srv/MRV404/DATA/") has only the second form. The server's
// name is in capitals, the path as machinePath() keeps it.
QStringList workstationProbes(const QString& server, const QString& dataPath,
                              PathStyle style = nativePathStyle());

// The first of the workstation's forms whose folder holds the data folder's database file, as this
// machine opens it (ending in a separator); empty when neither does.
QString findDataFolder(const QString& server, const QString& dataPath, const MachineSettings& settings,
                       PathStyle style = nativePathStyle());

} // namespace mrv
