/*
 * Drives the copying of an old requisition and the picker that chooses it, with no widgets of its
 * own. Both classes work on the session's shared cursors: the row master1 stands on is the model,
 * and master3 holds its lines. open() filters master1 and comes first. The picker only moves that
 * cursor, so refresh() has to follow before the shown model and the case id slot agree with it.
 * copy() then hands the standing case on with the fields that must differ.
 */
#include "requisitions/copy.h"

#include "cases/caserow.h"
#include "cases/kindfilter.h"
#include "cases/newcase.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"

namespace mrv::requisitions {

namespace notices {

Message confirmCopy() {
    return {QStringLiteral("        ต้องการสร้างใบเบิกพัสดุใหม่จากใบเบิกพัสดุเก่า เลือก Ok ตกลง เลือก Cancel ยกเลิก"),
            kCopyTitle, Icon::Question, Buttons::OkCancel, 2};
}

Message noModel() {
    return {QStringLiteral("ทำงานไม่ได้ เพราะยังไม่มีรายการใบเบิกพัสดุ"), QStringLiteral("ทำงานไม่ได้"), Icon::Stop,
            Buttons::Ok, 1};
}

cases::Notice copied() {
    const QString t = QStringLiteral("การสร้างใบเบิกพัสดุใหม่ จากใบเบิกพัสดุเก่าถูกต้อง");
    return {t, t, Icon::Exclamation};
}

} // namespace notices

namespace {

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

} // namespace

RequisitionCopy RequisitionCopy::open() {
    work("typd1").setOrder(QStringLiteral("typd1nd1"));
    work("typd11").setOrder(QStringLiteral("typd11nd1"));
    db::Cursor& master1 = work("master1");
    master1.revert();
    master1.setFilter(cases::kindIs(cases::Kind::Requisition));
    RequisitionCopy c;
    // Taken once from top() on the filtered cursor; refresh() does not renew it.
    c.hasModel_ = master1.top();
    return c;
}

const CopyModel& RequisitionCopy::refresh() {
    db::Cursor& master1 = work("master1");
    model_.expectedId = cases::expectedId();
    // With no row to stand on only the expected id is renewed and modelId becomes 0; the case id
    // slot and master3 are left alone.
    if (master1.eof()) {
        model_.modelId = 0;
        return model_;
    }
    master1.refresh();
    const cases::CaseRow c = cases::CaseRow::of(master1);
    db::Cursor& lines = work("master3");
    // Lines are filtered anew only for another model or when master3 stands on none. Otherwise the
    // pointer stays: pointAt() on the third line of the same model comes through here and must not
    // be thrown back to the first. The test needs the old modelId, so it precedes the assignment
    // below.
    if (model_.modelId != c.idno() || lines.eof()) {
        lines.setFilter(db::Filter::eq(QStringLiteral("idno"), c.idno()));
        lines.top();
    }
    model_.modelId = c.idno();
    session().dta(slot::kCaseId) = c.idno();
    model_.state = stateLine(c.posted());
    model_.pointed = pointedKind(c.orderline(), cases::sessionCatalogue());
    return model_;
}

void RequisitionCopy::pointAt(qint64 master3Recno) {
    work("master3").go(master3Recno);
    refresh();
}

// The list holds what the copy must not take from its model: trantabian goes back to false, which
// cut() sets to true, and chayngob to no project. Fields such as nameberg and cr19 are not named
// here, and cutDefaults() reads its offers from them.
cases::CopyResult RequisitionCopy::copy() {
    return cases::copyStandingCase({{QStringLiteral("edit_log"), true},
                                    {QStringLiteral("typebj"), cases::kindText(cases::Kind::Requisition)},
                                    {QStringLiteral("typenewold"), QString()},
                                    {QStringLiteral("bab"), QString()},
                                    {QStringLiteral("n_bab"), QString()},
                                    {QStringLiteral("n_dyma"), QString()},
                                    {QStringLiteral("dyma"), int(cases::Kind::Requisition)},
                                    {QStringLiteral("trantabian"), false},
                                    {QStringLiteral("chayngob"), cases::kNoProject},
                                    {QStringLiteral("nongob"), 0},
                                    {QStringLiteral("orderngob"), 0},
                                    {QStringLiteral("usengob"), QString()}},
                                   QStringLiteral("master3"), notices::copied());
}

// The cursors belong to the session and outlive the form, so filters left on them would narrow
// what the next user of master1 or master3 sees.
void RequisitionCopy::cancel() {
    work("master1").setFilter({});
    work("master3").setFilter({});
}

ModelPicker ModelPicker::open() {
    db::Cursor& master1 = work("master1");
    // 0 stands for "no row"; cancel() reads the slot back to return to this place.
    session().dta(slot::kPickedRecord) = master1.eof() ? 0 : master1.recno();
    return {};
}

QStringList ModelPicker::headers() {
    return {QStringLiteral("รหัสใบเบิกพัสดุ"), QStringLiteral("ประเภท"), QStringLiteral("รายการเบิกทั้งหมด"),
            QStringLiteral("โอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง")};
}

// Moves the cursor alone and leaves the slot as it is, so cancel() still finds its way back.
void ModelPicker::first() {
    work("master1").top();
}

void ModelPicker::last() {
    work("master1").bottom();
}

// Stores the choice as well as going to it, so a later cancel() returns here and not to the row
// the picker opened on.
void ModelPicker::choose(qint64 recno) {
    session().dta(slot::kPickedRecord) = recno;
    work("master1").go(recno);
}

void ModelPicker::cancel() {
    const qint64 opened = session().dta.number(slot::kPickedRecord).toInt64();
    db::Cursor& master1 = work("master1");
    if (opened > 0)
        master1.go(opened);
    else
        master1.go(master1.reccount() + 1);
}

} // namespace mrv::requisitions
