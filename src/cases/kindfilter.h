#pragma once
// Filters of master1 by case kind, comparing typebj over its whole width.
#include "cases/codes.h"
#include "db/filter.h"

#include <array>

namespace mrv::cases {

// The kinds in the order in which the chooser and the change of kind offer them.
inline constexpr std::array<Kind, 5> kKindsOffered = {Kind::Purchase, Kind::Hire, Kind::Donation, Kind::Other,
                                                      Kind::Requisition};

db::Filter kindIs(Kind k);
// The four receipt kinds: every kind but the requisition.
db::Filter receiptKinds();

} // namespace mrv::cases
