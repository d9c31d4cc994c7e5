#pragma once
// The staff-payment and cash-advance documents of a small purchase, as declarations:
//   f3_3  reimbursement of a staff member who paid first   layout re3_3
//   f3_4  request to borrow official money                 layout re3_4
//   f3_5  estimate of the advance, 20 lines a page         layout re3_5
//   f3_6  loan contract, and on its fifth page the record  layouts re3_6, re2buy2, re3_6b
//         of repayments (stored by that page's own buttons)
//   f3_7  settlement of the advance                        layout re3_7
//   f3_8  the payer's certificate pasted to the receipt    layout re3_8
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents::advances {

const DocumentDef& f3_3();
const DocumentDef& f3_4();
const DocumentDef& f3_5();
const DocumentDef& f3_6();
const DocumentDef& f3_7();
const DocumentDef& f3_8();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

} // namespace mrv::documents::advances
