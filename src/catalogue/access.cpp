#include "catalogue/access.h"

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

} // namespace mrv::catalogue
