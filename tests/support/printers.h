/*
 * Gives GoogleTest the text for values in failed assertions; it finds each PrintTo by
 * argument-dependent lookup, so an overload has to stand in its type's namespace.
 */
#pragma once
// Readable failure messages for Qt and project types.
#include <QDate>
#include <QString>

#include "db/decimal.h"
#include "db/value.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isNull() ? std::string("(blank date)") : d.toString(Qt::ISODate).toStdString());
}

namespace mrv {
inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.toString().toStdString();
}
namespace db {
inline void PrintTo(const Value& v, std::ostream* os) {
    // Indexed by the number of v.kind(), so the names must keep that enum's order.
    const char* kinds[] = {"logical", "text", "number", "date"};
    *os << kinds[int(v.kind())] << ' ' << '"' << v.debugString().toStdString() << '"';
}
} // namespace db
} // namespace mrv
