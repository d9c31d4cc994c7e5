/*
 * Builds the case-lines view from the session's master1 row and the model's VAT and price
 * settings; pointLine moves master2 first, so that the view is made with the new line pointed.
 */
#include "documents/caselines.h"

#include "core/session.h"
#include "db/cursor.h"
#include "documents/model.h"

namespace mrv::documents {

cases::CaseView caseLinesView(const DocumentModel& m) {
    const cases::CaseRow c = cases::CaseRow::of(session().work()[QStringLiteral("master1")]);
    const cases::CaseContext& k = m.caseContext();
    return cases::caseView(c, k.vatRate, k.vatMode, k.priceSource, cases::pointedOfSession(c));
}

cases::CaseView pointLine(const DocumentModel& m, qint64 master2Recno) {
    session().work()[QStringLiteral("master2")].go(master2Recno);
    return caseLinesView(m);
}

} // namespace mrv::documents
