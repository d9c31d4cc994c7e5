#pragma once
// The own-password form's rules: the current user changes his own user name and password after
// typing the old password.
#include "core/services.h"

#include <QString>

#include <optional>

namespace mrv::users {

// The typed old password (wiped) is the current user's own.
bool oldPasswordRight(QString& typed);
// The refusal of a wrong old password, also of a new password that is the administrator's.
Message wrongPasswordRefusal();

enum class OwnSave {
    Saved,          // the row written, the current user renamed
    Blank,          // either entry blank: nothing written
    Mismatch,       // the two entries differ (trailing blanks aside): nothing written
    NobodyLoggedIn, // no current user: nothing written
    GaveUp,         // the row's lock refused and the user cancelled: nothing written
    Refused,        // the administrator's password: refused (shown under the row's lock), nothing written
    TooSoon, // too soon after earlier attempts (guesses of the administrator password): nothing written
};
// Writes the new user name and the hash of the new password into the current user's row, under its
// lock taken with fail-at-once attempts and Retry/Cancel.
OwnSave saveOwnPassword(const QString& newName, const QString& first, const QString& second);
// What the form shows after a save: the refusal of blank or unequal entries, the confirmation of a
// save; none otherwise.
std::optional<Message> ownSaveMessage(OwnSave outcome);

} // namespace mrv::users
