// The amount box of a 17-character amount slice: the kernel's amount, bound to the wider slice.
#include "documents/approvals/approvals.h"

namespace mrv::documents::approvals {

const BoxKind& amount17Kind() {
    static const BoxKind k = [] {
        BoxKind wide = kinds::money();
        wide.slice = cases::SliceKind::Amount17;
        return wide;
    }();
    return k;
}

} // namespace mrv::documents::approvals
