/*
 * Sends the activations of a case form through one guarded path: check the case, then either close
 * or let the derived form refresh.
 */
#include "posting/forms/caseform.h"

#include "cases/caseview.h"
#include "cases/forms/receiptpanel.h"
#include "core/chkbi.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/slots.h"

#include <QEvent>

namespace mrv::posting::ui {

void CaseForm::activate() {
    if (activating_ || closing_ || !isVisible()) return;
    activating_ = true;
    runGuarded([this] {
        if (ChkBi()) {
            closeLater();
            return;
        }
        refresh();
    });
    activating_ = false;
}

void CaseForm::showCase(cases::ReceiptPanel* panel) {
    Session& s = session();
    const cases::CaseRow c = cases::CaseRow::of(s.work()[QStringLiteral("master1")]);
    panel->showView(
        cases::caseView(c, s.dta.number(slot::kVatRate), int(s.dta.number(slot::kVatMode).toInt64()),
                        int(s.dta.number(slot::kPriceSource).toInt64()), cases::pointedOfSession(c)));
}

bool CaseForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activate();
    return Form::event(e);
}

// closing_ is set at once while reject() waits in the event queue, so an activation that arrives
// in between returns early and neither checks nor refreshes the case again.
void CaseForm::closeLater() {
    closing_ = true;
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

} // namespace mrv::posting::ui
