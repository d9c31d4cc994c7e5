#pragma once
// The approval and payment memos, as declarations:
//   f2anu1     consideration result and approval to order, model 1 (the head of supplies signs)  re2anu1
//   f2anu2     the same, model 2 (the director approves on the memo)                              re2anu2
//   f2anujay1  payment approval, with the payment breakdown                                        re2anujay1
//   f2sab1     acknowledgement of the inspection and request to disburse                           re2sab1,
//   re2sab2
//   f2anu3     consideration result and approval to order, model 3 (the considered items, the
//              bidders and their prices; the extra signer agrees, the director approves)            re2anu3
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents::approvals {

const DocumentDef& f2anu1();
const DocumentDef& f2anu2();
const DocumentDef& f2anujay1();
const DocumentDef& f2sab1();
const DocumentDef& f2anu3();

// An amount kept right-aligned in the 17 characters of its slice (the model-3 memo's prices), drawn
// and typed as any amount box.
const BoxKind& amount17Kind();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

} // namespace mrv::documents::approvals
