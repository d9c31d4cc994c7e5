#pragma once
// The case-lines page's rules: the case's receipt read-only as the hub's context shows it (its VAT
// mode and rate, its reference-price source), with the pointed line of master2 split and named. The
// line pointer follows the user's moves; the case is checked each time the list takes the focus
// (DocumentModel::activate).
#include "cases/caseview.h"

namespace mrv::documents {

class DocumentModel;

cases::CaseView caseLinesView(const DocumentModel& m);
// The pointer moved to a line of the case: master2 stands on it; the view with that line pointed.
cases::CaseView pointLine(const DocumentModel& m, qint64 master2Recno);

} // namespace mrv::documents
