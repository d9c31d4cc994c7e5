/*
 * Reads, adds, deletes and edits the lines of a requisition in master3 and keeps the counters in
 * its master1 row in step. The three writers share one pattern: drop or check the cursor's pending
 * edit, lock through lockRequisition, which compares the fingerprint, then write. Adding and
 * deleting also change the case row, so they work in a transaction and retake the fingerprint
 * afterwards. Both depend on one invariant: a requisition's lines in record order are also in line
 * order.
 */
#include "requisitions/lines.h"

#include "cases/caserow.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "db/freerows.h"
#include "db/rowreader.h"
#include "db/scopedlock.h"

#include <algorithm>

namespace mrv::requisitions {

namespace notices {

Message requisitionChanged() {
    return {QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเบิกพัสดุ"), QStringLiteral("มีการแก้ไข รายการหรือใบเบิกพัสดุ"),
            Icon::Stop, Buttons::Ok, 1};
}

Message lineChanged() {
    return {QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
            QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"), Icon::Stop, Buttons::Ok, 1};
}

Message confirmDelete(qint64 order, const QString& text) {
    QString t = text;
    // Trailing spaces alone are cut; leading ones stay in the question.
    while (t.endsWith(u' '))
        t.chop(1);
    return {QStringLiteral("ต้องการลบรายการลำดับที่  ") + QString::number(order) + QStringLiteral("  รายการ  ") +
                t,
            QStringLiteral("ลบรายการ Pointer ชี้"), Icon::Question, Buttons::OkCancel, 1};
}

} // namespace notices

namespace {

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

db::Filter liveLinesOf(qint64 id) {
    return db::Filter::eq(QStringLiteral("idno"), id) &&
           db::Filter::ne(QStringLiteral("del"), QStringLiteral("*"));
}

// The fields a line carries from row to row when the lines move.
db::Assignments movingFields(const Line& l) {
    // idno, idcode, code and tb are left out: they stay with the row, and addmas3 gives them to a
    // new row when it takes it.
    return {{QStringLiteral("order"), l.order},       {QStringLiteral("typepd"), l.type},
            {QStringLiteral("chanit"), l.kind},       {QStringLiteral("chkname"), l.text},
            {QStringLiteral("unitout"), l.requested}, {QStringLiteral("unit"), l.granted},
            {QStringLiteral("nameunit"), l.unit},     {QStringLiteral("note"), l.note}};
}

// The case row's and master3's locks, in the engine's order, with the fingerprint compared under
// them. Unchanged: the locks are held by the answer. Changed: released, the message shown.
struct Guarded {
    bool changed = false;
    db::LockSet locks;
};
// addmas3 and delmas3, which can touch several rows, pass 0 as the row; editLine passes the one
// row it writes. A case row that can't be read counts as changed, so after an unchanged answer the
// callers use the stored row without testing it.
Guarded lockRequisition(db::Cursor& master1, db::Table& master3, qint64 master3Row) {
    Guarded g;
    g.locks = db::LockSet(master1.table().database(),
                          {{&master1.table(), master1.recno()}, {&master3, master3Row}}, db::Wait::Forever);
    const std::optional<cases::CaseRow> stored = cases::CaseRow::stored(master1.table(), master1.recno());
    if (!stored || storedCaseFingerprint(master1) != session().dta.text(slot::kFingerprint)) {
        g.locks.unlock();
        g.changed = true;
        session().message(notices::requisitionChanged());
    }
    return g;
}

// Without this the next check would take our own write to the case row for another user's change.
void retakeFingerprint(db::Cursor& master1) {
    master1.refresh();
    session().dta(slot::kFingerprint) = caseFingerprint(master1);
}

} // namespace

// The numbers given to value(), scaled() and number() are positions in this field list, so a field
// inserted in the middle shifts those after it.
std::vector<Line> linesOf(db::Table& master3, qint64 id) {
    // The line's own fields alone, walked forward: a cut reads hundreds of lines for them.
    db::RowReader r(master3,
                    {QStringLiteral("code"), QStringLiteral("tb"), QStringLiteral("typepd"),
                     QStringLiteral("chanit"), QStringLiteral("idcode"), QStringLiteral("order"),
                     QStringLiteral("chkname"), QStringLiteral("unitout"), QStringLiteral("unit"),
                     QStringLiteral("nameunit"), QStringLiteral("note")},
                    liveLinesOf(id));
    std::vector<Line> out;
    while (r.next()) {
        Line l;
        l.recno = r.recno();
        l.code = r.value(0).toText();
        l.tb = r.value(1).toText();
        l.type = r.value(2).toText();
        l.kind = r.value(3).toText();
        l.idcode = r.scaled(4);
        l.order = r.scaled(5);
        l.text = r.value(6).toText();
        l.requested = r.number(7);
        l.granted = r.number(8);
        l.unit = r.value(9).toText();
        l.note = r.value(10).toText();
        out.push_back(std::move(l));
    }
    return out;
}

// Adds a line at the end of the requisition, with requested and granted quantity 1. The new line
// always ends up in the highest row, which need not be the free row that was taken. With lines in
// rows 5, 9 and 12 and free row 7, row 7 gets the line of 9, row 9 that of 12, and row 12 the new
// one. With free row 20 instead, just row 20 is written.
LineOutcome addmas3(const LineItem& item, qint64* added) {
    Session& s = session();
    db::Cursor& master1 = work("master1");
    db::Cursor& master3 = work("master3");
    db::Table& lines = master3.table();
    master3.revert();
    Guarded g = lockRequisition(master1, lines, 0);
    if (g.changed) return LineOutcome::Changed;

    const qint64 id = s.dta.number(slot::kCaseId).toInt64();
    const std::optional<cases::CaseRow> stored = cases::CaseRow::stored(master1.table(), master1.recno());
    const qint64 n = stored->order();
    db::Transaction tx(lines.database());
    // Read before the free row is taken: that row gets this idno at once and would otherwise be
    // listed as a line already.
    std::vector<Line> before = linesOf(lines, id);
    db::FreeRows free(lines);
    const qint64 taken = free.take({{QStringLiteral("idno"), id},
                                    {QStringLiteral("idcode"), id},
                                    {QStringLiteral("code"), QStringLiteral("1")},
                                    {QStringLiteral("tb"), QStringLiteral("1")},
                                    {QStringLiteral("typepd"), QString()},
                                    {QStringLiteral("chanit"), QString()},
                                    {QStringLiteral("chkname"), QString()},
                                    {QStringLiteral("unitout"), 0},
                                    {QStringLiteral("unit"), 0},
                                    {QStringLiteral("nameunit"), QString()},
                                    {QStringLiteral("note"), QString()},
                                    {QStringLiteral("order"), 0}});
    // The lines, the new one last, go into the requisition's rows in record order: a free row
    // before some of its rows takes the first of those lines and each later line moves one row on.
    std::vector<qint64> rows;
    for (const Line& l : before)
        rows.push_back(l.recno);
    // The search needs ascending rows, which linesOf gives by walking forward. Afterwards rows has
    // one entry more than before, until the new line is appended there.
    rows.insert(std::upper_bound(rows.begin(), rows.end(), taken), taken);
    Line fresh;
    fresh.order = n + 1;
    fresh.type = item.type;
    fresh.kind = item.kind;
    fresh.text = item.text;
    fresh.requested = Decimal(1);
    fresh.granted = Decimal(1);
    fresh.unit = item.unit;
    before.push_back(fresh);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != before[i].recno) lines.write(rows[i], movingFields(before[i]));
    // Both counters go up in the same transaction as the lines, so they can't be stored without
    // them.
    master1.table().write(master1.recno(), {{QStringLiteral("order"), n + 1},
                                            {QStringLiteral("orderline"), stored->orderline() + 1}});
    // Committed before the locks go, so the next machine to get them finds the finished lines and
    // counters.
    tx.commit();
    g.locks.unlock();

