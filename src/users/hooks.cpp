/*
 * Holds the one UsersHooks object, built at the first call.
 */
#include "users/hooks.h"

namespace mrv::users {

UsersHooks& usersHooks() {
    static UsersHooks h;
    return h;
}

} // namespace mrv::users
