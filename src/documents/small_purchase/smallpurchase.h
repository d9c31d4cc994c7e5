#pragma once
// The documents of a purchase of at most 50,000 baht by the specific method, as declarations:
//   f3_1   request memo naming the responsible person     layout re3_1
//   f3_2   its line-list attachment, 20 lines a page      layout re3_2
//   f3_9   purchase summary report                        layout re3_9
//   f3_10  attachment to the summary: seller, buyer, lines layouts re3_10, re2buy2
// No amount is compared with 50,000 (the limit stands only in the wording) and the documents may be
// done in any order: values pass between them only through the case row.
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents::small_purchase {

const DocumentDef& f3_1();
const DocumentDef& f3_2();
const DocumentDef& f3_9();
const DocumentDef& f3_10();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

} // namespace mrv::documents::small_purchase
