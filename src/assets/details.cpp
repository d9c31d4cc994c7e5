/*
 * Checks a status and a status date, stores one edited cell of the asset's schedule, and readies
 * the asset card for printing. Both storing functions work on the current rows of the session's
 * work areas, so the caller must have placed `sub` and `lisub` first. They test for a freed row
 * after taking the lock, because the row can change while the lock is awaited, and they hold no
 * lock while a message is on the screen.
 */
#include "assets/details.h"

#include "assets/messages.h"

#include "core/numtext.h"
#include "core/session.h"
#include "core/writechecks.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"

namespace mrv::assets {

std::optional<Message> statusRefusal(const QString& typed) {
    const QString t = typed.trimmed();
    if (t == QStringLiteral("1") || t == QStringLiteral("2")) return std::nullopt;
    return Message{QStringLiteral("สถานภาพ ต้องเป็นเลข 1 หรือ 2 เท่านั้น"), QStringLiteral("สถานภาพไม่ถูกต้อง"),
                   Icon::Stop};
}

std::optional<Message> statusDateRefusal(const QDate& typed, const QDate& registered) {
    // A missing date on either side passes, since there is nothing to compare.
    if (!typed.isValid() || !registered.isValid() || typed >= registered) return std::nullopt;
    return Message{QStringLiteral("วัน/เดือน/ปี น้อยกว่าวันลงทะเบียน กรุณากำหนดใหม่"),
                   QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"), Icon::Stop};
}

CellStore storeScheduleCell(const QString& field, const QString& before, const QString& after) {
    db::Cursor& l = session().work()[QStringLiteral("lisub")];
    if (l.eof()) return CellStore::Unchanged;
    const bool amount = field == QStringLiteral("s_sub") || field == QStringLiteral("sut_sub");
    db::Value value = after;
    if (amount) {
        // Text that gives no amount is dropped like a negative one, before the row buffer is
        // touched.
        const std::optional<Decimal> typed = typedAmount(after);
        if (!typed || *typed < Decimal(0)) return CellStore::Unchanged; // takes back the value before
        value = *typed;
    }
    l.set(field, value);
    const db::RowLock lock(l, db::Wait::Forever);
    if (l.curValue(QStringLiteral("del")).toText().startsWith(u'*')) {
        l.revert();
        return CellStore::Freed;
    }
    // Amounts are compared as numbers, so 100.50 retyped as 100.5 writes nothing.
    const bool same = amount ? typedAmount(before) == value.toNumber() : before == after;
    if (same || !l.modified()) {
        l.revert();
        return CellStore::Unchanged;
    }
    if (!chklisub()) {
        l.revert();
        return CellStore::Conflict;
    }
    l.commit();
    return CellStore::Stored;
}

std::optional<CardBuffer> storeCardAndBuild(const CardEdits* edits, const RepairLine& repair) {
    Session& s = session();
    db::Cursor& sub = s.work()[QStringLiteral("sub")];
    db::Cursor& lisub = s.work()[QStringLiteral("lisub")];
    lisub.revert();
    if (sub.eof()) return std::nullopt;
    // Record 0 stands for the whole table. The asset is read again under the lock, since its
    // buffer may be older than the last save.
    db::LockSet locks(*s.database(), {{&sub.table(), sub.recno()}, {&lisub.table(), 0}}, db::Wait::Forever);
    sub.refresh();
    if (sub.deleted() || sub.text(QStringLiteral("del")).startsWith(u'*')) {
        // The locks go before the message, or the open box would hold up other users.
        locks.unlock();
        s.message(messages::writeConflict());
        return std::nullopt;
    }
    if (edits)
        sub.replace({{QStringLiteral("status1"), edits->status1},
                     {QStringLiteral("d_status1"), edits->d_status1},
                     {QStringLiteral("codesinka"), edits->codesinka},
                     {QStringLiteral("laksana"), edits->laksana},
                     {QStringLiteral("runbab"), edits->runbab},
                     {QStringLiteral("agasan"), edits->agasan},
                     {QStringLiteral("notesub"), edits->notesub},
                     {QStringLiteral("desc1"), edits->desc1},
                     {QStringLiteral("desc2"), edits->desc2}});
    s.dta(11) = repair.number;
    s.dta(12) = repair.date;
    s.dta(13) = repair.item;
    s.dta(14) = repair.amount;
    s.dta(15) = repair.note;
    return buildCard();
}

} // namespace mrv::assets
