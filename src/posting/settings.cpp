/*
 * Prepares the posting form's opening values and stores single edits of a master2 line. Opening
 * takes the case's own receiver and department, or the first personnel and department rows where
 * the case has none. The edits for quantity, life and note share one path: an unchanged value is
 * dropped, the new one is buffered in the cursor, the row is locked and compared with the file,
 * and only then is it committed. The functions return their messages in EditResult and show none
 * themselves.
 */
#include "posting/settings.h"

#include "posting/depreciation.h"

#include "cases/slices.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "core/writechecks.h"
#include "db/scopedlock.h"

namespace mrv::posting {

namespace notices {

namespace {
Message cannotIssue(const char* text) {
    return {QString::fromUtf8(text), QStringLiteral("กำหนดจำนวนเบิกไม่ได้"), Icon::Stop, Buttons::Ok, 1};
}
} // namespace

Message lineChanged() {
    return {writeRefusalText(QStringLiteral("master2")), QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"), Icon::Stop,
            Buttons::Ok, 1};
}
Message issueOnExplanation() {
    return cannotIssue("กำหนด จำนวนเบิก ไม่ได้ เพราะเป็นคำอธิบายหรือส่วนเพิ่มราคาหรือส่วนลดราคา");
}
Message issueOnRepair() {
    return cannotIssue("กำหนด จำนวนเบิก ไม่ได้ เพราะเป็นการซ่อมครุภัณฑ์เก่าหรือจ้างเหมา");
}
Message issueNegative() {
    return cannotIssue("กำหนด จำนวนเบิก ต้องมากกว่าหรือเท่ากับ 0 ");
}
Message issueOnDurable() {
    return {QStringLiteral("        รายการนี้เป็น ครุภัณฑ์ จำนวนเบิก ต้องเท่ากับ จำนวนซื้อ "
                           "เพื่อทำหลักฐานทะเบียนทรัพย์สินได้ถูกต้อง"),
            QStringLiteral("กำหนดจำนวนเบิก เท่ากับ จำนวนซื้อ"), Icon::Stop, Buttons::Ok, 1};
}
Message lifeOnConsumable(bool vatGrid) {
    return {vatGrid ? QStringLiteral("กำหนด อายุการใช้งาน ไม่ได้ เพราะ ไม่ใช่ครุภัณฑ์")
                    : QStringLiteral("กำหนด อายุการใช้งาน ไม่ได้ เพราะไม่ใช่ครุภัณฑ์"),
            QStringLiteral("กำหนดอายุการใช้งานไม่ได้"), Icon::Stop, Buttons::Ok, 1};
}
Message landNotDepreciated() {
    return {QStringLiteral("ที่ดิน ไม่คิดค่าเสื่อมราคา"), QString(), Icon::Exclamation, Buttons::Ok, 1};
}

} // namespace notices

QString postingTitle(const QString& yy, qint64 caseId) {
    return QStringLiteral("[ ปีงบประมาณ %1 ] ตั้งค่าโอน และบันทึกโอนลงทะเบียน รหัสใบเสร็จ %2").arg(yy).arg(caseId);
}

QString withdrawalTitle(const QString& yy, qint64 caseId) {
    return QStringLiteral("[ ปีงบประมาณ %1 ] ถอนการลงทะเบียน รหัสใบเสร็จ %2").arg(yy).arg(caseId);
}

// Both sides are brought to 25 characters, so trailing blanks in the stored text make no
// difference and a longer text is cut before comparing. The result is the position in the list:
// "วิธีคัดเลือก" gives 2, a blank text gives 0.
int methodNumber(const QString& bab) {
    const QString padded = bab.leftJustified(25, u' ', true);
    const char* methods[] = {"วิธีประกาศเชิญชวนทั่วไป", "วิธีคัดเลือก", "วิธีเฉพาะเจาะจง", "อื่นๆ"};
    for (int n = 0; n < 4; ++n)
        if (padded == QString::fromUtf8(methods[n]).leftJustified(25, u' ')) return n + 1;
    return 0;
}

// Fresh cursors are opened on the tables, so the session's own namebu and kgroup cursors are not
// moved. An empty table leaves its fields at id 0 and blank texts. namebu is opened for its year,
// kgroup without one.
FirstRows sessionFirstRows() {
    FirstRows f;
    WorkingSet& w = session().work();
    {
        db::Cursor namebu(w[QStringLiteral("namebu")].table().database().table(
            w[QStringLiteral("namebu")].def(), w[QStringLiteral("namebu")].table().year()));
        if (namebu.top()) {
            f.personId = namebu.number(QStringLiteral("idno")).toInt64();
            f.rank = namebu.text(QStringLiteral("sname"));
            f.name = namebu.text(QStringLiteral("name"));
            f.position = namebu.text(QStringLiteral("point"));
        }
    }
    db::Cursor kgroup(
        w[QStringLiteral("kgroup")].table().database().table(w[QStringLiteral("kgroup")].def()));
    if (kgroup.top()) {
        f.departmentId = kgroup.number(QStringLiteral("idno")).toInt64();
        f.departmentName = kgroup.text(QStringLiteral("yopart"));
    }
    return f;
}

// The id decides for the whole group: with idn_berg 0 the rank, name and position all come from
// the first person, even if the case holds texts for them. The department follows idplace in the
// same way, so an id is not paired with another row's name.
PostingInput openingInput(const cases::CaseRow& c, const FirstRows& first, const QString& abbreviation) {
    using cases::slice;
    PostingInput in;
    if (c.number("idn_berg").toInt64() == 0) {
        in.receiverId = first.personId;
        in.receiverRank = first.rank;
        in.receiverName = first.name;
        in.receiverPosition = first.position;
    } else {
        in.receiverId = c.number("idn_berg").toInt64();
        in.receiverRank = cases::sliceText(slice(QStringLiteral("berg_rank")), c.text("cr7"));
        in.receiverName = c.text("nameberg");
        in.receiverPosition = c.text("pointer");
    }
    if (c.number("idplace").toInt64() == 0) {
        in.departmentId = first.departmentId;
        in.departmentName = first.departmentName;
    } else {
        in.departmentId = c.number("idplace").toInt64();
        // Cut to the 15 characters that PostingInput gives the short department name.
        in.departmentName = c.text("place").left(15);
    }
    in.abbreviation = abbreviation;
    in.date = c.date("dayown");
    // cr19 holds several values in one text; the inspection and requisition numbers are two slices
    // of it, as the rank is a slice of cr7.
    in.inspectionNumber = cases::sliceText(slice(QStringLiteral("rub_receipt_number")), c.text("cr19"));
    in.requisitionNumber = cases::sliceText(slice(QStringLiteral("requisition_number")), c.text("cr19"));
    in.ngob = int(c.number("ngob").toInt64());
    in.n_ngob = c.text("n_ngob");
    in.dyma = int(c.number("dyma").toInt64());
    in.n_dyma = c.text("n_dyma");
    // An unknown method text gives 0 here, while n_bab still carries its own text.
    in.bab = methodNumber(c.bab());
    in.n_bab = c.n_bab();
    in.numbering = 1;
    return in;
}

namespace {

const QStringList& lineCheck() {
    return rowCheckOf(QStringLiteral("master2")).fields;
}

// The edit set on the line, its row locked and compared with the file: nothing when it may go on,
// else the conflict (the edit let go, the other machine's row shown).
std::optional<EditResult> lockAndCheck(db::Cursor& c, db::RowLock& lock) {
    // The lock comes before the comparison, so no other machine can change the row between the
    // check and the caller's commit. It is kept in the caller's variable and is still held when
    // nullopt is returned.
    lock = db::RowLock(c, db::Wait::Forever);
    if (rowUnchanged(c, lineCheck())) return std::nullopt;
    c.revert();
    c.refresh();
    lock.unlock();
    return EditResult{EditOutcome::Conflict, notices::lineChanged()};
}

// For refusals found after the lock was taken: the buffered value is dropped first, so nothing of
// it can be committed later, and the lock is then released.
EditResult refused(db::Cursor& c, db::RowLock& lock, const Message& m) {
    c.revert();
    lock.unlock();
    return {EditOutcome::Refused, m};
}

// The first character of codeown sorts the lines: '1' is a consumable, a blank is repair or hired
// work, and the edits treat anything else as durable. An empty code counts as blank, which also
// avoids indexing an empty string.
QChar digitOf(const db::Cursor& c) {
    const QString code = c.text(QStringLiteral("codeown"));
    return code.isEmpty() ? QChar(u' ') : code[0];
}

} // namespace

// Retyping the stored quantity ends as Discarded with no lock and no message. The order of the
// tests decides which message appears: a line with order 0 is refused as an explanation whatever
// its code, and -1 on a durable line gets the durable message, because the sign is tested last.
EditResult editIssueQuantity(db::Cursor& c, const Decimal& typed) {
    const QString field = QStringLiteral("unitout");
    if (c.eof() || typed == c.number(field)) {
        c.revert();
        return {};
    }
    c.set(field, typed);
    db::RowLock lock;
    if (std::optional<EditResult> conflict = lockAndCheck(c, lock)) return *conflict;
    if (c.number(QStringLiteral("order")).isZero()) return refused(c, lock, notices::issueOnExplanation());
    const QChar digit = digitOf(c);
    if (digit == u' ') return refused(c, lock, notices::issueOnRepair());
    if (digit != u'1') return refused(c, lock, notices::issueOnDurable());
    if (typed < Decimal(0)) return refused(c, lock, notices::issueNegative());
    c.commit();
    return {EditOutcome::Stored, std::nullopt};
}

EditResult editLife(db::Cursor& c, const QString& typed, bool vatGrid) {
    const QString field = QStringLiteral("y_sub");
    // The typed text is padded or cut to the field's two characters first, so "5" equals a stored
    // "5 " and is no change.
    if (c.eof() || typed.leftJustified(2, u' ', true) == c.text(field)) {
        c.revert();
        return {};
    }
    const QChar digit = digitOf(c);
    // Tested before anything is buffered or locked, as such a line can never take a life.
    if (digit == u' ' || digit == u'1') {
        c.revert();
        return {EditOutcome::Refused, notices::lifeOnConsumable(vatGrid)};
    }
    c.set(field, typed);
    db::RowLock lock;
    if (std::optional<EditResult> conflict = lockAndCheck(c, lock)) return *conflict;
    // Characters 2 to 6 of the code are the type, and "00001" is land. It is read only after the
    // row has been compared, so it belongs to the line as stored.
    const bool land = c.text(QStringLiteral("codeown")).mid(1, 5) == QStringLiteral("00001");
    // Replaces the raw text buffered above, so the file receives only the normalised life or " 0".
    c.set(field, land ? QStringLiteral(" 0") : normalisedLife(typed));
    c.commit();
    lock.unlock();
    // A message here does not mean refusal: the outcome is Stored, and the text only explains why
    // the typed life became 0.
    if (land) return {EditOutcome::Stored, notices::landNotDepreciated()};
    return {EditOutcome::Stored, std::nullopt};
}

EditResult editNote(db::Cursor& c, const QString& typed) {
    const QString field = QStringLiteral("note");
    // Only the first 12 characters count: a longer note that starts with the stored 12 is taken as
    // unchanged.
    if (c.eof() || typed.leftJustified(12, u' ', true) == c.text(field)) {
        c.revert();
        return {};
    }
    c.set(field, typed);
    db::RowLock lock;
    if (std::optional<EditResult> conflict = lockAndCheck(c, lock)) return *conflict;
    c.commit();
    return {EditOutcome::Stored, std::nullopt};
}

} // namespace mrv::posting
