/*
 * Packs five fields into one text of fixed widths, 1 + 50 + 50 + 4 + 50 = 155, and cuts them out
 * again by offset. Offsets here count from 0, one less than the positions in the header, and a
 * width changed in build() must be changed in every reader.
 */
#include "core/machineid.h"

#include "core/paths.h"

namespace mrv {

namespace {
QString field(const QString& s, int width) {
    return s.toUpper().left(width).leftJustified(width, QLatin1Char(' '));
}
// A data path as this machine keeps it: a Windows path in capitals, any other in its own letters.
QString pathField(const QString& s, int width) {
    return machinePath(s).left(width).leftJustified(width, QLatin1Char(' '));
}
} // namespace

QString MachineId::build(int mode, const QString& serverName, const QString& dataPath, qint64 userRecno,
                         const QString& computerName) {
    // Record number 7 becomes three blanks and a 7; four digits are the most that fit.
    return QString::number(mode % 10) + field(serverName, 50) + pathField(dataPath, 50) +
           QString::number(userRecno).rightJustified(4, QLatin1Char(' '), true) + field(computerName, 50);
}

MachineId::MachineId(QString text) : text_(std::move(text)) {
    // Pads or cuts to the full length, so the readers' offsets lie inside any text given.
    text_ = text_.leftJustified(kLength, QLatin1Char(' '), true);
}

int MachineId::mode() const {
    return text_.mid(0, 1).toInt();
}
QString MachineId::serverName() const {
    return text_.mid(1, 50).trimmed();
}
QString MachineId::dataPath() const {
    return text_.mid(51, 50).trimmed();
}
qint64 MachineId::userRecno() const {
    return text_.mid(101, 4).trimmed().toLongLong();
}
QString MachineId::computerName() const {
    return text_.mid(105, 50).trimmed();
}

QString MachineId::workstationDataPath() const {
    return QStringLiteral("\\\\") + serverName() + QLatin1Char('\\') + text_.mid(51, 1) + QLatin1Char('\\') +
           text_.mid(54, 47).trimmed();
}

QString computerNameOf(const QString& systemName) {
    QString s = systemName.trimmed();
    int blank = int(s.indexOf(QLatin1Char(' ')));
    return (blank < 0 ? s : s.left(blank)).toUpper();
}

} // namespace mrv
