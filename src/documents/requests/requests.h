#pragma once
// The request memos and their item-list attachments, as declarations:
//   f2nob1  purchase (or rent) up to 100,000 baht      layouts re2nob1, re2nob1_1
//   f2noj1  hire up to 100,000 baht                     layouts re2noj1, re2noj1_1
//   f2nob2  purchase over 100,000 up to 500,000 baht    layout  re2nob2
//   f2noj2  hire over 100,000 up to 500,000 baht        layout  re2noj2
//   f2nob3  purchase or hire up to 5,000 baht           layouts re2nob31 (with its line list), re2nob32
//   f2bj1   item-list attachment, officer and head sign layouts re2bj11, re2bj12
//   f2bj2   item-list attachment, head and director sign layouts re2bj21, re2bj22
#include "cases/caseview.h"
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents::requests {

const DocumentDef& f2nob1();
const DocumentDef& f2noj1();
const DocumentDef& f2nob2();
const DocumentDef& f2noj2();
const DocumentDef& f2nob3();
const DocumentDef& f2bj1();
const DocumentDef& f2bj2();

const std::vector<const DocumentDef*>& declarations();

// The request memos' signature page: the pickers of the officer, the head officer, the extra signer and
// the director, and the date buttons of the four signature dates.
std::vector<Button> signaturePageButtons(int page);

// f2nob3's first page: its line list in prtemp1 (145-character lines from ln0, or one line that
// points to the attachment when the case has more than 13 lines).
constexpr int kInlineLines = 13;
void fillNob3Lines(const Context& c);
// Pages of 20 lines the attachments print: int((orderline - 1) / 20) + 1.
int attachmentPages(int orderline);

// The attachments' line list: the receipt of the case read-only, as the hub's context shows it,
// with the pointed line of master2 split and named.
cases::CaseView itemListView();

} // namespace mrv::documents::requests
