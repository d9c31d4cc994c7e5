/*
 * Copies the kind under the browser's cursor into a new receipt line, hands it to the receipt's
 * insert and translates the result for the picker. A second function builds the captions of the
 * lines page from the case row and the price source in dta. Both rely on the session the receipt
 * editor prepared.
 */
#include "catalogue/linepicker.h"

#include "cases/caserow.h"
#include "cases/codes.h"
#include "cases/hub.h"
#include "catalogue/codes.h"
#include "core/session.h"
#include "core/slots.h"
#include "receipt/lines.h"
#include "receipt/storage.h"

namespace mrv::catalogue {

Appended appendPointedKind(const Browser& browser) {
    Appended out;
    const db::Cursor& k = browser.kinds();
    // The default outcome, NoKind, is returned without a notice.
    if (k.eof()) return out;
    const Register r = browser.shown();
    // The type column's name differs by register, so it comes from the register's definition.
    const RegisterDef& d = registerDef(r);
    receipt::NewLine line;
    line.codeown = transferCode(r, k.text(d.kindType), k.text(QStringLiteral("chanit")));
    line.raykan = fitted(k.text(QStringLiteral("n_chanit")), receipt::kTextWidth);
    line.unit = Decimal(1);
    line.nameunit = fitted(k.text(QStringLiteral("unit")), receipt::kUnitNameWidth);
    line.y_sub = r == Register::Durable ? receipt::kNewLife : receipt::kNoLife;
    line.numbered = true;

    Session& s = session();
    WorkingSet& w = s.work();
    receipt::Receipt rc{
        w[QStringLiteral("master1")], w[QStringLiteral("master2")], s.dta.text(slot::kFingerprint), {}};
    const receipt::Result res = receipt::insertline(rc, line);
    // The insert works on the fingerprint held in rc, so it is stored back whatever the outcome;
    // the next append compares against it.
    s.dta(slot::kFingerprint) = rc.fingerprint;
    out.notice = res.notice;
    switch (res.outcome) {
    case receipt::Outcome::Done:
        out.outcome = AppendOutcome::Appended;
        out.passing = QStringLiteral("การเพิ่มรายการในใบเสร็จถูกต้องอีก 1 รายการ");
        break;
    case receipt::Outcome::Changed:
        out.outcome = AppendOutcome::Changed;
        break;
    // Every outcome other than Done and Changed counts as a refusal.
    default:
        out.outcome = AppendOutcome::Refused;
        break;
    }
    return out;
}

ReceiptLinesPage receiptLinesPage() {
    Session& s = session();
    const cases::CaseRow c = cases::CaseRow::of(s.work()[QStringLiteral("master1")]);
    const int source = int(s.dta.number(slot::kPriceSource).toInt64());
    ReceiptLinesPage p;
    p.caption = QStringLiteral("ใบเสร็จข้างล่างนี้  ต้องจบออกจากจากฟอร์มนี้จึงจะแก้ไขได้");
    p.vatInside = c.kidpasee() == cases::kVatInside;
    p.sourceButton = cases::priceButtonCaption(source);
    p.sourceLabel = cases::priceSourceCaption(source);
    return p;
}

} // namespace mrv::catalogue
