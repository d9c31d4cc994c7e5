#pragma once
// The account that logged in on this run. The gates and the own-password form trust this, held in
// memory, and never the user record number kept in the machine's own local table, which anyone at
// the machine can edit.
#include <QString>

namespace mrv::users {

struct CurrentUser {
    qint64 recno = 0;     // the login row; 0 = nobody has logged in on this run
    QString userName;     // as it was at the login, trimmed
    QString computerName; // the machine written into the row's in-use mark
    bool loggedIn() const { return recno > 0; }
};

// The current user of the running session; nobody when no login succeeded in it.
const CurrentUser& currentUser();
void setCurrentUser(const CurrentUser& user);
void clearCurrentUser();

} // namespace mrv::users
