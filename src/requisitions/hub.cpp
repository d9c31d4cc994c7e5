/*
 * Drives the requisition hub: open() prepares the shared cursors for the requisition under
 * master1, refresh() derives the view from them, and press() runs a key's action. A press goes
 * through enabled(), then the guard against changes by others, then the checks of that key, and
 * ends in a form run by the opener, a withdrawal or a refusal. The cursors and the dta slots
 * belong to the session, so the forms opened from here work on the same state. open() has to come
 * before the first refresh(), which relies on its filter on master3.
 */
#include "requisitions/hub.h"

#include "requisitions/cut.h"

#include "cases/caserow.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"

namespace mrv::requisitions {

namespace notices {

Message noLines() {
    return {QStringLiteral("รายการตั้งเบิกพัสดุ ยังเป็นว่างหรือไม่มี กรุณากำหนดให้เรียบร้อย"),
            QStringLiteral("ข้อมูลยังไม่ถูกต้อง"), Icon::Stop, Buttons::Ok, 1};
}

Message slipBeforeCut() {
    return {QStringLiteral("ทำใบเบิกพัสดุไม่ได้ เพราะยังไม่ได้โอนตัดยอดบัญชีวัสดุสิ้นเปลือง"),
            QStringLiteral("ทำใบเบิกพัสดุไม่ได้"), Icon::Stop, Buttons::Ok, 1};
}

} // namespace notices

namespace {

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

} // namespace

QString hubTitle(const QString& yy, qint64 id) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] ทำใบเบิกพัสดุ รหัสใบเบิกพัสดุ ") +
           QString::number(id) + QStringLiteral(" [ ฟอร์ม Center ]");
}

RequisitionHub::RequisitionHub(cases::FormAvailable available, Opener open)
    : available_(std::move(available)), open_(std::move(open)) {}

void RequisitionHub::open() {
    Session& s = session();
    work("typd1").setOrder(QStringLiteral("typd1nd1"));
    work("typd11").setOrder(QStringLiteral("typd11nd1"));
    // sb names no kind or method for a requisition: dta(2) and dta(3) keep what they hold.
    const qint64 id = cases::CaseRow::of(work("master1")).idno();
    // Later steps read the requisition's id from this slot: addmas3 and delmas3 choose the lines
    // they touch by it.
    s.dta(slot::kCaseId) = id;
    db::Cursor& lines = work("master3");
    // Drops a pending edit before the filter moves the cursor to another requisition's lines.
    lines.revert();
    lines.setFilter(db::Filter::eq(QStringLiteral("idno"), id));
    lines.top();
    view_.title = hubTitle(s.y_sele, id);
}

const HubView& RequisitionHub::refresh() {
    db::Cursor& master1 = work("master1");
    db::Cursor& lines = work("master3");
    master1.refresh();
    // The pointer can have run off the end, for example after its line was deleted; with no lines
    // at all it stays at the end.
    if (lines.eof()) lines.top();
    const cases::CaseRow c = cases::CaseRow::of(master1);
    view_.pointed = pointedKind(c.orderline(), cases::sessionCatalogue());
    view_.cut = c.posted();
    view_.state = stateLine(view_.cut);
    view_.f2 = view_.cut ? HubButton{false, QStringLiteral("เลือกไม่ได้ เพราะได้บันทึกโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง")}
                         : HubButton{true, {}};
    view_.f4 =
        view_.cut ? HubButton{true, {}} : HubButton{false, QStringLiteral("เลือกไม่ได้ เพราะยังไม่บันทึกโอนตัดยอด")};
    view_.f5 = view_.f4;
    // Taken from the row as just re-read, so the fingerprint matches what the view shows. The next
    // guard compares against it.
    session().dta(slot::kFingerprint) = caseFingerprint(master1);
    return view_;
}

void RequisitionHub::pointAt(qint64 master3Recno) {
    work("master3").go(master3Recno);
    refresh();
}

// F12 depends on the state: on a cut requisition it gives an empty name, because press() then
// withdraws the cut itself.
QString RequisitionHub::formOf(HubKey key) const {
    switch (key) {
    case HubKey::F2:
        return QStringLiteral("fbi204");
    case HubKey::F3:
        return QStringLiteral("fbi207");
    case HubKey::F4:
        return QStringLiteral("f2out1");
    case HubKey::F5:
        return QStringLiteral("f2out2");
    case HubKey::F6:
        return QStringLiteral("ftb101");
    case HubKey::F12:
        return view_.cut ? QString() : QStringLiteral("fbi209");
    }
    return {};
}

bool RequisitionHub::enabled(HubKey key) const {
    const QString form = formOf(key);
    // An empty name skips this test, so the withdrawal needs no form to be available. Without an
    // available_ function, every key that names a form is off.
    if (!form.isEmpty() && !(available_ && available_(form))) return false;
    switch (key) {
    case HubKey::F2:
        return view_.f2.enabled;
    case HubKey::F4:
        return view_.f4.enabled;
    case HubKey::F5:
        return view_.f5.enabled;
    default:
        return true;
    }
}

// True means the action may go on. After a change by someone else, refresh() retakes the
// fingerprint, so the same key can succeed at the next press.
bool RequisitionHub::guard(bool reopen) {
    if (!ChkBi()) return true;
    if (reopen) open();
    refresh();
    return false;
}

HubOutcome RequisitionHub::run(const QString& form) {
    // The form may have changed lines or state while it was open, so the view is rebuilt once the
    // opener returns.
    open_(form);
    refresh();
    return HubOutcome::Opened;
}

HubOutcome RequisitionHub::press(HubKey key) {
    if (!enabled(key)) return HubOutcome::Unavailable;
    Session& s = session();
    // F2 and F3 work on the filtered lines, so a change also sets up the filter and pointer on
    // master3 again.
    if (!guard(key == HubKey::F2 || key == HubKey::F3)) return HubOutcome::Changed;
    const cases::CaseRow c = cases::CaseRow::of(work("master1"));
    switch (key) {
    case HubKey::F12:
        // Tested before the cut: a requisition without lines is refused whether it would be cut or
        // withdrawn.
        if (c.orderline() == 0) {
            s.message(notices::noLines());
            return HubOutcome::Refused;
        }
        if (c.posted()) {
            withdrawCut();
            refresh();
            return HubOutcome::Withdrawn;
        }
        break;
    case HubKey::F4:
    case HubKey::F5: {
        // Checked again on the row itself, although the buttons are already off in this state.
        if (!c.posted()) {
            s.message(notices::slipBeforeCut());
            return HubOutcome::Refused;
        }
        db::Cursor& slips = work("lichkout");
        slips.setFilter(db::Filter::eq(QStringLiteral("idno"), c.idno()));
        slips.top();
        break;
    }
    case HubKey::F6:
        s.dta(slot::kCatalogueMode) = 1;
        break;
    default:
        break;
    }
    return run(formOf(key));
}

} // namespace mrv::requisitions
