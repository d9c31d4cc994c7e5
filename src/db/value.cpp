/*
 * Turns a Value into display text by its kind; a blank date becomes blanks around two slashes, ten
 * characters wide like a real one.
 */
#include "db/value.h"

namespace mrv::db {

QString Value::debugString() const {
    switch (kind()) {
    case Kind::Logical:
        return toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    case Kind::Text:
        return toText();
    case Kind::Number:
        return toNumber().toString();
    case Kind::Date:
        return toDate().isNull() ? QStringLiteral("  /  /    ")
                                 : toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
    return {};
}

} // namespace mrv::db
