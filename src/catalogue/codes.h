#pragma once
// Type, kind and transfer codes. A type code is five zero-filled digits ("00001"), a kind code seven
// within its type ("0000001"); the transfer code is the register digit, the type code and the kind
// code, 13 characters. Its 13th character is the kind's last digit, not a check digit.
#include "catalogue/registers.h"

#include <QString>

#include <optional>

namespace mrv::catalogue {

constexpr int kTypeCodeWidth = 5;
constexpr int kKindCodeWidth = 7;
constexpr int kTransferCodeWidth = 13;
constexpr qint64 kLastTypeNumber = 99999;
constexpr qint64 kLastKindNumber = 9999999;

QString typeCode(qint64 number);
QString kindCode(qint64 number);
// The number a stored code reads as: its leading digits after blanks (0 when there are none).
qint64 codeNumber(const QString& code);

QString transferCode(Register r, const QString& type, const QString& kind);

struct TransferCode {
    Register reg;
    QString type; // characters 2-6
    QString kind; // characters 7-13
};
// A code of 13 characters (after blank-filling) whose first is a register digit, split by position;
// none for any other text. The parts are not checked further: a look-up by them finds a kind or not.
std::optional<TransferCode> splitTransferCode(const QString& code);

// Text cut or blank-filled to a width in characters, as a field of that width holds it.
QString fitted(const QString& text, int width);

} // namespace mrv::catalogue
