// The page kinds the kernel brings: a page of boxes, the save/print page, a page of boxes under the
// case's receipt shown read-only, and the save/print page that chooses a continuation sheet.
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

const PageKind& continuationPage() {
    static const PageKind k{QStringLiteral("continuation"), true};
    return k;
}

} // namespace mrv::documents::kinds
