#pragma once
// `f_mysystem`, the 155-character machine identity string: working mode (1), server name (2-51),
// data folder as the server sees it (52-101), user's record number in login (102-105), this
// computer's name (106-155). The rest of the program reads it only by these positions.
#include <QString>

namespace mrv {

struct MachineId {
    static constexpr int kLength = 155;

    static QString build(int mode, const QString& serverName, const QString& dataPath, qint64 userRecno,
                         const QString& computerName);

    explicit MachineId(QString text = QString(kLength, QLatin1Char(' ')));
    const QString& text() const { return text_; }

    // Position 1 read as a number: 1 server or stand-alone, 2 workstation.
    int mode() const;
    bool isServer() const { return mode() == 1; }
    QString serverName() const;   // 2-51, trimmed
    QString dataPath() const;     // 52-101, trimmed
    qint64 userRecno() const;     // 102-105
    QString computerName() const; // 106-155, trimmed
    // The workstation's view of the data folder: "\\" + server + "\" + drive letter + "\" + path.
    QString workstationDataPath() const;

private:
    QString text_;
};

// This computer's name as the program keeps it: up to its first blank, in capitals.
QString computerNameOf(const QString& systemName);

} // namespace mrv
