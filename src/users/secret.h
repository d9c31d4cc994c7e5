#pragma once
// Typed passwords are wiped once they have been compared or hashed.
#include <QString>

namespace mrv::users {

// Overwrites the characters of a string it owns alone, then empties it.
inline void wipe(QString& s) {
    if (!s.isEmpty()) s.fill(QChar(u'\0'));
    s.clear();
}

} // namespace mrv::users
