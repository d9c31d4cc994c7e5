/*
 * Passes a notice's text, title and icon to the session's message service with an OK button.
 */
#include "cases/notice.h"

#include "core/session.h"

namespace mrv::cases {

void show(const Notice& n) {
    session().message({n.text, n.title, n.icon, Buttons::Ok, 1});
}

} // namespace mrv::cases
