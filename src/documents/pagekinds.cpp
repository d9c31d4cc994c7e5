// The page kinds the kernel brings: a page of boxes, the save/print page, and a page of boxes under
// the case's receipt shown read-only.
#include "documents/kinds.h"

namespace mrv::documents::kinds {

const PageKind& dataPage() {
    static const PageKind k{QStringLiteral("data"), false};
    return k;
}

const PageKind& savePrintPage() {
    static const PageKind k{QStringLiteral("save_print"), true};
    return k;
}

const PageKind& caseLinesPage() {
    static const PageKind k{QStringLiteral("case_lines"), false};
    return k;
}

} // namespace mrv::documents::kinds
