#pragma once
// Whether a shared library whose file name begins with `stem` ("libcairo.so") is mapped into this
// process now.
#include <QFile>
#include <QString>

namespace mrv::test {

inline bool libraryLoaded(const QString& stem) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1)).startsWith(stem)) return true;
    return false;
}

} // namespace mrv::test
