#pragma once
// Readable failure messages for Qt and project types.
#include <QDate>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isNull() ? std::string("(blank date)") : d.toString(Qt::ISODate).toStdString());
}
