#pragma once
// This machine's settings that have no place in its tables: where the paths the program writes the
// Windows way lie on a machine that is not Windows. They are kept in the program folder's settings
// file marovin.ini (INI format; the setup tool makes the file, other sections of it are its own):
//
//   [drives]                      the folder that stands for a drive's root
//   C=/home/supplies/drive_c      C:\BAK_MRV404_17052567\ is /home/supplies/drive_c/BAK_MRV404_17052567/
//
//   [shares]                      the folder where a server's share is mounted (workstations)
//   SERVER1\D=/mnt/server1_d      \\SERVER1\D\MRV404\DATA\ is /mnt/server1_d/MRV404/DATA/
//   SERVER1\MRV404=/mnt/mrv404    \\SERVER1\MRV404\DATA\ is /mnt/mrv404/DATA/
//
// Drive letters, server and share names compare without regard to case. On Windows neither section
// is read: the paths are used as written.
#include <QString>

#include <vector>

namespace mrv {

struct MachineSettings {
    struct Drive {
        QString letter;
        QString folder;
    };
    struct Share {
        QString server;
        QString share;
        QString folder;
    };
    std::vector<Drive> drives;
    std::vector<Share> shares;

    // The folder set for a drive letter; empty when none.
    QString driveFolder(const QString& letter) const;
    // The folder where \\server\share is mounted; empty when none.
    QString shareFolder(const QString& server, const QString& share) const;

    // Read from a program folder's settings file; a missing file gives empty settings.
    static MachineSettings read(const QString& programFolder);
};

inline const QString kMachineSettingsFile = QStringLiteral("marovin.ini");

} // namespace mrv
