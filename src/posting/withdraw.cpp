/*
 * Undoes the posting of the session's current case. After the user agrees, the tables are locked,
 * the case is read again and compared with what the session knew, and only then does a transaction
 * begin. Within it the line notes, the project's used amounts, the case row, the catalogue
 * movements and the register rows are changed together. finishCaseWrite receives the transaction,
 * the locks and the success message to end the work.
 */
#include "posting/withdraw.h"

#include "posting/charge.h"
#include "posting/finish.h"
#include "posting/post.h"
#include "posting/registers.h"
#include "posting/yeartables.h"

#include "cases/caserow.h"
#include "catalogue/movements.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::posting {

namespace notices {

Message confirmWithdrawal() {
    return {QStringLiteral("ต้องการถอนการลงทะเบียน"), QStringLiteral("การถอนการลงทะเบียน"), Icon::Question,
            Buttons::OkCancel, 2};
}

Message withdrawn() {
    return {QStringLiteral("การถอนรายการลงทะเบียน ถูกต้อง"), QStringLiteral("การถอนรายการลงทะเบียนถูกต้อง"),
            Icon::Exclamation, Buttons::Ok, 1};
}

} // namespace notices

namespace {

// The case's charge given back: the project's used amounts lowered by what the case recorded. A
// project deleted since (its row kept, marked deleted) takes its charge back all the same, so it is
// right again when recalled; only a project no longer stored at all turns the case to other money.
db::Assignments giveBack(const cases::CaseRow& c, db::Table& boko) {
    const db::Assignments cleared = {{QStringLiteral("usengob"), blankUsengob()}};
    // A case not charged to a project leaves boko untouched; only its own project keys and usengob
    // are cleared.
    if (c.number("chayngob").toInt64() != 1)
        return {{QStringLiteral("nongob"), 0}, {QStringLiteral("orderngob"), 0}, cleared.front()};
    const ProjectKey key{c.number("nongob").toInt64(), c.number("orderngob").toInt64()};
    const std::optional<qint64> row = findProject(boko, key, false);
    if (!row)
        return {{QStringLiteral("chayngob"), 2},
                {QStringLiteral("nongob"), 0},
                {QStringLiteral("orderngob"), 0},
                cleared.front()};
    // The amounts come from the split the case recorded when it was charged, not from any present
    // setting of the form.
    const Split charged = parseUsengob(c.text("usengob"));
    const std::vector<db::Value> stored = boko.readRow(*row);
    db::Assignments used;
    // Source n lives in column chay<n> and in element n - 1 of the split. With chay1 at 500 and a
    // recorded 200, 300 is written back.
    for (int n = 1; n <= kSources; ++n) {
        const QString f = QStringLiteral("chay%1").arg(n);
        used.emplace_back(f, stored[size_t(boko.def().fieldIndex(f))].toNumber() - charged[size_t(n - 1)]);
    }
    boko.write(*row, used);
    // Only boko is written here; the master1 fields go back to the caller. On this path chayngob,
    // nongob and orderngob stay, so the case still names its project.
    return cleared;
}

} // namespace

WithdrawOutcome withdraw(const WithdrawHooks& hooks) {
    Session& s = session();
    if (s.message(notices::confirmWithdrawal()) != Answer::Ok) return WithdrawOutcome::Cancelled;

    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    const YearTables t = YearTables::ofSession();
    // The record number is taken before waiting for the locks, so the same row is read again
    // afterwards even if the wait was long.
    const qint64 caseRecno = m1.recno();
    db::LockSet locks = t.lockForWithdrawal();
    if (hooks.underLocks) hooks.underLocks();
    const std::optional<cases::CaseRow> stored = cases::CaseRow::stored(*t.master1, caseRecno);
    // Three things stop the withdrawal: the row is gone, it is no longer posted, or its
    // fingerprint differs from the one in the session's slot.
    if (!stored || !stored->posted() || storedCaseFingerprint(m1) != s.dta.text(slot::kFingerprint)) {
        // Released before the message, so other machines do not wait while the box is open.
        locks.unlock();
        s.message(notices::caseChanged());
        return WithdrawOutcome::Changed;
    }

    const qint64 caseId = stored->idno();
    const QDate today = s.services.clock->today();
    db::Transaction tx(t.master1->database());
    // Lines marked deleted with "*" keep their notes.
    t.master2->updateWhere({{QStringLiteral("note"), QString()}},
                           db::Filter::eq(QStringLiteral("idno"), caseId) &&
                               db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")),
                           false);
    db::Assignments fields = {
        {QStringLiteral("trantabian"), false}, {QStringLiteral("code"), QStringLiteral(" ")},
        {QStringLiteral("idcode"), 0},         {QStringLiteral("chay"), QString()},
        {QStringLiteral("mob"), QString()},    {QStringLiteral("admin3"), QString()},
        {QStringLiteral("admin4"), QString()},
    };
    // Works from the row read under the locks, so the recorded split is still at hand although
    // usengob is blanked in the write that follows.
    const db::Assignments charge = giveBack(*stored, *t.boko);
    fields.insert(fields.end(), charge.begin(), charge.end());
    t.master1->write(caseRecno, fields);

    // Only movements with the Posting source are freed; those the case has from other sources
    // stay.
    catalogue::freeMovements(*t.typd12, catalogue::MovementSource::Posting, caseId, today);
    freeReceiptRows({*t.sub, *t.lisub, *t.typd32, *t.lichkout}, caseId, today);

    if (hooks.beforeCommit) hooks.beforeCommit();
    finishCaseWrite(tx, locks, notices::withdrawn());
    return WithdrawOutcome::Withdrawn;
}

} // namespace mrv::posting
