#pragma once
// Filters of master1 by case kind, comparing typebj over its whole width.
#include "cases/codes.h"
#include "db/filter.h"

namespace mrv::cases {

db::Filter kindIs(Kind k);
// The four receipt kinds: every kind but the requisition.
db::Filter receiptKinds();

} // namespace mrv::cases
