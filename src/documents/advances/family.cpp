/*
 * Lists the addresses of six document definitions, f3_3 to f3_8, once, on first call.
 */
#include "documents/advances/advances.h"

namespace mrv::documents::advances {

const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f3_3(), &f3_4(), &f3_5(), &f3_6(), &f3_7(), &f3_8()};
    return all;
}

} // namespace mrv::documents::advances
