#include "documents/letters/letters.h"

namespace mrv::documents::letters {

const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {};
    return all;
}

} // namespace mrv::documents::letters
