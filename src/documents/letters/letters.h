#pragma once
// The papers around the award and the payment, as declarations:
//   f2prakad1  the announcement of the winning offer                        re2prak1
//   f2song1    the cover letter asking the disbursement of the budget       re2song1
//   f2qua1     the vendor's quotation, up to 13 lines, or its sheets        re2qua1, re2buy2
//   f4other1   four supporting documents, typed and printed only            reot1 .. reot4
#include "documents/citations.h"
#include "documents/declaration.h"
#include "documents/parts.h"

#include <vector>

namespace mrv::documents::letters {

const DocumentDef& f2prakad1();
const DocumentDef& f2song1();
const DocumentDef& f2qua1();
const DocumentDef& f4other1();

// The wording choice of f4other1's pages: an option whose choice rewrites the page's sample texts
// (its leave rule runs after each choice).
const BoxKind& wording();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

} // namespace mrv::documents::letters
