#pragma once
// The papers of the required-features (คุณลักษณะเฉพาะ) stage and the inspectors' appointment, as
// declarations:
//   f2klang   the memo asking to appoint the drafter of the features and reference price re2klang
//   f2chop    the memo asking approval of the features and the reference price          re2chop
//   f2bogo06  the budget and reference-price table (form บก.06)                          re2bogo
//   f2bj3     the reference-price detail, pages of 20 lines (print only)                 re2bj3
//   f2bj4     the item list attached to the request report, pages of 20 lines            re2bj4
//   f2tang    the order appointing the inspector or the inspection committee             re2tang
// The first three share the drafter appointment's number, date, budget ceiling and officer.
#include "documents/citations.h"
#include "documents/declaration.h"
#include "documents/parts.h"

#include <vector>

namespace mrv::documents::specifications {

const DocumentDef& f2klang();
const DocumentDef& f2chop();
const DocumentDef& f2bogo06();
const DocumentDef& f2bj3();
const DocumentDef& f2bj4();
const DocumentDef& f2tang();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

// A choice shown as a column of its options (the six reference-price sources).
const BoxKind& optionColumn();

// --- pieces the family's forms share
// A date box in a slice or field that shows the server date while not yet written.
Box serverDated(const char* id, int page, Binding bind, const QString& label);
// The case's department: the name box (read-only, field namepart) with its picker (F9 where told),
// and the hidden code and abbreviation, written only while the case is not posted.
struct Department {
    BoxRef name, id, abbreviation;
};
Department addDepartment(DocumentDef& d, int page, const QString& label, bool f9);
// An amount box's value in Thai words, trimmed.
Source boxWords(const BoxRef& box);
// The case's receipt total by its VAT mode, the request memo's amount (sum2, or the budget sum1),
// the approval report's anu3: the rows of an amount list that copies into the boxes.
std::vector<LinkRow> amountRows(std::vector<BoxRef> boxes, const char* requestField = "sum2");
// Pages of 20 lines: int((orderline - 1) / 20) + 1.
int itemPages(int orderline);

} // namespace mrv::documents::specifications
