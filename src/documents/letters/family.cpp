/*
 * Collects the four letter declarations once and hands out the same list afterwards.
 */
#include "documents/letters/letters.h"

namespace mrv::documents::letters {

const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f2prakad1(), &f2song1(), &f2qua1(), &f4other1()};
    return all;
}

} // namespace mrv::documents::letters
