/*
 * Gathers the addresses of the five memo declarations into one list, built on the first call and
 * shared afterwards.
 */
#include "documents/approvals/approvals.h"

namespace mrv::documents::approvals {

const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f2anu1(), &f2anu2(), &f2anu3(), &f2anujay1(),
                                                        &f2sab1()};
    return all;
}

} // namespace mrv::documents::approvals
