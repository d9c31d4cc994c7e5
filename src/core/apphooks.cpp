/*
 * Creates the one set of hooks at the first call and shares it.
 */
#include "core/apphooks.h"

namespace mrv {

AppHooks& appHooks() {
    static AppHooks hooks;
    return hooks;
}

} // namespace mrv
