#pragma once
// The program's caption and the one data version it works with.
#include <QString>

namespace mrv {

inline QString programCaption() {
    return QStringLiteral("Marovin พรบ.60 V4.04.1");
}
inline QString yearCaption(const QString& yy) {
    return programCaption() + QStringLiteral(" ปีงบประมาณ ") + yy;
}
inline QString dataVersion() {
    return QStringLiteral("4.04");
}

} // namespace mrv
