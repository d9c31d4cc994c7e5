/*
 * Keeps a read-only view of the session's current case in step with the shared cursors. Opening,
 * activating and pointing at a line all end in fill(), which rebuilds the whole view from master1,
 * master2 and the context slots.
 */
#include "cases/caseviewer.h"

#include "core/chkbi.h"
#include "core/session.h"
#include "db/cursor.h"

namespace mrv::cases {

namespace {

db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

int slotNumber(int n) {
    return int(session().dta.number(n).toInt64());
}

} // namespace

QString viewerCaption(const QString& yy, const CaseRow& c) {
    const QString what =
        c.kind() == Kind::Purchase ? QStringLiteral("รายการซื้อ") : QStringLiteral("รายการจ้าง");
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] ") + what +
           QStringLiteral(" รหัสใบเสร็จ ") + QString::number(c.idno());
}

CaseViewerModel CaseViewerModel::open() {
    CaseViewerModel m;
    // Made once here; fill() does not renew the caption.
    m.caption_ = viewerCaption(session().y_sele, CaseRow::of(cursor("master1")));
    m.fill();
    return m;
}

bool CaseViewerModel::activate() {
    // A true answer from ChkBi() means the case changed elsewhere, so the old view is left
    // untouched and the caller closes.
    if (ChkBi()) return false;
    fill();
    return true;
}

void CaseViewerModel::pointAt(qint64 master2Recno) {
    // This moves the session's own master2, so the new position remains for its other users. The
    // move must precede fill(), which reads the code there.
    cursor("master2").go(master2Recno);
    fill();
}

void CaseViewerModel::fill() {
    db::Cursor& master2 = cursor("master2");
    if (master2.eof()) master2.top();
    db::Cursor& master1 = cursor("master1");
    // What other machines saved meanwhile without changing the fingerprint shows too.
    if (!master1.eof()) master1.refresh();
    // Copied after the refresh, or the view would show the values from before it.
    const CaseRow c = CaseRow::of(master1);
    const Session& s = session();
    view_ = caseView(c, s.dta.number(slot::kVatRate), slotNumber(slot::kVatMode),
                     slotNumber(slot::kPriceSource), pointedOfSession(c));
}

} // namespace mrv::cases
