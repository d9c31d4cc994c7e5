/*
 * Decides whether a form opens for upkeep or only for choosing; accessNow() joins the two steps.
 * The user's right is asked only off the menu road, and an unset hook counts as no right.
 */
#include "catalogue/access.h"

#include "core/dispatcher.h"
#include "core/session.h"

namespace mrv::catalogue {

CatalogueHooks& catalogueHooks() {
    static CatalogueHooks h;
    return h;
}

Access accessOf(int rightsIndex, Road road) {
    if (road == Road::Menu) return Access::Upkeep;
    const auto& has = catalogueHooks().userHasRight;
    return has && has(rightsIndex) ? Access::Upkeep : Access::ChooseOnly;
}

Road roadTo(int rightsIndex) {
    // hasSession() comes before session() so that the session is read only when there is one.
    return entryRunning() && hasSession() && session().sele_menu == rightsIndex ? Road::Menu : Road::Other;
}

Access accessNow(int rightsIndex) {
    return accessOf(rightsIndex, roadTo(rightsIndex));
}

} // namespace mrv::catalogue