    retakeFingerprint(master1);
    // The pointer and the caller both get the row that holds the new line, not the row taken.
    master3.go(rows.back());
    if (added) *added = rows.back();
    return LineOutcome::Done;
}

// Deletes the pointed line and closes the gap in the numbering. Changes are checked twice, before
// the question and again under the locks, because others can write while the question is open.
LineOutcome delmas3() {
    Session& s = session();
    if (ChkBi()) return LineOutcome::Changed;
    db::Cursor& master1 = work("master1");
    db::Cursor& master3 = work("master3");
    master3.revert();
    if (master3.eof()) return LineOutcome::NoLine;
    // Kept from before the question, so the row confirmed is the row deleted.
    const qint64 pointed = master3.recno();
    if (s.message(notices::confirmDelete(master3.number(QStringLiteral("order")).toInt64(),
                                         master3.text(QStringLiteral("chkname")))) != Answer::Ok)
        return LineOutcome::Cancelled;

    db::Table& lines = master3.table();
    Guarded g = lockRequisition(master1, lines, 0);
    if (g.changed) return LineOutcome::Changed;
    const qint64 id = s.dta.number(slot::kCaseId).toInt64();
    db::Transaction tx(lines.database());
    const db::Assignments neutral = db::neutralValues(lines.def(), s.services.clock->today());
    // The row has to leave the live lines before linesOf runs below, or it would be numbered along
    // with the rest.
    lines.setDeleted(pointed, true);
    lines.write(pointed, neutral);
    qint64 m = 0;
    for (const Line& l : linesOf(lines, id))
        if (l.order != ++m) lines.write(l.recno, {{QStringLiteral("order"), m}});
    // m is now both the last number and the count of lines; it is 0 when the last line went.
    // addmas3 continues from it.
    master1.table().write(master1.recno(), {{QStringLiteral("order"), m}, {QStringLiteral("orderline"), m}});
    tx.commit();
    g.locks.unlock();

    retakeFingerprint(master1);
    master3.top();
    return LineOutcome::Done;
}

// Stores one typed cell. Input that is empty, invalid or changes nothing is dropped without a
// message and without taking a lock.
EditOutcome editLine(db::Cursor& master3, const QString& field, const QString& typed) {
    if (master3.eof()) return EditOutcome::Discarded;
    db::Value value;
    if (field == QStringLiteral("chkname")) {
        // Blank text is refused, but accepted text is kept as typed, spaces included.
        if (typed.trimmed().isEmpty()) {
            master3.revert();
            return EditOutcome::Discarded;
        }
        value = typed;
    } else if (field == QStringLiteral("unitout") || field == QStringLiteral("unit")) {
        Decimal q;
        // Commas are taken as digit grouping: "1,250" becomes 1250. Zero, negative numbers and
        // text that is no number are discarded.
        if (!Decimal::tryParse(QString(typed).remove(u',').trimmed(), q) || q <= Decimal(0)) {
            master3.revert();
            return EditOutcome::Discarded;
        }
        value = q;
    } else {
        master3.revert();
        return EditOutcome::Discarded;
    }
    master3.set(field, value);
    if (!master3.modified() || master3.value(field) == master3.oldValue(field)) {
        master3.revert();
        return EditOutcome::Discarded;
    }

    db::Cursor& master1 = work("master1");
    Guarded g = lockRequisition(master1, master3.table(), master3.recno());
    if (g.changed) {
        // The typed value goes first, then the row is read again, so the grid shows what is
        // stored.
        master3.revert();
        master3.refresh();
        return EditOutcome::Changed;
    }
    const std::optional<cases::CaseRow> stored = cases::CaseRow::stored(master1.table(), master1.recno());
    // A matching fingerprint shows just that nothing changed since it was taken; the requisition
    // may already have been cut by then, and the lines of a cut one are not edited.
    if (stored->posted()) {
        g.locks.unlock();
        master3.revert();
        session().message(notices::requisitionChanged());
        return EditOutcome::Changed;
    }
    // An edit here writes master3 alone and leaves the case row as it was, so another user's edit
    // of this line doesn't show in the fingerprint. The row's own fields are compared for that.
    if (!rowUnchanged(master3, rowCheckOf(QStringLiteral("master3")).fields)) {
        g.locks.unlock();
        master3.revert();
        master3.refresh();
        session().message(notices::lineChanged());
        return EditOutcome::Conflict;
    }
    // Runs while g still holds the locks. The case row is not written, so the fingerprint stays
    // valid.
    master3.commit();
    return EditOutcome::Stored;
}

} // namespace mrv::requisitions
