#include "documents/small_purchase/smallpurchase.h"

namespace mrv::documents::small_purchase {

const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f3_1(), &f3_2(), &f3_9(), &f3_10()};
    return all;
}

} // namespace mrv::documents::small_purchase
