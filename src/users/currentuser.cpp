#include "users/currentuser.h"

#include "core/session.h"

namespace mrv::users {

namespace {
// Tied to the session it was set in, so a new session (a test's own) starts with nobody.
struct Held {
    const Session* owner = nullptr;
    CurrentUser user;
};
Held& held() {
    static Held h;
    return h;
}
const Session* sessionNow() {
    return hasSession() ? &session() : nullptr;
}
} // namespace

const CurrentUser& currentUser() {
    static const CurrentUser nobody;
    const Held& h = held();
    return h.owner && h.owner == sessionNow() ? h.user : nobody;
}

void setCurrentUser(const CurrentUser& user) {
    held() = {sessionNow(), user};
}

void clearCurrentUser() {
    held() = {};
}

} // namespace mrv::users
